#pragma once
namespace cat {
// Makes the start-up components known to scene files and their statics resettable.
void RegisterStartupComponents();
}  // namespace cat

#pragma once
// Registers the pool module's components for scene files.
namespace eng {

void RegisterPoolComponents();

}  // namespace eng

#pragma once
namespace Tidewell {
// Every component of the hopping game, for the program and the tests (call before the first App).
void RegisterHopsyComponents();
}  // namespace Tidewell

#pragma once
namespace cat {
// Every component of the cat game, for the program and the tests (call before the first App).
void RegisterGameComponents();
}  // namespace cat

#pragma once
namespace cat {
// Makes the voice repeat's components known to scene files (called once by the program and
// the test harness, before the first App).
void RegisterVoiceComponents();
}  // namespace cat

#pragma once
namespace cat {

// The ad manager and the simulated networks' own components, for scene files.
void RegisterAdsComponents();

}  // namespace cat

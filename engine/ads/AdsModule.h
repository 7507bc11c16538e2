#pragma once
// Registers the simulated networks' components (the overlay and banner strips) for scene
// files and the inspector. Safe to call more than once.
namespace eng::ads {

class AdsModule {
public:
    static void Register();
};

}  // namespace eng::ads

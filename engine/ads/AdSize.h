#pragma once
// A banner's size in density-independent units: the network's standard 320 x 50 banner, or an
// anchored adaptive banner whose height follows the width it is given.
namespace eng::ads {

enum class AdPosition { Top, Bottom };

struct AdSize {
    int width = 320;
    int height = 50;
    bool adaptive = false;

    static constexpr int FullWidth = -1;  // as wide as the screen

    static AdSize Banner() { return {320, 50, false}; }
    // The anchored adaptive size for `width` units in the current orientation.
    static AdSize AnchoredAdaptive(int width);
    // Width in units of the whole screen.
    static int ScreenWidthUnits();
    // Height on this screen in pixels.
    float HeightInPixels() const;

    bool operator==(const AdSize&) const = default;
};

}  // namespace eng::ads

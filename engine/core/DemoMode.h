#pragma once
// Demo mode, one switch for every mini-game (--autoplay): each game's bot plays through the
// player's own input path while it is set, and stays idle otherwise. A program option, not a
// run's, so it outlives each App; the program sets it once before the first scene.
namespace eng {

struct DemoMode {
    static inline bool requested = false;
};

}  // namespace eng

#pragma once
// Where the main menu wants its banner, for the panels that re-show the banner when they close
// (the voice panel among them) without depending on the menu itself. The main menu plugs its
// anchor in when it is created; with none plugged in the banner goes to the lower centre.
#include <functional>

#include "engine/core/Statics.h"
#include "engine/ui/TextAnchor.h"

namespace cat {

class MenuBanner {
public:
    static void Plug(std::function<eng::TextAnchor()> anchor);
    static eng::TextAnchor Anchor();

    static void ResetStatics();
    static inline eng::StaticsRegistration s_statics{&MenuBanner::ResetStatics};  // every new App calls it

private:
    static inline std::function<eng::TextAnchor()> s_anchor;
};

}  // namespace cat

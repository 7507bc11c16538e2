/*
 * Holds one replaceable callback and asks it on each Anchor call, so the answer can change between
 * calls.
 */
#include "game/startup/MenuBanner.h"

#include <utility>

namespace cat {

void MenuBanner::Plug(std::function<eng::TextAnchor()> anchor) { s_anchor = std::move(anchor); }

eng::TextAnchor MenuBanner::Anchor() { return s_anchor ? s_anchor() : eng::TextAnchor::LowerCenter; }

void MenuBanner::ResetStatics() { s_anchor = nullptr; }

}  // namespace cat

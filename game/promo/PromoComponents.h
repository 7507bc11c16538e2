#pragma once
namespace cat {
// The more-apps page and the promotion window, and the calls their buttons make.
void RegisterPromoComponents();
}  // namespace cat

#pragma once
// The limits of the promotion downloads, from the build settings "promo.timeoutMs" and
// "promo.maxBytes" (10 s and 2 MB when unset, unreadable, not positive or too large).
#include "engine/net/WebRequest.h"

namespace cat {

class PromoDownloads {
public:
    static eng::WebRequestOptions Options();
};

}  // namespace cat

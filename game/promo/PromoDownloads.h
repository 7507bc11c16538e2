#pragma once
// The promotion downloads' settings: the limits "promo.timeoutMs" and "promo.maxBytes" (10 s and
// 2 MB when unset, unreadable, not positive or too large), and the addresses. The build names no
// server: while an address is empty the pages use what is built in or cached, download nothing,
// and say so once per run.
#include <memory>
#include <set>
#include <string>

#include "engine/core/Statics.h"
#include "engine/net/WebRequest.h"
#include "engine/render/Texture2D.h"

namespace cat {

class PromoDownloads {
public:
    static eng::WebRequestOptions Options();
    // The address of the build setting, or an empty one with a note (logPrefix + what is done
    // without it) the first time this run asks for it.
    static std::string Address(const std::string& setting, const std::string& logPrefix, const std::string& without);
    // The picture a finished request fetched, decoded; nullptr with the reason in error when the
    // request failed or its bytes are not a PNG or JPEG image.
    static std::shared_ptr<eng::Texture2D> Picture(const eng::WebRequest& request, std::string& error);

    static void ResetStatics() { s_noted.clear(); }
    static inline eng::StaticsRegistration s_statics{&PromoDownloads::ResetStatics};

private:
    static inline std::set<std::string> s_noted;  // settings already reported as not set
};

}  // namespace cat

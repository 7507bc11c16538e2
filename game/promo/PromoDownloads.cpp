#include "game/promo/PromoDownloads.h"

#include <charconv>
#include <string>

#include "engine/io/BuildSettings.h"

namespace cat {

namespace {

long SettingNumber(const char* name, long fallback) {
    const std::string text = eng::BuildSettings::Get(name);
    long value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() && value > 0 ? value : fallback;
}

}  // namespace

eng::WebRequestOptions PromoDownloads::Options() {
    eng::WebRequestOptions options;
    options.timeoutMs = static_cast<int>(SettingNumber("promo.timeoutMs", 10'000));
    options.connectTimeoutMs = options.timeoutMs < options.connectTimeoutMs ? options.timeoutMs : options.connectTimeoutMs;
    options.maxBytes = static_cast<size_t>(SettingNumber("promo.maxBytes", 2'000'000));
    return options;
}

}  // namespace cat

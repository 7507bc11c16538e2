#include "game/promo/PromoDownloads.h"

#include <charconv>
#include <string>

#include "engine/core/Log.h"
#include "engine/io/BuildSettings.h"
#include "engine/render/ImageCodec.h"

namespace cat {

namespace {

// The setting as a positive number of type T, or the fallback when it is not one or does not
// fit in T.
template <typename T>
T SettingNumber(const char* name, T fallback) {
    const std::string text = eng::BuildSettings::Get(name);
    T value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() && value > 0 ? value : fallback;
}

}  // namespace

eng::WebRequestOptions PromoDownloads::Options() {
    eng::WebRequestOptions options;
    options.timeoutMs = SettingNumber<int>("promo.timeoutMs", 10'000);
    options.connectTimeoutMs = options.timeoutMs < options.connectTimeoutMs ? options.timeoutMs : options.connectTimeoutMs;
    options.maxBytes = SettingNumber<size_t>("promo.maxBytes", 2'000'000);
    return options;
}

std::shared_ptr<eng::Texture2D> PromoDownloads::Picture(const eng::WebRequest& request, std::string& error) {
    if (request.result() != eng::WebRequest::Result::Success) {
        error = request.error();
        return nullptr;
    }
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;
    std::string why;
    const std::vector<uint8_t>& bytes = request.data();
    if (!eng::ImageCodec::Decode(bytes.data(), bytes.size(), width, height, rgba, why)) {
        error = "not an image: " + why;
        return nullptr;
    }
    auto picture = std::make_shared<eng::Texture2D>(width, height);
    picture->rgba() = std::move(rgba);
    picture->Apply();
    return picture;
}

std::string PromoDownloads::Address(const std::string& setting, const std::string& logPrefix,
                                   const std::string& without) {
    std::string address = eng::BuildSettings::Get(setting);
    if (address.empty() && s_noted.insert(setting).second)
        eng::Log::Info(logPrefix + "no server is set (" + setting + "): " + without);
    return address;
}

}  // namespace cat

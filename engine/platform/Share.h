#pragma once
// The system share sheet. The current backend (PlatformService::shareSheet) shows it; without
// one the request is only recorded in PlatformService::shares (headless runs and tests).
// Nothing is reported back.
#include <cstdint>
#include <string>
#include <vector>

namespace eng {

class Share {
public:
    static void ShareText(const std::string& subject, const std::string& body, const std::string& chooserTitle);
    static void ShareTextWithImage(const std::string& subject, const std::string& body,
                                   const std::vector<uint8_t>& png, const std::string& chooserTitle);
};

}  // namespace eng

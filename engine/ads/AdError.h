#pragma once
// Why the primary network could not load or show an ad.
#include <string>

namespace eng::ads {

struct AdError {
    int code = 0;
    std::string message;
    std::string domain = "simulated";

    const std::string& GetMessage() const { return message; }
    int GetCode() const { return code; }
};

}  // namespace eng::ads

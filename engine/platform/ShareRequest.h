#pragma once
// What the game hands to the share sheet: a subject line, the text, an optional picture (PNG
// bytes) and the title of the app chooser.
#include <cstdint>
#include <string>
#include <vector>

namespace eng {

struct ShareRequest {
    std::string subject;
    std::string body;
    std::vector<uint8_t> png;  // empty: text only
    std::string chooserTitle;
};

}  // namespace eng

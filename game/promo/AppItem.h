#pragma once
// One app of a promotion descriptor.
#include <string>

namespace cat {

struct AppItem {
    std::string AppTitle;  // "name"
    std::string IconUrl;   // "icon": a file name on the image server
    std::string Id;        // "pkg": the store package identifier
};

}  // namespace cat

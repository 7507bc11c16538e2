#pragma once
// Settings every request of the primary network carries: the devices that get test ads and
// whether the requests are to be treated as directed at children.
#include <cstdint>
#include <string>
#include <vector>

namespace eng::ads {

enum class ChildDirectedTag : int32_t { Unspecified = -1, False = 0, True = 1 };

const char* NameOf(ChildDirectedTag tag);

struct RequestConfiguration {
    std::vector<std::string> testDeviceIds;
    ChildDirectedTag tagForChildDirectedTreatment = ChildDirectedTag::Unspecified;
};

}  // namespace eng::ads

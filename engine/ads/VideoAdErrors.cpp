/*
 * Translates the ad enums to log names and, for two of them, names back to values. The tables are
 * indexed by the enumerator's number: Pick reads a name by index, Find searches for a name and
 * casts its index back.
 */
#include "engine/ads/VideoAdErrors.h"

#include <array>
#include <cstddef>

#include "engine/ads/RequestConfiguration.h"

namespace eng::ads {

namespace {

// These tables must list names in the order the enumerators are declared; inserting an enumerator
// without its name here shifts the names after it.
constexpr std::array kInitNames{"Unknown", "InternalError", "InvalidArgument", "AdBlockerDetected"};
constexpr std::array kLoadNames{"Unknown", "InitializeFailed", "InternalError", "InvalidArgument", "NoFill", "Timeout"};
constexpr std::array kShowNames{"Unknown",      "NotInitialized", "NotReady",       "VideoPlayerError",
                                "InvalidArgument", "NoConnection", "AlreadyShowing", "InternalError"};
constexpr std::array kCompletionNames{"Skipped", "Completed", "Unknown"};

// Numbers outside the table give "Unknown" instead of reading past it: for kLoadNames, 4 gives
// "NoFill", while -1 and 6 give "Unknown".
template <class Names>
const char* Pick(const Names& names, int32_t index) {
    return index >= 0 && static_cast<size_t>(index) < names.size() ? names[static_cast<size_t>(index)] : "Unknown";
}

// The match is exact and case-sensitive: "Completed" is found at index 1, "completed" gives
// nullopt. Enum comes first so callers can name it and let the table type be deduced.
template <class Enum, class Names>
std::optional<Enum> Find(const Names& names, const std::string& name) {
    for (size_t i = 0; i < names.size(); ++i)
        if (name == names[i]) return static_cast<Enum>(i);
    return std::nullopt;
}

}  // namespace

const char* NameOf(VideoAdInitializationError e) { return Pick(kInitNames, static_cast<int32_t>(e)); }
const char* NameOf(VideoAdLoadError e) { return Pick(kLoadNames, static_cast<int32_t>(e)); }
const char* NameOf(VideoAdShowError e) { return Pick(kShowNames, static_cast<int32_t>(e)); }
const char* NameOf(VideoAdShowCompletion c) { return Pick(kCompletionNames, static_cast<int32_t>(c)); }

std::optional<VideoAdInitializationError> InitializationErrorNamed(const std::string& name) {
    return Find<VideoAdInitializationError>(kInitNames, name);
}
std::optional<VideoAdShowCompletion> CompletionNamed(const std::string& name) {
    return Find<VideoAdShowCompletion>(kCompletionNames, name);
}

const char* NameOf(ChildDirectedTag tag) {
    // A switch is used because this enum starts at -1 and cannot index a table directly.
    switch (tag) {
        case ChildDirectedTag::True: return "True";
        case ChildDirectedTag::False: return "False";
        case ChildDirectedTag::Unspecified: break;
    }
    return "Unspecified";
}

}  // namespace eng::ads

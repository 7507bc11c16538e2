#pragma once
// Error codes of the video network, and the names they are logged by.
#include <cstdint>
#include <optional>
#include <string>

namespace eng::ads {

enum class VideoAdInitializationError : int32_t { Unknown, InternalError, InvalidArgument, AdBlockerDetected };
enum class VideoAdLoadError : int32_t { Unknown, InitializeFailed, InternalError, InvalidArgument, NoFill, Timeout };
enum class VideoAdShowError : int32_t {
    Unknown, NotInitialized, NotReady, VideoPlayerError, InvalidArgument, NoConnection, AlreadyShowing, InternalError
};
// How a video show ended.
enum class VideoAdShowCompletion : int32_t { Skipped = 0, Completed = 1, Unknown = 2 };

const char* NameOf(VideoAdInitializationError error);
const char* NameOf(VideoAdLoadError error);
const char* NameOf(VideoAdShowError error);
const char* NameOf(VideoAdShowCompletion completion);
std::optional<VideoAdInitializationError> InitializationErrorNamed(const std::string& name);
std::optional<VideoAdShowCompletion> CompletionNamed(const std::string& name);

}  // namespace eng::ads

#pragma once
// Files the program is told to read (an input script, an ad script, a WAV file): a regular file
// of bounded size, checked before it is opened, so that a device, a pipe or a folder named by
// mistake or on purpose is refused at once instead of blocking or being read without end.
#include <cstdint>
#include <string>

namespace eng {

class InputFile {
public:
    // False with an error naming the path and what stands there (or its size against maxBytes).
    static bool Check(const std::string& path, std::uintmax_t maxBytes, std::string& error);
};

}  // namespace eng

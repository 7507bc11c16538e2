#include "engine/io/InputFile.h"

#include <sys/stat.h>

namespace eng {

namespace {

const char* WhatStands(mode_t mode) {
    if (S_ISDIR(mode)) return "a folder";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
    if (S_ISFIFO(mode)) return "a pipe";
    if (S_ISSOCK(mode)) return "a socket";
    return "not a regular file";
}

}  // namespace

bool InputFile::Check(const std::string& path, std::uintmax_t maxBytes, std::string& error) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) {
        error = path + ": cannot read file";
        return false;
    }
    if (!S_ISREG(st.st_mode)) {
        error = path + ": cannot read file: it is " + WhatStands(st.st_mode) + ", not a regular file";
        return false;
    }
    if (static_cast<std::uintmax_t>(st.st_size) > maxBytes) {
        error = path + ": cannot read file: " + std::to_string(st.st_size) + " bytes, more than the limit of " +
                std::to_string(maxBytes);
        return false;
    }
    return true;
}

}  // namespace eng

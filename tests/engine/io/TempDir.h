#pragma once
// A fresh folder for one test, removed with everything in it afterwards.
#include <filesystem>
#include <system_error>

#include <gtest/gtest.h>

#include "engine/io/DataFolder.h"

namespace eng::test {

class TempDir {
public:
    TempDir() : path_(DataFolder::MakeTempDir("paw-io-test-")) { EXPECT_FALSE(path_.empty()); }
    ~TempDir() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

}  // namespace eng::test

/*
 * Creates a temporary folder on construction, fills it through Write, and deletes the whole tree
 * when the object goes out of scope, so it must outlive whatever reads from root().
 */
#pragma once
// A throw-away asset folder for tests that need their own scene files.
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/io/DataFolder.h"

namespace eng::test {

class TempAssets {
public:
    TempAssets() : m_root(DataFolder::MakeTempDir("pawvella-assets")) {
        std::filesystem::create_directories(m_root / "scenes");
        std::filesystem::create_directories(m_root / "config");
    }
    ~TempAssets() {
        // With an error code, a failed removal is ignored; a filesystem_error leaving the
        // destructor would terminate the test run.
        std::error_code ec;
        std::filesystem::remove_all(m_root, ec);
    }
    void Write(const std::string& relative, const std::string& text) const {
        std::filesystem::create_directories((m_root / relative).parent_path());
        // The temporary stream closes at the end of this statement, flushing the text before Write
        // returns; an existing file is overwritten.
        std::ofstream(m_root / relative) << text;
    }
    std::string root() const { return m_root.string(); }

private:
    std::filesystem::path m_root;
};

}  // namespace eng::test

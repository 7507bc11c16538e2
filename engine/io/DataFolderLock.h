#pragma once
// One program per data folder: the game holds an exclusive lock on DataFolder::LockFileName in
// its folder for as long as it runs, so that a second one on the same folder is told so instead
// of silently losing the other's updates. The lock goes with the process, however it ends.
#include <filesystem>
#include <memory>
#include <string>

namespace eng {

class DataFolderLock {
public:
    // The lock on `folder`'s lock file; nullptr, with a message naming the folder, when another
    // program holds it or the file cannot be opened.
    static std::unique_ptr<DataFolderLock> Acquire(const std::filesystem::path& folder, std::string& error);
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

private:
    explicit DataFolderLock(int fd) : m_fd(fd) {}
    int m_fd;
};

}  // namespace eng

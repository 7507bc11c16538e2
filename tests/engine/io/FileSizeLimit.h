#pragma once
// Makes writes past a file size fail with EFBIG for as long as it lives, even for root, which
// ignores read-only permissions. SIGXFSZ is ignored meanwhile so the write fails instead of the
// process dying.
#include <csignal>

#include <sys/resource.h>

namespace eng::test {

class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t maxBytes) {
        oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &old_);
        rlimit limited = old_;
        limited.rlim_cur = maxBytes;
        ok_ = setrlimit(RLIMIT_FSIZE, &limited) == 0;
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, oldHandler_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

    bool Active() const { return ok_; }

private:
    rlimit old_{};
    void (*oldHandler_)(int) = SIG_DFL;
    bool ok_ = false;
};

}  // namespace eng::test

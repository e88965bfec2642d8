#pragma once
// A full disk for the files of this process: while the limit lives, no file grows past the
// given size, and a write beyond it fails (EFBIG) as on a full disk instead of raising the
// signal that would end the process.
#include <sys/resource.h>

#include <csignal>

namespace corv::test {

class FileSizeLimit {
public:
    explicit FileSizeLimit(long long bytes) {
        oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &old_);
        rlimit r = old_;
        r.rlim_cur = rlim_t(bytes);
        ok_ = setrlimit(RLIMIT_FSIZE, &r) == 0;
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, oldHandler_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;
    bool ok() const { return ok_; }

private:
    rlimit old_{};
    void (*oldHandler_)(int) = nullptr;
    bool ok_ = false;
};

}  // namespace corv::test

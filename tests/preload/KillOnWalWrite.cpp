// Preloaded into the real game by the kill tests: it stops the process with
// SIGKILL at a chosen write to the preference file's write-ahead log, so a
// test can cut a transaction at every one of its writes. Counting starts at
// the first log write whose bytes hold the marker text (a key the
// transaction writes for the first time). Without its settings it only
// passes the writes on.
//
//   PARKING_KILL_MARK  the marker text
//   PARKING_KILL_AT    the index of the write, from 0 at the marked one
//   PARKING_KILL_AFTER "1": kill once that write is done, else before it

#include <dlfcn.h>
#include <signal.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

struct Plan {
    const char* mark = nullptr;
    long at = -1;
    bool after = false;
    long counted = -1;  // writes since the marked one; -1 before it
};

Plan& ThePlan() {
    static Plan plan = [] {
        Plan p;
        p.mark = std::getenv("PARKING_KILL_MARK");
        if (const char* at = std::getenv("PARKING_KILL_AT")) p.at = std::strtol(at, nullptr, 10);
        const char* after = std::getenv("PARKING_KILL_AFTER");
        p.after = after && std::strcmp(after, "1") == 0;
        if (!p.mark || !*p.mark) p.at = -1;
        return p;
    }();
    return plan;
}

bool IsLog(int fd) {
    char link[64];
    char path[4096];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    const ssize_t n = ::readlink(link, path, sizeof path - 1);
    if (n < 4) return false;
    return std::memcmp(path + n - 4, "-wal", 4) == 0;
}

// True when this write is the one to die at; `done` tells which side.
bool Due(int fd, const void* buf, size_t n, bool done) {
    Plan& p = ThePlan();
    if (p.at < 0 || !IsLog(fd)) return false;
    if (!done && p.counted < 0 && memmem(buf, n, p.mark, std::strlen(p.mark))) p.counted = 0;
    if (p.counted < 0) return false;
    const bool due = p.counted == p.at && p.after == done;
    if (done) ++p.counted;
    return due;
}

using Pwrite = ssize_t (*)(int, const void*, size_t, off_t);
using PlainWrite = ssize_t (*)(int, const void*, size_t);

template <class Fn>
Fn Next(const char* name) {
    return reinterpret_cast<Fn>(::dlsym(RTLD_NEXT, name));
}

template <class Call>
ssize_t Write(int fd, const void* buf, size_t n, Call call) {
    if (Due(fd, buf, n, false)) ::raise(SIGKILL);
    const ssize_t written = call();
    if (Due(fd, buf, n, true)) ::raise(SIGKILL);
    return written;
}

}  // namespace

extern "C" ssize_t pwrite64(int fd, const void* buf, size_t n, off_t offset) {
    static const Pwrite real = Next<Pwrite>("pwrite64");
    return Write(fd, buf, n, [&] { return real(fd, buf, n, offset); });
}

extern "C" ssize_t pwrite(int fd, const void* buf, size_t n, off_t offset) {
    static const Pwrite real = Next<Pwrite>("pwrite");
    return Write(fd, buf, n, [&] { return real(fd, buf, n, offset); });
}

// The store's library may also seek and write.
extern "C" ssize_t write(int fd, const void* buf, size_t n) {
    static const PlainWrite real = Next<PlainWrite>("write");
    return Write(fd, buf, n, [&] { return real(fd, buf, n); });
}

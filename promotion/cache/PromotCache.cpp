/*
 * Keeps downloaded files in one folder that several processes may use at once. The first request
 * for the folder runs ChooseFolder, and the result is held in static strings that the other
 * methods reach through CachesDir. Saving writes a locked temporary file beside the target and
 * renames it into place; trimming lists the folder, removes abandoned temporary files and cuts
 * each kind down to its newest files. The lock and the process id in the temporary name are what
 * connect the two, so the order of steps in saving matters to trimming. Failures are logged and
 * reported by empty or false results.
 */
#include "promotion/cache/PromotCache.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fstream>

#include "engine/device/Application.h"
#include "promotion/net/PromotDebug.h"

namespace PromotSystem {

namespace fs = std::filesystem;

namespace {

// The text is in UTC, not local time.
std::string TimeText(std::time_t tt) {
    std::tm tm{};
    gmtime_r(&tt, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y-%m-%d %H:%M:%S", &tm);
    return buf;
}

// The last access time, or the write time when the access time is unknown.
std::time_t LastAccess(const fs::path& p, fs::file_time_type written) {
    struct stat st {};
    if (::stat(p.c_str(), &st) == 0) return st.st_atim.tv_sec;
    return std::chrono::system_clock::to_time_t(std::chrono::file_clock::to_sys(written));
}

}  // namespace

bool PromotCache::IsPlainFileName(const std::string& fileName) {
    if (fileName.empty() || fileName == "." || fileName == ".." || fileName.size() > 255) return false;
    // The unsigned type matters: as signed chars, the bytes of non-ASCII UTF-8 letters would be
    // negative, fall below 0x20 and be refused.
    for (unsigned char c : fileName) {
        if (c < 0x20 || c == 0x7F || c == '/' || c == '\\') return false;
    }
    // A file saved under a name with the marker would be taken for a temporary one by the trim and
    // could be deleted.
    return fileName.find(kTempMarker) == std::string::npos;
}

const std::string& PromotCache::CachesDir() {
    if (_CachesDir.empty()) ChooseFolder();
    return _CachesDir;
}

const std::string& PromotCache::SelfCacheDir() {
    // CachesDir is called for its side effect: ChooseFolder sets both folders, so asking for this
    // one first still works.
    if (CachesDir().empty()) _SelfCacheDir.clear();
    return _SelfCacheDir;
}

void PromotCache::ChooseFolder() {
    std::string t = engine::Application::temporaryCachePath();
    while (t.size() > 1 && t.back() == '/') t.pop_back();
    std::string own, common;
    if (engine::Application::isEditor()) {
        own = t;
        size_t last = t.rfind('/');
        // Goes up two levels: "/a/b/c" gives "/a/cachePromot/". The test for last == 0 keeps last
        // - 1 from wrapping round to a search of the whole string.
        size_t second = last == std::string::npos || last == 0 ? std::string::npos : t.rfind('/', last - 1);
        common = (second == std::string::npos ? std::string() : t.substr(0, second + 1)) + "cachePromot/";
    } else {
        own = t + "/";
        engine::RuntimePlatform p = engine::Application::platform();
        if (p == engine::RuntimePlatform::Android) {
            // Cuts the path before its first "Android", which leads out of the app's own folder:
            // "/storage/x/Android/data/y/cache/" gives "/storage/x/cachePromot/". Without that
            // word the folder is made inside the app's own.
            size_t at = own.find("Android");
            common = (at == std::string::npos ? own : own.substr(0, at)) + "cachePromot/";
        } else {
            common = own;
        }
    }
    _SelfCacheDir = own;
    commonCandidate = common;
    _CachesDir = common;
    _CachesDir = CheckCacheDirAvaille({common, own + "cachePromot/", own});
    // The own folder has no closing slash in the editor, so it is added here; a folder that was
    // chosen thus ends in "/" on every platform.
    if (!_CachesDir.empty() && _CachesDir.back() != '/') _CachesDir += '/';
    PromotDebug::LogWarning("PromotCache.CachesDir:" + _CachesDir);
}

std::string PromotCache::CheckCacheDirAvaille(const std::vector<std::string>& folders) {
    // The order of the list has a meaning: the front is the preferred shared folder, and the back
    // is the fallback, returned as it is when no folder is accepted.
    if (folders.empty()) return {};
    const std::string common = folders.front();
    const std::string own = folders.back();
    for (const std::string& folder : folders) {
        std::error_code ec;
        if (!fs::is_directory(folder, ec)) {
            fs::create_directories(folder, ec);
            if (ec) {
                PromotDebug::LogError("PromotCache --> Common CacheFolder:" + common +
                                      ". CreateDirectory Access Denied! --> Use Self Cache Folder:" + own + "-> " +
                                      ec.message());
                continue;
            }
        }
        fs::directory_iterator listing(common, ec);
        if (!ec) return folder;
        PromotDebug::LogError("PromotCache --> Common CacheFolder:" + common +
                              ". GetFiles Access Denied! --> Use Self Cache Folder:" + own + "-> " + ec.message());
    }
    return own;
}

std::string PromotCache::GetCacheFullPath(const std::string& fileName) {
    // Checked before joining, because joining an absolute name to a path drops the folder and ".."
    // would climb out of it.
    if (!IsPlainFileName(fileName)) {
        PromotDebug::LogError("PromotCache refuses the file name (" + std::to_string(fileName.size()) +
                              " bytes): not a plain file name");
        return {};
    }
    return (fs::path(CachesDir()) / fileName).string();
}

std::string PromotCache::SaveFileToCachesDir(const std::string& fileName, std::span<const uint8_t> data,
                                             bool overrideFile) {
    std::string path = GetCacheFullPath(fileName);
    if (path.empty()) {
        PromotDebug::LogError("SaveFileToCachesDir " + fileName.substr(0, 64) +
                              " ExceptionType ArgumentException --> Error:not a plain file name");
        return {};
    }
    std::error_code ec;
    // An existing file is kept without comparing its content; the new data is then ignored and the
    // call still counts as a success.
    if (!overrideFile && fs::is_regular_file(path, ec)) return path;
    // A unique temporary name, held under an exclusive lock while it is
    // written, so a trim (of this process or another) can tell a file in
    // progress from one its writer left behind.
    std::string temp = path + kTempMarker + std::to_string(::getpid()) + "-XXXXXX";
    // mkstemp fills in the X characters in place, so temp holds the real name afterwards. The file
    // lies in the target's folder, which keeps the later rename within one file system.
    int fd = ::mkstemp(temp.data());
    std::string error;
    // Other games of the maker read the shared folder.
    bool ok = fd >= 0 && ::flock(fd, LOCK_EX) == 0 && ::fchmod(fd, 0644) == 0;
    // The chain above stops at its first failing call, so errno still belongs to that call.
    if (!ok) error = std::strerror(errno);
    // One write may take only part of the data: if 6 of 10 bytes are taken, the next round offers
    // the other 4. An interrupted call is simply repeated. Empty data skips the loop and gives an
    // empty file.
    for (size_t done = 0; ok && done < data.size();) {
        ssize_t n = ::write(fd, data.data() + done, data.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            ok = false;
            error = std::strerror(errno);
        } else {
            done += static_cast<size_t>(n);
        }
    }
    // Renamed while the descriptor is still open, because closing it drops the lock and a trim
    // could then take the finished temporary file for an abandoned one.
    if (ok && std::rename(temp.c_str(), path.c_str()) != 0) {
        ok = false;
        error = std::strerror(errno);
    }
    if (!ok && fd >= 0) ::unlink(temp.c_str());
    if (fd >= 0) ::close(fd);
    if (!ok) {
        PromotDebug::LogError("SaveFileToCachesDir WriteAllBytes :" + path + "-> bytes:" + std::to_string(data.size()) +
                              " ExceptionType IOException --> Error:" + error);
        return {};
    }
    return path;
}

std::string PromotCache::CheckCachesDirFileExit(const std::string& fileName, bool& result) {
    result = false;
    // Tested here first so that a bad name gives a quiet "not found"; GetCacheFullPath would log
    // an error.
    if (!IsPlainFileName(fileName)) return {};
    std::string path = GetCacheFullPath(fileName);
    std::error_code ec;
    result = fs::is_regular_file(path, ec);
    // A missing file can set the error code too, but it is an ordinary "no" and is not logged.
    if (ec && ec != std::errc::no_such_file_or_directory) {
        PromotDebug::LogError("CheckCachesDirFileExit Error:" + ec.message());
        result = false;
    }
    return result ? path : std::string();
}

bool PromotCache::CheckCachesDirFileExit(const std::string& fileName) {
    bool result = false;
    CheckCachesDirFileExit(fileName, result);
    return result;
}

std::string PromotCache::CheckCachesDirFileExitPath(const std::string& fileName) {
    bool result = false;
    return CheckCachesDirFileExit(fileName, result);
}

bool PromotCache::IsStaleTemp(const fs::path& path) {
    const std::string name = path.filename().string();
    size_t at = name.rfind(kTempMarker);
    if (at == std::string::npos) return false;
    // Its writer holds the lock until the file is renamed into place.
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd >= 0) {
        // The lock belongs to the open file, not the process, so this also detects a writer in
        // another thread of this process. The non-blocking request returns at once, and closing
        // the descriptor gives back a lock won here. If the file cannot be opened, the process id
        // alone decides.
        const bool busy = ::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
        ::close(fd);
        if (busy) return false;
    }
    // Temporary names carry their writer's process id; another live game
    // may be writing into a shared folder.
    std::string rest = name.substr(at + std::string_view(kTempMarker).size());
    // Parsing stops at the dash: "a.png.part-1234-Ab12Cd" gives 1234. Text with no number gives 0,
    // which protects nothing.
    long pid = std::strtol(rest.c_str(), nullptr, 10);
    // Signal 0 delivers nothing and only asks whether the process exists; EPERM means it does but
    // may not be signalled. This process's own id is no protection here, since the lock test
    // covers its writes.
    if (pid > 0 && pid != ::getpid() && (::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM)) return false;
    return true;
}

void PromotCache::ClaimCachesDirFiles(int maxVideoCount, int maxImageCount) {
    std::vector<fs::directory_entry> videos, images;
    std::error_code ec;
    const std::string dir = CachesDir();
    fs::directory_iterator it(dir, ec);
    if (ec) {
        PromotDebug::LogError("ClaimCachesDirFiles cannot list " + dir + ": " + ec.message());
        return;
    }
    for (; it != fs::directory_iterator(); it.increment(ec)) {
        if (ec) {
            PromotDebug::LogError("ClaimCachesDirFiles listing stopped: " + ec.message());
            break;
        }
        // Separate from ec, so trouble with one file does not look like a failed listing.
        std::error_code fileError;
        if (!it->is_regular_file(fileError)) continue;
        // The name alone decides the group, by its prefix: "4_a" counts as a video, "14_a" as an
        // image. Temporary files are dealt with first and count towards neither limit.
        const std::string name = it->path().filename().string();
        if (name.find(kTempMarker) != std::string::npos) {
            if (IsStaleTemp(it->path()) && !fs::remove(it->path(), fileError))
                PromotDebug::LogError("ClaimCachesDirFiles cannot remove " + name + ": " + fileError.message());
            continue;
        }
        (name.rfind("4_", 0) == 0 ? videos : images).push_back(*it);
    }
    PromotDebug::PrintMessage("Video Count:" + std::to_string(videos.size()) +
                              " maxVideoCount:" + std::to_string(maxVideoCount));
    // Each group has its own limit, so a flood of images cannot push out videos.
    ClampFileCount(videos, maxVideoCount);
    PromotDebug::PrintMessage("Image Count:" + std::to_string(images.size()) +
                              " maxImageCount:" + std::to_string(maxImageCount));
    ClampFileCount(images, maxImageCount);
}

void PromotCache::ClampFileCount(std::vector<fs::directory_entry>& fileInfos, int maxCount) {
    // A negative limit also means no limit. A list already within its limit is left in its
    // original order.
    if (maxCount <= 0 || fileInfos.size() <= static_cast<size_t>(maxCount)) return;
    std::vector<std::pair<fs::file_time_type, size_t>> order;
    order.reserve(fileInfos.size());
    for (size_t i = 0; i < fileInfos.size(); ++i) {
        std::error_code ec;
        // Times are read once, before sorting, so the comparison stays consistent even if files
        // change meanwhile. A time that cannot be read comes back as the smallest value, which
        // makes that file the first to go.
        order.emplace_back(fileInfos[i].last_write_time(ec), i);
    }
    std::sort(order.begin(), order.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    // Oldest first, as a walk from the end of the newest-first list.
    for (size_t k = order.size(); k-- > static_cast<size_t>(maxCount);) {
        // With 5 files and a limit of 3 this runs for k = 4 and then 3, leaving 0 to 2.
        const fs::directory_entry& entry = fileInfos[order[k].second];
        std::error_code ec;
        PromotDebug::PrintMessage("Delete Cache File" + entry.path().filename().string() + " -> " +
                                  TimeText(LastAccess(entry.path(), order[k].first)));
        // remove returns false without an error when the file is already gone, for instance
        // through another game's trim; that is not logged.
        if (!fs::remove(entry.path(), ec) && ec)
            PromotDebug::LogError("Delete Cache File failed: " + entry.path().filename().string() + " " + ec.message());
    }
    // The caller's list becomes the newest maxCount entries, newest first. A file that could not
    // be deleted is dropped from the list as well, though it is still on disk.
    std::vector<fs::directory_entry> kept;
    kept.reserve(static_cast<size_t>(maxCount));
    for (size_t k = 0; k < static_cast<size_t>(maxCount); ++k) kept.push_back(fileInfos[order[k].second]);
    fileInfos = std::move(kept);
}

}  // namespace PromotSystem

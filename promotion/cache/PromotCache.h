#pragma once
// The folder of downloaded promotion media: one plain file per item, named
// by the item's cache name, shared by the maker's games where the platform
// allows. Files are written to a temporary name and renamed into place, so
// a reader never sees half a file; the trim keeps the newest files of each
// kind and sweeps temporary files their writers left behind (a writer holds
// a lock on its temporary file, so one in progress is never swept). Names that are
// not plain file names are never joined to the folder.

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

namespace PromotSystem {

class PromotCache {
public:
    static constexpr const char* filePathHead = "file:///";
    static constexpr const char* kTempMarker = ".part-";

    // Chosen on first use from the platform and its temporary cache folder
    // (Application), then fixed for the run.
    static const std::string& CachesDir();
    static const std::string& SelfCacheDir();

    // False for "", ".", "..", names with "/", "\", NUL or control
    // characters, and the folder's own temporary names.
    static bool IsPlainFileName(const std::string& fileName);

    // "" (with an error line) for a name that is not plain.
    static std::string GetCacheFullPath(const std::string& fileName);
    // The full path, or "" when not written. Safe on a worker thread once
    // CachesDir has been chosen.
    static std::string SaveFileToCachesDir(const std::string& fileName, std::span<const uint8_t> data,
                                           bool overrideFile);
    static bool CheckCachesDirFileExit(const std::string& fileName);
    static std::string CheckCachesDirFileExit(const std::string& fileName, bool& result);
    static std::string CheckCachesDirFileExitPath(const std::string& fileName);

    // Keeps the newest maxVideoCount short videos ("4_" names) and
    // maxImageCount other files (0: no limit), and removes stale temporary
    // files. Logs its errors and returns.
    static void ClaimCachesDirFiles(int maxVideoCount, int maxImageCount);
    static void ClampFileCount(std::vector<std::filesystem::directory_entry>& fileInfos, int maxCount);
    static std::string CheckCacheDirAvaille(const std::vector<std::string>& folders);

private:
    friend void ResetPromotSystemStatics();
    static void ChooseFolder();
    static bool IsStaleTemp(const std::filesystem::path& path);

    static inline std::string _CachesDir;
    static inline std::string _SelfCacheDir;
    static inline std::string commonCandidate;
};

}  // namespace PromotSystem

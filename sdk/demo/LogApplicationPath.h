#pragma once
// A development panel on the media folders: it shows the seconds since
// start, lists the promotion cache and the application's folders, and
// copies named files from the streaming assets into the promotion cache,
// reading them through file links, with each step written to its box.

#include <span>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/routine/MonoBehaviour.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

class LogApplicationPath : public engine::MonoBehaviour {
public:
    std::string timeFormat = "{0}";
    engine::Ref<engine::Text> timeText;
    engine::Ref<engine::InputField> infoText;
    // File names under the streaming-assets folder.
    std::vector<std::string> ItemPaths;

    static std::string CachesDir();
    // The written path, or "" when nothing was written.
    static std::string SaveFileToCachesDir(const std::string& fileName, std::span<const uint8_t> data);

    void LogApplicationPathInfo();
    void AsppendInfo(const std::string& info);
    void TryToCacheItem();
    engine::Routine WriteItemToCache(std::vector<std::string> items);
    void OpenCacheFolder();
    void Reload();
    void Quit();

    void Update() override;
};

/*
 * Writes everything it learns through AsppendInfo, which adds a timed line to one text box. The
 * folder listing is immediate, while the copy runs as a coroutine that takes one file at a time:
 * read it through a file request, save it to the promotion cache, report the result. A file that
 * fails is reported and the next one still gets its turn.
 */
#include "sdk/demo/LogApplicationPath.h"

#include "engine/device/Application.h"
#include "engine/log/Debug.h"
#include "engine/net/WebRequest.h"
#include "engine/routine/WaitInstructions.h"
#include "engine/scene/SceneManager.h"
#include "engine/text/Format.h"
#include "engine/text/NumberFormat.h"
#include "engine/time/Time.h"
#include "promotion/cache/PromotCache.h"

namespace {

std::string Seconds() { return engine::text::ToString(engine::Time::time()); }

}  // namespace

std::string LogApplicationPath::CachesDir() { return PromotSystem::PromotCache::CachesDir(); }

std::string LogApplicationPath::SaveFileToCachesDir(const std::string& fileName, std::span<const uint8_t> data) {
    return PromotSystem::PromotCache::SaveFileToCachesDir(fileName, data, false);
}

// Runs each frame; the "{0}" in timeFormat is where the seconds go.
void LogApplicationPath::Update() {
    if (engine::Text* text = timeText.Get()) text->SetText(engine::text::Format(timeFormat, engine::Time::time()));
}

void LogApplicationPath::LogApplicationPathInfo() {
    if (engine::InputField* box = infoText.Get()) box->SetText("");
    const std::pair<const char*, std::string> entries[] = {
        {"CachesDir:", CachesDir()},
        {"dataPath:", engine::Application::dataPath()},
        {"temporaryCachePath:", engine::Application::temporaryCachePath()},
        {"persistentDataPath:", engine::Application::persistentDataPath()},
        {"streamingAssetsPath:", engine::Application::streamingAssetsPath()},
    };
    // Labels are padded to the longest one, "streamingAssetsPath:" with 20 characters, so the 9 of
    // "dataPath:" gain 11 spaces. The value then goes on a line of its own.
    size_t width = 0;
    for (const auto& e : entries) width = std::max(width, std::string_view(e.first).size());
    for (const auto& e : entries) {
        std::string label = e.first;
        label.resize(width, ' ');
        AsppendInfo(label + "\n  " + e.second);
    }
}

void LogApplicationPath::AsppendInfo(const std::string& info) {
    const std::string line = info + " ->Time  " + Seconds();
    // Without a box the line goes to the error log, so the report is not lost. The first line in
    // an empty box gets no leading line break.
    engine::InputField* box = infoText.Get();
    if (!box) {
        engine::Debug::LogError(line);
        return;
    }
    box->SetText(box->text().empty() ? line : box->text() + "\n" + line);
}

void LogApplicationPath::TryToCacheItem() { StartCoroutine(WriteItemToCache(ItemPaths)); }

// The list is taken by value, so the coroutine keeps its own copy across waits and later changes
// to ItemPaths do not affect a running copy.
engine::Routine LogApplicationPath::WriteItemToCache(std::vector<std::string> items) {
    AsppendInfo("Start ToCache Item Count:" + std::to_string(items.size()));
    const std::string streaming = engine::Application::streamingAssetsPath();
    for (const std::string& name : items) {
        AsppendInfo("WriteItemToCache:  " + name);
        const std::string address = "file://" + streaming + "/" + name;
        AsppendInfo("WriteItemToCache:  " + address);
        engine::WebRequestSettings settings;
        // The request is limited to the file scheme and given the streaming folder as its root,
        // the same folder the address is built from.
        settings.schemes = engine::kSchemeFile;
        settings.fileRoot = streaming;
        auto request = engine::WebRequest::Get(address, settings);
        request->Send();
        while (!request->isDone()) co_await engine::EndOfFrame{};
        if (!request->error().empty()) {
            AsppendInfo("www.error:     " + request->error());
        } else if (CachesDir().find(streaming) != std::string::npos) {
            AsppendInfo("Ignore Same streamingAssetsPath:");
        } else {
            // The span borrows the bytes of body and does not own them, so the save has to finish
            // while the request is alive, as it does within this iteration.
            const std::string& body = request->text();
            const std::string written = SaveFileToCachesDir(
                name, std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(body.data()), body.size()));
            // The cache reports its failures by an empty path, not by throwing.
            if (written.empty())
                AsppendInfo("Write ToCache File Error:" + name + " could not be written to " + CachesDir());
            else
                AsppendInfo("Write ToCache File :" + written);
        }
        // Gives up at least one frame between files, even when a request finishes at once.
        co_await engine::NextFrame{};
    }
    AsppendInfo("End ToCache Item Count:" + std::to_string(items.size()));
}

void LogApplicationPath::OpenCacheFolder() { engine::Application::OpenURL(CachesDir()); }

void LogApplicationPath::Reload() {
    // Loading the active scene by its own name starts it afresh.
    engine::SceneManager::LoadScene(engine::SceneManager::GetActiveScene().name());
}

void LogApplicationPath::Quit() { engine::Application::Quit(); }

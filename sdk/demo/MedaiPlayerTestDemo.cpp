/*
 * Lists video files in a folder, puts their names on a fixed row of buttons and plays the one that
 * is clicked. A scan fills videoFiles with paths relative to videoFolder, and button i stands for
 * entry i, so the folder, the list and the labels have to change together. A click joins folder
 * and entry and passes the path to the promotion player, while speed, loop and pause act directly
 * on scrMedia. Update rewrites the two status texts from the player's present state.
 */
#include "sdk/demo/MedaiPlayerTestDemo.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "engine/device/Application.h"
#include "engine/input/Input.h"
#include "engine/log/Debug.h"
#include "engine/text/Format.h"
#include "engine/text/NumberFormat.h"
#include "engine/time/Time.h"
#include "promotion/cache/PromotCache.h"
#include "sdk/houseads/ExitGame.h"

namespace {

namespace fs = std::filesystem;
using engine::text::ToString;

std::string Seconds() { return ToString(engine::Time::time()); }

void Label(engine::Button* button, const std::string& text) {
    if (!button) return;
    if (auto* label = button->gameObject()->GetComponentInChildren<engine::Text>(true)) label->SetText(text);
}

}  // namespace

// Rejects text with an embedded zero character, since file calls that take C strings would stop
// there and test a shorter path. The error_code forms report failure as false instead of throwing,
// so a missing or unreadable path counts as unusable.
bool MedaiPlayerTestDemo::IsUsablePath(const std::string& text, bool folder) {
    if (text.empty() || text.find('\0') != std::string::npos) return false;
    std::error_code ec;
    return folder ? fs::is_directory(text, ec) : fs::is_regular_file(text, ec);
}

// Replaces the contents of fileList with matching files from the folder and its subfolders, stored
// relative to the folder and sorted, which gives the buttons a stable order. An empty or missing
// folder leaves the list empty. The folder is a by-value copy because its trailing slash is cut
// off here.
void MedaiPlayerTestDemo::ScanVideoFiles(std::vector<std::string>& fileList, std::string folder,
                                         const std::vector<std::string>& videoFormats) {
    if (!folder.empty() && folder.back() == '/') folder.pop_back();
    fileList.clear();
    std::error_code ec;
    if (!folder.empty() && fs::is_directory(folder, ec)) {
        // Both the constructor and increment report through ec, so an error ends the walk without
        // an exception and the files found so far are kept.
        for (auto it = fs::recursive_directory_iterator(folder, fs::directory_options::skip_permission_denied, ec);
             !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
            if (!it->is_regular_file(ec)) continue;
            const std::string name = it->path().filename().string();
            // The text after the last dot counts: "Clip.old.MP4" yields "mp4" after lowering, and
            // a name without a dot is skipped.
            const size_t dot = name.rfind('.');
            if (dot == std::string::npos) continue;
            std::string ext = name.substr(dot + 1);
            // The cast to unsigned char is required, because tolower is undefined for negative
            // values other than EOF.
            for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            if (std::find(videoFormats.begin(), videoFormats.end(), ext) != videoFormats.end())
                fileList.push_back(fs::relative(it->path(), folder, ec).string());
        }
        std::sort(fileList.begin(), fileList.end());
    }
    engine::Debug::LogError("ScanVideoFile: " + std::to_string(fileList.size()) + " in Folder" + folder + "->" +
                            Seconds());
}

void MedaiPlayerTestDemo::ScanVideoFile(const std::string& folder, bool isStreemFolder) {
    engine::Debug::Log(engine::text::Format("ScanVideoFile. isStreemFolder {0}, Path:({1})", isStreemFolder, folder));
    // Flag and folder must be set before the scan below, which reads both of them.
    isStreamAssetFileFolder = isStreemFolder;
    videoFolder = folder;
    ScanVideoFile();
    if (engine::InputField* field = folderInputField.Get()) field->SetTextWithoutNotify(videoFolder);
}

void MedaiPlayerTestDemo::ScanVideoFile() {
    // The streaming list is reused once ScanStreamAssetVideoFiles has filled it. While it is
    // empty, the folder is walked as usual, but that result goes to videoFiles and does not fill
    // the streaming list.
    if (isStreamAssetFileFolder && !streamAssetVideoFiles.empty()) {
        engine::Debug::Log(engine::text::Format("ScanVideoFile. use streamAssetVideoFiles , count:({0})",
                                                static_cast<int>(streamAssetVideoFiles.size())));
        videoFiles = streamAssetVideoFiles;
    } else {
        ScanVideoFiles(videoFiles, videoFolder, videoFormats);
    }
    ShowFileNames();
}

// Relabels every button: with 2 files and 5 buttons, the last three read "Null". Files beyond the
// last button stay in the list without a label.
void MedaiPlayerTestDemo::ShowFileNames() {
    for (size_t i = 0; i < buttons.size(); ++i)
        Label(buttons[i].Get(), i < videoFiles.size() ? fs::path(videoFiles[i]).filename().string() : "Null");
}

void MedaiPlayerTestDemo::ScanStreamAssetVideoFiles() {
    ScanVideoFiles(streamAssetVideoFiles, engine::Application::streamingAssetsPath(), videoFormats);
}

void MedaiPlayerTestDemo::ChangeToStreamFolder() { ScanVideoFile(engine::Application::streamingAssetsPath(), true); }

void MedaiPlayerTestDemo::ChangeToCacheDir() { ScanVideoFile(PromotSystem::PromotCache::CachesDir(), false); }

void MedaiPlayerTestDemo::OnPlayVideoButtonClick(engine::Button* button) {
    const auto it = std::find_if(buttons.begin(), buttons.end(), [&](const auto& b) { return b.Get() == button; });
    // The button's place in the row is the file index, and -1 means it is not in the row. The
    // range check also catches the buttons labelled "Null", which have no file behind them.
    const int index = it == buttons.end() ? -1 : static_cast<int>(it - buttons.begin());
    const int count = static_cast<int>(videoFiles.size());
    if (index < 0 || index >= count) {
        engine::Debug::Log(engine::text::Format("OnPlayVideoButtonClick. error button Index:({0}/{1}): ", index, count));
        return;
    }
    const std::string& file = videoFiles[static_cast<size_t>(index)];
    engine::Debug::Log(engine::text::Format("OnPlayVideoButtonClick. Index:({0}/{1}): ({2}): TempError:({3})", index,
                                            count, file, isStreamAssetFileFolder));
    // List entries are relative, so the folder is put in front again to get a path the player can
    // open.
    LoadVideo((fs::path(videoFolder) / file).string());
}

void MedaiPlayerTestDemo::LoadVideo(const std::string& path) {
    currentVideoName = path;
    if (engine::InputField* field = videoFileInputField.Get()) field->SetTextWithoutNotify(currentVideoName);
    std::string line = "LoadVideo:" + path + " -> " + Seconds();
    // rfind with position 0 tests for a prefix: the note is added when the path begins with the
    // temporary cache folder.
    if (!isStreamAssetFileFolder && path.rfind(engine::Application::temporaryCachePath(), 0) == 0)
        line += "is temporaryCachePath :" + ToString(isStreamAssetFileFolder);
    engine::Debug::Log(line);
    if (PromotSystem::PromotVideoPlayer* player = videoPlayer.Get()) player->SetVideoFilePath(path);
}

void MedaiPlayerTestDemo::ChangeMuteState(bool flag) {
    engine::Debug::LogError("ChangeMuteState" + ToString(flag) + " -> " + Seconds());
    PromotSystem::PromotVideoPlayer::SetMute(scrMedia.Get(), flag);
    // Reads the mute state back from the player instead of echoing the flag, so the text shows
    // what took effect.
    if (engine::Text* info = infoText.Get())
        info->SetText(" -> mute :" + ToString(PromotSystem::PromotVideoPlayer::GetMute(scrMedia.Get())));
}

// Steps through speedList and wraps around: with 1, 1.5 and 2, a current speed of 2 leads to 1.
// The match is exact, so a speed that is not in the list also goes to the first entry, and an
// empty list changes nothing.
void MedaiPlayerTestDemo::NextSpeed() {
    if (speedList.empty()) return;
    auto it = std::find(speedList.begin(), speedList.end(), currentSpeed);
    float next = (it == speedList.end() || it + 1 == speedList.end()) ? speedList.front() : *(it + 1);
    SetSpeed(next);
}

void MedaiPlayerTestDemo::SetSpeed(float speed) {
    currentSpeed = speed;
    if (engine::VideoPlayer* media = scrMedia.Get()) media->SetPlaybackSpeed(speed);
}

void MedaiPlayerTestDemo::Play() {
    engine::VideoPlayer* media = scrMedia.Get();
    if (!media) return;
    // A paused player is stopped first, so Play is not called on it while it is still paused.
    if (media->isPaused() && !media->isPlaying()) media->Stop();
    media->Play();
}

void MedaiPlayerTestDemo::Pause() {
    if (engine::VideoPlayer* media = scrMedia.Get()) media->Pause();
}

void MedaiPlayerTestDemo::Stop() {
    if (engine::VideoPlayer* media = scrMedia.Get()) media->Stop();
}

void MedaiPlayerTestDemo::ToggleInverseLoop() {
    if (engine::VideoPlayer* media = scrMedia.Get()) media->isLooping = !media->isLooping;
}

// Refused text is replaced in the field by the folder in use, so the field does not go on showing
// a path that was not accepted.
void MedaiPlayerTestDemo::OnFolderEdited(const std::string& text) {
    if (!IsUsablePath(text, true)) {
        engine::Debug::LogError("MedaiPlayerTestDemo: no such folder; keeping " + videoFolder);
        if (engine::InputField* field = folderInputField.Get()) field->SetTextWithoutNotify(videoFolder);
        return;
    }
    videoFolder = text;
}

// Stores the path without loading it; the player is not touched here.
void MedaiPlayerTestDemo::OnVideoFileEdited(const std::string& text) {
    if (!IsUsablePath(text, false)) {
        engine::Debug::LogError("MedaiPlayerTestDemo: no such video file; keeping " + currentVideoName);
        if (engine::InputField* field = videoFileInputField.Get()) field->SetTextWithoutNotify(currentVideoName);
        return;
    }
    currentVideoName = text;
}

void MedaiPlayerTestDemo::Start() {
    // Listeners capture Refs to the panel and the button and look them up on each event, so none
    // of them relies on a bare pointer kept since Start.
    const engine::Ref<MedaiPlayerTestDemo> self(this);
    for (size_t i = 0; i < buttons.size(); ++i) {
        engine::Button* button = buttons[i].Get();
        if (!button) continue;
        Label(button, std::to_string(i));
        button->onClick.AddListener([self, button = buttons[i]] {
            if (MedaiPlayerTestDemo* me = self.Get()) me->OnPlayVideoButtonClick(button.Get());
        });
    }
    // Runs after the numbering loop, so file names or "Null" replace the numbers, and before the
    // folder field is set up.
    ScanVideoFile(PromotSystem::PromotCache::CachesDir(), false);
    if (engine::InputField* field = folderInputField.Get()) {
        field->SetTextWithoutNotify(videoFolder);
        field->onEndEdit.AddListener([self](const std::string& text) {
            if (MedaiPlayerTestDemo* me = self.Get()) me->OnFolderEdited(text);
        });
    }
    if (engine::InputField* field = videoFileInputField.Get()) {
        field->SetTextWithoutNotify(currentVideoName);
        field->onEndEdit.AddListener([self](const std::string& text) {
            if (MedaiPlayerTestDemo* me = self.Get()) me->OnVideoFileEdited(text);
        });
    }
    if (engine::Toggle* toggle = videoSoundMute.Get()) {
        // The toggle takes over the player's state before its listener is added, so opening the
        // panel does not change the mute setting.
        toggle->SetIsOnWithoutNotify(PromotSystem::PromotVideoPlayer::GetMute(scrMedia.Get()));
        toggle->onValueChanged.AddListener([self](bool flag) {
            if (MedaiPlayerTestDemo* me = self.Get()) me->ChangeMuteState(flag);
        });
    }
}

// Builds both texts every frame but sets them only when they differ from what is shown. Without a
// player the state text is cleared.
void MedaiPlayerTestDemo::Update() {
    engine::VideoPlayer* media = scrMedia.Get();
    if (engine::Text* state = stateInfoText.Get()) {
        std::string text;
        if (media) {
            engine::Texture2D* texture = media->texture();
            text = " ->loop " + ToString(media->isLooping) + " ->Szie :(" + std::to_string(media->width()) + " , " +
                   std::to_string(media->height()) + ")" + " -> texture size " +
                   (texture ? std::to_string(texture->width()) + "." + std::to_string(texture->height())
                            : std::string(" null")) +
                   " ->Speed :" + ToString(currentSpeed) + " ->Duration :(" + std::to_string(media->frame()) + " / " +
                   std::to_string(media->frameCount()) + ")" + " \n->State :-> isPlaying " +
                   ToString(media->isPlaying()) + "-> isPaused " + ToString(media->isPaused()) + "-> isPrepared " +
                   ToString(media->isPrepared());
        }
        if (state->text() != text) state->SetText(text);
    }
    if (engine::Text* info = infoText.Get()) {
        // The && skips GetMute when there is no player, and the text then reports mute as false.
        const std::string text = " -> mute :" + ToString(media && PromotSystem::PromotVideoPlayer::GetMute(media));
        if (info->text() != text) info->SetText(text);
    }
    if (engine::Input::GetKeyUp(engine::KeyCode::Escape)) ExitGame::QuitGame();
}

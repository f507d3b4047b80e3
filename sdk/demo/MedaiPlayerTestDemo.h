#pragma once
// A development panel for the promotion video player: it lists the videos
// of a folder (the promotion cache, the streaming assets or a typed one) on
// its buttons, plays the one clicked, and drives mute, speed, looping and
// the play state, with the player's state in a text every frame. Typed
// folders and files are taken only when they exist.

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/routine/MonoBehaviour.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/video/VideoPlayer.h"
#include "promotion/video/PromotVideoPlayer.h"

class MedaiPlayerTestDemo : public engine::MonoBehaviour {
public:
    engine::Ref<engine::InputField> folderInputField;
    engine::Ref<engine::InputField> videoFileInputField;
    std::vector<std::string> videoFormats{"mp4"};
    std::string videoFolder = "/storage/emulated/0/DCIM/Camera/Video";
    bool isStreamAssetFileFolder = false;
    engine::Ref<engine::Button> prefab;
    std::vector<engine::Ref<engine::Button>> buttons;
    std::vector<std::string> videoFiles;
    std::vector<std::string> streamAssetVideoFiles;
    engine::Ref<engine::Text> infoText;
    engine::Ref<engine::Text> stateInfoText;
    engine::Ref<engine::Toggle> videoSoundMute;
    float currentSpeed = 1.0f;
    std::vector<float> speedList{0.5f, 1.0f, 2.0f, 4.0f};
    std::string currentVideoName = "promo_sample.mp4";
    engine::Ref<PromotSystem::PromotVideoPlayer> videoPlayer;
    engine::Ref<engine::VideoPlayer> scrMedia;

    static void ScanVideoFiles(std::vector<std::string>& fileList, std::string folder,
                               const std::vector<std::string>& videoFormats);
    void ScanVideoFile(const std::string& folder, bool isStreemFolder);
    void ScanVideoFile();
    void ScanStreamAssetVideoFiles();
    void ChangeToStreamFolder();
    void ChangeToCacheDir();
    void OnPlayVideoButtonClick(engine::Button* button);
    void LoadVideo(const std::string& path);
    void LoadVideo() { LoadVideo(currentVideoName); }
    void ChangeMuteState(bool flag);
    void NextSpeed();
    void SetSpeed(float speed);
    void NormalSpeed() { SetSpeed(1.0f); }
    void Play();
    void Pause();
    void Stop();
    void UnLoad() { Stop(); }
    void ToggleInverseLoop();

    // What the two input fields take when editing ends: an existing folder,
    // an existing file; anything else is logged and the field shows the
    // value kept.
    void OnFolderEdited(const std::string& text);
    void OnVideoFileEdited(const std::string& text);

    void Start() override;
    void Update() override;

private:
    static bool IsUsablePath(const std::string& text, bool folder);
    void ShowFileNames();
};

/*
 * Sets up a looping video player, feeds it a cached file and keeps a raw image in step with it.
 * Awake finds or creates the player and its sound output; SetVideoFilePath then turns a path into
 * the url and PlayVideo starts it. From there Update calls FreshState, which chooses between the
 * player's texture and the black one. The wanted mute state is held apart from the player, so it
 * can be applied again when the player or its tracks change.
 */
#include "promotion/video/PromotVideoPlayer.h"

#include <filesystem>

#include "engine/audio/AudioSource.h"
#include "engine/device/Application.h"
#include "engine/log/Debug.h"

namespace PromotSystem {

namespace {

// Gate for both mute helpers: a null player or an output mode other than None and AudioSource is
// logged and refused, because muting here works by setting a flag on audio sources.
bool IsControlledOutput(engine::VideoPlayer* player) {
    if (!player) {
        engine::Debug::LogError(" -> Null videoCtrl gameobject ");
        return false;
    }
    const auto mode = player->audioOutputMode;
    if (mode != engine::VideoAudioOutputMode::None && mode != engine::VideoAudioOutputMode::AudioSource) {
        engine::Debug::LogError(player->gameObject()->name() + " -> Error videoCtrl.audioOutputMode of " +
                                engine::VideoAudioOutputModeName(mode));
        return false;
    }
    return true;
}

}  // namespace

// The first controlled track that has an audio source answers for the whole player. False also
// covers a refused player and one without sources, so it does not prove that sound can be heard.
bool PromotVideoPlayer::GetMute(engine::VideoPlayer* player) {
    if (!IsControlledOutput(player)) return false;
    for (uint16_t i = 0; i < player->controlledAudioTrackCount(); ++i) {
        if (engine::AudioSource* s = player->GetTargetAudioSource(i)) return s->mute;
    }
    return false;
}

void PromotVideoPlayer::SetMute(engine::VideoPlayer* player, bool flag) {
    if (!IsControlledOutput(player)) return;
    for (uint16_t i = 0; i < player->controlledAudioTrackCount(); ++i) {
        if (engine::AudioSource* s = player->GetTargetAudioSource(i); s && s->mute != flag) s->mute = flag;
    }
}

// The value is stored before the player is touched, so it survives a missing player and Awake can
// apply it later.
void PromotVideoPlayer::SetMuteState(bool value) {
    _mute = value;
    SetMute(videoCtrl.Get(), value);
}

bool PromotVideoPlayer::isPlaying() const {
    engine::VideoPlayer* player = videoCtrl.Get();
    return player && player->isPlaying();
}

// Only the file name survives: "/data/a/x.mp4" maps to cachePromot/x.mp4 under the temporary
// cache. Videos from different folders therefore need different file names.
std::string PromotVideoPlayer::GetInnerCacheFilePath(const std::string& originPath) {
    if (originPath.empty()) return {};
    return (std::filesystem::path(engine::Application::temporaryCachePath()) / kInnerCacheFolder /
            std::filesystem::path(originPath).filename())
        .string();
}

std::string PromotVideoPlayer::CheckCopyVideoFile(const std::string& originPath) {
    if (originPath.empty()) return {};
    namespace fs = std::filesystem;
    std::error_code ec;
    // A path with an embedded null character counts as missing, since the system's file calls
    // would read it only up to that character. The error_code overload reports a failed lookup as
    // false instead of throwing.
    const bool exists = originPath.find('\0') == std::string::npos && fs::is_regular_file(originPath, ec);
    const std::string dest = GetInnerCacheFilePath(originPath);
    // The first test keeps a file that already lies in the cache from being copied onto itself. A
    // copy already there is left as it is and not refreshed.
    if (originPath != dest && exists && !fs::exists(dest, ec)) {
        fs::create_directories(fs::path(dest).parent_path(), ec);
        // The error code is tested, not the result of create_directories, which is also false when
        // the folder already exists.
        if (!ec) fs::copy_file(originPath, dest, fs::copy_options::skip_existing, ec);
        if (ec)
            engine::Debug::LogError("PromotCache --> Copy File from " + originPath + " To InnerCache :" + dest +
                                    " Error. -> " + ec.message());
    }
    return exists ? dest : originPath;
}

void PromotVideoPlayer::Awake() {
    // A player assigned beforehand is kept; otherwise one among the children is used, and only
    // then is a new one added. The settings below are applied in all three cases.
    if (!videoCtrl) {
        engine::VideoPlayer* found = gameObject()->GetComponentInChildren<engine::VideoPlayer>(true);
        videoCtrl = engine::Ref<engine::VideoPlayer>(found ? found : gameObject()->AddComponent<engine::VideoPlayer>());
    }
    engine::VideoPlayer* player = videoCtrl.Get();
    player->source = engine::VideoSource::Url;
    player->playOnAwake = false;
    player->waitForFirstFrame = true;
    player->isLooping = true;
    // The mute helpers refuse the direct output modes, so sound has to go through an audio source
    // for _mute to work.
    player->audioOutputMode = engine::VideoAudioOutputMode::AudioSource;
    player->renderMode = engine::VideoRenderMode::APIOnly;
    if (player->audioTrackCount() == 0) {
        auto* audio = gameObject()->GetComponent<engine::AudioSource>();
        if (!audio) audio = gameObject()->AddComponent<engine::AudioSource>();
        audio->playOnAwake = false;
        player->SetTargetAudioSource(0, audio);
        player->SetControlledAudioTrackCount(1);
    }
    // This comes after the track is set up, because SetMute loops over the controlled tracks and
    // would find none before. A mute state set before Awake takes effect here.
    SetMute(player, _mute);
}

void PromotVideoPlayer::OnEnable() {
    if (engine::VideoPlayer* player = videoCtrl.Get(); player && !player->playOnAwake) player->playOnAwake = true;
    FreshState();
}

// Runs each frame through Update, so the picture replaces the black texture as soon as the player
// offers one. The black texture is made once and owned by this object; the raw image gets only a
// plain pointer to it.
void PromotVideoPlayer::FreshState() {
    if (!empty_VideoTexture) empty_VideoTexture = engine::Texture2D::CreateSolid("black", 4, 4);
    engine::VideoPlayer* player = videoCtrl.Get();
    engine::Texture2D* texture = nullptr;
    if (!videoFilePath.empty() && player && player->isPlaying()) texture = player->texture();
    SetTexture(texture ? texture : empty_VideoTexture.get());
}

void PromotVideoPlayer::SetTexture(engine::Texture2D* texture) {
    engine::RawImage* image = videoRawImage.Get();
    if (image && image->texture() != texture) image->SetTexture(texture);
}

void PromotVideoPlayer::SetVideoFilePath(std::string path) {
    path = CheckCopyVideoFile(path);
    videoFilePath = path;
    const std::string temp = engine::Application::temporaryCachePath();
    const std::string streaming = engine::Application::streamingAssetsPath();
    // Searching backwards from position 0 can match only at the start, so this is a prefix test:
    // paths in the temporary cache or the streaming assets keep their form. PlayVideo compares the
    // finished string, prefix included.
    if (!videoFilePath.empty() && videoFilePath.rfind(temp, 0) != 0 && videoFilePath.rfind(streaming, 0) != 0)
        videoFilePath = "file:///" + videoFilePath;
    PlayVideo();
}

void PromotVideoPlayer::PlayVideo() {
    FreshState();
    engine::VideoPlayer* player = videoCtrl.Get();
    if (videoFilePath.empty()) {
        preVideoFilePath = videoFilePath;
        if (player) player->Stop();
        SetTexture(empty_VideoTexture.get());
        return;
    }
    // The same path is skipped only while it is playing; if the player has stopped, the call
    // starts it again.
    if (player && videoFilePath == preVideoFilePath && player->isPlaying()) return;
    // Black goes up before the url changes, so the last picture of the previous video does not
    // linger while the new one loads.
    SetTexture(empty_VideoTexture.get());
    if (player) {
        player->url = videoFilePath;
        player->Play();
    }
    preVideoFilePath = videoFilePath;
}

}  // namespace PromotSystem

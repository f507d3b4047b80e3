/*
 * Tracks play, pause and prepared flags for a URL. Play checks the file and sets them, Pause keeps
 * the player prepared so that the next Play resumes, and Stop forgets the URL. Enabling may call
 * Play, and disabling calls Stop, so a player enabled again checks its file afresh.
 */
#include "engine/video/VideoPlayer.h"

#include <algorithm>
#include <filesystem>

#include "engine/log/Debug.h"

namespace engine {

const char* VideoAudioOutputModeName(VideoAudioOutputMode mode) {
    switch (mode) {
        case VideoAudioOutputMode::None: return "None";
        case VideoAudioOutputMode::AudioSource: return "AudioSource";
        case VideoAudioOutputMode::Direct: return "Direct";
        case VideoAudioOutputMode::APIOnly: return "APIOnly";
    }
    return "Unknown";
}

std::string VideoPlayer::LocalPath(const std::string& link) {
    if (link.rfind("file://", 0) == 0) {
        std::string path = link.substr(7);
        size_t first = path.find_first_not_of('/');
        return first == std::string::npos ? std::string() : "/" + path.substr(first);
    }
    if (link.find("://") != std::string::npos) return {};
    return link;
}

void VideoPlayer::Play() {
    if (source != VideoSource::Url) {
        playing_ = false;
        errorReceived.Invoke("no clip");
        return;
    }
    // The url field can change between calls, so it is compared with the prepared one; a match
    // resumes without looking at the disk.
    if (prepared_ && preparedUrl_ == url) {
        playing_ = true;
        paused_ = false;
        return;
    }
    const std::string path = LocalPath(url);
    std::error_code ec;
    // With ec passed, a file system error counts as not found and does not throw.
    bool found = !path.empty() && path.find('\0') == std::string::npos && std::filesystem::is_regular_file(path, ec);
    if (!found) {
        // Flags are cleared before the event, so handlers already see a stopped player.
        playing_ = paused_ = prepared_ = false;
        Debug::LogError("VideoPlayer: cannot open the video " + url);
        errorReceived.Invoke("cannot open the video");
        return;
    }
    prepared_ = true;
    preparedUrl_ = url;
    playing_ = true;
    paused_ = false;
}

void VideoPlayer::Pause() {
    if (!playing_) return;
    playing_ = false;
    paused_ = true;
}

void VideoPlayer::Stop() {
    playing_ = paused_ = prepared_ = false;
    preparedUrl_.clear();
}

void VideoPlayer::SetPlaybackSpeed(float speed) { playbackSpeed_ = std::clamp(speed, 0.0f, 10.0f); }

void VideoPlayer::SetControlledAudioTrackCount(uint16_t count) {
    controlledTracks_ = std::min<uint16_t>(count, 64);
    // Lowering the count drops the targets of the tracks beyond it.
    targets_.resize(controlledTracks_);
}

void VideoPlayer::SetTargetAudioSource(uint16_t track, AudioSource* target) {
    if (track >= 64) return;
    // Routing may go past the controlled count, which stays as it is: track 5 grows the list to 6.
    if (track >= targets_.size()) targets_.resize(track + 1u);
    targets_[track] = Ref<AudioSource>(target);
}

AudioSource* VideoPlayer::GetTargetAudioSource(uint16_t track) const {
    return track < targets_.size() ? targets_[track].Get() : nullptr;
}

void VideoPlayer::OnEnable() {
    if (playOnAwake) Play();
}

}  // namespace engine

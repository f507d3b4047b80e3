#pragma once
// Plays one cached promotion video, looping, into a raw image: the file is
// first copied into the application's own temporary cache, and the raw
// image shows a plain black texture until the player has frames. The mute
// helpers work on any video player whose sound goes through audio sources.

#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/image/Texture2D.h"
#include "engine/routine/MonoBehaviour.h"
#include "engine/ui/RawImage.h"
#include "engine/video/VideoPlayer.h"

namespace PromotSystem {

class PromotVideoPlayer : public engine::MonoBehaviour {
public:
    static constexpr const char* kInnerCacheFolder = "cachePromot/";

    std::string preVideoFilePath;
    std::string videoFilePath;
    engine::Ref<engine::RawImage> videoRawImage;
    engine::Ref<engine::VideoPlayer> videoCtrl;

    // An empty path stops the video; the path already playing changes
    // nothing.
    void SetVideoFilePath(std::string path);
    bool mute() const { return _mute; }
    void SetMuteState(bool value);
    void FreshMuteState() { SetMute(videoCtrl.Get(), _mute); }
    bool isPlaying() const;

    static bool GetMute(engine::VideoPlayer* videoCtrl);
    static void SetMute(engine::VideoPlayer* videoCtrl, bool flag);
    static std::string CheckCopyVideoFile(const std::string& originPath);
    static std::string GetInnerCacheFilePath(const std::string& originPath);

    void PlayVideo();
    void FreshState();
    void SetTexture(engine::Texture2D* texture);

    void Awake() override;
    void OnEnable() override;
    void Update() override { FreshState(); }

private:
    bool _mute = false;
    std::unique_ptr<engine::Texture2D> empty_VideoTexture;
};

}  // namespace PromotSystem

// The promotion video player over real files: the copy into the
// application's own cache, the "file:///" prefix, stop and replay, and mute
// through the player's audio sources.

#include <filesystem>
#include <fstream>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/device/Application.h"
#include "engine/ui/RawImage.h"
#include "promotion/video/PromotVideoPlayer.h"
#include "support/SystemFixture.h"

namespace {

namespace fs = std::filesystem;
using PromotSystem::PromotVideoPlayer;

class PromotVideoPlayerTest : public testing_support::SystemFixture {
protected:
    void SetUp() override {
        SystemFixture::SetUp();
        engine::Application::SetTemporaryCachePath((dataDir() / "tmp").string());
        fs::create_directories(dataDir() / "shared");
        source_ = (dataDir() / "shared" / "4_77.mp4").string();
        std::ofstream(source_) << "video bytes";
        engine::GameObject* go = engine::GameObject::Create("Video");
        raw_ = go->AddComponent<engine::RawImage>();
        player_ = go->AddComponent<PromotVideoPlayer>();
        player_->videoRawImage = engine::Ref<engine::RawImage>(raw_);
    }
    engine::VideoPlayer* media() { return player_->videoCtrl.Get(); }

    std::string source_;
    engine::RawImage* raw_ = nullptr;
    PromotVideoPlayer* player_ = nullptr;
};

TEST_F(PromotVideoPlayerTest, PlaysACopyInItsOwnCacheAndStopsOnAnEmptyPath) {
    ASSERT_NE(media(), nullptr);
    EXPECT_EQ(media()->audioOutputMode, engine::VideoAudioOutputMode::AudioSource);
    EXPECT_TRUE(media()->isLooping);
    const std::string copy = (dataDir() / "tmp" / "cachePromot" / "4_77.mp4").string();
    player_->SetVideoFilePath(source_);
    EXPECT_TRUE(fs::exists(copy));
    EXPECT_EQ(player_->videoFilePath, copy) << "inside the temporary cache: no prefix";
    EXPECT_EQ(media()->url, copy);
    EXPECT_TRUE(player_->isPlaying());
    Step();
    ASSERT_NE(raw_->texture(), nullptr) << "black until the player has frames";

    player_->SetVideoFilePath(copy);
    EXPECT_TRUE(player_->isPlaying()) << "the path already playing changes nothing";

    player_->SetVideoFilePath("");
    EXPECT_FALSE(player_->isPlaying());
    EXPECT_EQ(player_->preVideoFilePath, "");

    const std::string missing = (dataDir() / "none.mp4").string();
    player_->SetVideoFilePath(missing);
    EXPECT_EQ(player_->videoFilePath, "file:///" + missing);
    EXPECT_FALSE(player_->isPlaying());
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "VideoPlayer: cannot open the video"));
}

TEST_F(PromotVideoPlayerTest, MuteGoesThroughTheControlledAudioSources) {
    auto* audio = player_->gameObject()->GetComponent<engine::AudioSource>();
    ASSERT_NE(audio, nullptr);
    EXPECT_FALSE(PromotVideoPlayer::GetMute(media()));
    PromotVideoPlayer::SetMute(media(), true);
    EXPECT_TRUE(audio->mute);
    EXPECT_TRUE(PromotVideoPlayer::GetMute(media()));

    media()->audioOutputMode = engine::VideoAudioOutputMode::Direct;
    PromotVideoPlayer::SetMute(media(), false);
    EXPECT_TRUE(audio->mute) << "sound going straight to the device is not muted";
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "Video -> Error videoCtrl.audioOutputMode of Direct"));
    PromotVideoPlayer::SetMute(nullptr, true);
    EXPECT_TRUE(log().Contains(engine::LogType::Error, " -> Null videoCtrl gameobject "));
}

}  // namespace

// The video player model: what it opens, its play state and its audio
// routing.

#include <filesystem>
#include <fstream>

#include "engine/core/GameObject.h"
#include "engine/video/VideoPlayer.h"
#include "support/WorldFixture.h"

namespace {

// Checks which addresses a VideoPlayer agrees to play and how its state changes on play, pause,
// stop and deactivation. The file used is a single letter, not real video, so these states cannot
// depend on decoding.
class VideoPlayerTest : public testing_support::WorldFixture {};

TEST_F(VideoPlayerTest, OpensOnlyLocalFilesThatExist) {
    const std::string file = (dataDir() / "clip.mp4").string();
    // The temporary stream closes at the end of the statement, so the file is complete before the
    // player looks for it.
    std::ofstream(file) << "x";
    auto* player = engine::GameObject::Create("Player")->AddComponent<engine::VideoPlayer>();
    player->source = engine::VideoSource::Url;
    struct Case {
        std::string url;
        bool plays;
    } cases[] = {
        {file, true},
        {"file://" + file, true},
        {"file:///" + file, true},
        {(dataDir() / "none.mp4").string(), false},
        {"https://example.org/clip.mp4", false},
        {dataDir().string(), false},
    };
    for (const Case& c : cases) {
        // Stopping first keeps the state of an earlier accepted case from showing up in a refused
        // one.
        player->Stop();
        player->url = c.url;
        player->Play();
        EXPECT_EQ(player->isPlaying(), c.plays) << c.url;
        EXPECT_EQ(player->isPrepared(), c.plays) << c.url;
    }
    // The last case was refused, so a valid file is needed again before pausing and resuming.
    player->url = file;
    player->Play();
    player->Pause();
    EXPECT_TRUE(player->isPaused());
    EXPECT_FALSE(player->isPlaying());
    player->Play();
    EXPECT_TRUE(player->isPlaying());
    player->gameObject()->SetActive(false);
    EXPECT_FALSE(player->isPlaying()) << "disabling stops it";
    EXPECT_EQ(player->texture(), nullptr);
}

}  // namespace

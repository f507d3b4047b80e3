/*
 * Runs audio sources on the game clock in fixed steps and checks their position, their end and
 * their effective volume, with no sound output involved. A second fixture points Resources at a
 * temp data folder and loads clips from WAV files and JSON stubs. The clock's scale and the
 * resource root are shared by the whole process, so the fixtures put them back after each test.
 */
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/assets/Resources.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/EngineAudioTypes.h"
#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "support/WorldFixture.h"

namespace {

using engine::AudioClip;
using engine::AudioSource;

// Steps of 1/8 s keep the sums exact.
constexpr float kStep = 0.125f;

// Every test gets a fresh clip of one second, which keeps the expected positions easy to add up.
class AudioSourceTest : public testing_support::WorldFixture {
protected:
    void SetUp() override { clip = AudioClip::Create("beep", 1.0f); }
    void TearDown() override { engine::Time::SetTimeScale(1.0f); }

    // The object is inactive while the source is added and set up, because waking is the moment
    // playOnAwake is looked at. On an active object that moment would come before the clip and the
    // flag are set.
    AudioSource* MakeSource(bool playOnAwake = false) {
        auto* go = engine::GameObject::Create("Speaker");
        go->SetActive(false);
        auto* source = go->AddComponent<AudioSource>();
        source->clip = clip.get();
        source->playOnAwake = playOnAwake;
        go->SetActive(true);
        return source;
    }

    std::unique_ptr<AudioClip> clip;
};

TEST_F(AudioSourceTest, PlaysForTheClipLengthOverPitchOnTheGameClock) {
    AudioSource* source = MakeSource();
    // Pitch 2 uses up the clip twice as fast: three steps give 3 * 0.125 * 2 = 0.75 s, and a
    // fourth reaches the end at 1 s.
    source->SetPitch(2.0f);
    source->Play();
    Step(kStep, 3);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_FLOAT_EQ(source->time(), 0.75f);

    engine::Time::SetTimeScale(0.0f);  // a frozen clock holds the sound
    // At normal speed these four steps would run well past the end, so a source that still plays
    // shows that it follows scaled time.
    Step(kStep, 4);
    EXPECT_TRUE(source->isPlaying());
    engine::Time::SetTimeScale(1.0f);
    // The missing 0.25 s passes, playback ends, and the position goes back to zero instead of
    // resting at the clip's length.
    Step(kStep);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_FLOAT_EQ(source->time(), 0.0f);
}

TEST_F(AudioSourceTest, LoopsDelaysPausesAndOneShots) {
    AudioSource* looping = MakeSource();
    looping->loop = true;
    looping->Play();
    // Ten steps are 1.25 s; the loop wraps at 1 s and leaves 0.25.
    Step(kStep, 10);
    EXPECT_TRUE(looping->isPlaying());
    EXPECT_FLOAT_EQ(looping->time(), 0.25f);

    AudioSource* delayed = MakeSource();
    delayed->PlayDelayed(0.5f);
    // Four steps use up exactly the 0.5 s of delay. The source already counts as playing while it
    // waits, but its position moves only with the fifth step.
    Step(kStep, 4);
    EXPECT_TRUE(delayed->isPlaying());
    EXPECT_FLOAT_EQ(delayed->time(), 0.0f);
    Step(kStep);
    EXPECT_FLOAT_EQ(delayed->time(), kStep);

    delayed->Pause();
    EXPECT_FALSE(delayed->isPlaying());
    // This step passes while paused and must not count, so the position after UnPause is still one
    // step.
    Step(kStep);
    delayed->UnPause();
    EXPECT_TRUE(delayed->isPlaying());
    EXPECT_FLOAT_EQ(delayed->time(), kStep);

    AudioSource* shot = MakeSource();
    auto longer = AudioClip::Create("long", 0.5f);
    // The one-shot has its own clip of 0.5 s, and four steps end it although the source's main
    // clip lasts 1 s.
    shot->PlayOneShot(longer.get());
    EXPECT_TRUE(shot->isPlaying());
    Step(kStep, 4);
    EXPECT_FALSE(shot->isPlaying());
}

TEST_F(AudioSourceTest, PlayOnAwakeListenerPauseAndDisable) {
    AudioSource* source = MakeSource(true);
    EXPECT_TRUE(source->isPlaying());
    // The listener's pause is global: the source stands still without being paused itself, then
    // goes on from where it was.
    engine::AudioListener::SetPause(true);
    Step(kStep, 2);
    EXPECT_FLOAT_EQ(source->time(), 0.0f);
    engine::AudioListener::SetPause(false);
    Step(kStep);
    EXPECT_FLOAT_EQ(source->time(), kStep);

    engine::AudioListener::SetVolume(0.5f);
    source->SetVolume(0.8f);
    // Source and listener volume multiply: 0.8 * 0.5 = 0.4. Mute then gives 0 whatever the two
    // are.
    EXPECT_FLOAT_EQ(source->GetEffectiveVolume(), 0.4f);
    source->mute = true;
    EXPECT_FLOAT_EQ(source->GetEffectiveVolume(), 0.0f);

    source->SetEnabled(false);
    EXPECT_FALSE(source->isPlaying());
    // Pitch is clamped when it is set, so 9 becomes 3.
    source->SetPitch(9.0f);
    EXPECT_FLOAT_EQ(source->pitch(), 3.0f);
}

TEST_F(AudioSourceTest, NoClipPlaysNothing) {
    AudioSource* source = MakeSource();
    source->clip = nullptr;
    source->Play();
    EXPECT_FALSE(source->isPlaying());
}

// Files go under resources/Audio in the world's data folder, and a load by name has to find them
// there.
class AudioClipLoadTest : public testing_support::WorldFixture {
protected:
    void SetUp() override {
        // Has to be read before SetRoot replaces it, as TearDown restores this value.
        previousRoot = engine::Resources::Root();
        std::filesystem::create_directories(dataDir() / "resources" / "Audio");
        engine::Resources::SetRoot(dataDir());
        engine::RegisterEngineAudioTypes(world().types());
    }
    void TearDown() override { engine::Resources::SetRoot(previousRoot); }
    void Write(const std::string& name, const std::string& bytes) {
        // The temporary stream closes at the end of the statement, so the bytes are on disk before
        // a Load follows. It creates no folders, which is why SetUp makes Audio first.
        std::ofstream(dataDir() / "resources" / name, std::ios::binary) << bytes;
    }
    // Builds a PCM file of silence. Numbers are split by shifts with the low byte first, so the
    // result does not depend on the machine's byte order.
    static std::string Wav(uint16_t channels, uint32_t rate, uint16_t bits, uint32_t dataBytes) {
        auto u32 = [](uint32_t v) {
            return std::string{char(v & 0xff), char((v >> 8) & 0xff), char((v >> 16) & 0xff),
                               char((v >> 24) & 0xff)};
        };
        auto u16 = [](uint16_t v) { return std::string{char(v & 0xff), char((v >> 8) & 0xff)}; };
        std::string fmt = u16(1) + u16(channels) + u32(rate) + u32(rate * channels * bits / 8) +
                          u16(channels * bits / 8) + u16(bits);
        std::string body =
            "WAVEfmt " + u32(16) + fmt + "data" + u32(dataBytes) + std::string(dataBytes, '\0');
        return "RIFF" + u32(static_cast<uint32_t>(body.size())) + body;
    }

    std::filesystem::path previousRoot;
};

TEST_F(AudioClipLoadTest, ClipsLoadFromWavHeadersAndStubs) {
    // A stereo frame of 16 bits takes 4 bytes, so 16000 bytes are 4000 frames, half a second at
    // 8000 Hz.
    Write("Audio/click.wav", Wav(2, 8000, 16, 8000 * 4 / 2));  // half a second of stereo
    Write("Audio/theme.audio.json", R"({"length": 93.5})");
    Write("Audio/broken.audio.json", R"({"seconds": 2})");
    // Starts like a WAV file but lacks the "WAVE" mark.
    Write("Audio/noise.wav", "RIFF....JUNK");

    // Names carry no extension; the same call finds a .wav file or an .audio.json stub.
    auto click = engine::Resources::Load<AudioClip>("Audio/click");
    ASSERT_TRUE(click);
    EXPECT_FLOAT_EQ(click->length(), 0.5f);
    EXPECT_EQ(click->channels(), 2);
    EXPECT_EQ(click->frequency(), 8000);
    auto theme = engine::Resources::Load<AudioClip>("Audio/theme");
    ASSERT_TRUE(theme);
    EXPECT_FLOAT_EQ(theme->length(), 93.5f);

    // Each failed load gives an empty result and leaves its own log line, checked below.
    EXPECT_FALSE(engine::Resources::Load<AudioClip>("Audio/broken"));
    EXPECT_FALSE(engine::Resources::Load<AudioClip>("Audio/noise"));
    EXPECT_FALSE(engine::Resources::Load<AudioClip>("Audio/missing"));
    EXPECT_TRUE(log().Contains("must be an object with a numeric \"length\""));
    EXPECT_TRUE(log().Contains("AudioClip Audio/noise: not a WAV file."));
    EXPECT_TRUE(log().Contains("no audio clip named \"Audio/missing\""));
}

}  // namespace

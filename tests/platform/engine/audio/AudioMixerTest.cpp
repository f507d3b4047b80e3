// Samples from WAV files, the mixer's voices, and the output that turns
// the playing sources into voices each frame.

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioOutput.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "support/WorldFixture.h"

namespace {

using engine::AudioClip;
using engine::AudioMixer;
using engine::MixVoice;

// A WAV file of one channel with the given format tag and raw sample bytes.
std::string Wav(uint16_t format, uint16_t bits, int rate, const std::string& data,
                uint16_t channels = 1) {
    // Copies the number as it lies in memory, so the lowest byte comes first only on a
    // little-endian machine, which is the order WAV needs.
    auto u32 = [](uint32_t v) { return std::string(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [](uint16_t v) { return std::string(reinterpret_cast<const char*>(&v), 2); };
    // Bytes in one frame over all channels: 16-bit mono gives 1 * 16 / 8 = 2.
    const uint16_t block = static_cast<uint16_t>(channels * bits / 8);
    std::string fmt = u16(format) + u16(channels) + u32(rate) + u32(rate * block) + u16(block) + u16(bits);
    // The RIFF size counts from "WAVE" on, without the eight bytes before it, so the body is built
    // first and measured after. The 16 is the length of the fmt chunk.
    std::string body = "WAVE" + std::string("fmt ") + u32(16) + fmt + "data" +
                       u32(static_cast<uint32_t>(data.size())) + data;
    return "RIFF" + u32(static_cast<uint32_t>(body.size())) + body;
}

// Values above 127 keep their bit pattern in the cast, so 192 is stored as the byte 0xC0.
std::string Bytes(std::initializer_list<int> values) {
    std::string s;
    for (int v : values) s += static_cast<char>(v);
    return s;
}

TEST(AudioClipSamplesTest, EveryPcmWidthAndFloatReadsToTheSameScale) {
    float half = 0.5f, minusOne = -1.0f;
    std::string floats(reinterpret_cast<const char*>(&half), 4);
    floats += std::string(reinterpret_cast<const char*>(&minusOne), 4);
    struct Case {
        const char* name;
        std::string wav;
    } cases[] = {
        {"8-bit", Wav(1, 8, 8000, Bytes({192, 0}))},
        {"16-bit", Wav(1, 16, 8000, Bytes({0x00, 0x40, 0x00, 0x80}))},
        {"24-bit", Wav(1, 24, 8000, Bytes({0, 0, 0x40, 0, 0, 0x80}))},
        {"32-bit", Wav(1, 32, 8000, Bytes({0, 0, 0, 0x40, 0, 0, 0, 0x80}))},
        {"float", Wav(3, 32, 8000, floats)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto clip = AudioClip::FromWav("tone", c.wav);
        ASSERT_TRUE(clip);
        ASSERT_TRUE(clip->sampleData());
        ASSERT_EQ(clip->sampleData()->size(), 2u);
        EXPECT_NEAR((*clip->sampleData())[0], 0.5f, 1e-6f);
        EXPECT_NEAR((*clip->sampleData())[1], -1.0f, 1e-6f);
        EXPECT_FLOAT_EQ(clip->length(), 2.0f / 8000.0f);
        // Filled with 9 so that untouched entries would show. Reading from frame 1 finds one
        // sample, and the rest must be overwritten with silence.
        std::vector<float> out(3, 9.0f);
        ASSERT_TRUE(clip->GetData(out, 1));
        EXPECT_EQ(out, (std::vector<float>{-1.0f, 0.0f, 0.0f}));
    }
}

TEST(AudioClipSamplesTest, UnreadableFormatsAreRefusedWithALine) {
    testing_support::TestWorld test;
    engine::CapturedLog& log = test.log();
    // Each line breaks one rule: a format tag that is neither PCM nor float, float samples of 64
    // bits, and 200 channels.
    EXPECT_FALSE(AudioClip::FromWav("a", Wav(2, 4, 8000, "xx")));
    EXPECT_FALSE(AudioClip::FromWav("b", Wav(3, 64, 8000, std::string(8, '\0'))));
    EXPECT_FALSE(AudioClip::FromWav("c", Wav(1, 16, 8000, "xx", 200)));
    EXPECT_EQ(log.Count("AudioClip a: only PCM and 32-bit float samples are read."), 1);
    EXPECT_EQ(log.Count("AudioClip b: only PCM and 32-bit float samples are read."), 1);
    EXPECT_EQ(log.Count("AudioClip c: a format past 8 channels or 384 kHz."), 1);
    // A file cut short plays what it holds; a silent clip has no samples.
    std::string cut = Wav(1, 16, 8000, Bytes({0, 0x40, 0, 0x40}));
    // The header still promises four data bytes but three remain: one whole 16-bit sample, and
    // half of another that is dropped.
    cut.resize(cut.size() - 1);
    auto clip = AudioClip::FromWav("cut", cut);
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->sampleData()->size(), 1u);
    std::vector<float> out(1);
    EXPECT_FALSE(AudioClip::Create("stub", 1.0f)->GetData(out, 0));
}

// A voice whose samples all have one value. Its frequency equals the rate the tests give the
// mixer, so one source frame becomes one output frame and the sums can be worked out by hand.
MixVoice Constant(uint64_t key, float value, size_t frames, bool loop = false) {
    MixVoice v;
    v.key = key;
    v.samples = std::make_shared<std::vector<float>>(frames, value);
    v.frequency = 100;
    v.loop = loop;
    return v;
}

TEST(AudioMixerTest, MixesVoicesByVolumeUntilTheyEndOrLoop) {
    AudioMixer mixer(100);
    MixVoice once = Constant(1, 0.5f, 10);
    once.volume = 0.5f;
    MixVoice looped = Constant(2, 0.25f, 4, true);
    mixer.SetVoices({once, looped});
    // The output holds two floats per frame, left then right, so frame n starts at out[2 * n].
    std::vector<float> out(2 * 20);
    // Frame 0 is 0.5 * 0.5 from the first voice plus 0.25 from the loop, 0.5 in all. The first
    // voice has only ten frames, so frames 12 and 19 carry the loop's 0.25 alone.
    mixer.Mix(out.data(), 20);
    // Both for ten frames, then only the loop; mono goes to both sides.
    EXPECT_FLOAT_EQ(out[0], 0.5f);
    EXPECT_FLOAT_EQ(out[1], 0.5f);
    EXPECT_FLOAT_EQ(out[2 * 12], 0.25f);
    EXPECT_FLOAT_EQ(out[2 * 19 + 1], 0.25f);
    // Loud sums are held at full scale.
    mixer.SetVoices({Constant(3, 0.8f, 10), Constant(4, 0.8f, 10)});
    // 0.8 + 0.8 would be 1.6, which is cut to 1.
    mixer.Mix(out.data(), 2);
    EXPECT_FLOAT_EQ(out[0], 1.0f);
    mixer.SetVoices({});
    // With no voices Mix must still write zeros, or the buffer would keep the earlier sound.
    mixer.Mix(out.data(), 2);
    EXPECT_FLOAT_EQ(out[0], 0.0f);
}

TEST(AudioMixerTest, KeepsItsOwnPositionButFollowsASeekAndPitch) {
    AudioMixer mixer(100);
    // A ramp: each frame's value is its index / 1000.
    auto ramp = std::make_shared<std::vector<float>>();
    for (int i = 0; i < 1000; ++i) ramp->push_back(static_cast<float>(i) / 1000.0f);
    MixVoice v;
    // The key ties a voice to the one from the previous SetVoices call; with the same key the
    // mixer carries on from its own position.
    v.key = 7;
    v.samples = ramp;
    v.frequency = 100;
    mixer.SetVoices({v});
    std::vector<float> out(2 * 10);
    // Leaves the mixer at frame 10, which is 0.1 s.
    mixer.Mix(out.data(), 10);
    // The main thread reports a position a little behind: no jump back.
    v.position = 0.05;
    // The reported 0.05 s is frame 5. So small a gap counts as lag, and the next value is frame 10
    // (0.010), not frame 5 (0.005).
    mixer.SetVoices({v});
    mixer.Mix(out.data(), 1);
    EXPECT_NEAR(out[0], 0.010f, 1e-6f);
    // A restart far from where it was is followed.
    v.position = 5.0;
    v.pitch = 2.0f;
    // 5 s is frame 500, too far away to be lag, so the mixer jumps there. At pitch 2 each output
    // frame moves two source frames, hence 0.500 and then 0.502.
    mixer.SetVoices({v});
    mixer.Mix(out.data(), 2);
    EXPECT_NEAR(out[0], 0.500f, 1e-6f);
    EXPECT_NEAR(out[2], 0.502f, 1e-6f);
}

class AudioOutputTest : public testing_support::WorldFixture {};

TEST_F(AudioOutputTest, WithoutADeviceItIsSilentButStillListsThePlayingSources) {
    ::setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    // The driver name has to be in the environment before the output is installed, since the
    // device is opened then. It is removed right after so that later tests do not inherit it.
    engine::AudioSystem::Install(world());
    engine::AudioOutput& output = engine::AudioOutput::Install(world());
    ::unsetenv("SDL_AUDIODRIVER");
    EXPECT_FALSE(output.open());
    EXPECT_TRUE(log().Contains("Audio: no sound ("));
    EXPECT_TRUE(log().Contains("); playing silent"));

    // 200 bytes make 100 samples, one second at 100 Hz, each 0x2020 = 8224. Half volume gives 0.5
    // * 8224 / 32768, about 0.1255.
    auto clip = AudioClip::FromWav("hum", Wav(1, 16, 100, std::string(200, '\x20')));
    auto* go = engine::GameObject::Create("Speaker");
    auto* source = go->AddComponent<engine::AudioSource>();
    source->clip = clip.get();
    source->loop = true;
    source->SetVolume(0.5f);
    source->Play();
    // The frame hands the playing source to the mixer as a voice. With no device to ask for sound,
    // the test calls Mix itself.
    Step();
    std::vector<float> out(2 * 4);
    output.mixer().Mix(out.data(), 4);
    EXPECT_NEAR(out[0], 0.5f * static_cast<float>(0x2020) / 32768.0f, 1e-4f);
    EXPECT_GT(output.mixer().audibleFrames(), 0u);
    // A stopped source leaves the mix at the next frame.
    source->Stop();
    // Stop alone does not reach the mixer; its list of voices changes only when the next frame
    // runs.
    Step();
    output.mixer().Mix(out.data(), 4);
    EXPECT_FLOAT_EQ(out[0], 0.0f);
}

}  // namespace

/*
 * Feeds an SDL audio device from the world's playing sources through one mixer. The constructor
 * makes the mixer whether or not a device opens, then hooks Update into the presentation phase, so
 * callers can rely on mixer_ being there. Update pushes voice lists in; SDL pulls samples out
 * through Callback on its own thread, and the mixer is all the two sides share.
 */
#include "engine/audio/AudioOutput.h"

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/log/Debug.h"

namespace engine {
namespace {

// SDL counts bytes, Mix counts stereo frames of two floats: 8192 bytes are 1024 frames.
void Callback(void* mixer, Uint8* stream, int bytes) {
    static_cast<AudioMixer*>(mixer)->Mix(reinterpret_cast<float*>(stream),
                                         bytes / static_cast<int>(2 * sizeof(float)));
}

}  // namespace

AudioOutput::AudioOutput(World& world) : world_(world) {
    int frequency = 44100;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Debug::Log(std::string("Audio: no sound (") + SDL_GetError() + "); playing silent");
        mixer_ = std::make_unique<AudioMixer>(frequency);
    } else {
        SDL_AudioSpec want{}, have{};
        want.freq = frequency;
        want.format = AUDIO_F32SYS;
        want.channels = 2;
        want.samples = 1024;
        want.callback = Callback;
        mixer_ = std::make_unique<AudioMixer>(frequency);
        // The callback gets this pointer, so the mixer has to exist before the device is opened.
        want.userdata = mixer_.get();
        // With no changes allowed (the last 0), SDL converts to the hardware's format itself and
        // the callback keeps the format asked for.
        device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
        if (device_ == 0) {
            Debug::Log(std::string("Audio: no device (") + SDL_GetError() + "); playing silent");
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
        } else {
            // SDL opens a device paused; the callback starts with this call.
            SDL_PauseAudioDevice(device_, 0);
        }
    }
    hook_ = world_.AddFrameHook(FramePhase::Presentation, [this] { Update(); });
}

AudioOutput::~AudioOutput() {
    // The hook captures this, so it goes first. Closing the device then ends the callbacks before
    // mixer_ is freed, after this body.
    world_.RemoveFrameHook(hook_);
    if (device_ != 0) {
        SDL_CloseAudioDevice(device_);
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

AudioOutput& AudioOutput::Install(World& world) {
    if (AudioOutput* existing = world.GetService<AudioOutput>()) return *existing;
    return world.AddService(std::make_unique<AudioOutput>(world));
}

AudioOutput* AudioOutput::Get() {
    World* world = World::Current();
    return world ? world->GetService<AudioOutput>() : nullptr;
}

void AudioOutput::Update() {
    std::vector<MixVoice> voices;
    if (AudioSystem* system = AudioSystem::Get()) {
        for (const AudioSource* source : system->sources()) {
            if (system->listenerPaused && !source->ignoreListenerPause) continue;
            const float volume = source->GetEffectiveVolume();
            for (const AudioSource::SoundingClip& s : source->SoundingClips()) {
                const auto& data = s.clip->sampleData();
                if (!data) continue;
                MixVoice v;
                // Instance id 5 and slot 2 give 5 * 256 + 2 = 1282. The cast to 32 bits keeps a
                // negative id from filling the upper half with sign bits.
                v.key = static_cast<uint64_t>(static_cast<uint32_t>(source->GetInstanceID())) << 8 |
                        static_cast<uint64_t>(s.slot & 0xFF);
                v.samples = data;
                v.channels = s.clip->channels();
                v.frequency = s.clip->frequency();
                v.volume = volume * s.volumeScale;
                v.pitch = source->pitch();
                v.loop = s.loop;
                v.position = s.position;
                voices.push_back(std::move(v));
            }
        }
    }
    // An empty list is handed over too; that is what silences voices that have stopped.
    mixer_->SetVoices(std::move(voices));
}

}  // namespace engine

/*
 * Resamples each voice to the output rate, sums them as stereo and clamps the result. SetVoices
 * only parks the new list under the mutex; the next Mix adopts it, carries over the running
 * position of voices whose key matches, and then mixes. Until another list arrives, Mix keeps
 * playing the voices it has. Mix holds the mutex while it mixes, so the other methods may wait for
 * one block.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
// A reported position further than this from the mixer's own is a seek.
constexpr double kSeekSeconds = 0.25;
}  // namespace

AudioMixer::AudioMixer(int outputFrequency) : outputFrequency_(std::max(outputFrequency, 1)) {}

void AudioMixer::SetVoices(std::vector<MixVoice> voices) {
    std::lock_guard<std::mutex> lock(mutex_);
    pending_ = std::move(voices);
    hasPending_ = true;
}

uint64_t AudioMixer::audibleFrames() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return audibleFrames_;
}

void AudioMixer::Mix(float* out, int frames) {
    std::fill_n(out, static_cast<size_t>(frames) * 2, 0.0f);
    std::lock_guard<std::mutex> lock(mutex_);
    if (hasPending_) {
        std::vector<Playing> next;
        next.reserve(pending_.size());
        for (MixVoice& v : pending_) {
            // Voices with no samples or a zero rate are dropped here, which keeps the divisions by
            // frequency and channels below valid.
            if (!v.samples || v.samples->empty() || v.channels <= 0 || v.frequency <= 0) continue;
            Playing p;
            const double reported = v.position * v.frequency;
            p.frame = reported;
            for (const Playing& old : playing_) {
                if (old.voice.key != v.key || old.ended) continue;
                const double ownSeconds = old.frame / v.frequency;
                // For a 44100 Hz sound reported at 1.00 s, a mixer at frame 48510 (1.10 s) stays
                // there, while one at frame 66150 (1.50 s) jumps to 44100.
                if (std::fabs(ownSeconds - v.position) < kSeekSeconds) p.frame = old.frame;
                break;
            }
            p.voice = std::move(v);
            next.push_back(std::move(p));
        }
        playing_ = std::move(next);
        pending_.clear();
        hasPending_ = false;
    }
    bool any = false;
    for (Playing& p : playing_) {
        if (p.ended) continue;
        const MixVoice& v = p.voice;
        const std::vector<float>& data = *v.samples;
        const auto channels = static_cast<size_t>(v.channels);
        const auto length = static_cast<double>(data.size() / channels);
        if (length < 1.0) continue;
        // Source frames per output frame: a 22050 Hz sound at pitch 1 into 44100 Hz steps by 0.5.
        // The sign of the pitch is dropped, so a negative one plays forwards.
        const double step = static_cast<double>(v.frequency) * std::fabs(v.pitch) / outputFrequency_;
        const float volume = std::clamp(v.volume, 0.0f, 1.0f);
        for (int f = 0; f < frames; ++f) {
            if (p.frame >= length) {
                if (!v.loop) {
                    p.ended = true;
                    break;
                }
                // Wrapping by remainder keeps the fraction: frame 100.5 of a 100-frame loop goes
                // on at 0.5, so the loop does not drift.
                p.frame = std::fmod(p.frame, length);
            }
            // Linear between neighbouring frames; the last one holds.
            const auto i0 = static_cast<size_t>(p.frame);
            const size_t i1 = i0 + 1 < static_cast<size_t>(length) ? i0 + 1 : (v.loop ? 0 : i0);
            const auto t = static_cast<float>(p.frame - static_cast<double>(i0));
            const float l0 = data[i0 * channels], l1 = data[i1 * channels];
            const float left = l0 + (l1 - l0) * t;
            float right = left;
            if (channels > 1) {
                const float r0 = data[i0 * channels + 1], r1 = data[i1 * channels + 1];
                right = r0 + (r1 - r0) * t;
            }
            out[2 * f] += left * volume;
            out[2 * f + 1] += right * volume;
            p.frame += step;
        }
        any = any || volume > 0.0f;
    }
    // Clamped only after all voices are summed, so loud voices can still cancel each other out.
    for (int i = 0; i < frames * 2; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
    if (any) audibleFrames_ += static_cast<uint64_t>(frames);
}

}  // namespace engine

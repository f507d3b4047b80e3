#pragma once
// A particle emitter as a model: it emits at its rate over time while
// playing, each particle lives its start lifetime, and it reports playing,
// emitting, paused and stopped the way effect code asks. Each particle
// keeps its age and a seed that picks its direction, so the presenter can
// draw it as a sprite flying out of the emitter.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace engine {

enum class ParticleSystemStopBehavior { StopEmittingAndClear = 0, StopEmitting = 1 };

class ParticleSystem : public Component {
public:
    struct MainModule {
        // Seconds of one emission cycle.
        float duration = 5.0f;
        bool loop = true;
        float startDelay = 0.0f;
        float startLifetime = 5.0f;
        float startSpeed = 5.0f;
        float startSize = 1.0f;
        Color startColor{1.0f, 1.0f, 1.0f, 1.0f};
        int maxParticles = 1000;
        bool playOnAwake = true;
        float simulationSpeed = 1.0f;
        bool useUnscaledTime = false;
    };
    struct EmissionModule {
        bool enabled = true;
        // Particles per second.
        float rateOverTime = 10.0f;
    };

    MainModule main;
    EmissionModule emission;

    // Starts (or resumes a paused system). withChildren plays the systems
    // on the objects below too.
    void Play(bool withChildren = true);
    void Stop(bool withChildren = true,
              ParticleSystemStopBehavior stopBehavior = ParticleSystemStopBehavior::StopEmitting);
    void Pause(bool withChildren = true);
    // Removes every live particle.
    void Clear(bool withChildren = true);
    // Adds up to `count` particles at once (within maxParticles).
    void Emit(int count);

    bool isPlaying() const { return state_ == State::Playing; }
    bool isEmitting() const { return emitting_; }
    bool isPaused() const { return state_ == State::Paused; }
    // Not playing, not paused, and every particle gone.
    bool isStopped() const { return state_ != State::Paused && !isPlaying() && particles_.empty(); }
    int particleCount() const { return static_cast<int>(particles_.size()); }

    struct Particle {
        float age = 0.0f;
        // Picks the particle's direction out of the emitter's cone.
        uint32_t seed = 0;
    };
    // Live particles, oldest first.
    const std::vector<Particle>& particles() const { return particles_; }
    // Where a particle is, in the emitter's local space: out along a cone
    // of 25 degrees around local up at start speed.
    Vector3 LocalPosition(const Particle& particle) const;
    // Seconds into the current cycle.
    float time() const { return time_; }

    // Moves the simulation on by a frame; the render system calls it with
    // the frame's scaled and unscaled deltas.
    void Simulate(float scaledDt, float unscaledDt);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    enum class State { Stopped, Playing, Paused };
    template <class F>
    void ForEach(bool withChildren, F&& fn);

    State state_ = State::Stopped;
    bool emitting_ = false;
    float time_ = 0.0f;
    float delayLeft_ = 0.0f;
    float pending_ = 0.0f;
    std::vector<Particle> particles_;
    uint32_t nextSeed_ = 0;
};

}  // namespace engine

/*
 * Runs a particle emitter through its start delay, emission cycle and fade-out, one Simulate call
 * at a time, while registered with the render system. Playing and emitting are tracked apart: a
 * cycle that does not loop stops emitting at its end but counts as playing until its last particle
 * expires. Play, Stop, Pause and Clear can reach child systems through ForEach; Emit and Simulate
 * act on this one alone.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/RenderSystem.h"

namespace engine {

template <class F>
void ParticleSystem::ForEach(bool withChildren, F&& fn) {
    if (!withChildren) {
        fn(*this);
        return;
    }
    for (ParticleSystem* ps : GetComponentsInChildren<ParticleSystem>(true)) fn(*ps);
}

void ParticleSystem::OnEnable() {
    if (RenderSystem* system = RenderSystem::Get()) system->AddParticleSystem(this);
    if (main.playOnAwake) Play(false);
}

void ParticleSystem::OnDisable() {
    if (RenderSystem* system = RenderSystem::Get()) system->RemoveParticleSystem(this);
}

void ParticleSystem::Play(bool withChildren) {
    ForEach(withChildren, [](ParticleSystem& ps) {
        // Resuming keeps the cycle time, remaining delay and emission state; only a start from
        // stopped resets them.
        if (ps.state_ == State::Paused) {
            ps.state_ = State::Playing;
            return;
        }
        if (ps.state_ == State::Playing) return;
        ps.state_ = State::Playing;
        ps.emitting_ = true;
        ps.time_ = 0.0f;
        ps.pending_ = 0.0f;
        ps.delayLeft_ = std::max(0.0f, ps.main.startDelay);
    });
}

void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior stopBehavior) {
    ForEach(withChildren, [stopBehavior](ParticleSystem& ps) {
        // Particles left alive go on ageing, because Simulate returns early only for a paused
        // system.
        ps.state_ = State::Stopped;
        ps.emitting_ = false;
        ps.time_ = 0.0f;
        if (stopBehavior == ParticleSystemStopBehavior::StopEmittingAndClear) ps.particles_.clear();
    });
}

void ParticleSystem::Pause(bool withChildren) {
    ForEach(withChildren, [](ParticleSystem& ps) {
        if (ps.state_ == State::Playing) ps.state_ = State::Paused;
    });
}

void ParticleSystem::Clear(bool withChildren) {
    ForEach(withChildren, [](ParticleSystem& ps) { ps.particles_.clear(); });
}

void ParticleSystem::Emit(int count) {
    // With a limit of 1000 and 995 alive, Emit(10) adds 5. If the limit was lowered below the live
    // count, room is 0 rather than negative.
    const int room = std::max(0, main.maxParticles - particleCount());
    for (int i = 0; i < std::min(count, room); ++i) particles_.push_back({0.0f, nextSeed_++});
}

void ParticleSystem::Simulate(float scaledDt, float unscaledDt) {
    if (state_ == State::Paused) return;
    float dt = (main.useUnscaledTime ? unscaledDt : scaledDt) * main.simulationSpeed;
    // Written this way round, the test also rejects NaN.
    if (!(dt > 0.0f)) return;
    const float lifetime = main.startLifetime;
    // Ageing comes before emission, so expired particles free room and new ones start the frame at
    // age 0.
    for (Particle& p : particles_) p.age += dt;
    std::erase_if(particles_, [lifetime](const Particle& p) { return p.age >= lifetime; });
    if (!emitting_) {
        // A cycle that ended plays on until its particles are gone.
        if (state_ == State::Playing && particles_.empty() && time_ > 0.0f) state_ = State::Stopped;
        return;
    }
    if (delayLeft_ > 0.0f) {
        const float used = std::min(delayLeft_, dt);
        delayLeft_ -= used;
        // Only the rest of the frame after the delay counts: 0.1 s of delay in a 0.25 s frame
        // leaves 0.15 s for emission.
        dt -= used;
        if (dt <= 0.0f) return;
    }
    float emitFor = dt;
    time_ += dt;
    if (!main.loop && time_ >= main.duration) {
        // The part past the end emits nothing: with duration 5, a 0.2 s step from 4.9 emits for
        // 0.1 s.
        emitFor -= time_ - main.duration;
        time_ = main.duration;
        emitting_ = false;
    } else if (main.loop && main.duration > 0.0f) {
        time_ = std::fmod(time_, main.duration);
    }
    if (emission.enabled && emission.rateOverTime > 0.0f) {
        pending_ += emission.rateOverTime * emitFor;
        const int whole = static_cast<int>(std::floor(pending_));
        // The fraction is carried over: at 10 per second, 0.016 s frames add 0.16 each, so the
        // seventh reaches 1.12, emits one and keeps 0.12. Particles refused for lack of room are
        // not carried.
        pending_ -= static_cast<float>(whole);
        Emit(whole);
    }
    if (!emitting_ && particles_.empty()) state_ = State::Stopped;
}

// The position is worked out from seed and age alone, so changing startSpeed also moves particles
// already in flight.
Vector3 ParticleSystem::LocalPosition(const Particle& particle) const {
    // Two well-spread fractions from the seed (a multiplicative hash).
    const uint32_t h = particle.seed * 2654435761u;
    const float a = static_cast<float>(h & 0xFFFF) / 65536.0f;
    const float b = static_cast<float>(h >> 16) / 65536.0f;
    constexpr float kCone = 25.0f * 3.14159265f / 180.0f;
    // The square root spreads directions evenly over the cone instead of crowding them at its
    // axis: b = 0.25 gives 12.5 degrees, half the full tilt.
    const float tilt = kCone * std::sqrt(b);
    const float turn = a * 2.0f * 3.14159265f;
    const Vector3 dir(std::sin(tilt) * std::cos(turn), std::cos(tilt), std::sin(tilt) * std::sin(turn));
    return dir * (main.startSpeed * particle.age);
}

}  // namespace engine

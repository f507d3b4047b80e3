#pragma once
// Plugs a RoutineScheduler into a World. It resumes the scheduler's routines
// in the world's frame phases, ends a behaviour's routines when its object
// stops being active or the behaviour is destroyed; its scheduler is
// RoutineScheduler::Current() unless the world was given another.

#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/World.h"
#include "engine/routine/RoutineScheduler.h"

namespace engine {

class RoutineWorldBinding {
public:
    // Must not outlive `world`; Install makes one the world owns.
    explicit RoutineWorldBinding(World& world);
    ~RoutineWorldBinding();
    RoutineWorldBinding(const RoutineWorldBinding&) = delete;
    RoutineWorldBinding& operator=(const RoutineWorldBinding&) = delete;

    // The world's binding, added as a service on first use.
    static RoutineWorldBinding& Install(World& world);

    RoutineScheduler& scheduler() { return scheduler_; }

    // Starts a routine owned by `owner` on the scheduler of the owner's
    // world (installing the binding there if needed). Refused with a logged
    // error while the owner's object is inactive, since it would be ended
    // before it could resume.
    static RoutineId StartCoroutine(Behaviour& owner, Routine routine);

private:
    World& world_;
    RoutineScheduler scheduler_;
    World::HookId hooks_[3] = {};
    World::HookId stopListener_ = 0;
};

}  // namespace engine

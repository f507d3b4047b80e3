/*
 * Ties one scheduler to one world: the constructor registers three frame hooks and a stop listener
 * that call into the scheduler, and the destructor takes them back. StartCoroutine is the way in
 * for behaviours; it picks the scheduler from the owner's world and installs the binding there
 * when none exists.
 */
#include "engine/routine/RoutineWorldBinding.h"

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/log/Debug.h"

namespace engine {

RoutineWorldBinding::RoutineWorldBinding(World& world) : world_(world) {
    // The callbacks hold the address of the member, which stays put because the binding cannot be
    // copied or moved.
    RoutineScheduler* scheduler = &scheduler_;
    hooks_[0] = world_.AddFrameHook(FramePhase::AfterFixedUpdate,
                                    [scheduler] { scheduler->ResumeFixedStep(); });
    hooks_[1] =
        world_.AddFrameHook(FramePhase::AfterUpdate, [scheduler] { scheduler->ResumeFrame(); });
    hooks_[2] =
        world_.AddFrameHook(FramePhase::EndOfFrame, [scheduler] { scheduler->ResumeEndOfFrame(); });
    stopListener_ =
        world_.AddBehaviourStoppedListener([scheduler](Behaviour& behaviour, StopReason) {
            scheduler->OwnerStopped(behaviour.GetHandle());
        });
}

RoutineWorldBinding::~RoutineWorldBinding() {
    // Runs before scheduler_ is destroyed, so no hook is left pointing at a dead scheduler.
    for (World::HookId hook : hooks_) world_.RemoveFrameHook(hook);
    world_.RemoveBehaviourStoppedListener(stopListener_);
}

RoutineWorldBinding& RoutineWorldBinding::Install(World& world) {
    if (RoutineWorldBinding* existing = world.GetService<RoutineWorldBinding>()) return *existing;
    return world.AddService(std::make_unique<RoutineWorldBinding>(world));
}

RoutineId RoutineWorldBinding::StartCoroutine(Behaviour& owner, Routine routine) {
    GameObject* go = owner.gameObject();
    // An owner without an object passes this test and falls through to Current() below.
    if (go && !go->activeInHierarchy()) {
        Debug::LogError("Routine not started: object \"" + go->GetName() + "\" is inactive");
        return {};
    }
    // The owner's own world runs it, whichever world was made last.
    if (go && go->world())
        return Install(*go->world()).scheduler().Start(&owner, std::move(routine));
    RoutineScheduler* scheduler = RoutineScheduler::Current();
    return scheduler ? scheduler->Start(&owner, std::move(routine)) : RoutineId{};
}

}  // namespace engine

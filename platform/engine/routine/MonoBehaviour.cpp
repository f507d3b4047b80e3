/*
 * Forwards a behaviour's routine calls to the scheduling bound to its world, with the behaviour
 * itself as the owner.
 */
#include "engine/routine/MonoBehaviour.h"

#include "engine/routine/RoutineWorldBinding.h"

namespace engine {

RoutineId MonoBehaviour::StartCoroutine(Routine routine) {
    return RoutineWorldBinding::StartCoroutine(*this, std::move(routine));
}

void MonoBehaviour::StopCoroutine(RoutineId id) {
    // Without a world there is nothing to stop.
    if (World* world = gameObject()->world()) RoutineWorldBinding::Install(*world).scheduler().Stop(id);
}

void MonoBehaviour::StopAllCoroutines() {
    if (World* world = gameObject()->world())
        RoutineWorldBinding::Install(*world).scheduler().StopAll(Ref<Object>(this));
}

}  // namespace engine

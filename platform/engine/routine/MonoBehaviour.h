#pragma once
// The base class of the system's scripts: a Behaviour that can also run
// coroutine routines. A routine belongs to its behaviour: it ends when the
// behaviour's object is deactivated or the behaviour is destroyed.

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineScheduler.h"

namespace engine {

class MonoBehaviour : public Behaviour {
public:
    // Runs the routine at once up to its first wait. Refused, with a logged
    // error and a none id, while the object is inactive.
    RoutineId StartCoroutine(Routine routine);
    void StopCoroutine(RoutineId id);
    void StopAllCoroutines();
};

}  // namespace engine

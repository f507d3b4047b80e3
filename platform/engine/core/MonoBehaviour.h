#pragma once
// The base class of the system's scripts: a Behaviour with nothing added,
// kept as its own name so scripts read as their authors wrote them and so
// routines can be started from it.

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace engine {

class MonoBehaviour : public Behaviour {};

}  // namespace engine

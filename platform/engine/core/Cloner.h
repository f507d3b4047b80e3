#pragma once
// Instantiate's copying: a GameObject hierarchy is rebuilt object by
// object, inactive, with the same transform and component classes; then
// every registered field is copied through the type registry, with
// references into the copied hierarchy sent to their copies; then the copy
// is placed and activated, which runs Awake and OnEnable as for any new
// object. Fields nobody registered keep the values a new component has.

#include "engine/core/GameObject.h"
#include "engine/core/ObjectQueries.h"

namespace engine {

class Cloner {
public:
    static Object* Instantiate(const Object* original, const InstantiateOptions& options);
};

}  // namespace engine

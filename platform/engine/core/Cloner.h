#pragma once
// Instantiate's copying: a GameObject hierarchy is rebuilt object by
// object, inactive, with the same transform and component classes; then
// every registered field is copied through the type registry, with
// references into the copied hierarchy sent to their copies; then the copy
// is placed and activated, which runs Awake and OnEnable as for any new
// object. Fields nobody registered keep the values a new component has.
// A hierarchy of more than kMaxObjects objects is not copied: templates
// that each hold two copies of the one before would otherwise double with
// every file of a chain.

#include "engine/core/GameObject.h"
#include "engine/core/ObjectQueries.h"

namespace engine {

class Cloner {
public:
    // Far beyond any template the game ships (the largest holds a few
    // hundred objects).
    static constexpr size_t kMaxObjects = 20000;

    static Object* Instantiate(const Object* original, const InstantiateOptions& options);
};

}  // namespace engine

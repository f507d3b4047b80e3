#pragma once
// Draws a mesh deformed by a skeleton. Its bounds are the local bounds the
// scene gives it around its root bone's object, as the deformed mesh is
// not computed here.

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"

namespace engine {

class SkinnedMeshRenderer : public Renderer {
public:
    Ref<Transform> rootBone;
    // Kept for presenters: whether bones animate while unseen.
    bool updateWhenOffscreen = false;
};

}  // namespace engine

/*
 * Connects mesh animation sets to the engine's resource loading and registers MeshAnimator as a
 * behaviour with two named fields.
 */
#include "meshanim/MeshAnimTypes.h"

#include "engine/assets/Resources.h"
#include "engine/core/TypeRegistry.h"
#include "meshanim/MeshAnimationSet.h"
#include "meshanim/MeshAnimator.h"

namespace meshanim {

void RegisterMeshAnimTypes(engine::TypeRegistry& registry) {
    // The explicit return type makes the lambda convert the loaded set to the common asset type.
    engine::Resources::RegisterLoader<MeshAnimationSet>(
        [](std::string_view name) -> engine::Resources::Asset { return MeshAnimationSet::LoadResource(name); });
    registry.Register<MeshAnimator, engine::Behaviour>("MeshAnimator")
        .Field("animations", &MeshAnimator::animations)
        .Field("speed", &MeshAnimator::speed);
}

}  // namespace meshanim

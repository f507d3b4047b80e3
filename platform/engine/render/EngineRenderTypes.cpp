/*
 * Makes render assets loadable by name and render components known to the type registry. Asset
 * loaders go to Resources and component entries to the registry passed in, each entry naming its
 * base type and the members reachable by string. The strings are given by hand next to the member
 * pointers: the compiler checks the pointer but not the text, so renaming a member leaves its
 * registered name as it was.
 */
#include "engine/render/EngineRenderTypes.h"

#include "engine/assets/Resources.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Projector.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {

void RegisterEngineRenderTypes(TypeRegistry& registry) {
    // The lambdas spell out Resources::Asset as their return type so that the typed pointer is
    // converted on return; left to deduction they would return the loader's own type.
    Resources::RegisterLoader<Material>(
        [](std::string_view name) -> Resources::Asset { return Material::LoadResource(name); });
    Resources::RegisterLoader<Mesh>(
        [](std::string_view name) -> Resources::Asset { return Mesh::LoadResource(name); });
    Resources::RegisterLoader<RuntimeAnimatorController>(
        [](std::string_view name) -> Resources::Asset {
            return RuntimeAnimatorController::LoadResource(name);
        });

    // Lists every public data member of Camera; a new one needs its own line here. The aspect
    // override is private and has no entry.
    registry.Register<Camera, Behaviour>("Camera")
        .Field("orthographic", &Camera::orthographic)
        .Field("orthographicSize", &Camera::orthographicSize)
        .Field("fieldOfView", &Camera::fieldOfView)
        .Field("nearClipPlane", &Camera::nearClipPlane)
        .Field("farClipPlane", &Camera::farClipPlane)
        .Field("depth", &Camera::depth)
        .Field("cullingMask", &Camera::cullingMask)
        .Field("layerCullDistances", &Camera::layerCullDistances)
        .Field("layerCullSpherical", &Camera::layerCullSpherical)
        .Field("backgroundColor", &Camera::backgroundColor)
        .Field("clearFlags", &Camera::clearFlags)
        .Field("rect", &Camera::rect)
        .Field("targetTexture", &Camera::targetTexture);
    // enabled and sharedMaterials are bound as getter and setter pairs, the sorting values as
    // plain members. The mesh, skinned mesh and sprite renderers below name Renderer as their base
    // and list just what they add.
    registry.Register<Renderer, Component>("Renderer")
        .Property("enabled", &Renderer::enabled, &Renderer::SetEnabled)
        .Field("sortingOrder", &Renderer::sortingOrder)
        .Field("sortingLayerName", &Renderer::sortingLayerName)
        .Property("sharedMaterials", &Renderer::sharedMaterials, &Renderer::SetSharedMaterials);
    registry.Register<MeshRenderer, Renderer>("MeshRenderer");
    registry.Register<MeshFilter, Component>("MeshFilter")
        .Field("sharedMesh", &MeshFilter::sharedMesh)
        .Field("vertices", &MeshFilter::vertices);
    registry.Register<SkinnedMeshRenderer, Renderer>("SkinnedMeshRenderer")
        .Field("rootBone", &SkinnedMeshRenderer::rootBone)
        .Field("updateWhenOffscreen", &SkinnedMeshRenderer::updateWhenOffscreen);
    registry.Register<SpriteRenderer, Renderer>("SpriteRenderer")
        .Field("sprite", &SpriteRenderer::sprite)
        .Field("color", &SpriteRenderer::color)
        .Field("flipX", &SpriteRenderer::flipX)
        .Field("flipY", &SpriteRenderer::flipY);
    // Lists every public data member of Light, including range and spotAngle, which matter for
    // some light types only.
    registry.Register<Light, Behaviour>("Light")
        .Field("type", &Light::type)
        .Field("color", &Light::color)
        .Field("intensity", &Light::intensity)
        .Field("bounceIntensity", &Light::bounceIntensity)
        .Field("range", &Light::range)
        .Field("spotAngle", &Light::spotAngle)
        .Field("shadows", &Light::shadows)
        .Field("shadowStrength", &Light::shadowStrength)
        .Field("cullingMask", &Light::cullingMask);
    registry.Register<ParticleSystem, Component>("ParticleSystem");
    // aspectRatio is a plain field here, while a Camera works its aspect out from the covered
    // pixels unless overridden.
    registry.Register<Projector, Behaviour>("Projector")
        .Field("nearClipPlane", &Projector::nearClipPlane)
        .Field("farClipPlane", &Projector::farClipPlane)
        .Field("fieldOfView", &Projector::fieldOfView)
        .Field("aspectRatio", &Projector::aspectRatio)
        .Field("orthographic", &Projector::orthographic)
        .Field("orthographicSize", &Projector::orthographicSize)
        .Field("material", &Projector::material)
        .Field("ignoreLayers", &Projector::ignoreLayers);
    // The only entry in this function with methods: triggers are set and cleared by calls, not
    // through a field.
    registry.Register<Animator, Behaviour>("Animator")
        .Field("runtimeAnimatorController", &Animator::runtimeAnimatorController)
        .Field("speed", &Animator::speed)
        .Field("applyRootMotion", &Animator::applyRootMotion)
        .Field("updateMode", &Animator::updateMode)
        .Method("SetTrigger", &Animator::SetTrigger)
        .Method("ResetTrigger", &Animator::ResetTrigger);
}

}  // namespace engine

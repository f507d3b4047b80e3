#pragma once
// The render state of one world: its enabled cameras (in the order they
// were enabled), lights, renderers, animators and particle systems. After Update
// it moves animators and particles on; in the presentation phase it
// decides which renderers some camera sees and raises OnBecameVisible and
// OnBecameInvisible on their objects' behaviours when that changes. A
// service of the world, made on first use.

#include <cstddef>
#include <unordered_map>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/World.h"

namespace engine {

class Animator;
class Camera;
class Light;
class ParticleSystem;
class Renderer;

class RenderSystem {
public:
    explicit RenderSystem(World& world);
    ~RenderSystem();
    RenderSystem(const RenderSystem&) = delete;
    RenderSystem& operator=(const RenderSystem&) = delete;

    static RenderSystem& Install(World& world);
    // The current world's, made on first use; null without a world.
    static RenderSystem* Get();

    void AddCamera(Camera* camera);
    void RemoveCamera(Camera* camera);
    std::vector<Camera*> cameras() const;
    // Enabled lights, in the order they were enabled.
    void AddLight(Light* light);
    void RemoveLight(Light* light);
    std::vector<Light*> lights() const;
    void AddRenderer(Renderer* renderer);
    // Live renderers in the order they were enabled.
    std::vector<Renderer*> renderers() const;
    void RemoveRenderer(Renderer* renderer);
    void AddAnimator(Animator* animator);
    void RemoveAnimator(Animator* animator);
    void AddParticleSystem(ParticleSystem* system);
    // Live enabled particle systems, in the order they were enabled.
    std::vector<ParticleSystem*> particleSystems() const;
    void RemoveParticleSystem(ParticleSystem* system);

    // The two frame passes; public so tools can run them on demand.
    void Animate();
    void UpdateVisibility();

private:
    World& world_;
    World::HookId animateHook_ = 0;
    World::HookId presentHook_ = 0;
    std::vector<Ref<Camera>> cameras_;
    std::vector<Ref<Light>> lights_;
    // In the order they were enabled, with holes where one left; the index
    // gives each listed renderer's slot.
    std::vector<Ref<Renderer>> renderers_;
    std::unordered_map<const Renderer*, size_t> rendererSlot_;
    size_t rendererHoles_ = 0;
    static constexpr size_t kMinHolesToClose = 64;
    std::vector<Ref<Animator>> animators_;
    std::vector<Ref<ParticleSystem>> particles_;
    // Storage of the copies the frame passes walk, kept between frames.
    std::vector<Ref<Camera>> cameraWalk_;
    std::vector<Ref<Renderer>> rendererWalk_;
    std::vector<Ref<Animator>> animatorWalk_;
    std::vector<Ref<ParticleSystem>> particleWalk_;
};

}  // namespace engine

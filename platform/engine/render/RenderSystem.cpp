#include "engine/render/RenderSystem.h"

#include <algorithm>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/SafeCall.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/time/Time.h"

namespace engine {
namespace {

template <class T>
void AddOnce(std::vector<Ref<T>>& list, T* item) {
    Ref<T> ref(item);
    if (std::find(list.begin(), list.end(), ref) == list.end()) list.push_back(ref);
}

template <class T>
void RemoveFrom(std::vector<Ref<T>>& list, T* item) {
    std::erase(list, Ref<T>(item));
}

}  // namespace

RenderSystem::RenderSystem(World& world) : world_(world) {
    animateHook_ = world_.AddFrameHook(FramePhase::AfterUpdate, [this] { Animate(); });
    presentHook_ = world_.AddFrameHook(FramePhase::Presentation, [this] { UpdateVisibility(); });
}

RenderSystem::~RenderSystem() {
    world_.RemoveFrameHook(animateHook_);
    world_.RemoveFrameHook(presentHook_);
}

RenderSystem& RenderSystem::Install(World& world) {
    if (RenderSystem* existing = world.GetService<RenderSystem>()) return *existing;
    return world.AddService(std::make_unique<RenderSystem>(world));
}

RenderSystem* RenderSystem::Get() {
    World* world = World::Current();
    return world ? &Install(*world) : nullptr;
}

template <class T>
std::vector<T*> RenderSystem::Live(std::vector<Ref<T>>& list) {
    std::erase_if(list, [](const Ref<T>& r) { return !r; });
    std::vector<T*> out;
    out.reserve(list.size());
    for (const Ref<T>& r : list) out.push_back(r.Get());
    return out;
}

void RenderSystem::AddCamera(Camera* camera) {
    AddOnce(cameras_, camera);
}
void RenderSystem::RemoveCamera(Camera* camera) {
    RemoveFrom(cameras_, camera);
}
void RenderSystem::AddLight(Light* light) {
    AddOnce(lights_, light);
}
void RenderSystem::RemoveLight(Light* light) {
    RemoveFrom(lights_, light);
}
std::vector<Light*> RenderSystem::lights() const {
    std::vector<Light*> out;
    for (const auto& l : lights_) {
        if (Light* light = l.Get()) out.push_back(light);
    }
    return out;
}
std::vector<Renderer*> RenderSystem::renderers() const {
    std::vector<Renderer*> out;
    out.reserve(renderers_.size());
    for (const auto& r : renderers_) {
        if (Renderer* renderer = r.Get()) out.push_back(renderer);
    }
    return out;
}

void RenderSystem::AddRenderer(Renderer* renderer) {
    AddOnce(renderers_, renderer);
}
void RenderSystem::RemoveRenderer(Renderer* renderer) {
    RemoveFrom(renderers_, renderer);
}
void RenderSystem::AddAnimator(Animator* animator) {
    AddOnce(animators_, animator);
}
void RenderSystem::RemoveAnimator(Animator* animator) {
    RemoveFrom(animators_, animator);
}
void RenderSystem::AddParticleSystem(ParticleSystem* system) {
    AddOnce(particles_, system);
}
void RenderSystem::RemoveParticleSystem(ParticleSystem* system) {
    RemoveFrom(particles_, system);
}

std::vector<ParticleSystem*> RenderSystem::particleSystems() const {
    std::vector<ParticleSystem*> out;
    for (const auto& p : particles_) {
        if (ParticleSystem* system = p.Get()) out.push_back(system);
    }
    return out;
}

std::vector<Camera*> RenderSystem::cameras() const {
    std::vector<Camera*> out;
    for (const auto& c : cameras_) {
        if (Camera* camera = c.Get()) out.push_back(camera);
    }
    return out;
}

void RenderSystem::Animate() {
    const float scaled = Time::deltaTime();
    const float unscaled = Time::unscaledDeltaTime();
    const std::vector<Ref<Animator>> animators = animators_;
    for (const Ref<Animator>& ref : animators) {
        Animator* a = ref.Get();
        if (!a) continue;
        SafeCall([&] {
            a->Update(a->updateMode == AnimatorUpdateMode::UnscaledTime ? unscaled : scaled);
        });
    }
    const std::vector<Ref<ParticleSystem>> particles = particles_;
    for (const Ref<ParticleSystem>& ref : particles) {
        if (ParticleSystem* p = ref.Get()) p->Simulate(scaled, unscaled);
    }
}

void RenderSystem::UpdateVisibility() {
    const std::vector<Camera*> cameras = Live(cameras_);
    const std::vector<Ref<Renderer>> renderers = renderers_;
    for (const Ref<Renderer>& ref : renderers) {
        Renderer* r = ref.Get();
        if (!r) continue;
        bool seen = false;
        if (r->IsLive()) {
            const Bounds bounds = r->bounds();
            const int layer = r->gameObject()->layer();
            for (Camera* camera : cameras) {
                if (camera->isActiveAndEnabled() && camera->Sees(bounds, layer)) {
                    seen = true;
                    break;
                }
            }
        }
        r->SetVisible(seen);
    }
}

}  // namespace engine

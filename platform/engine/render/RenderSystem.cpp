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

// Calls `fn` on the live entries of a copy of `list`, so hooks that add or
// remove entries cannot disturb the walk. The copy's storage is kept in
// `spare` between frames, so a steady frame allocates nothing; a walk
// nested inside another gets storage of its own.
template <class T, class Fn>
void WalkCopy(const std::vector<Ref<T>>& list, std::vector<Ref<T>>& spare, Fn fn) {
    std::vector<Ref<T>> walk;
    walk.swap(spare);
    walk.assign(list.begin(), list.end());
    for (const Ref<T>& ref : walk) {
        if (T* item = ref.Get()) fn(item);
    }
    walk.clear();
    spare.swap(walk);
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

// A road or a city holds thousands of renderers: each finds its slot in
// the list through the index, and a removal leaves a hole that the list
// closes, in order, once holes are half of it.
void RenderSystem::AddRenderer(Renderer* renderer) {
    if (!renderer) return;
    auto [slot, added] = rendererSlot_.try_emplace(renderer, renderers_.size());
    if (!added) {
        if (renderers_[slot->second].Get() == renderer) return;
        // A renderer gone without leaving (its address now another's).
        slot->second = renderers_.size();
    }
    renderers_.emplace_back(renderer);
}
void RenderSystem::RemoveRenderer(Renderer* renderer) {
    auto slot = rendererSlot_.find(renderer);
    if (slot == rendererSlot_.end()) return;
    if (renderers_[slot->second].Get() == renderer) {
        renderers_[slot->second] = {};
        ++rendererHoles_;
    }
    rendererSlot_.erase(slot);
    if (rendererHoles_ < kMinHolesToClose || rendererHoles_ * 2 < renderers_.size()) return;
    rendererSlot_.clear();
    size_t kept = 0;
    for (const Ref<Renderer>& ref : renderers_) {
        Renderer* r = ref.Get();
        if (!r) continue;
        rendererSlot_[r] = kept;
        renderers_[kept++] = ref;
    }
    renderers_.resize(kept);
    rendererHoles_ = 0;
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
    WalkCopy(animators_, animatorWalk_, [&](Animator* a) {
        SafeCall([&] {
            a->Update(a->updateMode == AnimatorUpdateMode::UnscaledTime ? unscaled : scaled);
        });
    });
    WalkCopy(particles_, particleWalk_, [&](ParticleSystem* p) { p->Simulate(scaled, unscaled); });
}

void RenderSystem::UpdateVisibility() {
    std::erase_if(cameras_, [](const Ref<Camera>& r) { return !r; });
    if (renderers_.empty()) return;
    // The cameras as they stand when the pass begins: a visibility hook that
    // turns a camera on or off takes effect in the next pass.
    std::vector<Ref<Camera>> cameras;
    cameras.swap(cameraWalk_);
    cameras.assign(cameras_.begin(), cameras_.end());
    WalkCopy(renderers_, rendererWalk_, [&](Renderer* r) {
        bool seen = false;
        if (r->IsLive()) {
            const Bounds bounds = r->bounds();
            const int layer = r->gameObject()->layer();
            for (const Ref<Camera>& ref : cameras) {
                Camera* camera = ref.Get();
                if (camera && camera->isActiveAndEnabled() && camera->Sees(bounds, layer)) {
                    seen = true;
                    break;
                }
            }
        }
        r->SetVisible(seen);
    });
    cameras.clear();
    cameraWalk_.swap(cameras);
}

}  // namespace engine

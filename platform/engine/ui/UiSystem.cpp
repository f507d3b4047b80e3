#include "engine/ui/UiSystem.h"

#include <algorithm>
#include <memory>

#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
// Before anything presents, after every LateUpdate (scroll views move
// their content there).
constexpr int kUiPassOrder = -100;
}  // namespace

UiSystem::UiSystem(World& world) : world_(world) {
    world_.AddFrameHook(
        FramePhase::Presentation, [this] { FramePass(); }, kUiPassOrder);
}

UiSystem* UiSystem::Get() {
    World* world = World::Current();
    if (!world) return nullptr;
    if (auto* ui = world->GetService<UiSystem>()) return ui;
    return &world->AddService(std::make_unique<UiSystem>(*world));
}

void UiSystem::AddCanvas(Canvas* canvas) {
    for (const auto& c : canvases_) {
        if (c.Get() == canvas) return;
    }
    canvases_.emplace_back(canvas);
}

void UiSystem::RemoveCanvas(Canvas* canvas) {
    std::erase_if(canvases_, [canvas](const Ref<Canvas>& c) { return !c || c.Get() == canvas; });
}

std::vector<Canvas*> UiSystem::canvases() {
    std::vector<Canvas*> out;
    out.reserve(canvases_.size());
    for (const auto& c : canvases_) {
        if (Canvas* canvas = c.Get()) out.push_back(canvas);
    }
    return out;
}

void UiSystem::MarkRootDirty(RectTransform* root) {
    for (const auto& r : dirtyRoots_) {
        if (r.Get() == root) return;
    }
    dirtyRoots_.emplace_back(root);
}

void UiSystem::RebuildDirtyLayouts() {
    if (dirtyRoots_.empty()) return;
    std::vector<Ref<RectTransform>> roots;
    roots.swap(dirtyRoots_);
    std::vector<RectTransform*> live;
    for (const auto& r : roots) {
        RectTransform* rt = r.Get();
        if (rt && rt->gameObject() && rt->gameObject()->activeInHierarchy()) live.push_back(rt);
    }
    for (RectTransform* rt : live) {
        // A root under another marked root is covered by that one's rebuild.
        bool covered = std::any_of(live.begin(), live.end(), [rt](RectTransform* other) {
            return other != rt && rt->IsChildOf(other);
        });
        if (!covered) Rebuild(rt);
    }
}

void UiSystem::Rebuild(RectTransform* root) {
    ++rebuilding_;
    ++rebuildCount_;
    LayoutRebuilder::Rebuild(root);
    --rebuilding_;
}

void UiSystem::FramePass() {
    // By index over the list itself, with no copy: a canvas enabled or
    // removed meanwhile is met, or missed, for one frame only.
    for (size_t i = 0; i < canvases_.size(); ++i) {
        Canvas* canvas = canvases_[i].Get();
        if (canvas && canvas->isActiveAndEnabled()) canvas->UpdateRootRect();
    }
    RebuildDirtyLayouts();
}

}  // namespace engine

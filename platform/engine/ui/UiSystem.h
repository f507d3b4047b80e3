#pragma once
// The UI's per-world state: the enabled canvases, the layout roots waiting
// for a rebuild and the event system. Made on first use as a service of
// the current world; it hooks one pass into the frame before presentation
// (screen-space canvases follow the screen, then dirty layouts rebuild).

#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {

class Canvas;
class EventSystem;
class RectTransform;
class World;

class UiSystem {
public:
    explicit UiSystem(World& world);
    UiSystem(const UiSystem&) = delete;
    UiSystem& operator=(const UiSystem&) = delete;

    // The current world's UI state, made on first use; null without a world.
    static UiSystem* Get();

    void AddCanvas(Canvas* canvas);
    void RemoveCanvas(Canvas* canvas);
    // Live canvases in the order they were enabled.
    std::vector<Canvas*> canvases();

    // --- layout ------------------------------------------------------------
    void MarkRootDirty(RectTransform* root);
    bool HasDirtyLayout() const { return !dirtyRoots_.empty(); }
    // Rebuilds every dirty root; nothing when none is dirty.
    void RebuildDirtyLayouts();
    bool isRebuildingLayout() const { return rebuilding_ > 0; }
    // Layout roots rebuilt so far, on demand or in the frame pass.
    uint64_t layoutRebuildCount() const { return rebuildCount_; }

    // The frame pass: canvases, then layout.
    void FramePass();

    Ref<EventSystem> eventSystem;

private:
    friend class LayoutRebuilder;
    void Rebuild(RectTransform* root);

    World& world_;
    std::vector<Ref<Canvas>> canvases_;
    std::vector<Ref<RectTransform>> dirtyRoots_;
    int rebuilding_ = 0;
    uint64_t rebuildCount_ = 0;
};

}  // namespace engine

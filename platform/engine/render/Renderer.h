#pragma once
// Base of everything drawn in the world: an enabled flag, the materials it
// draws with (shared, or its own copies once asked for `material`), its
// bounds in world space and whether any camera sees it. The render system
// decides visibility once per frame and tells the object's behaviours
// through OnBecameVisible and OnBecameInvisible.

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Bounds.h"
#include "engine/render/Material.h"

namespace engine {

class Renderer : public Component {
public:
    Renderer() = default;
    ~Renderer() override;

    bool enabled() const { return enabledSelf(); }
    void SetEnabled(bool value) { SetEnabledSelf(value); }

    // The first shared material; none when there is none.
    Material* sharedMaterial() const;
    void SetSharedMaterial(Material* material);
    const std::vector<Ref<Material>>& sharedMaterials() const { return shared_; }
    void SetSharedMaterials(std::vector<Ref<Material>> materials);
    // This renderer's own copy of its first material, made on first use
    // (named "<name> (Instance)") and used from then on; changing it
    // leaves other renderers alone. Never none.
    Material* material();
    void SetMaterial(Material* material) { SetSharedMaterial(material); }
    // Own copies of every material, made on first use.
    std::vector<Material*> materials();

    // Bounds in the object's own space; a unit cube unless set.
    virtual Bounds localBounds() const { return localBounds_; }
    void SetLocalBounds(const Bounds& bounds) { localBounds_ = bounds; }
    // The local bounds through the object's transform, as an axis-aligned box.
    Bounds bounds() const;

    // As decided by the last presentation pass.
    bool isVisible() const { return visible_; }
    // A piece combined into a static batch, or a batch itself; either is
    // left out of a later combine.
    bool isPartOfStaticBatch() const { return batched_; }

    int sortingOrder = 0;
    std::string sortingLayerName = "Default";

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class RenderSystem;
    friend class StaticBatchingUtility;
    Material* OwnCopy(size_t slot);
    void SetVisible(bool visible);

    std::vector<Ref<Material>> shared_;
    std::vector<std::unique_ptr<Material>> instances_;
    Bounds localBounds_{Vector3(), Vector3(1.0f, 1.0f, 1.0f)};
    bool visible_ = false;
    bool batched_ = false;
};

}  // namespace engine

/*
 * Hands out materials by slot, cloning a shared one the first time a private copy is asked for,
 * and reports visibility changes to the object's behaviours. Enabling lists the renderer with the
 * world's RenderSystem, whose presentation pass then drives SetVisible; disabling ends visibility
 * first and then unlists it.
 */
#include "engine/render/Renderer.h"

#include <algorithm>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/SafeCall.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderSystem.h"

namespace engine {

Renderer::~Renderer() = default;

Material* Renderer::sharedMaterial() const {
    return shared_.empty() ? nullptr : shared_.front().Get();
}

void Renderer::SetSharedMaterial(Material* material) {
    // An empty list gains one slot; otherwise the slots after the first keep their materials.
    if (shared_.empty()) shared_.emplace_back();
    shared_.front() = material;
}

void Renderer::SetSharedMaterials(std::vector<Ref<Material>> materials) {
    shared_ = std::move(materials);
}

// A slot already holding one of this renderer's copies returns it, so repeated calls clone once.
// Copies stay in instances_ even after their slot is given another material.
Material* Renderer::OwnCopy(size_t slot) {
    if (shared_.size() <= slot) shared_.resize(slot + 1);
    Material* current = shared_[slot].Get();
    for (const auto& own : instances_) {
        if (own.get() == current) return current;
    }
    std::unique_ptr<Material> copy =
        current ? current->Clone() : std::make_unique<Material>("Standard");
    copy->SetName((current ? current->GetName() : std::string("Default-Material")) + " (Instance)");
    Material* made = copy.get();
    instances_.push_back(std::move(copy));
    shared_[slot] = made;
    return made;
}

Material* Renderer::material() {
    return OwnCopy(0);
}

std::vector<Material*> Renderer::materials() {
    std::vector<Material*> out;
    for (size_t i = 0; i < std::max<size_t>(shared_.size(), 1); ++i) out.push_back(OwnCopy(i));
    return out;
}

Bounds Renderer::bounds() const {
    const Bounds local = localBounds();
    const Matrix4x4& m = transform()->localToWorldMatrix();
    Bounds out(m.MultiplyPoint3x4(local.center), Vector3());
    const Vector3 e = local.extents;
    for (int i = 0; i < 8; ++i) {
        Vector3 corner =
            local.center + Vector3(i & 1 ? e.x : -e.x, i & 2 ? e.y : -e.y, i & 4 ? e.z : -e.z);
        out.Encapsulate(m.MultiplyPoint3x4(corner));
    }
    return out;
}

void Renderer::OnEnable() {
    if (RenderSystem* system = RenderSystem::Get()) system->AddRenderer(this);
}

void Renderer::OnDisable() {
    SetVisible(false);
    if (RenderSystem* system = RenderSystem::Get()) system->RemoveRenderer(this);
}

void Renderer::SetVisible(bool visible) {
    if (visible_ == visible) return;
    visible_ = visible;
    GameObject* go = gameObject();
    // The flag has changed by now even if no hook gets called.
    if (!go || go->IsDestroying()) return;
    // Handles first: a hook may destroy the other receivers.
    std::vector<Ref<Behaviour>> receivers;
    for (Behaviour* b : go->GetComponents<Behaviour>()) receivers.emplace_back(b);
    const Ref<Renderer> self(this);
    for (const Ref<Behaviour>& ref : receivers) {
        // A hook may destroy this renderer too, so its handle is checked before each call.
        if (!self) return;
        Behaviour* b = ref.Get();
        if (!b || !b->isActiveAndEnabled()) continue;
        SafeCall([&] { visible ? b->OnBecameVisible() : b->OnBecameInvisible(); });
    }
}

}  // namespace engine

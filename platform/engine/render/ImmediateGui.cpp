/*
 * Runs the registered handlers once per frame and records the textures they draw. Pass resets the
 * colour and depth, calls the handlers in order while DrawTexture appends to current_, then swaps
 * the list into last_ for lastFrame to return. inPass_ gates both drawing and the erasing of
 * handlers, as the list must not shrink while Pass walks it.
 */
#include "engine/render/ImmediateGui.h"

#include <algorithm>
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace engine {
namespace {
// After the cameras and the UI pass, so these draws come out on top.
constexpr int kImmediateGuiOrder = 100;
}  // namespace

ImmediateGui::ImmediateGui(World& world) : world_(world) {
    hook_ = world_.AddFrameHook(FramePhase::Presentation, [this] { Pass(); }, kImmediateGuiOrder);
}

// The hook's callback holds this, so it must go before the object does.
ImmediateGui::~ImmediateGui() { world_.RemoveFrameHook(hook_); }

ImmediateGui* ImmediateGui::Get() {
    World* world = World::Current();
    if (!world) return nullptr;
    if (auto* gui = world->GetService<ImmediateGui>()) return gui;
    return &world->AddService(std::make_unique<ImmediateGui>(*world));
}

ImmediateGui::HandlerId ImmediateGui::AddHandler(Behaviour* owner, std::function<void()> onGui) {
    HandlerId id = nextId_++;
    handlers_.push_back({id, Ref<Behaviour>(owner), std::move(onGui)});
    return id;
}

void ImmediateGui::RemoveHandler(HandlerId id) {
    // Handlers may go while the pass walks them: blank the slot, the pass
    // compacts afterwards.
    for (auto& h : handlers_) {
        if (h.id == id) h.onGui = nullptr;
    }
    if (!inPass_) std::erase_if(handlers_, [](const Handler& h) { return !h.onGui; });
}

void ImmediateGui::DrawTexture(const Rect& position, Texture2D* texture) {
    ImmediateGui* gui = Get();
    if (!gui || !gui->inPass_ || !texture) return;
    gui->current_.push_back({position, Ref<Texture2D>(texture), gui->color_, gui->depth_});
}

Color ImmediateGui::color() {
    ImmediateGui* gui = Get();
    return gui ? gui->color_ : Color(1, 1, 1, 1);
}

void ImmediateGui::SetColor(const Color& color) {
    // A value set outside a pass affects no draw, because Pass resets it first.
    if (ImmediateGui* gui = Get()) gui->color_ = color;
}

int ImmediateGui::depth() {
    ImmediateGui* gui = Get();
    return gui ? gui->depth_ : 0;
}

void ImmediateGui::SetDepth(int depth) {
    if (ImmediateGui* gui = Get()) gui->depth_ = depth;
}

void ImmediateGui::Pass() {
    current_.clear();
    inPass_ = true;
    color_ = Color(1, 1, 1, 1);
    depth_ = 0;
    // Handlers added during the pass first run next frame.
    const size_t count = handlers_.size();
    for (size_t i = 0; i < count; ++i) {
        Behaviour* owner = handlers_[i].owner.Get();
        if (!handlers_[i].onGui) continue;
        if (!owner) {
            handlers_[i].onGui = nullptr;
            continue;
        }
        if (!owner->isActiveAndEnabled()) continue;
        // Runs a copy: the handler may add another, moving the vector's storage, or remove itself,
        // which clears the stored function mid-call.
        auto fn = handlers_[i].onGui;
        fn();
    }
    inPass_ = false;
    std::erase_if(handlers_, [](const Handler& h) { return !h.onGui; });
    if (!current_.empty()) ++framesWithDraws_;
    // A frame without draws leaves last_ empty; the old list is cleared at the next pass.
    last_.swap(current_);
}

}  // namespace engine

#include "engine/ui/LayoutRebuilder.h"

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace engine {

namespace {

// Walked in place: a text that changes every second marks its layout each
// time, and that must not cost a list.
template <class I>
bool HasLive(const GameObject* go) {
    for (int i = 0; i < go->componentCount(); ++i) {
        if (dynamic_cast<I*>(LiveBehaviourAt(go, i))) return true;
    }
    return false;
}

// One rect of a rebuild with its live layout parts, gathered once.
struct Node {
    RectTransform* rect = nullptr;
    std::vector<ILayoutElement*> elements;
    // Self controllers (fitters) first: they size the rect before groups
    // place children in it.
    std::vector<ILayoutController*> controllers;
};

// Pre-order over the active part of the tree that takes part in layout:
// the children of a rect are visited only when it has layout parts.
void Collect(RectTransform* rt, bool isRoot, std::vector<Node>& out) {
    GameObject* go = rt->gameObject();
    if (!go || !go->activeInHierarchy()) return;
    Node node;
    node.rect = rt;
    std::vector<ILayoutController*> groups;
    for (int i = 0; i < go->componentCount(); ++i) {
        auto* b = LiveBehaviourAt(go, i);
        if (!b) continue;
        if (auto* e = dynamic_cast<ILayoutElement*>(b)) node.elements.push_back(e);
        if (auto* c = dynamic_cast<ILayoutController*>(b)) {
            (dynamic_cast<ILayoutSelfController*>(b) ? node.controllers : groups).push_back(c);
        }
    }
    node.controllers.insert(node.controllers.end(), groups.begin(), groups.end());
    const bool descend = isRoot || !node.elements.empty() || !node.controllers.empty();
    out.push_back(std::move(node));
    if (!descend) return;
    for (Transform* child : rt->children()) {
        if (auto* c = RectTransform::Of(child)) Collect(c, false, out);
    }
}

}  // namespace

void LayoutRebuilder::MarkLayoutForRebuild(RectTransform* rect) {
    UiSystem* ui = UiSystem::Get();
    if (!ui || ui->isRebuildingLayout() || !rect || !rect->gameObject()) return;
    RectTransform* root = rect;
    while (auto* parent = RectTransform::Of(root->parent())) {
        if (!parent->gameObject() || !HasLive<ILayoutGroup>(parent->gameObject())) break;
        root = parent;
    }
    if (root == rect && !HasLive<ILayoutController>(rect->gameObject())) return;
    ui->MarkRootDirty(root);
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* layoutRoot) {
    UiSystem* ui = UiSystem::Get();
    if (!ui || !layoutRoot) return;
    ui->Rebuild(layoutRoot);
}

void LayoutRebuilder::RebuildPending() {
    if (UiSystem* ui = UiSystem::Get()) {
        if (!ui->isRebuildingLayout()) ui->RebuildDirtyLayouts();
    }
}

bool LayoutRebuilder::IsRebuilding() {
    UiSystem* ui = UiSystem::Get();
    return ui && ui->isRebuildingLayout();
}

void LayoutRebuilder::Rebuild(RectTransform* root) {
    std::vector<Node> nodes;
    Collect(root, true, nodes);
    for (auto it = nodes.rbegin(); it != nodes.rend(); ++it) {
        for (ILayoutElement* e : it->elements) e->CalculateLayoutInputHorizontal();
    }
    for (Node& n : nodes) {
        for (ILayoutController* c : n.controllers) c->SetLayoutHorizontal();
    }
    for (auto it = nodes.rbegin(); it != nodes.rend(); ++it) {
        for (ILayoutElement* e : it->elements) e->CalculateLayoutInputVertical();
    }
    for (Node& n : nodes) {
        for (ILayoutController* c : n.controllers) c->SetLayoutVertical();
    }
}

}  // namespace engine

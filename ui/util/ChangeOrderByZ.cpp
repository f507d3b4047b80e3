#include "ui/util/ChangeOrderByZ.h"

#include <utility>

void ChangeOrderByZ::GetChild() {
    children.clear();
    for (engine::Transform* child : transform()->children())
        children.emplace_back(child->gameObject());
}

void ChangeOrderByZ::Update() {
    std::erase_if(children, [](const engine::Ref<engine::GameObject>& c) { return !c; });
    // Neighbour swaps only on a strictly smaller z, so equal depths keep
    // their order from frame to frame.
    for (size_t pass = 0; pass + 1 < children.size(); ++pass) {
        bool swapped = false;
        for (size_t i = 0; i + 1 < children.size() - pass; ++i) {
            if (children[i]->transform()->localPosition().z <
                children[i + 1]->transform()->localPosition().z) {
                std::swap(children[i], children[i + 1]);
                swapped = true;
            }
        }
        if (!swapped) break;
    }
    for (size_t k = 0; k < children.size(); ++k)
        children[k]->transform()->SetSiblingIndex(static_cast<int>(k));
}

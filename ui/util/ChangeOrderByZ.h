#pragma once
// Keeps a set of children in sibling order by depth: every frame the
// child further back (larger local z) comes first, so it is drawn first.
// The set is this object's children as they stand shortly after start.

#include <vector>

#include "engine/routine/MonoBehaviour.h"
#include "engine/core/Ref.h"

class ChangeOrderByZ : public engine::MonoBehaviour {
public:
    // Scaled seconds from Start to taking the children.
    static constexpr float kGetChildDelay = 0.1f;

    std::vector<engine::Ref<engine::GameObject>> children;

    void GetChild();

protected:
    void Start() override { Invoke("GetChild", kGetChildDelay); }
    void Update() override;
};

/*
 * Finds its visuals by child name and then switches them on request. The red dot has two separate
 * switches: SetChoosed drives the image component, while SetResPoint and SetLight drive the object
 * that carries it, so the dot shows only while both are on.
 */
#include "ui/widget/ThreeStateButton.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Debug.h"
#include "ui/util/ActiveToggle.h"

namespace {
// Looks at direct children, not deeper ones; the first match in sibling order wins.
engine::GameObject* ChildNamed(engine::Transform* parent, std::string_view name) {
    for (int i = 0; i < parent->childCount(); ++i) {
        engine::Transform* child = parent->GetChild(i);
        if (child->gameObject()->name() == name) return child->gameObject();
    }
    return nullptr;
}
}  // namespace

void ThreeStateButton::Awake() {
    if (!_button) _button = GetComponent<engine::Button>();
    // An assigned reference is kept. A "RedPoint" child without an Image leaves this null, and
    // SetLight then logs.
    if (!redPoint)
        if (engine::GameObject* dot = ChildNamed(transform(), "RedPoint"))
            redPoint = dot->GetComponent<engine::Image>();
    if (!selectedObj) selectedObj = ChildNamed(transform(), "SelectedImage");
}

void ThreeStateButton::SetChoosed(bool setChoosed) {
    if (selectedObj) selectedObj->SetActive(setChoosed);
    if (redPoint) redPoint->SetEnabled(!setChoosed);
    choosed = setChoosed;
}

void ThreeStateButton::SetResPoint(bool setEnable) {
    if (redPoint) redPoint->gameObject()->SetActive(setEnable);
}

void ThreeStateButton::SetLight(bool isLight) {
    if (!redPoint) {
        engine::Debug::LogError("ThreeStateButton " + GetName() +
                                " has no red point to light (child \"RedPoint\" with an Image)");
        return;
    }
    ToggleOjectActive(redPoint->gameObject(), isLight);
}

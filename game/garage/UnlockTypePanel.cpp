#include "game/garage/UnlockTypePanel.h"

#include "ui/util/ActiveToggle.h"

void UnlockTypePanel::ToggleOjectActive(engine::GameObject* obj, bool flag) {
    ::ToggleOjectActive(obj, flag);
}

void UnlockTypePanel::ToggleOjectActive(const std::vector<engine::Ref<engine::GameObject>>& list,
                                        bool flag) {
    ::ToggleOjectActive(list, flag);
}

void UnlockTypePanel::ToggleOjectActive(const std::vector<engine::Ref<engine::GameObject>>* list,
                                        bool flag) {
    if (list) ToggleOjectActive(*list, flag);
}

void UnlockTypePanel::ToggleOjectActive(bool flag, std::initializer_list<engine::GameObject*> objs) {
    for (engine::GameObject* obj : objs) ToggleOjectActive(obj, flag);
}

void UnlockTypePanel::ToggleButtonInteractable(engine::Button* btn, bool flag) {
    if (btn && btn->interactable() != flag) btn->SetInteractable(flag);
}

void UnlockTypePanel::ToggleButtonInteractable(const std::vector<engine::Ref<engine::Button>>& list,
                                               bool flag) {
    for (const auto& btn : list) ToggleButtonInteractable(btn.Get(), flag);
}

void UnlockTypePanel::ToggleButtonInteractable(const std::vector<engine::Ref<engine::Button>>* list,
                                               bool flag) {
    if (list) ToggleButtonInteractable(*list, flag);
}

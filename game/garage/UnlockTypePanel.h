#pragma once
// The unlock panel of the garage and map screens. Its static toggles switch
// objects and buttons only when their present state differs from the
// wanted one, so no enable or disable handler runs for an object already in
// that state; screens of every subsystem use them.

#include <concepts>
#include <initializer_list>
#include <vector>

#include "engine/routine/MonoBehaviour.h"
#include "engine/ui/Button.h"

class UnlockTypePanel : public engine::MonoBehaviour {
public:
    // Compares the object's own switch (activeSelf), not its state in the
    // hierarchy: an object switched on under a switched-off parent counts
    // as on.
    static void ToggleOjectActive(engine::GameObject* obj, bool flag);
    static void ToggleOjectActive(const std::vector<engine::Ref<engine::GameObject>>& list, bool flag);
    static void ToggleOjectActive(const std::vector<engine::Ref<engine::GameObject>>* list, bool flag);
    static void ToggleOjectActive(bool flag, std::initializer_list<engine::GameObject*> objs);

    template <std::derived_from<engine::Component> T>
    static void ToggleOjectActive(T* obj, bool flag) {
        if (obj) ToggleOjectActive(obj->gameObject(), flag);
    }
    template <std::derived_from<engine::Component> T>
    static void ToggleOjectActive(const engine::Ref<T>& obj, bool flag) {
        ToggleOjectActive(obj.Get(), flag);
    }
    template <std::derived_from<engine::Component> T>
    static void ToggleOjectActive(const std::vector<engine::Ref<T>>& list, bool flag) {
        for (const auto& c : list) ToggleOjectActive(c.Get(), flag);
    }
    template <std::derived_from<engine::Component> T>
    static void ToggleOjectActive(const std::vector<engine::Ref<T>>* list, bool flag) {
        if (list) ToggleOjectActive(*list, flag);
    }
    template <std::derived_from<engine::Component> T>
    static void ToggleOjectActive(bool flag, std::initializer_list<T*> objs) {
        for (T* c : objs) ToggleOjectActive(c, flag);
    }

    static void ToggleButtonInteractable(engine::Button* btn, bool flag);
    static void ToggleButtonInteractable(const std::vector<engine::Ref<engine::Button>>& list, bool flag);
    static void ToggleButtonInteractable(const std::vector<engine::Ref<engine::Button>>* list, bool flag);
};

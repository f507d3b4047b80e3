#pragma once
// A button that pops the whole widget stack into a cache shared by the whole
// run and pushes the cache back on the next press. The cache is static, so it
// survives scene loads: a cache made in one scene is pushed onto the next
// scene's manager; the back key uses the same cache.

#include <vector>

#include "engine/routine/MonoBehaviour.h"
#include "engine/ui/Button.h"
#include "ui/widget/WidgetPushData.h"

class WidgetPopAndCacheButton : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Button> button;

    static int cacheWidgetCount() { return static_cast<int>(cacheWidgets.size()); }
    // The cached pushes, bottom of the former stack first.
    static const std::vector<Velgora::Widget::WidgetPushData>& cachedWidgets() {
        return cacheWidgets;
    }
    void OnButtonClick();
    // Pops the stack into the cache, in front of what it already holds.
    static void CacheWidgets();
    // True when the cache holds pushes and the stack is empty; with
    // `pushCache` the cache is pushed back whatever the answer.
    static bool CheckPushCacheWidgets(bool pushCache);
    static void PushCacheWidgets();
    // Forgets the cache without pushing it (a fresh run, or tests).
    static void ClearCacheWidgets() { cacheWidgets.clear(); }

    void Awake() override;
    void Start() override;

private:
    // Reset with every new world (ui/UiStatics.cpp).
    friend struct UiStatics;
    static std::vector<Velgora::Widget::WidgetPushData> cacheWidgets;
};

#pragma once
// A fresh system world whose frames also move the tween library, with the
// assets root on the project's assets, a canvas tagged "Parent" and helpers
// to make UI objects. Shared by the tween and widget tests.

#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectQueries.h"
#include "engine/core/World.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"
#include "support/SystemFixture.h"
#include "tween/TweenWorldBinding.h"
#include "ui/widget/WidgetPopAndCacheButton.h"

namespace ui_test {

// Records the tween messages its object receives, with the time they came.
class MessageProbe : public engine::MonoBehaviour {
public:
    std::vector<std::string> received;
    void OnShowMessage() { received.push_back("ZORUUIShow"); }
    void OnHideMessage() { received.push_back("ZORUUIHide"); }
};

class UiTweenFixture : public testing_support::SystemFixture {
protected:
    void SetUp() override {
        SystemFixture::SetUp();
        world()
            .types()
            .Register<MessageProbe, engine::MonoBehaviour>("MessageProbe")
            .Method("ZORUUIShow", &MessageProbe::OnShowMessage)
            .Method("ZORUUIHide", &MessageProbe::OnHideMessage);
        tween::TweenWorldBinding::Install(world());
        engine::Resources::SetRoot(PARKING_ASSETS_DIR);
        WidgetPopAndCacheButton::ClearCacheWidgets();
    }
    void TearDown() override {
        WidgetPopAndCacheButton::ClearCacheWidgets();
        engine::Time::SetTimeScale(1);
        engine::Resources::SetRoot(PARKING_ASSETS_DIR);
    }
    // A UI object (RectTransform), optionally under `parent`.
    engine::GameObject* MakeUi(const std::string& name, engine::GameObject* parent = nullptr) {
        engine::GameObject* go = engine::GameObject::Create<engine::RectTransform>(name);
        if (parent) go->transform()->SetParent(parent->transform(), false);
        return go;
    }
    // Steps frames of `dt` until `seconds` have passed.
    void Run(float seconds, float dt = 0.05f) {
        int frames = static_cast<int>(seconds / dt + 0.5f);
        Step(dt, frames);
    }
};

}  // namespace ui_test

#pragma once
// A scene ready for the widget stack: a canvas tagged "Parent" and a widget
// manager, on the project's widget database and widget templates.

#include "../tween/UiTweenFixture.h"
#include "ui/widget/WidgetManager.h"

namespace ui_test {

class WidgetStackFixture : public UiTweenFixture {
protected:
    void SetUp() override {
        UiTweenFixture::SetUp();
        canvas = MakeUi("Canvas");
        canvas->SetTag("Parent");
        manager = MakeManager();
    }

    Velgora::Widget::WidgetManager* MakeManager() {
        engine::GameObject* go = engine::GameObject::Create("WidgetManager");
        return go->AddComponent<Velgora::Widget::WidgetManager>();
    }
    Velgora::Widget::Widget* Push(Velgora::Widget::WidgetName id, bool lastActive = false,
                                  bool lastInteractive = false) {
        return manager->Push(id, true, lastActive, lastInteractive, false, true);
    }
    // The ids of the stack, top first.
    std::vector<Velgora::Widget::WidgetName> Ids() {
        std::vector<Velgora::Widget::WidgetName> out;
        for (const auto& w : manager->stack())
            out.push_back(w ? w->Id() : Velgora::Widget::WidgetName::None);
        return out;
    }

    engine::GameObject* canvas = nullptr;
    Velgora::Widget::WidgetManager* manager = nullptr;
};

}  // namespace ui_test

#pragma once
// One push onto the widget stack as buttons keep it in the editor and the
// widget cache records it: the widget (and the tabbed widget holding it), and
// what happens to the widget below and to the new one.

#include <string>

#include <nlohmann/json.hpp>

#include "ui/widget/WidgetName.h"

namespace Velgora::Widget {

class Widget;

struct WidgetPushData {
    WidgetName compositieId = WidgetName::None;
    WidgetName id = WidgetName::None;
    bool isPlayHideTween = true;
    bool lastActive = false;
    bool lastInteractive = false;
    bool firstChild = false;
    bool isPlayShowTween = true;

    WidgetPushData() = default;
    WidgetPushData(WidgetName id, bool isPlayHideTween, bool lastActive, bool lastInteractive,
                   bool firstChild, bool isPlayShowTween)
        : id(id),
          isPlayHideTween(isPlayHideTween),
          lastActive(lastActive),
          lastInteractive(lastInteractive),
          firstChild(firstChild),
          isPlayShowTween(isPlayShowTween) {}

    // Pushes onto the scene's manager; none (logged) when the scene has none.
    Widget* Push() const;
    // "compositieId, id, isPlayHideTween, lastActive, lastInteractive,
    // firstChild", e.g. "None, TopBar, True, False, False, False".
    std::string ToString() const;

    friend bool operator==(const WidgetPushData&, const WidgetPushData&) = default;
};

void to_json(nlohmann::json& j, const WidgetPushData& d);
void from_json(const nlohmann::json& j, WidgetPushData& d);

}  // namespace Velgora::Widget

#pragma once
// The ids of the widgets of the widget stack. Their numbers are stored in the
// widget database rows and in push records set in the editor, so they are
// fixed; `None` marks the absence of a widget.

#include <optional>
#include <string>
#include <string_view>

namespace Velgora::Widget {

enum class WidgetName {
    TopBar = 0,
    ShopPanle = 1,
    SettingPanel = 2,
    DailyPanel = 3,
    LevelSelectPanel = 4,
    None = 9,
};

// The enumeration name ("ShopPanle"); the number as text for a value
// outside the enumeration.
std::string ToString(WidgetName id);
std::optional<WidgetName> WidgetNameFromString(std::string_view name);
// Whether the number is one of the enumeration's values.
bool IsWidgetName(int value);

}  // namespace Velgora::Widget

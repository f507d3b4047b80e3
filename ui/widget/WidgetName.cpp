/*
 * Turns widget ids into text and back and vets stored numbers, all by a linear search of one
 * table. A new enumerator must be added to the table too, or it prints as a number and fails the
 * check.
 */
#include "ui/widget/WidgetName.h"

#include <array>
#include <utility>

namespace Velgora::Widget {

namespace {
constexpr std::array<std::pair<WidgetName, std::string_view>, 6> kNames{{
    {WidgetName::TopBar, "TopBar"},
    {WidgetName::ShopPanle, "ShopPanle"},
    {WidgetName::SettingPanel, "SettingPanel"},
    {WidgetName::DailyPanel, "DailyPanel"},
    {WidgetName::LevelSelectPanel, "LevelSelectPanel"},
    {WidgetName::None, "None"},
}};
}  // namespace

std::string ToString(WidgetName id) {
    for (const auto& [value, name] : kNames) {
        if (value == id) return std::string(name);
    }
    // An id outside the table, say 7, comes out as "7", which WidgetNameFromString does not read
    // back.
    return std::to_string(static_cast<int>(id));
}

std::optional<WidgetName> WidgetNameFromString(std::string_view name) {
    for (const auto& [value, text] : kNames) {
        if (text == name) return value;
    }
    return std::nullopt;
}

bool IsWidgetName(int value) {
    for (const auto& entry : kNames) {
        if (static_cast<int>(entry.first) == value) return true;
    }
    return false;
}

}  // namespace Velgora::Widget

/*
 * Fixed pieces of log messages, joined by the callers with ids or names. A piece that expects more
 * text after it ends in a space or an open quote, so trimming one changes the joined line.
 */
#pragma once
// The log lines of the widget stack, spelled as the rest of the system
// expects to read them.

#include <string>

namespace Velgora::Widget {

inline const std::string kAttachCanvasGroup =
    "<color=red>Please attach a CanvasGroup to the widget object:</color> ";
inline const std::string kNoParentTag =
    "<color=red>Create new tag Parent & assign it to Canvas(parent):</color>";
inline const std::string kStackDirty =
    "m_stack is dirty while <color=red>Create new m_stack:</color> -> ";
inline const std::string kNoMoreWidget = "<color=red>There is no more Widget in stack:</color> -> ";
inline const std::string kNoMoreItem = "<color=red>There is no more item in stack:</color>";
inline const std::string kNoActiveWidget =
    "<color=red>There is no Active Widget by this Id:</color> ";
inline const std::string kNoWidgetData = "Can't find the template row of widget Id: ";
inline const std::string kNoDatabase =
    " -> the widget database \"WidgetDatabase\" could not be read";
// Leaves its quote open; the text appended has to close it.
inline const std::string kNoTemplate = "Can't load the widget template \"";
// Goes between two names, hence the space at both ends.
inline const std::string kNotTabbed = " is not a tabbed widget; push of tab ";
inline const std::string kNotInTabs = " -> Didn't contain target widget :";
inline const std::string kAlreadyCached =
    "Already Cache widgets before, Please push it before cache widgets again";
// Completed with an id's name by WidgetPushData::Push, giving "... to push TopBar", or with "the
// cached widgets" by WidgetPopAndCacheButton.
inline const std::string kNoManager = "There is no WidgetManager in the loaded scenes to push ";

}  // namespace Velgora::Widget

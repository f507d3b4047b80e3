#pragma once
// The older info dialog: a text with an OK button (tip form) or Yes and No
// buttons (question form) that answers by calling methods by name on a
// target object. At most one exists; a new one replaces the old. Copies of
// the template "Dialog" are placed under the scene object "FWindow".

#include <string>

#include "engine/routine/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "ui/dialogs/DialogNames.h"

namespace engine {
class TypeRegistry;
}

class InfoWindowsCtrl : public engine::MonoBehaviour {
public:
    static constexpr const char* notAdCheckinternet = "Please check your internet connection";
    static constexpr const char* notEnoughMoney = "Not enough cash!\nDo you want to buy some?";

    engine::Ref<engine::Text> info;
    engine::Ref<engine::GameObject> messTarget;
    std::string messFunction;
    std::string noFunction;
    engine::Ref<engine::GameObject> ok;
    engine::Ref<engine::GameObject> yes;
    engine::Ref<engine::GameObject> no;

    // Replaces the open dialog with a new one. Without an "FWindow" to hold
    // it, or without the template, it logs an error and shows nothing.
    static void AddInfo(engine::GameObject* target, const std::string& info,
                        const std::string& yesFunction, bool isTip, const std::string& nofunction);
    // The dialog shown now, or null.
    static InfoWindowsCtrl* Current();

    // Each answers once, calling the named method on the target when there
    // is a name and a live target, and always closes the dialog.
    void OnYes();
    void OnNo();

private:
    void Answer(const std::string& method);

    bool answered_ = false;

};

void RegisterInfoWindowsCtrlType(engine::TypeRegistry& registry);

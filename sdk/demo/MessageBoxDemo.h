#pragma once
// A test panel for the message box: a tip, a yes/no question and a
// two-option question with cancel, each answer shown as a tip of its own.

#include <string>

#include "engine/routine/MonoBehaviour.h"

class MessageBoxDemo : public engine::MonoBehaviour {
public:
    void ShowOkTip();
    void ShowYesNo();
    void ShowOption();
    void ShowMessage(const std::string& text);
};

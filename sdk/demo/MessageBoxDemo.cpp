/*
 * Opens sample message boxes and reports the button picked in each through callbacks that one
 * small helper builds.
 */
#include "sdk/demo/MessageBoxDemo.h"

#include "ui/dialogs/MessageBox.h"

namespace {
constexpr const char* kGetIt = "Get it";

// The returned action copies the pointer, not the characters, so the text must outlive the dialog;
// the string literals passed below do.
MessageBox::Action Answer(const char* text) {
    return [text] { MessageBox::ShowTip(text, kGetIt); };
}
}  // namespace

void MessageBoxDemo::ShowOkTip() {
    MessageBox::ShowTip("this is a tip!", kGetIt, Answer("You click Ok"));
}

void MessageBoxDemo::ShowYesNo() {
    MessageBox::ShowYesNoDialog("Do you want to have a test!", "Yes", Answer("You click Yes"), "No",
                                Answer("You click No"));
}

void MessageBoxDemo::ShowOption() {
    MessageBox::ShowOptions("Which one would you choose?", "Die", Answer("You choose Die"), "Live",
                            Answer("You choose Live"), Answer("You just give up!"));
}

void MessageBoxDemo::ShowMessage(const std::string& text) {
    MessageBox::ShowTip(text, kGetIt);
}

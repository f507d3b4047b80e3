#pragma once
// The modal message box: a message with one or two answer buttons and an
// optional close button, or the rate face with a prompt and a star bar. It
// is a copy of the stored template "MessageBox" (or a box already placed in
// a scene), made on first use and kept until an answer closes it.

#include <functional>
#include <string>

#include "engine/routine/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/dialogs/DialogNames.h"

namespace engine {
class TypeRegistry;
}

class MessageBox : public engine::MonoBehaviour {
public:
    // An answer. Callers that touch scene objects capture Refs, since the
    // box may outlive them; a callback that throws is logged.
    using Action = std::function<void()>;

    // The box in use, else the first active one of the loaded scenes, else
    // a new copy of the template. Null (logged) when the template is missing.
    static MessageBox* Instance();

    // One-button layout. Without a callback, OK closes the box, so a tip
    // can always be dismissed.
    static void ShowTip(const std::string& message, const std::string& ok,
                        Action okCallBackAction = {});
    // Two-button layout; an empty `no` gives the one-button layout with `yes`.
    static void ShowYesNoDialog(const std::string& message, const std::string& yes,
                                Action yesCallBackAction, const std::string& no,
                                Action noCallBackAction);
    // As ShowYesNoDialog; the close button is shown only with a cancel callback.
    static void ShowOptions(const std::string& message, const std::string& option1,
                            Action option1CallBackAction, const std::string& option2,
                            Action option2CallBackAction, Action cancelCallBackAction);
    // Switches the box to its rate face; buttons and callbacks stay as they are.
    static void ShowRatepanel(const std::string& ratestring);

    // Bound in the template to each button's click, with that button. An
    // answer button without a callback closes the box instead of leaving
    // it with nothing that could close it.
    void OnButtonClick(engine::Ref<engine::Button> evt);
    // Destroys the box's object at the end of the frame.
    void CloseMessageBox();

    // Read by tests and by the rate-me prompt that lives under starRoot.
    engine::GameObject* MessageRoot() const { return messageBoxRoot.Get(); }
    engine::GameObject* StarRoot() const { return starRoot.Get(); }
    engine::Button* OkButton() const { return okButton.Get(); }
    engine::Button* YesButton() const { return yesButton.Get(); }
    engine::Button* NoButton() const { return noButton.Get(); }
    engine::Button* CancelButton() const { return cancelButton.Get(); }
    engine::Text* MessageText() const { return messageText.Get(); }
    engine::Text* RateText() const { return rateText.Get(); }

private:
    friend void RegisterMessageBoxType(engine::TypeRegistry& registry);

    void Show(const std::string& message, const std::string& yes, Action yesCallBackAction,
              const std::string& no, Action noCallBackAction, Action closeCallBackAction);
    // Runs a copy, so a callback that re-shows the box may replace its own slot.
    void RunAnswer(const Action& action);

    engine::Ref<engine::Button> okButton;
    engine::Ref<engine::Text> okButtonText;
    Action okAction;
    engine::Ref<engine::Button> yesButton;
    engine::Ref<engine::Text> yesButtonText;
    Action yesAction;
    engine::Ref<engine::Button> noButton;
    engine::Ref<engine::Text> noButtonText;
    Action noAction;
    engine::Ref<engine::Button> cancelButton;
    Action cancelAction;
    engine::Ref<engine::Text> messageText;
    engine::Ref<engine::Text> rateText;
    engine::Ref<engine::GameObject> messageBoxRoot;
    engine::Ref<engine::GameObject> starRoot;

};

void RegisterMessageBoxType(engine::TypeRegistry& registry);

/*
 * Finds or creates one box and fits it to the current request. ShowTip, ShowYesNoDialog and
 * ShowOptions get the box from Instance and pass texts and callbacks to Show, which picks a layout
 * and refills the four action slots; ShowRatepanel swaps the two faces instead. A click comes back
 * through OnButtonClick, which matches the button to its slot and runs the callback or closes the
 * box. The box is shared, so a new request replaces the content of one still open.
 */
#include "ui/dialogs/MessageBox.h"

#include "engine/core/SceneSingleton.h"

#include "engine/assets/Resources.h"
#include "engine/core/SafeCall.h"
#include "engine/core/TypeRegistry.h"
#include "engine/log/Debug.h"

using engine::GameObject;
using engine::Ref;


namespace {

// For a Ref<GameObject> this overload wins over the template below, because C++ prefers a
// non-template on an equal match. The template is for components and switches the object they sit
// on.
void SetActive(const Ref<GameObject>& go, bool active) {
    if (GameObject* g = go.Get()) g->SetActive(active);
}

template <class C>
void SetActive(const Ref<C>& component, bool active) {
    if (C* c = component.Get()) c->gameObject()->SetActive(active);
}

void SetCaption(const Ref<engine::Text>& label, const std::string& text) {
    if (engine::Text* t = label.Get()) t->SetText(text);
}

}  // namespace

MessageBox* MessageBox::Instance() {
    // A box that was told to close can stay claimed until its destruction lands. It is passed
    // over, so a request made in the same frame does not write into a box about to vanish.
    if (MessageBox* box = engine::SceneSingleton<MessageBox>::Claimed();
        box && !box->gameObject()->IsDestroyRequested())
        return box;
    // A box found in a scene is claimed at once, so later calls take the shortcut above instead of
    // searching again.
    for (MessageBox* found : engine::Object::FindObjectsOfType<MessageBox>()) {
        if (found->gameObject()->IsDestroyRequested()) continue;
        engine::SceneSingleton<MessageBox>::Set(found);
        return found;
    }
    Ref<GameObject> prefab = engine::Resources::Load<GameObject>(DialogNames::kMessageBoxTemplate);
    if (!prefab) {
        engine::Debug::LogError("MessageBox: the template \"MessageBox\" is missing; no box shown");
        return nullptr;
    }
    GameObject* copy = engine::Object::Instantiate(prefab.Get());
    MessageBox* box = copy ? copy->GetComponent<MessageBox>() : nullptr;
    if (!box) {
        engine::Debug::LogError("MessageBox: the template \"MessageBox\" has no MessageBox");
        if (copy) engine::Object::Destroy(copy);
        return nullptr;
    }
    engine::SceneSingleton<MessageBox>::Set(box);
    return box;
}

void MessageBox::ShowTip(const std::string& message, const std::string& ok,
                         Action okCallBackAction) {
    // The empty `no` caption is what selects the one-button layout in Show.
    if (MessageBox* box = Instance())
        box->Show(message, ok, std::move(okCallBackAction), "", {}, {});
}

void MessageBox::ShowYesNoDialog(const std::string& message, const std::string& yes,
                                 Action yesCallBackAction, const std::string& no,
                                 Action noCallBackAction) {
    // With `yes` "Fine" and an empty `no`, Show captions the OK button "Fine", gives it
    // yesCallBackAction and drops noCallBackAction.
    if (MessageBox* box = Instance())
        box->Show(message, yes, std::move(yesCallBackAction), no, std::move(noCallBackAction), {});
}

void MessageBox::ShowOptions(const std::string& message, const std::string& option1,
                             Action option1CallBackAction, const std::string& option2,
                             Action option2CallBackAction, Action cancelCallBackAction) {
    if (MessageBox* box = Instance())
        box->Show(message, option1, std::move(option1CallBackAction), option2,
                  std::move(option2CallBackAction), std::move(cancelCallBackAction));
}

void MessageBox::ShowRatepanel(const std::string& ratestring) {
    MessageBox* box = Instance();
    if (!box) return;
    SetCaption(box->rateText, "Show your love by giving " + ratestring +
                                  " 5 stars! Or tell us what do you think.");
    SetActive(box->messageBoxRoot, false);
    SetActive(box->starRoot, true);
}

// Both layouts write all four action slots, so no callback of an earlier request stays behind a
// button.
void MessageBox::Show(const std::string& message, const std::string& yes, Action yesCallBackAction,
                      const std::string& no, Action noCallBackAction, Action closeCallBackAction) {
    SetCaption(messageText, message);

    // Must come before the move below, which leaves closeCallBackAction in an unspecified state,
    // so testing it afterwards would tell nothing.
    SetActive(cancelButton, static_cast<bool>(closeCallBackAction));
    cancelAction = std::move(closeCallBackAction);

    // The caption decides the layout, not the callback: a non-empty `no` with an empty
    // noCallBackAction still shows two buttons, and that No button closes the box.
    if (no.empty()) {
        SetActive(noButton, false);
        SetActive(yesButton, false);
        noAction = nullptr;
        yesAction = nullptr;
        SetActive(okButton, true);
        SetCaption(okButtonText, yes);
        okAction = std::move(yesCallBackAction);
    } else {
        SetActive(noButton, true);
        SetCaption(noButtonText, no);
        noAction = std::move(noCallBackAction);
        SetActive(yesButton, true);
        SetCaption(yesButtonText, yes);
        yesAction = std::move(yesCallBackAction);
        SetActive(okButton, false);
        okAction = nullptr;
    }
    // Done last, so a box that was inactive appears with its texts and buttons already set.
    gameObject()->SetActive(true);
}

void MessageBox::OnButtonClick(Ref<engine::Button> evt) {
    // This also keeps a null button from matching a button field that was never bound.
    if (!evt) return;
    // Only one pair can match, but a callback may re-show the box and
    // refill the slots, so the pairs are read before anything runs.
    struct Pair {
        Ref<engine::Button> button;
        Action action;
        // False for the cancel button alone. Show hides that button when it has no callback, so a
        // click that still arrives is ignored instead of closing the box.
        bool closesWhenEmpty;
    };
    const Pair pairs[] = {{okButton, okAction, true},
                          {yesButton, yesAction, true},
                          {noButton, noAction, true},
                          {cancelButton, cancelAction, false}};
    for (const Pair& pair : pairs) {
        if (!(pair.button == evt)) continue;
        // Running a callback does not close the box here; a callback that wants it gone has to see
        // to that itself.
        if (pair.action) {
            RunAnswer(pair.action);
        } else if (pair.closesWhenEmpty) {
            CloseMessageBox();
        }
        return;
    }
}

void MessageBox::RunAnswer(const Action& action) {
    const Action copy = action;
    engine::SafeCall([&] { copy(); });
}

void MessageBox::CloseMessageBox() {
    engine::Object::Destroy(gameObject());
}

void RegisterMessageBoxType(engine::TypeRegistry& registry) {
    // The action slots are not registered: Show supplies them at run time, while the fields named
    // here can be filled from the template.
    registry.Register<MessageBox, engine::MonoBehaviour>("MessageBox")
        .Field("okButton", &MessageBox::okButton)
        .Field("okButtonText", &MessageBox::okButtonText)
        .Field("yesButton", &MessageBox::yesButton)
        .Field("yesButtonText", &MessageBox::yesButtonText)
        .Field("noButton", &MessageBox::noButton)
        .Field("noButtonText", &MessageBox::noButtonText)
        .Field("cancelButton", &MessageBox::cancelButton)
        .Field("messageText", &MessageBox::messageText)
        .Field("rateText", &MessageBox::rateText)
        .Field("messageBoxRoot", &MessageBox::messageBoxRoot)
        .Field("starRoot", &MessageBox::starRoot)
        .Method("OnButtonClick", &MessageBox::OnButtonClick)
        .Method("CloseMessageBox", &MessageBox::CloseMessageBox);
}

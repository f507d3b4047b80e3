/*
 * Builds a question or tip dialog from a template and turns its button clicks into one message to
 * a target object. AddInfo retires the claimed dialog, clones the template, claims the clone and
 * fills it; OnYes and OnNo both end in Answer. The claim in SceneSingleton links these calls, and
 * answered_ silences a dialog that is still waiting to be destroyed.
 */
#include "ui/dialogs/InfoWindowsCtrl.h"

#include "engine/core/SceneSingleton.h"

#include "engine/assets/Resources.h"
#include "engine/core/SafeCall.h"
#include "engine/core/TypeRegistry.h"
#include "engine/log/Debug.h"
#include "engine/ui/RectTransform.h"

using engine::GameObject;
using engine::Ref;
using engine::Vector3;


namespace {

// An unset or dead reference is skipped, so a template without one of the buttons still works.
void SetScale(const Ref<GameObject>& go, float s) {
    if (GameObject* g = go.Get()) g->transform()->SetLocalScale(Vector3(s, s, s));
}

}  // namespace

// Answer leaves the claim in place when it asks for destruction, so a claimed dialog may already
// be on its way out and has to be filtered here.
InfoWindowsCtrl* InfoWindowsCtrl::Current() {
    InfoWindowsCtrl* dialog = engine::SceneSingleton<InfoWindowsCtrl>::Claimed();
    return dialog && !dialog->gameObject()->IsDestroyRequested() ? dialog : nullptr;
}

void InfoWindowsCtrl::AddInfo(GameObject* target, const std::string& info,
                              const std::string& yesFunction, bool isTip,
                              const std::string& nofunction) {
    // A replaced dialog sends nothing.
    if (InfoWindowsCtrl* old = engine::SceneSingleton<InfoWindowsCtrl>::Claimed()) {
        // Destruction is not immediate, so a click can still reach the old dialog in this frame;
        // the flag makes Answer return at once.
        old->answered_ = true;
        engine::Object::Destroy(old->gameObject());
    }
    // Cleared before the checks below: when one of them fails, the old dialog is closed all the
    // same and Current returns null.
    engine::SceneSingleton<InfoWindowsCtrl>::Set(nullptr);

    // Parent and template are both looked up before anything is cloned, so these two early returns
    // leave no stray copy behind.
    GameObject* parent = GameObject::Find(DialogNames::kDialogParent);
    if (!parent) {
        engine::Debug::LogError("InfoWindowsCtrl: no scene object named \"FWindow\"; dialog \"" +
                                info + "\" not shown");
        return;
    }
    Ref<GameObject> prefab = engine::Resources::Load<GameObject>(DialogNames::kInfoDialogTemplate);
    if (!prefab) {
        engine::Debug::LogError("InfoWindowsCtrl: the template \"Dialog\" is missing; dialog \"" +
                                info + "\" not shown");
        return;
    }
    GameObject* copy = engine::Object::Instantiate(prefab.Get());
    InfoWindowsCtrl* dialog = copy ? copy->GetComponent<InfoWindowsCtrl>() : nullptr;
    if (!dialog) {
        engine::Debug::LogError("InfoWindowsCtrl: the template \"Dialog\" has no InfoWindowsCtrl");
        // The clone already exists at this point and would stay around without this.
        if (copy) engine::Object::Destroy(copy);
        return;
    }
    engine::SceneSingleton<InfoWindowsCtrl>::Set(dialog);

    // Scale and anchored position are set after parenting, so they overwrite whatever the move to
    // the new parent left in them.
    copy->transform()->SetParent(parent->transform(), true);
    copy->transform()->SetLocalScale(Vector3(1, 1, 1));
    if (auto* rect = engine::RectTransform::Of(copy->transform()))
        rect->SetAnchoredPosition(engine::Vector2(0, 0));

    if (engine::Text* text = dialog->info.Get()) text->SetText(info);
    dialog->messTarget = Ref<GameObject>(target);
    dialog->messFunction = yesFunction;
    dialog->noFunction = nofunction;

    // Hidden by scale, not by deactivation, as the layout expects.
    SetScale(dialog->ok, isTip ? 1.0f : 0.0f);
    SetScale(dialog->yes, isTip ? 0.0f : 1.0f);
    SetScale(dialog->no, isTip ? 0.0f : 1.0f);
}

void InfoWindowsCtrl::OnYes() {
    Answer(messFunction);
}

void InfoWindowsCtrl::OnNo() {
    Answer(noFunction);
}

void InfoWindowsCtrl::Answer(const std::string& method) {
    // A second click in the frame before the destroy lands must not call
    // the target again.
    if (answered_) return;
    // Set before the message goes out, so a receiver that triggers another answer from inside the
    // call is ignored too.
    answered_ = true;
    // Copies: the called method may open a new dialog, which replaces this one.
    const std::string name = method;
    const Ref<GameObject> target = messTarget;
    // An empty name means "just close" and is not logged. A name whose target is gone is logged,
    // and the dialog closes in that case as well.
    if (!name.empty()) {
        if (GameObject* receiver = target.Get(); receiver && !receiver->IsDestroyRequested()) {
            // SafeCall contains an exception from the receiver, so the Destroy below is still
            // reached.
            engine::SafeCall([&] { receiver->SendMessage(name); });
        } else {
            engine::Debug::LogWarning("InfoWindowsCtrl: the target of \"" + name +
                                      "\" is gone; the answer is dropped");
        }
    }
    engine::Object::Destroy(gameObject());
}

void RegisterInfoWindowsCtrlType(engine::TypeRegistry& registry) {
    // answered_ is not registered, since it is run state of one dialog and not content of the
    // template.
    registry.Register<InfoWindowsCtrl, engine::MonoBehaviour>("InfoWindowsCtrl")
        .Field("info", &InfoWindowsCtrl::info)
        .Field("messTarget", &InfoWindowsCtrl::messTarget)
        .Field("messFunction", &InfoWindowsCtrl::messFunction)
        .Field("noFunction", &InfoWindowsCtrl::noFunction)
        .Field("ok", &InfoWindowsCtrl::ok)
        .Field("yes", &InfoWindowsCtrl::yes)
        .Field("no", &InfoWindowsCtrl::no)
        .Method("OnYes", &InfoWindowsCtrl::OnYes)
        .Method("OnNo", &InfoWindowsCtrl::OnNo);
}

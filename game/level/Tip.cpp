/*
 * Time stops in Tip::Awake and stays stopped until Update sees a tap after the delayed call has
 * set readOver; TipTrigrt creates the object meant to carry the tip.
 */
#include "game/level/Tip.h"

#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/log/Debug.h"
#include "game/shell/Main.h"
#include "tween/Tweening.h"
#include "ui/time/TimeManager.h"

namespace {
constexpr float kReadTime = 1.0f;
}

void Tip::Awake() {
    TimeManager::SetScale(0.0f);
    // The delayed call may outlive the tip, so it holds a Ref and checks it before writing.
    engine::Ref<Tip> self(this);
    tween::DelayedCall(kReadTime, [self] {
        if (Tip* t = self.Get()) t->readOver = true;
    }).SetTarget(self.GetHandle());
}

void Tip::Update() {
    if (!readOver) return;
    const bool tapped = engine::Input::GetMouseButtonDown(0) ||
                        (engine::Input::touchCount() > 0 &&
                         engine::Input::GetTouch(0).phase == engine::TouchPhase::Began);
    if (!tapped) return;
    engine::Object::Destroy(gameObject());
    TimeManager::SetScale(1.0f);
}

void TipTrigrt::OnTriggerEnter(engine::Collider*) {
    Main* main = Main::Sington();
    auto user = main ? main->GetUserData() : nullptr;
    // Returning here leaves the zone in place, so a later touch can still use it.
    if (!user || user->nowlevel() != 1) return;
    if (auto tmpl = engine::Resources::Load<engine::GameObject>(tip))
        engine::Object::Instantiate(tmpl.Get());
    else
        engine::Debug::LogError("TipTrigrt: no tip template \"" + tip + "\".");
    engine::Object::Destroy(gameObject());
}

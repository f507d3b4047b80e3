/*
 * StartChange builds one overlay object, and the component on it then runs the whole change from
 * its own Update. Update moves the opacity by real time, up while isOut is set and down
 * afterwards, and OnGUI draws the picture with that opacity. The scene load sits at the turning
 * point, when the opacity reaches 1. The object has to outlive the load, since the second half of
 * the fade runs in the new scene.
 */
#include "game/flow/ChangeScene.h"

#include "engine/assets/Resources.h"
#include "engine/device/Screen.h"
#include "engine/log/Debug.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "tween/Tweening.h"

void ChangeScene::StartChange(const std::string& scenename, float caddtime) {
    if (engine::GameObject::Find(kTemplateName)) return;
    auto prefab = engine::Resources::Load<engine::GameObject>(kTemplateName);
    engine::GameObject* go = prefab ? engine::Object::Instantiate(prefab.Get()) : nullptr;
    if (!go) {
        // Without the overlay the change still happens, only unfaded.
        engine::Debug::LogError("ChangeScene: the template \"changer\" is missing; changing to " + scenename +
                                " without the fade");
        go = engine::GameObject::Create(kTemplateName);
    }
    ChangeScene* change = go->GetComponent<ChangeScene>();
    if (!change) change = go->AddComponent<ChangeScene>();
    engine::Object::DontDestroyOnLoad(go);
    change->addtime = caddtime;
    change->loadName = scenename;
    // The guard at the top of StartChange finds a running change by this exact name, so the new
    // object must carry it.
    go->SetName(kTemplateName);
}

void ChangeScene::OnEnable() {
    if (auto* gui = engine::ImmediateGui::Get()) gui_ = gui->AddHandler(this, [this] { OnGUI(); });
}

void ChangeScene::OnDisable() {
    if (auto* gui = engine::ImmediateGui::Get()) gui->RemoveHandler(gui_);
}

// Without this start value the first step would count all the real time since startup and end the
// fade at once.
void ChangeScene::Start() { lastTime = engine::Time::realtimeSinceStartup(); }

void ChangeScene::Update() {
    const double now = engine::Time::realtimeSinceStartup();
    // With addtime 2, a frame of 0.1 s moves the opacity by 0.2, so a full fade takes half a
    // second each way.
    const float step = static_cast<float>(now - lastTime) * addtime;
    lastTime = now;
    if (isOut) {
        nowalpha += step;
        if (nowalpha >= 1.0f) {
            isOut = false;
            nowalpha = 1.0f;
            // Read before the load is requested, while the scene being left is still the active
            // one.
            lastSceneName = engine::SceneManager::GetActiveScene().name();
            tween::Clear();
            // A name the build does not know is logged by the loader; the
            // overlay then fades back in over the scene that stays.
            engine::SceneManager::LoadScene(loadName);
        }
    } else {
        nowalpha -= step;
        if (nowalpha <= 0.0f) {
            nowalpha = 0.0f;
            engine::Object::Destroy(gameObject());
        }
    }
}

void ChangeScene::OnGUI() {
    // The drawing colour is shared state, so it is put back after the picture is drawn.
    const engine::Color previous = engine::ImmediateGui::color();
    engine::ImmediateGui::SetColor(engine::Color(1, 1, 1, nowalpha));
    engine::ImmediateGui::SetDepth(0);
    engine::ImmediateGui::DrawTexture(
        engine::Rect(0, 0, static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height())),
        image.Get());
    engine::ImmediateGui::SetColor(previous);
}

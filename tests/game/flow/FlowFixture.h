#pragma once
// A game world on the shipped scenes, stepped at 60 frames a second, with
// the active scene's name and the fade overlay at hand.

#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/ImmediateGui.h"
#include "engine/scene/SceneManager.h"
#include "game/flow/ChangeScene.h"
#include "support/SystemFixture.h"

namespace flow_test {

class FlowFixture : public testing_support::SystemFixture {
protected:
    static constexpr float kDt = 1.0f / 60.0f;

    void StartIn(const std::string& scene) {
        engine::SceneManager::LoadScene(scene);
        Step(kDt, 2);
        ASSERT_EQ(Active(), scene);
    }
    void Run(float seconds) { Step(kDt, static_cast<int>(seconds / kDt + 0.5f)); }
    std::string Active() { return engine::SceneManager::GetActiveScene().name(); }
    ChangeScene* Overlay() {
        engine::GameObject* go = engine::GameObject::Find("changer");
        return go ? go->GetComponent<ChangeScene>() : nullptr;
    }
    // The opacity the overlay drew with in the last frame; -1 when nothing was drawn.
    float DrawnAlpha() {
        const auto& draws = engine::ImmediateGui::Get()->lastFrame();
        return draws.empty() ? -1.0f : draws.back().color.a;
    }
    std::vector<std::string> Errors() { return log().Lines(engine::LogType::Error); }
};

}  // namespace flow_test

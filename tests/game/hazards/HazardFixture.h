#pragma once
// A fresh game world for the level's hazards: an audio manager without
// sound groups, so every group played shows in the log by name, and small
// builders of the player's colliders.

#include <string>
#include <vector>

#include "audiomanager/AudioManager.h"
#include "audiomanager/AudioManagerTypes.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "support/SystemFixture.h"

namespace hazard_tests {

class HazardFixture : public testing_support::SystemFixture {
protected:
    void SetUp() override {
        SystemFixture::SetUp();
        audiomanager::Install(world(), "Audio/NoGroups");
        log().Clear();
    }
    // The sound groups asked for so far, in order.
    std::vector<std::string> Sounds() {
        const std::string head = "AudioManager: no sound group named \"";
        std::vector<std::string> out;
        for (const std::string& line : log().Lines(engine::LogType::Error))
            if (line.rfind(head, 0) == 0) out.push_back(line.substr(head.size(), line.size() - head.size() - 2));
        return out;
    }
    // A collider on its own object under `root` (none: a root of its own).
    engine::BoxCollider* Collider(const char* name, const char* tag, engine::GameObject* root = nullptr) {
        auto* go = engine::GameObject::Create(name);
        go->SetTag(tag);
        if (root) go->transform()->SetParent(root->transform(), false);
        return go->AddComponent<engine::BoxCollider>();
    }
};

}  // namespace hazard_tests

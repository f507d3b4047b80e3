#pragma once
// Components and the fixture the scene and asset tests share: a Probe with
// a field of every kind a file stores, a Journal that writes each hook it
// receives into one list ("Door.Awake"), and a world with a throw-away
// assets root.

#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/routine/MonoBehaviour.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Color.h"
#include "platform/engine/assets/TempAssets.h"
#include "support/WorldFixture.h"

namespace scene_test {

using Events = std::vector<std::string>;

// A record with a value and a reference, kept in a list on the Probe.
struct Mount {
    std::string slot;
    float weight = 1.0f;
    engine::Ref<engine::Transform> at;
    std::vector<engine::Ref<engine::Transform>> spares;
};

class Probe : public engine::MonoBehaviour {
public:
    std::vector<Mount> mounts;
    float speed = 1.0f;
    int count = 0;
    bool locked = false;
    std::string label;
    engine::Vector3 hinge;
    engine::Color tint = engine::Color(1, 1, 1, 1);
    engine::Ref<engine::GameObject> target;
    engine::Ref<engine::Transform> pivot;
    engine::Ref<Probe> partner;
    std::vector<engine::Ref<Probe>> linked;
    engine::Ref<engine::TextAsset> notes;
};

class Journal : public engine::MonoBehaviour {
public:
    static inline Events* sink = nullptr;

    void Awake() override { Record("Awake"); }
    void OnEnable() override { Record("OnEnable"); }
    void Start() override { Record("Start"); }
    void Update() override { Record("Update"); }
    void OnDisable() override { Record("OnDisable"); }
    void OnDestroy() override { Record("OnDestroy"); }

    void Record(const std::string& what) {
        if (sink) sink->push_back(GetName() + "." + what);
    }
};

inline void RegisterSceneTestTypes(engine::TypeRegistry& types) {
    types.Register<Probe, engine::MonoBehaviour>("Probe")
        .Field("speed", &Probe::speed)
        .Field("count", &Probe::count)
        .Field("locked", &Probe::locked)
        .Field("label", &Probe::label)
        .Field("hinge", &Probe::hinge)
        .Field("tint", &Probe::tint)
        .Field("target", &Probe::target)
        .Field("pivot", &Probe::pivot)
        .Field("partner", &Probe::partner)
        .Field("linked", &Probe::linked)
        .Field("notes", &Probe::notes)
        .StructList("mounts", &Probe::mounts, [](engine::StructLayout<Mount>& m) {
            m.Field("slot", &Mount::slot)
                .Field("weight", &Mount::weight)
                .Field("at", &Mount::at)
                .Field("spares", &Mount::spares);
        });
    types.Register<Journal, engine::MonoBehaviour>("Journal");
}

class SceneFixture : public testing_support::WorldFixture {
public:
    SceneFixture() {
        Journal::sink = &events;
        RegisterSceneTestTypes(world().types());
    }
    ~SceneFixture() override { Journal::sink = nullptr; }

    std::vector<std::string> Errors() { return log().Lines(engine::LogType::Error); }

    Events events;
    engine::TempAssets assets;
};

}  // namespace scene_test

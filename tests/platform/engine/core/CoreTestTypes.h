#pragma once
// Components the core tests share: a Recorder that writes every hook it
// receives into one event list ("A.Awake", "B.OnEnable", ...), and the
// fixture that registers them.

#include <string>
#include <vector>

#include "engine/routine/MonoBehaviour.h"
#include "engine/core/TypeRegistry.h"
#include "support/WorldFixture.h"

namespace core_test {

using Events = std::vector<std::string>;

class Recorder : public engine::MonoBehaviour {
public:
    // Where events go; the fixture points every recorder at its list.
    static inline Events* sink = nullptr;
    // Empty: events carry the object's name.
    std::string label;

    void Awake() override { Record("Awake"); }
    void OnEnable() override { Record("OnEnable"); }
    void Start() override { Record("Start"); }
    void Update() override { Record("Update"); }
    void LateUpdate() override { Record("LateUpdate"); }
    void OnDisable() override { Record("OnDisable"); }
    void OnDestroy() override { Record("OnDestroy"); }

    void Record(const std::string& what) {
        if (sink) sink->push_back((label.empty() ? GetName() : label) + "." + what);
    }
};

// Only FixedUpdate, to see the fixed-step loop.
class FixedRecorder : public engine::MonoBehaviour {
public:
    int steps = 0;
    void FixedUpdate() override { ++steps; }
};

// No per-frame hook at all: must sit in no phase list.
class Idle : public engine::MonoBehaviour {
public:
    int value = 0;
};

class CoreFixture : public testing_support::WorldFixture {
public:
    CoreFixture() {
        Recorder::sink = &events;
        world()
            .types()
            .Register<Recorder, engine::MonoBehaviour>("Recorder")
            .Field("label", &Recorder::label);
        world().types().Register<Idle, engine::MonoBehaviour>("Idle").Field("value", &Idle::value);
    }
    ~CoreFixture() override { Recorder::sink = nullptr; }

    // A recorder on a new active object named `name`.
    Recorder* MakeRecorder(const std::string& name, engine::GameObject* parent = nullptr) {
        engine::GameObject* go = engine::GameObject::Create(name);
        if (parent) go->transform()->SetParent(parent->transform(), false);
        return go->AddComponent<Recorder>();
    }

    Events events;
};

}  // namespace core_test

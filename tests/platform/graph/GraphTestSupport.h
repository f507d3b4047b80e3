#pragma once
// A world with the graph runner installed, an owner object with a
// blackboard, and recording tasks whose every hook appends to one list, so
// tests compare the whole order of calls.

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "graph/Blackboard.h"
#include "graph/GraphBuilder.h"
#include "graph/GraphOwner.h"
#include "graph/GraphSystem.h"
#include "graph/GraphTypes.h"
#include "graph/TaskRegistry.h"
#include "support/WorldFixture.h"

namespace graph_test {

inline std::vector<std::string>* g_record = nullptr;

// Ends with success after `updates` frames (never when negative), with
// failure instead when `fail`.
class Rec : public graph::ActionTask {
public:
    std::string label;
    int updates = -1;
    bool fail = false;

protected:
    std::string OnInit() override { return Log("init"), std::string(); }
    void OnExecute() override {
        count_ = 0;
        Log("start");
    }
    void OnUpdate() override {
        Log("update");
        if (updates >= 0 && ++count_ >= updates) EndAction(!fail);
    }
    void OnStop() override { Log("stop"); }
    void OnPause() override { Log("pause"); }

private:
    void Log(const char* what) {
        if (g_record) g_record->push_back(label + ":" + what);
    }
    int count_ = 0;
};

class GraphFixture : public testing_support::WorldFixture {
protected:
    void SetUp() override {
        graph::RegisterGraphTypes(world().types());
        system_ = &graph::GraphSystem::Install(world());
        system_->tasks()
            .Action<Rec>("Rec")
            .Field("label", &Rec::label)
            .Field("updates", &Rec::updates)
            .Field("fail", &Rec::fail);
        g_record = &record;
        owner = engine::GameObject::Create("Car");
        bb = owner->AddComponent<graph::Blackboard>();
    }
    void TearDown() override { g_record = nullptr; }

    // Writes a graph file under a private assets root the resources read.
    void WriteGraph(const std::string& name, const std::string& text) {
        auto root = dataDir() / "assets";
        auto file = root / "resources" / (name + ".json");
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << text;
        engine::Resources::SetRoot(root);
    }

    graph::TaskRegistry& tasks() { return system_->tasks(); }

    // Reads and builds `text` for the owner; null with the errors logged.
    std::unique_ptr<graph::StateMachine> Build(const std::string& text, const std::string& name = "test") {
        auto def = system_->Read(name, text);
        if (!def) return nullptr;
        auto r = graph::GraphBuilder::Build(*def, tasks(), owner->transform(), bb);
        for (const auto& e : r.errors) engine::Debug::LogError(e);
        return std::move(r.graph);
    }

    std::vector<std::string> TakeRecord() {
        auto out = record;
        record.clear();
        return out;
    }

    graph::GraphSystem* system_ = nullptr;
    engine::GameObject* owner = nullptr;
    graph::Blackboard* bb = nullptr;
    std::vector<std::string> record;
};

}  // namespace graph_test

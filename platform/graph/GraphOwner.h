#pragma once
// Runs one graph on its object: the graph file is named by resource, read
// and checked when the field is set (so a template's graph is checked as
// the template loads), built against the blackboard in Awake, started in
// Start and run every frame; its per-physics-step event fires in
// FixedUpdate, its collision event on each collision the object takes.
// Disabling the owner pauses the graph, enabling it again resumes it.

#include <memory>
#include <string>

#include "engine/routine/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "graph/Blackboard.h"
#include "graph/StateMachine.h"

namespace graph {

class GraphOwner : public engine::MonoBehaviour {
public:
    GraphOwner();
    ~GraphOwner() override;

    // The blackboard the graph binds to; the object's own when none is set.
    engine::Ref<Blackboard> blackboard;

    const std::string& graph() const { return graph_; }
    // Reads and checks the graph file (once per world and name).
    void SetGraph(const std::string& resourceName);

    // Whether the graph reads, checks and builds against the blackboard;
    // logs each problem. Safe on a stored template (nothing starts).
    bool CheckGraph();
    // The running graph; null before Awake or when the graph failed its check.
    StateMachine* graphInstance() const { return instance_.get(); }

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;
    void FixedUpdate() override;
    void OnCollisionEnter(const engine::Collision& collision) override;

private:
    Blackboard* ResolveBlackboard() const;
    std::unique_ptr<StateMachine> Build(bool logErrors);

    std::string graph_;
    std::unique_ptr<StateMachine> instance_;
};

}  // namespace graph

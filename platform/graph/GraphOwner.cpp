/*
 * Ties the life of a StateMachine to the component callbacks: Awake builds it, Start starts it,
 * the frame and physics callbacks drive it and OnDestroy frees it. A failed build leaves instance_
 * null, so the callbacks that use it test it first and the owner then does nothing.
 */
#include "graph/GraphOwner.h"

#include "engine/core/GameObject.h"
#include "engine/log/Debug.h"
#include "graph/GraphBuilder.h"
#include "graph/GraphReader.h"
#include "graph/GraphSystem.h"

namespace graph {

GraphOwner::GraphOwner() = default;
GraphOwner::~GraphOwner() = default;

void GraphOwner::SetGraph(const std::string& resourceName) {
    graph_ = resourceName;
    if (graph_.empty()) return;
    // Loaded here for its checks alone; the result is dropped and Build asks for it again.
    if (GraphSystem* system = GraphSystem::Get()) system->Load(graph_);
}

Blackboard* GraphOwner::ResolveBlackboard() const {
    if (Blackboard* bb = blackboard.Get()) return bb;
    return GetComponent<Blackboard>();
}

std::unique_ptr<StateMachine> GraphOwner::Build(bool logErrors) {
    GraphSystem* system = GraphSystem::Get();
    if (!system) {
        if (logErrors) engine::Debug::LogError(GraphError(graph_, {}, "the graph runner is not installed"));
        return nullptr;
    }
    if (graph_.empty()) {
        // There is no graph name to show, so the object's name takes its place in the error line.
        if (logErrors) engine::Debug::LogError(GraphError(gameObject()->name(), {}, "the owner names no graph"));
        return nullptr;
    }
    auto def = system->Load(graph_);  // its own problems were logged as it was read
    if (!def) return nullptr;
    GraphBuilder::Result r = GraphBuilder::Build(*def, system->tasks(), this, ResolveBlackboard());
    if (logErrors)
        for (const std::string& e : r.errors) engine::Debug::LogError(e);
    return std::move(r.graph);
}

// Builds a complete graph and discards it at once, leaving instance_ untouched.
bool GraphOwner::CheckGraph() { return Build(true) != nullptr; }

void GraphOwner::Awake() { instance_ = Build(true); }

void GraphOwner::Start() {
    if (instance_) instance_->Start();
}

void GraphOwner::OnEnable() {
    // Only a paused graph is resumed, so enabling the owner never starts one.
    if (instance_ && instance_->isPaused()) instance_->Resume();
}

void GraphOwner::OnDisable() {
    if (instance_) instance_->Pause();
}

void GraphOwner::OnDestroy() { instance_.reset(); }

void GraphOwner::Update() {
    if (instance_) instance_->Update();
}

void GraphOwner::FixedUpdate() {
    if (instance_) instance_->FixedUpdate();
}

void GraphOwner::OnCollisionEnter(const engine::Collision& collision) {
    // Hits that arrive while the graph is paused or not running are dropped, not kept for later.
    if (instance_ && instance_->isRunning() && !instance_->isPaused())
        instance_->onCollisionEnter.Raise(collision);
}

}  // namespace graph

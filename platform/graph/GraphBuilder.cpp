/*
 * Turns a GraphDefinition into a StateMachine in two passes: the states with their tasks first,
 * then the transitions, which need their target states to exist. MakeTask serves both passes, for
 * actions and conditions alike. Problems go into one shared error list while the work continues,
 * so a single build can report many of them. Half-filled tasks and states may exist along the way,
 * but the graph is handed out only if that list stays empty.
 */
#include "graph/GraphBuilder.h"

#include "graph/GraphReader.h"

namespace graph {

// Returns null only for an unknown type. A bad slot adds an error and is skipped, and the task is
// still returned, so the remaining slots are checked too.
std::unique_ptr<Task> GraphBuilder::MakeTask(const TaskDefinition& def, const TaskRegistry& tasks,
                                             StateMachine& graph, const std::string& state,
                                             std::vector<std::string>& errors) {
    const TaskTypeInfo* info = tasks.Find(def.type);
    if (!info) {
        errors.push_back(GraphError(graph.name(), state, "unknown task \"" + def.type + "\""));
        return nullptr;
    }
    std::unique_ptr<Task> task = info->make();
    task->graph_ = &graph;
    task->typeName_ = info->name;
    if (auto* c = dynamic_cast<ConditionTask*>(task.get())) c->invert = def.invert;
    Blackboard* bb = graph.blackboard();
    for (const auto& [slotName, value] : def.with) {
        const TaskSlot* slot = info->FindSlot(slotName);
        const std::string where = "task \"" + def.type + "\", slot \"" + slotName + "\"";
        if (!slot) {
            errors.push_back(GraphError(graph.name(), state, where + ": no such slot"));
            continue;
        }
        // An object is always taken as a binding, such as {"var": "Speed"}; any other JSON value
        // is a constant.
        if (value.is_object()) {
            auto var = value.find("var");
            if (!slot->param || var == value.end() || !var->is_string()) {
                errors.push_back(GraphError(graph.name(), state, where + ": bad binding"));
                continue;
            }
            const std::string& varName = var->get_ref<const std::string&>();
            // Without a blackboard the index is -1, so a binding is reported as a missing
            // variable, while a graph with no bindings can still build.
            int index = bb ? bb->IndexOf(varName) : -1;
            if (index < 0) {
                errors.push_back(GraphError(graph.name(), state,
                                            where + ": missing variable \"" + varName + "\""));
                continue;
            }
            const std::string& typeName = bb->variables[index].type;
            auto varType = VarTypeFromName(typeName);
            // A type string that VarTypeFromName does not accept, "any" included, is refused
            // before TypeFits is asked.
            if (!varType || !TypeFits(slot->type, *varType)) {
                errors.push_back(GraphError(graph.name(), state,
                                            where + ": bad binding: variable \"" + varName +
                                                "\" is of type " + typeName + ", the slot takes " +
                                                VarTypeName(slot->type)));
                continue;
            }
            slot->param(*task)->Bind(graph.blackboardSlot(), index, varName);
            continue;
        }
        bool ok = slot->param ? slot->param(*task)->SetConstant(value) : slot->setPlain(*task, value);
        if (!ok)
            errors.push_back(GraphError(graph.name(), state,
                                        where + ": the constant is not a " +
                                            std::string(VarTypeName(slot->type))));
    }
    return task;
}

GraphBuilder::Result GraphBuilder::Build(const GraphDefinition& definition,
                                         const TaskRegistry& tasks, engine::Component* agent,
                                         Blackboard* blackboard) {
    Result result;
    auto graph = std::make_unique<StateMachine>(definition.name, agent, blackboard);
    auto& errors = result.errors;
    for (const StateDefinition& sd : definition.states) {
        const StateKindInfo* kind = tasks.FindStateKind(sd.kind);
        if (!kind) {
            errors.push_back(GraphError(definition.name, sd.name, "unknown state kind \"" + sd.kind + "\""));
            continue;
        }
        std::unique_ptr<State> state = kind->make();
        state->name_ = sd.name;
        state->graph_ = graph.get();
        for (const auto& [key, value] : sd.options)
            if (!state->SetOption(key, value))
                errors.push_back(GraphError(definition.name, sd.name, "bad option \"" + key + "\""));
        // An "actions" list that is present but empty still makes an ActionList, which then
        // succeeds at once; without the key no list is set here.
        if (sd.hasActions) {
            auto list = std::make_unique<ActionList>();
            list->graph_ = graph.get();
            list->typeName_ = "ActionList";
            list->executionMode = sd.parallel ? ExecutionMode::Parallel : ExecutionMode::Sequential;
            for (const TaskDefinition& td : sd.actions) {
                std::unique_ptr<Task> t = MakeTask(td, tasks, *graph, sd.name, errors);
                // The cast gives null both for a null task and for one that is not an action. Only
                // the second adds an error here, since MakeTask has already reported the first.
                auto* action = dynamic_cast<ActionTask*>(t.get());
                if (!action) {
                    if (t) errors.push_back(GraphError(definition.name, sd.name,
                                                       "task \"" + td.type + "\" is not an action"));
                    continue;
                }
                // Ownership passes to the list through the cast pointer, so t must let go of the
                // task or it would be deleted twice.
                t.release();
                list->actions.emplace_back(action);
            }
            if (!state->SetTask(std::move(list)))
                errors.push_back(GraphError(definition.name, sd.name, "this state kind takes no actions"));
        }
        state->Validate();
        // A list set above already has both fields; this fills them in for a task the state holds
        // by other means once Validate has run.
        if (ActionTask* t = state->task()) {
            t->graph_ = graph.get();
            if (t->typeName_.empty()) t->typeName_ = "ActionList";
        }
        graph->states_.push_back(std::move(state));
    }
    for (size_t i = 0; i < definition.states.size() && i < graph->states_.size(); ++i) {
        const StateDefinition& sd = definition.states[i];
        // Looked up by name rather than by i, because a state of unknown kind was left out and
        // shifts the positions after it.
        State* source = graph->FindState(sd.name);
        if (!source) continue;
        for (const TransitionDefinition& td : sd.transitions) {
            State* target = graph->FindState(td.to);
            if (!target) {
                errors.push_back(GraphError(definition.name, sd.name, "transition to unknown state \"" + td.to + "\""));
                continue;
            }
            auto tr = std::make_unique<Transition>();
            tr->source = source;
            tr->target = target;
            tr->anyCondition = td.anyCondition;
            for (const TaskDefinition& cd : td.conditions) {
                std::unique_ptr<Task> t = MakeTask(cd, tasks, *graph, sd.name, errors);
                auto* cond = dynamic_cast<ConditionTask*>(t.get());
                if (!cond) {
                    if (t) errors.push_back(GraphError(definition.name, sd.name,
                                                       "task \"" + cd.type + "\" is not a condition"));
                    continue;
                }
                t.release();
                tr->conditions.emplace_back(cond);
            }
            // Both states keep plain pointers while the graph owns the transition. They must be
            // taken before the move below empties tr, and they stay valid when transitions_ grows,
            // as only the owning pointers move.
            source->outgoing_.push_back(tr.get());
            target->incoming_.push_back(tr.get());
            graph->transitions_.push_back(std::move(tr));
        }
    }
    graph->start_ = graph->FindState(definition.start);
    // A start name that matches no state falls back on the first state; with no states at all
    // there is no start.
    if (!graph->start_ && !graph->states_.empty()) graph->start_ = graph->states_.front().get();
    if (errors.empty()) result.graph = std::move(graph);
    return result;
}

}  // namespace graph

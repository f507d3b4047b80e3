#pragma once
// The closed table of task and state kinds a graph file may name: for each
// kind its factory and its slots (parameters, which a graph may bind to a
// blackboard variable, and plain fields, which take constants only). Each
// library registers its own kinds, explicitly, into the world's table.
//
//   tasks.Action<Wait>("Wait").Param("time", &Wait::time);
//   tasks.Condition<CompareFloat>("CompareFloat").Param("a", &CompareFloat::a);
//   tasks.StateKind<ActionState>("ActionState");

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <nlohmann/json.hpp>

#include "graph/Parameter.h"
#include "graph/State.h"
#include "graph/Task.h"

namespace graph {

enum class TaskKind { Action, Condition };

struct TaskSlot {
    std::string name;
    VarType type = VarType::Float;
    // Parameters are reached through `param`; plain fields through `setPlain`.
    std::function<ParamBase*(Task&)> param;
    std::function<bool(Task&, const nlohmann::json&)> setPlain;
};

struct TaskTypeInfo {
    std::string name;
    TaskKind kind = TaskKind::Action;
    // Tasks typed on a transform need an agent with one (every component has).
    std::function<std::unique_ptr<Task>()> make;
    std::vector<TaskSlot> slots;

    const TaskSlot* FindSlot(std::string_view slot) const;
};

template <class T>
class TaskTypeBuilder {
public:
    explicit TaskTypeBuilder(TaskTypeInfo& info) : info_(info) {}

    template <class U, class V>
    TaskTypeBuilder& Param(std::string name, graph::Param<V> U::*member) {
        static_assert(std::is_base_of_v<U, T>);
        TaskSlot s;
        s.name = std::move(name);
        s.type = VarTraits<V>::kType;
        s.param = [member](Task& t) -> ParamBase* { return &(static_cast<T&>(t).*member); };
        Add(std::move(s));
        return *this;
    }
    template <class U>
    TaskTypeBuilder& Param(std::string name, AnyParam U::*member) {
        static_assert(std::is_base_of_v<U, T>);
        TaskSlot s;
        s.name = std::move(name);
        s.type = VarType::Any;
        s.param = [member](Task& t) -> ParamBase* { return &(static_cast<T&>(t).*member); };
        Add(std::move(s));
        return *this;
    }
    // A plain field: a constant of the graph file, never bound.
    template <class U, class V>
    TaskTypeBuilder& Field(std::string name, V U::*member) {
        static_assert(std::is_base_of_v<U, T>);
        TaskSlot s;
        s.name = std::move(name);
        s.type = VarTraits<V>::kType;
        s.setPlain = [member](Task& t, const nlohmann::json& j) {
            return VarTraits<V>::FromJson(j, static_cast<T&>(t).*member);
        };
        Add(std::move(s));
        return *this;
    }

private:
    void Add(TaskSlot slot) {
        for (auto& s : info_.slots)
            if (s.name == slot.name) {
                s = std::move(slot);
                return;
            }
        info_.slots.push_back(std::move(slot));
    }
    TaskTypeInfo& info_;
};

struct StateKindInfo {
    std::string name;
    std::function<std::unique_ptr<State>()> make;
};

class TaskRegistry {
public:
    TaskRegistry();
    TaskRegistry(const TaskRegistry&) = delete;
    TaskRegistry& operator=(const TaskRegistry&) = delete;

    template <class T>
    TaskTypeBuilder<T> Action(std::string name) {
        static_assert(std::is_base_of_v<ActionTask, T>);
        return TaskTypeBuilder<T>(Begin(std::move(name), TaskKind::Action,
                                        [] { return std::unique_ptr<Task>(new T()); }));
    }
    template <class T>
    TaskTypeBuilder<T> Condition(std::string name) {
        static_assert(std::is_base_of_v<ConditionTask, T>);
        return TaskTypeBuilder<T>(Begin(std::move(name), TaskKind::Condition,
                                        [] { return std::unique_ptr<Task>(new T()); }));
    }
    template <class T>
    void StateKind(std::string name) {
        static_assert(std::is_base_of_v<State, T>);
        auto info = std::make_unique<StateKindInfo>();
        info->name = name;
        info->make = [] { return std::unique_ptr<State>(new T()); };
        states_[std::move(name)] = std::move(info);
    }

    const TaskTypeInfo* Find(std::string_view name) const;
    const StateKindInfo* FindStateKind(std::string_view name) const;
    size_t size() const { return tasks_.size(); }

private:
    TaskTypeInfo& Begin(std::string name, TaskKind kind, std::function<std::unique_ptr<Task>()> make);

    std::unordered_map<std::string, std::unique_ptr<TaskTypeInfo>> tasks_;
    std::unordered_map<std::string, std::unique_ptr<StateKindInfo>> states_;
};

}  // namespace graph

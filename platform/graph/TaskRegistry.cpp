#include "graph/TaskRegistry.h"

namespace graph {

const TaskSlot* TaskTypeInfo::FindSlot(std::string_view slot) const {
    for (const auto& s : slots)
        if (s.name == slot) return &s;
    return nullptr;
}

TaskRegistry::TaskRegistry() { StateKind<ActionState>("ActionState"); }

TaskTypeInfo& TaskRegistry::Begin(std::string name, TaskKind kind,
                                  std::function<std::unique_ptr<Task>()> make) {
    auto info = std::make_unique<TaskTypeInfo>();
    info->name = name;
    info->kind = kind;
    info->make = std::move(make);
    TaskTypeInfo& ref = *info;
    tasks_[std::move(name)] = std::move(info);
    return ref;
}

const TaskTypeInfo* TaskRegistry::Find(std::string_view name) const {
    auto it = tasks_.find(std::string(name));
    return it == tasks_.end() ? nullptr : it->second.get();
}

const StateKindInfo* TaskRegistry::FindStateKind(std::string_view name) const {
    auto it = states_.find(std::string(name));
    return it == states_.end() ? nullptr : it->second.get();
}

}  // namespace graph

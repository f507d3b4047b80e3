/*
 * Finds variables by a linear search on their names and guards typed access by comparing the type
 * string each variable stores. Both forms of Find, and through them the typed reads and writes,
 * rest on IndexOf, whose result a graph can keep as a binding. The name table links VarType values
 * to those type strings in both directions.
 */
#include "graph/Blackboard.h"

namespace graph {

namespace {
// Indexed by the VarType value, so the order must follow that enum, with "any" last.
constexpr const char* kTypeNames[] = {"float",  "bool",       "int",
                                      "string", "Vector3",    "Object",
                                      "GameObject", "GameObjectList", "ObjectList",
                                      "any"};
}  // namespace

std::optional<VarType> VarTypeFromName(std::string_view name) {
    // Stops before Any, so "any" is not accepted as a name: "Vector3" gives the value 4, "any"
    // gives nothing.
    for (int i = 0; i < static_cast<int>(VarType::Any); ++i) {
        if (name == kTypeNames[i]) return static_cast<VarType>(i);
    }
    return std::nullopt;
}

const char* VarTypeName(VarType type) { return kTypeNames[static_cast<int>(type)]; }

int Blackboard::IndexOf(std::string_view name) const {
    for (size_t i = 0; i < variables.size(); ++i) {
        if (variables[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

Variable* Blackboard::Find(std::string_view name) {
    int i = IndexOf(name);
    return i < 0 ? nullptr : &variables[i];
}

const Variable* Blackboard::Find(std::string_view name) const {
    int i = IndexOf(name);
    return i < 0 ? nullptr : &variables[i];
}

float Blackboard::GetFloat(std::string_view name, float fallback) const {
    const Variable* v = Find(name);
    return v && v->type == "float" ? v->floatValue : fallback;
}

bool Blackboard::GetBool(std::string_view name, bool fallback) const {
    const Variable* v = Find(name);
    return v && v->type == "bool" ? v->boolValue : fallback;
}

bool Blackboard::SetFloat(std::string_view name, float value) {
    Variable* v = Find(name);
    if (!v || v->type != "float") return false;
    v->floatValue = value;
    return true;
}

bool Blackboard::SetBool(std::string_view name, bool value) {
    Variable* v = Find(name);
    if (!v || v->type != "bool") return false;
    v->boolValue = value;
    return true;
}

Variable& Blackboard::Declare(std::string name, VarType type) {
    Variable* v = Find(name);
    if (!v) {
        // Growing the list may move it, so pointers from Find or an earlier Declare do not survive
        // a new name; positions do.
        variables.push_back({});
        v = &variables.back();
        v->name = std::move(name);
    }
    v->type = VarTypeName(type);
    return *v;
}

}  // namespace graph

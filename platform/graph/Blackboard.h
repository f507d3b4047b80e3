#pragma once
// The blackboard of a vehicle (or any graph owner): named, typed variables
// that graphs read and write through task parameters, and that a few
// callers read by name. The list is fixed once a graph has bound to it:
// values change, names and types do not (graphs hold positions into it).

#include <string_view>
#include <vector>

#include "engine/routine/MonoBehaviour.h"
#include "graph/Variable.h"

namespace graph {

class Blackboard : public engine::MonoBehaviour {
public:
    std::vector<Variable> variables;

    // The variable's position, or -1 when there is none of that name.
    int IndexOf(std::string_view name) const;
    Variable* Find(std::string_view name);
    const Variable* Find(std::string_view name) const;

    // Typed reads: `fallback` when the variable is missing or of another type.
    float GetFloat(std::string_view name, float fallback = 0.0f) const;
    bool GetBool(std::string_view name, bool fallback = false) const;
    // Typed writes: false (and nothing written) when the variable is missing
    // or of another type.
    bool SetFloat(std::string_view name, float value);
    bool SetBool(std::string_view name, bool value);

    // Adds a variable before any graph binds; a name already present is
    // replaced in place. Returns the variable.
    Variable& Declare(std::string name, VarType type);
};

}  // namespace graph

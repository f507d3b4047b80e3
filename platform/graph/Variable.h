#pragma once
// One named, typed blackboard variable as the vehicle template stores it:
// the type names which one of the value members is live. Variables are
// plain records so a blackboard's list has a file form and follows
// Instantiate (object values inside the template are remapped to the copy).

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace graph {

enum class VarType {
    Float,
    Bool,
    Int,
    String,
    Vector3,
    Object,          // any engine object (asset or scene object)
    GameObject,      // a scene object
    GameObjectList,  // a list of scene objects
    ObjectList,      // a list of any objects
    Any,             // only for parameters: binds to a variable of any type
};

// "float", "bool", "int", "string", "Vector3", "Object", "GameObject",
// "GameObjectList", "ObjectList"; nothing for another name.
std::optional<VarType> VarTypeFromName(std::string_view name);
const char* VarTypeName(VarType type);

struct Variable {
    std::string name;
    std::string type = "float";
    float floatValue = 0.0f;
    bool boolValue = false;
    int intValue = 0;
    std::string stringValue;
    engine::Vector3 vectorValue;
    engine::Ref<engine::Object> objectValue;
    std::vector<engine::Ref<engine::Object>> objectList;
};

}  // namespace graph

/*
 * Converts graph-file JSON into constants and slot values into text, and rules which variable may
 * serve which slot. Typed slots know their C++ type at compile time, while AnyParam works it out
 * on each read from the variable's type name. A conversion that returns false leaves the stored
 * constant as it was.
 */
#include "graph/Parameter.h"

#include "engine/text/NumberFormat.h"
#include "graph/Status.h"

namespace graph {

const char* StatusName(Status status) {
    switch (status) {
        case Status::Failure: return "Failure";
        case Status::Success: return "Success";
        case Status::Running: return "Running";
        case Status::Resting: return "Resting";
    }
    return "?";
}

std::string VarTraits<float>::Text(float x) { return engine::text::ToString(x); }

bool VarTraits<engine::Vector3>::FromJson(const nlohmann::json& j, engine::Vector3& out) {
    if (!j.is_array() || j.size() != 3) return false;
    for (const auto& c : j)
        if (!c.is_number()) return false;
    // Written only after all three elements have passed, so [1, 2, "x"] fails without leaving a
    // half-changed vector.
    out = engine::Vector3(j[0].get<float>(), j[1].get<float>(), j[2].get<float>());
    return true;
}

std::string VarTraits<engine::Vector3>::Text(const engine::Vector3& x) {
    return "(" + engine::text::ToString(x.x) + ", " + engine::text::ToString(x.y) + ", " +
           engine::text::ToString(x.z) + ")";
}

namespace {
std::string ObjectText(const engine::Object* o) { return o ? o->name() : "None"; }
}  // namespace

std::string VarTraits<engine::Ref<engine::Object>>::Text(const engine::Ref<engine::Object>& x) {
    return ObjectText(x.Get());
}
std::string VarTraits<engine::Ref<engine::GameObject>>::Text(
    const engine::Ref<engine::GameObject>& x) {
    return ObjectText(x.Get());
}
std::string VarTraits<std::vector<engine::Ref<engine::Object>>>::Text(
    const std::vector<engine::Ref<engine::Object>>& x) {
    return "List (" + std::to_string(x.size()) + ")";
}
std::string VarTraits<std::vector<engine::Ref<engine::GameObject>>>::Text(
    const std::vector<engine::Ref<engine::GameObject>>& x) {
    return "List (" + std::to_string(x.size()) + ")";
}

bool TypeFits(VarType slot, VarType var) {
    if (slot == VarType::Any || slot == var) return true;
    // Scene objects are objects; a list of scene objects is a list of objects.
    if (slot == VarType::Object && var == VarType::GameObject) return true;
    // The narrowing direction is allowed because the value is checked at read time: VarTraits
    // casts each object dynamically, and one that isn't a scene object reads as an empty
    // reference. A list keeps its length, so three objects with one misfit still give three
    // entries.
    if (slot == VarType::GameObject && var == VarType::Object) return true;
    if (slot == VarType::ObjectList && var == VarType::GameObjectList) return true;
    if (slot == VarType::GameObjectList && var == VarType::ObjectList) return true;
    return false;
}

// An empty result means no constant, a blackboard that is gone, or a type name that isn't known.
// Scene objects come out as Ref<Object>, not Ref<GameObject>, so a reader must cast the std::any
// to the former.
std::any AnyParam::value() const {
    if (!isBound()) return constant_;
    const Variable* v = variable();
    if (!v) return {};
    auto type = VarTypeFromName(v->type);
    if (!type) return {};
    switch (*type) {
        case VarType::Float: return v->floatValue;
        case VarType::Bool: return v->boolValue;
        case VarType::Int: return v->intValue;
        case VarType::String: return v->stringValue;
        case VarType::Vector3: return v->vectorValue;
        case VarType::Object:
        case VarType::GameObject: return v->objectValue;
        case VarType::GameObjectList:
        case VarType::ObjectList: return v->objectList;
        case VarType::Any: break;
    }
    return {};
}

// The integer test has to come before the general number test, which also accepts integers: 3 is
// kept as int and 3.0 as float, and a std::any_cast to the other type would fail. Null clears the
// constant; arrays and objects are refused.
bool AnyParam::SetConstant(const nlohmann::json& j) {
    if (j.is_null()) {
        constant_.reset();
    } else if (j.is_boolean()) {
        constant_ = j.get<bool>();
    } else if (j.is_number_integer()) {
        constant_ = j.get<int>();
    } else if (j.is_number()) {
        constant_ = j.get<float>();
    } else if (j.is_string()) {
        constant_ = j.get<std::string>();
    } else {
        return false;
    }
    return true;
}

std::string AnyParam::ToString() const {
    if (isBound()) return "$" + variableName();
    if (!constant_.has_value()) return "None";
    if (auto* f = std::any_cast<float>(&constant_)) return engine::text::ToString(*f);
    if (auto* b = std::any_cast<bool>(&constant_)) return *b ? "True" : "False";
    if (auto* i = std::any_cast<int>(&constant_)) return std::to_string(*i);
    // The quotes keep the string "5" apart from the number 5 in the text.
    if (auto* s = std::any_cast<std::string>(&constant_)) return "\"" + *s + "\"";
    return "?";
}

}  // namespace graph

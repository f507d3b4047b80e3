#pragma once
// A task's typed slot: a constant stored in the graph, or a blackboard
// variable chosen by name in the graph. Reading gives that value, writing
// writes the variable (or the constant). The runner binds slots once, when
// the graph is built, and checks names and types then; reads and writes
// during a tick are a position lookup, never a name search.

#include <any>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "graph/Blackboard.h"
#include "graph/Variable.h"

namespace graph {

// Where a graph's bound parameters find their blackboard; the graph keeps
// it current (none once the blackboard is gone).
struct BlackboardSlot {
    Blackboard* blackboard = nullptr;
};

template <class T>
struct VarTraits;

class ParamBase {
public:
    virtual ~ParamBase() = default;
    virtual VarType type() const = 0;
    // Takes a constant from the graph file; false when it does not fit.
    virtual bool SetConstant(const nlohmann::json& value) = 0;
    // Refers the slot to variable `index` of the slot's blackboard.
    void Bind(const BlackboardSlot* slot, int index, std::string name) {
        slot_ = slot;
        index_ = index;
        name_ = std::move(name);
    }
    bool isBound() const { return index_ >= 0; }
    // The bound variable's name (empty for a constant).
    const std::string& variableName() const { return name_; }
    // "$Name" for a bound slot, else the constant's text.
    virtual std::string ToString() const = 0;

protected:
    Variable* variable() const {
        if (index_ < 0 || !slot_ || !slot_->blackboard) return nullptr;
        auto& vars = slot_->blackboard->variables;
        return static_cast<size_t>(index_) < vars.size() ? &vars[index_] : nullptr;
    }

private:
    const BlackboardSlot* slot_ = nullptr;
    int index_ = -1;
    std::string name_;
};

template <class T>
class Param : public ParamBase {
public:
    Param() = default;
    explicit Param(T constant) : constant_(std::move(constant)) {}

    VarType type() const override { return VarTraits<T>::kType; }
    T value() const {
        if (isBound()) {
            // A bound slot whose blackboard went away reads the default.
            const Variable* v = variable();
            return v ? VarTraits<T>::Read(*v) : T{};
        }
        return constant_;
    }
    void SetValue(const T& v) {
        if (isBound()) {
            if (Variable* var = variable()) VarTraits<T>::Write(*var, v);
        } else {
            constant_ = v;
        }
    }
    bool SetConstant(const nlohmann::json& j) override { return VarTraits<T>::FromJson(j, constant_); }
    std::string ToString() const override {
        return isBound() ? "$" + variableName() : VarTraits<T>::Text(constant_);
    }

private:
    T constant_{};
};

// A slot of any type ("any object"): bound to a variable of any type, or a
// constant of the JSON kinds. Its value is handed on as std::any holding
// the variable's own C++ type (float, bool, int, std::string, Vector3,
// Ref<Object>, std::vector<Ref<Object>>), or nothing.
class AnyParam : public ParamBase {
public:
    VarType type() const override { return VarType::Any; }
    std::any value() const;
    bool SetConstant(const nlohmann::json& j) override;
    std::string ToString() const override;

private:
    std::any constant_;
};

template <>
struct VarTraits<float> {
    static constexpr VarType kType = VarType::Float;
    static float Read(const Variable& v) { return v.floatValue; }
    static void Write(Variable& v, float x) { v.floatValue = x; }
    static bool FromJson(const nlohmann::json& j, float& out) {
        if (!j.is_number()) return false;
        out = j.get<float>();
        return true;
    }
    static std::string Text(float x);
};
template <>
struct VarTraits<bool> {
    static constexpr VarType kType = VarType::Bool;
    static bool Read(const Variable& v) { return v.boolValue; }
    static void Write(Variable& v, bool x) { v.boolValue = x; }
    static bool FromJson(const nlohmann::json& j, bool& out) {
        if (!j.is_boolean()) return false;
        out = j.get<bool>();
        return true;
    }
    static std::string Text(bool x) { return x ? "True" : "False"; }
};
template <>
struct VarTraits<int> {
    static constexpr VarType kType = VarType::Int;
    static int Read(const Variable& v) { return v.intValue; }
    static void Write(Variable& v, int x) { v.intValue = x; }
    static bool FromJson(const nlohmann::json& j, int& out) {
        if (!j.is_number_integer()) return false;
        out = j.get<int>();
        return true;
    }
    static std::string Text(int x) { return std::to_string(x); }
};
template <>
struct VarTraits<std::string> {
    static constexpr VarType kType = VarType::String;
    static std::string Read(const Variable& v) { return v.stringValue; }
    static void Write(Variable& v, const std::string& x) { v.stringValue = x; }
    static bool FromJson(const nlohmann::json& j, std::string& out) {
        if (!j.is_string()) return false;
        out = j.get<std::string>();
        return true;
    }
    static std::string Text(const std::string& x) { return "\"" + x + "\""; }
};
template <>
struct VarTraits<engine::Vector3> {
    static constexpr VarType kType = VarType::Vector3;
    static engine::Vector3 Read(const Variable& v) { return v.vectorValue; }
    static void Write(Variable& v, const engine::Vector3& x) { v.vectorValue = x; }
    static bool FromJson(const nlohmann::json& j, engine::Vector3& out);
    static std::string Text(const engine::Vector3& x);
};
// Object constants in a graph file can only be none: objects come from the
// owner's blackboard.
template <>
struct VarTraits<engine::Ref<engine::Object>> {
    static constexpr VarType kType = VarType::Object;
    static engine::Ref<engine::Object> Read(const Variable& v) { return v.objectValue; }
    static void Write(Variable& v, const engine::Ref<engine::Object>& x) { v.objectValue = x; }
    static bool FromJson(const nlohmann::json& j, engine::Ref<engine::Object>&) { return j.is_null(); }
    static std::string Text(const engine::Ref<engine::Object>& x);
};
template <>
struct VarTraits<engine::Ref<engine::GameObject>> {
    static constexpr VarType kType = VarType::GameObject;
    static engine::Ref<engine::GameObject> Read(const Variable& v) {
        return engine::Ref<engine::GameObject>(dynamic_cast<engine::GameObject*>(v.objectValue.Get()));
    }
    static void Write(Variable& v, const engine::Ref<engine::GameObject>& x) {
        v.objectValue = engine::Ref<engine::Object>(x.Get());
    }
    static bool FromJson(const nlohmann::json& j, engine::Ref<engine::GameObject>&) {
        return j.is_null();
    }
    static std::string Text(const engine::Ref<engine::GameObject>& x);
};
template <>
struct VarTraits<std::vector<engine::Ref<engine::Object>>> {
    static constexpr VarType kType = VarType::ObjectList;
    static std::vector<engine::Ref<engine::Object>> Read(const Variable& v) { return v.objectList; }
    static void Write(Variable& v, const std::vector<engine::Ref<engine::Object>>& x) {
        v.objectList = x;
    }
    static bool FromJson(const nlohmann::json& j, std::vector<engine::Ref<engine::Object>>& out) {
        if (!j.is_array() || !j.empty()) return false;
        out.clear();
        return true;
    }
    static std::string Text(const std::vector<engine::Ref<engine::Object>>& x);
};
template <>
struct VarTraits<std::vector<engine::Ref<engine::GameObject>>> {
    static constexpr VarType kType = VarType::GameObjectList;
    static std::vector<engine::Ref<engine::GameObject>> Read(const Variable& v) {
        std::vector<engine::Ref<engine::GameObject>> out;
        out.reserve(v.objectList.size());
        for (const auto& o : v.objectList)
            out.emplace_back(dynamic_cast<engine::GameObject*>(o.Get()));
        return out;
    }
    static void Write(Variable& v, const std::vector<engine::Ref<engine::GameObject>>& x) {
        v.objectList.clear();
        for (const auto& o : x) v.objectList.emplace_back(o.Get());
    }
    static bool FromJson(const nlohmann::json& j, std::vector<engine::Ref<engine::GameObject>>& out) {
        if (!j.is_array() || !j.empty()) return false;
        out.clear();
        return true;
    }
    static std::string Text(const std::vector<engine::Ref<engine::GameObject>>& x);
};

// Whether a variable of type `var` can serve a slot of type `slot`.
bool TypeFits(VarType slot, VarType var);

}  // namespace graph

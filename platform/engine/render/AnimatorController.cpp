/*
 * Turns JSON text into an animator controller, either whole or not at all. LoadResource finds and
 * reads the file, FromJson parses it and reads the parameters and then the layers, and ReadLayer
 * resolves state names to indices so that playback need not search for them. The reading helpers
 * report bad content by throwing ReadError, which FromJson catches, logs with the origin and turns
 * into null. Absent keys take defaults, while unknown names and wrong types reject the controller.
 */
#include "engine/render/AnimatorController.h"

#include <cmath>
#include <filesystem>

#include <nlohmann/json.hpp>

#include "engine/assets/Resources.h"
#include "engine/log/Debug.h"
#include "engine/text/JsonInput.h"

namespace engine {
namespace {

using nlohmann::json;

// Carries the text of the log message from a nested reader up to FromJson and does not leave this
// file.
struct ReadError {
    std::string what;
};

// Only an absent key gives the fallback; a value that cannot be converted throws. A list entry
// that is not an object has no keys to find, so it reads as if all were absent.
template <class T>
T Get(const json& j, const char* key, T fallback) {
    auto it = j.find(key);
    if (it == j.end()) return fallback;
    try {
        return it->get<T>();
    } catch (const json::exception&) {
        throw ReadError{std::string("\"") + key + "\" has the wrong type"};
    }
}

AnimatorControllerParameterType ParameterType(const std::string& text) {
    if (text == "Float") return AnimatorControllerParameterType::Float;
    if (text == "Int") return AnimatorControllerParameterType::Int;
    if (text == "Bool") return AnimatorControllerParameterType::Bool;
    if (text == "Trigger") return AnimatorControllerParameterType::Trigger;
    throw ReadError{"unknown parameter type \"" + text + "\""};
}

AnimatorConditionMode ConditionMode(const std::string& text) {
    static const std::pair<const char*, AnimatorConditionMode> kModes[] = {
        {"If", AnimatorConditionMode::If},           {"IfNot", AnimatorConditionMode::IfNot},
        {"Greater", AnimatorConditionMode::Greater}, {"Less", AnimatorConditionMode::Less},
        {"Equals", AnimatorConditionMode::Equals},   {"NotEqual", AnimatorConditionMode::NotEqual}};
    for (const auto& [name, mode] : kModes) {
        if (text == name) return mode;
    }
    throw ReadError{"unknown condition mode \"" + text + "\""};
}

// States are read first because the default state and the transitions refer to them by name, and
// FindState can only find what is already in the list.
AnimatorLayer ReadLayer(const json& l) {
    AnimatorLayer layer;
    layer.name = Get<std::string>(l, "name", "Base Layer");
    layer.ikPass = Get<bool>(l, "ikPass", true);
    for (const json& s : Get<json>(l, "states", json::array())) {
        AnimatorState state;
        state.name = Get<std::string>(s, "name", "");
        if (state.name.empty()) throw ReadError{"a state without a name"};
        state.tag = Get<std::string>(s, "tag", "");
        state.length = Get<float>(s, "length", 1.0f);
        // Playback divides by the length, so zero and negative values become 1. The negated test
        // also catches NaN.
        if (!(state.length > 0.0f)) state.length = 1.0f;
        state.speed = Get<float>(s, "speed", 1.0f);
        state.loop = Get<bool>(s, "loop", true);
        layer.states.push_back(state);
    }
    if (layer.states.empty()) throw ReadError{"layer \"" + layer.name + "\" has no states"};
    // Without a "defaultState" the first state listed is used, which exists because an empty list
    // has just been refused.
    const std::string first = Get<std::string>(l, "defaultState", layer.states.front().name);
    layer.defaultState = layer.FindState(first);
    if (layer.defaultState < 0) throw ReadError{"unknown default state \"" + first + "\""};
    for (const json& t : Get<json>(l, "transitions", json::array())) {
        AnimatorTransition transition;
        const std::string from = Get<std::string>(t, "from", "Any");
        const std::string to = Get<std::string>(t, "to", "");
        // An index of -1 stands for any state, and a missing "from" means the same. "Any" is
        // therefore reserved: a state of that name cannot be given as a source.
        transition.from = from == "Any" ? -1 : layer.FindState(from);
        transition.to = layer.FindState(to);
        // Since -1 is valid for "Any" but also means not found, the text has to be looked at again
        // to tell the two apart.
        if ((from != "Any" && transition.from < 0) || transition.to < 0) {
            throw ReadError{"a transition from \"" + from + "\" to \"" + to +
                            "\" names an unknown state"};
        }
        transition.hasExitTime = Get<bool>(t, "hasExitTime", false);
        transition.exitTime = Get<float>(t, "exitTime", 1.0f);
        transition.duration = Get<float>(t, "duration", 0.0f);
        transition.fixedDuration = Get<bool>(t, "fixedDuration", true);
        transition.offset = Get<float>(t, "offset", 0.0f);
        for (const json& c : Get<json>(t, "conditions", json::array())) {
            // Parameter names are not checked against the controller here; a condition on an
            // unknown one loads and then never holds.
            transition.conditions.push_back({Get<std::string>(c, "parameter", ""),
                                             ConditionMode(Get<std::string>(c, "mode", "If")),
                                             Get<float>(c, "threshold", 0.0f)});
        }
        layer.transitions.push_back(std::move(transition));
    }
    return layer;
}

}  // namespace

// Exact, case-sensitive match; of two states with the same name the first is found.
int AnimatorLayer::FindState(std::string_view stateName) const {
    for (size_t i = 0; i < states.size(); ++i) {
        if (states[i].name == stateName) return static_cast<int>(i);
    }
    return -1;
}

std::unique_ptr<RuntimeAnimatorController> RuntimeAnimatorController::FromJson(
    std::string_view text, std::string_view origin) {
    // A parse failure becomes a discarded value, so it takes the same error path as valid JSON
    // that is not an object.
    json root = JsonInput::Parse(text).value_or(json::value_t::discarded);
    auto fail = [&](const std::string& what) -> std::unique_ptr<RuntimeAnimatorController> {
        Debug::LogError("Animator controller " + std::string(origin) + ": " + what + ".");
        return nullptr;
    };
    if (root.is_discarded() || !root.is_object()) return fail("not a JSON object");
    auto controller = std::make_unique<RuntimeAnimatorController>();
    controller->SetName(std::string(origin));
    try {
        for (const json& p : Get<json>(root, "parameters", json::array())) {
            AnimatorParameter parameter;
            parameter.name = Get<std::string>(p, "name", "");
            parameter.type = ParameterType(Get<std::string>(p, "type", "Float"));
            // One number supplies all three defaults, whatever the type: 2.7 is stored as 2.7, 2
            // and true. Triggers use the flag as well, so a non-zero default starts them set.
            const float value = Get<float>(p, "default", 0.0f);
            parameter.defaultFloat = value;
            // Whole values only where an int holds them: the cast of any
            // other float is undefined.
            parameter.defaultInt =
                JsonInput::WholeNumberFits<int>(std::trunc(value)) ? static_cast<int>(value) : 0;
            parameter.defaultBool = value != 0.0f;
            controller->parameters.push_back(parameter);
        }
        for (const json& l : Get<json>(root, "layers", json::array())) {
            controller->layers.push_back(ReadLayer(l));
        }
    } catch (const ReadError& e) {
        // The partly filled controller is released on return, so callers never see it.
        return fail(e.what);
    }
    // Together with ReadLayer's refusal of empty layers this ensures that a loaded controller has
    // a layer to play and a valid default state in each.
    if (controller->layers.empty()) return fail("no layers");
    return controller;
}

std::unique_ptr<RuntimeAnimatorController> RuntimeAnimatorController::LoadResource(
    std::string_view name) {
    auto path = Resources::ResourcePath("Resources.Load", name, ".controller.json");
    if (!path) return nullptr;
    std::error_code error;
    // The error_code overload does not throw; a path that cannot be examined is reported like a
    // missing file.
    if (!std::filesystem::is_regular_file(*path, error)) {
        Debug::LogError("Resources.Load: no animator controller named \"" + std::string(name) +
                        "\" under " + (Resources::Root() / "resources").string());
        return nullptr;
    }
    auto text = Resources::ReadFile(*path);
    if (!text) return nullptr;
    // FromJson has already logged the reason when this is null.
    auto controller = FromJson(*text, name);
    if (controller) controller->SetName(std::string(name));
    return controller;
}

}  // namespace engine

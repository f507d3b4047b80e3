#pragma once
// An animator's state machine as an asset: parameters, and per layer its
// states (each with a clip length) and the transitions between them with
// their conditions. Loaded by name from "<name>.controller.json":
//
//   {"parameters": [{"name": "Speed", "type": "Float", "default": 0},
//                   {"name": "Hit", "type": "Trigger"}],
//    "layers": [{"name": "Base Layer", "ikPass": true, "defaultState": "Idle",
//      "states": [{"name": "Idle", "length": 1, "loop": true, "speed": 1, "tag": ""}],
//      "transitions": [{"from": "Idle", "to": "Run", "hasExitTime": false,
//                       "exitTime": 1, "duration": 0.25, "fixedDuration": true,
//                       "offset": 0, "conditions": [{"parameter": "Speed",
//                       "mode": "Greater", "threshold": 0.1}]}]}]}
//
// "from": "Any" starts a transition from any state. Condition modes: If,
// IfNot (bools and triggers), Greater, Less (floats and ints), Equals,
// NotEqual (ints). Durations are in seconds when fixedDuration, else in
// fractions of the source state's length.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

enum class AnimatorControllerParameterType { Float = 1, Int = 3, Bool = 4, Trigger = 9 };
enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorParameter {
    std::string name;
    AnimatorControllerParameterType type = AnimatorControllerParameterType::Float;
    float defaultFloat = 0.0f;
    int defaultInt = 0;
    bool defaultBool = false;
};

struct AnimatorCondition {
    std::string parameter;
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    float threshold = 0.0f;
};

struct AnimatorState {
    std::string name;
    std::string tag;
    // Seconds of the state's clip at speed 1; 0 or less is read as 1.
    float length = 1.0f;
    float speed = 1.0f;
    bool loop = true;
};

struct AnimatorTransition {
    // Index into the layer's states; -1 for any state.
    int from = -1;
    int to = 0;
    bool hasExitTime = false;
    float exitTime = 1.0f;
    float duration = 0.0f;
    bool fixedDuration = true;
    // Normalised start time in the destination.
    float offset = 0.0f;
    std::vector<AnimatorCondition> conditions;
};

struct AnimatorLayer {
    std::string name = "Base Layer";
    bool ikPass = true;
    int defaultState = 0;
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> transitions;

    // -1 when there is no state of that name.
    int FindState(std::string_view stateName) const;
};

class RuntimeAnimatorController : public Object {
public:
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorLayer> layers;

    // None, with a logged error naming `origin`, for a malformed text: not
    // an object, a layer without states, a transition to an unknown state.
    static std::unique_ptr<RuntimeAnimatorController> FromJson(std::string_view text,
                                                               std::string_view origin);
    static std::unique_ptr<RuntimeAnimatorController> LoadResource(std::string_view name);
};

}  // namespace engine

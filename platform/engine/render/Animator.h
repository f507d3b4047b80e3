#pragma once
// Plays a controller's state machine: one current state per layer whose
// time runs at the animator's speed times the state's, transitions taken
// when their conditions on the parameters hold (and their exit time has
// come), cross-fades over a duration, and an IK pass after each update in
// which behaviours of the object that implement IAnimatorIKHandler set the
// goals of hands and feet, their hints and the look-at target.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/render/AnimatorController.h"

namespace engine {

enum class AvatarIKGoal { LeftFoot = 0, RightFoot = 1, LeftHand = 2, RightHand = 3 };
enum class AvatarIKHint { LeftKnee = 0, RightKnee = 1, LeftElbow = 2, RightElbow = 3 };
enum class AnimatorUpdateMode { Normal = 0, UnscaledTime = 2 };

// Implemented by behaviours that drive IK; called on the animator's
// object during its IK pass, once per layer that has one.
class IAnimatorIKHandler {
public:
    virtual ~IAnimatorIKHandler() = default;
    virtual void OnAnimatorIK(int layerIndex) = 0;
};

struct AnimatorStateInfo {
    int fullPathHash = 0;
    int shortNameHash = 0;
    int tagHash = 0;
    // Time in the state over its length; past 1 for looping states.
    float normalizedTime = 0.0f;
    // Seconds of one pass at the current speed.
    float length = 0.0f;
    float speed = 1.0f;
    bool loop = false;
    std::string name;
    std::string layerName;

    // The state's name, or "<layer>.<state>".
    bool IsName(std::string_view stateName) const;
    bool IsTag(std::string_view tag) const;
};

class Animator : public Behaviour {
public:
    Ref<RuntimeAnimatorController> runtimeAnimatorController;
    float speed = 1.0f;
    bool applyRootMotion = false;
    AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;

    // A stable hash of a name, as state infos carry.
    static int StringToHash(std::string_view name);

    // Parameters. An unknown name or a parameter of another type logs
    // "Parameter '<name>' does not exist." and changes nothing (reads 0).
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;
    void SetInteger(std::string_view name, int value);
    int GetInteger(std::string_view name) const;
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    // Stays set until a transition uses it or it is reset.
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);

    // Jumps to the state at once; layer -1 finds the state in any layer.
    // An unknown state logs "Animator.GotoState: State could not be found".
    void Play(std::string_view stateName, int layer = -1, float normalizedTime = 0.0f);
    // Fades into the state over a fraction of the current state's length.
    void CrossFade(std::string_view stateName, float normalizedTransitionDuration, int layer = -1,
                   float normalizedTimeOffset = 0.0f);
    void CrossFadeInFixedTime(std::string_view stateName, float fixedTransitionDuration,
                              int layer = -1, float fixedTimeOffset = 0.0f);
    bool HasState(int layer, std::string_view stateName) const;

    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
    AnimatorStateInfo GetNextAnimatorStateInfo(int layer) const;
    bool IsInTransition(int layer) const;
    int layerCount() const { return static_cast<int>(layers_.size()); }

    // Moves the state machine on by `deltaTime` seconds and runs the IK
    // pass; the render system calls it every frame for enabled animators.
    void Update(float deltaTime);
    using Behaviour::Update;

    // IK goals, hints and look-at. Weights are held within 0..1.
    void SetIKPosition(AvatarIKGoal goal, const Vector3& position);
    Vector3 GetIKPosition(AvatarIKGoal goal) const;
    void SetIKRotation(AvatarIKGoal goal, const Quaternion& rotation);
    Quaternion GetIKRotation(AvatarIKGoal goal) const;
    void SetIKPositionWeight(AvatarIKGoal goal, float weight);
    float GetIKPositionWeight(AvatarIKGoal goal) const;
    void SetIKRotationWeight(AvatarIKGoal goal, float weight);
    float GetIKRotationWeight(AvatarIKGoal goal) const;
    void SetIKHintPosition(AvatarIKHint hint, const Vector3& position);
    Vector3 GetIKHintPosition(AvatarIKHint hint) const;
    void SetIKHintPositionWeight(AvatarIKHint hint, float weight);
    float GetIKHintPositionWeight(AvatarIKHint hint) const;
    void SetLookAtPosition(const Vector3& position);
    Vector3 lookAtPosition() const { return lookAt_; }
    void SetLookAtWeight(float weight, float bodyWeight = 0.0f, float headWeight = 1.0f,
                         float eyesWeight = 0.0f, float clampWeight = 0.5f);
    float lookAtWeight() const { return lookAtWeight_[0]; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Value {
        float f = 0.0f;
        int i = 0;
        bool b = false;
    };
    struct LayerState {
        int current = 0;
        float time = 0.0f;  // seconds into the current state, at its speed
        int next = -1;
        float nextTime = 0.0f;
        float fadeElapsed = 0.0f;
        float fadeDuration = 0.0f;
    };
    struct Goal {
        Vector3 position;
        Quaternion rotation;
        float positionWeight = 0.0f;
        float rotationWeight = 0.0f;
    };
    struct Hint {
        Vector3 position;
        float weight = 0.0f;
    };

    // Binds parameters and layers to the controller when it changed; null
    // without one.
    const RuntimeAnimatorController* Bind() const;
    int FindParameter(std::string_view name, AnimatorControllerParameterType type) const;
    bool ConditionsHold(const AnimatorTransition& t) const;
    void ConsumeTriggers(const AnimatorTransition& t);
    void StartTransition(int layer, int to, float durationSeconds, float offsetSeconds);
    bool ResolveState(std::string_view stateName, int& layer, int& state) const;
    float StateLength(int layer, int state) const;
    AnimatorStateInfo Info(int layer, int state, float time) const;
    void RunIKPass();

    mutable Handle bound_;
    mutable std::vector<Value> values_;
    mutable std::vector<LayerState> layers_;
    // Storage the IK pass reuses every frame; a pass nested inside another
    // (a handler that steps the animator) takes storage of its own.
    std::vector<Behaviour*> ikFound_;
    std::vector<Ref<Behaviour>> ikHandlers_;
    std::array<Goal, 4> goals_{};
    std::array<Hint, 4> hints_{};
    Vector3 lookAt_;
    std::array<float, 5> lookAtWeight_{};
};

}  // namespace engine

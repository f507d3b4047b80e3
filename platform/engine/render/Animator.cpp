/*
 * Steps a layered state machine over a controller and then lets the object's IK handlers run. The
 * controller holds the states and transitions, while parameter values and layer times live here in
 * lists that run parallel to the controller's and are rebuilt by Bind when another controller is
 * assigned. Setters only store values; Update is where conditions are tested, triggers used up and
 * fades moved on. Play and the cross-fades resolve a name to indices and change a layer directly,
 * without looking at transitions. Times are kept in seconds and divided by the state's length
 * where state infos and exit times need fractions.
 */
#include "engine/render/Animator.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/SafeCall.h"
#include "engine/log/Debug.h"
#include "engine/math/Mathf.h"
#include "engine/render/RenderSystem.h"

namespace engine {
namespace {

using PType = AnimatorControllerParameterType;

void LogMissing(std::string_view name) {
    Debug::LogWarning("Parameter '" + std::string(name) + "' does not exist.");
}

}  // namespace

namespace {

// FNV-1a, continued over each part, so "<layer>.<state>" hashes without
// being put together.
uint32_t HashOn(uint32_t h, std::string_view part) {
    for (char c : part) {
        h ^= static_cast<unsigned char>(c);
        h *= 16777619u;
    }
    return h;
}
constexpr uint32_t kHashStart = 2166136261u;

}  // namespace

int Animator::StringToHash(std::string_view name) {
    // The same text gives the same hash in every run.
    return static_cast<int>(HashOn(kHashStart, name));
}

bool AnimatorStateInfo::IsName(std::string_view stateName) const {
    if (stateName == name) return true;
    // "<layer>.<state>", compared in place: games ask this every frame.
    return stateName.size() == layerName.size() + 1 + name.size() &&
           stateName.starts_with(layerName) && stateName[layerName.size()] == '.' &&
           stateName.ends_with(name);
}

bool AnimatorStateInfo::IsTag(std::string_view tag) const {
    return Animator::StringToHash(tag) == tagHash;
}

// Registers a raw pointer to this animator, which OnDisable has to withdraw. Without a render
// system both calls do nothing.
void Animator::OnEnable() {
    if (RenderSystem* system = RenderSystem::Get()) system->AddAnimator(this);
}

void Animator::OnDisable() {
    if (RenderSystem* system = RenderSystem::Get()) system->RemoveAnimator(this);
}

// Entry i of values_ belongs to parameter i of the controller, and entry i of layers_ to its layer
// i. Only the handle is compared, so the lists of a bound controller must keep their size and
// order. Binding another controller drops all parameter values and playing states and starts from
// the defaults.
const RuntimeAnimatorController* Animator::Bind() const {
    const RuntimeAnimatorController* controller = runtimeAnimatorController.Get();
    // No controller counts as the empty handle, so taking the controller away is a change too and
    // clears both lists.
    const Handle handle = controller ? controller->GetHandle() : Handle{};
    if (handle == bound_) return controller;
    bound_ = handle;
    values_.clear();
    layers_.clear();
    if (!controller) return nullptr;
    for (const AnimatorParameter& p : controller->parameters) {
        values_.push_back({p.defaultFloat, p.defaultInt, p.defaultBool});
    }
    for (const AnimatorLayer& l : controller->layers) {
        LayerState state;
        state.current = l.defaultState;
        layers_.push_back(state);
    }
    return controller;
}

// Name and type must both match, so a trigger asked for as a Bool is reported as missing. Bind has
// just run, so the index returned is valid for values_ as well.
int Animator::FindParameter(std::string_view name, PType type) const {
    const RuntimeAnimatorController* c = Bind();
    if (c) {
        for (size_t i = 0; i < c->parameters.size(); ++i) {
            if (c->parameters[i].name == name && c->parameters[i].type == type) {
                return static_cast<int>(i);
            }
        }
    }
    LogMissing(name);
    return -1;
}

void Animator::SetFloat(std::string_view name, float value) {
    if (int i = FindParameter(name, PType::Float); i >= 0)
        values_[static_cast<size_t>(i)].f = value;
}
float Animator::GetFloat(std::string_view name) const {
    int i = FindParameter(name, PType::Float);
    return i >= 0 ? values_[static_cast<size_t>(i)].f : 0.0f;
}
void Animator::SetInteger(std::string_view name, int value) {
    if (int i = FindParameter(name, PType::Int); i >= 0) values_[static_cast<size_t>(i)].i = value;
}
int Animator::GetInteger(std::string_view name) const {
    int i = FindParameter(name, PType::Int);
    return i >= 0 ? values_[static_cast<size_t>(i)].i : 0;
}
void Animator::SetBool(std::string_view name, bool value) {
    if (int i = FindParameter(name, PType::Bool); i >= 0) values_[static_cast<size_t>(i)].b = value;
}
bool Animator::GetBool(std::string_view name) const {
    int i = FindParameter(name, PType::Bool);
    return i >= 0 && values_[static_cast<size_t>(i)].b;
}
// Triggers share the b field with Bools, which lets If and IfNot conditions read both the same
// way.
void Animator::SetTrigger(std::string_view name) {
    if (int i = FindParameter(name, PType::Trigger); i >= 0)
        values_[static_cast<size_t>(i)].b = true;
}
void Animator::ResetTrigger(std::string_view name) {
    if (int i = FindParameter(name, PType::Trigger); i >= 0)
        values_[static_cast<size_t>(i)].b = false;
}

// All conditions must hold, so an empty list passes, which is how a transition with only an exit
// time gets through. A condition on an unknown parameter fails without a log. Needs a bound
// controller, which Update has checked.
bool Animator::ConditionsHold(const AnimatorTransition& t) const {
    const RuntimeAnimatorController* c = Bind();
    for (const AnimatorCondition& cond : t.conditions) {
        int index = -1;
        for (size_t i = 0; i < c->parameters.size(); ++i) {
            if (c->parameters[i].name == cond.parameter) index = static_cast<int>(i);
        }
        if (index < 0) return false;
        const AnimatorParameter& p = c->parameters[static_cast<size_t>(index)];
        const Value& v = values_[static_cast<size_t>(index)];
        // Int values are compared as floats, exact up to 2^24. If and IfNot ignore this number and
        // read the flag.
        const float number = p.type == PType::Int ? static_cast<float>(v.i) : v.f;
        bool holds = false;
        switch (cond.mode) {
            case AnimatorConditionMode::If:
                holds = v.b;
                break;
            case AnimatorConditionMode::IfNot:
                holds = !v.b;
                break;
            case AnimatorConditionMode::Greater:
                holds = number > cond.threshold;
                break;
            case AnimatorConditionMode::Less:
                holds = number < cond.threshold;
                break;
            case AnimatorConditionMode::Equals:
                holds = number == cond.threshold;
                break;
            case AnimatorConditionMode::NotEqual:
                holds = number != cond.threshold;
                break;
        }
        if (!holds) return false;
    }
    return true;
}

// Called only once a transition is certain to be taken, so a trigger survives the frames in which
// another condition or the exit time holds the transition back. Bools named in the conditions keep
// their value.
void Animator::ConsumeTriggers(const AnimatorTransition& t) {
    const RuntimeAnimatorController* c = Bind();
    for (const AnimatorCondition& cond : t.conditions) {
        for (size_t i = 0; i < c->parameters.size(); ++i) {
            if (c->parameters[i].name == cond.parameter &&
                c->parameters[i].type == PType::Trigger) {
                values_[i].b = false;
            }
        }
    }
}

// The length as stored, not adjusted for speed. Neither index is checked here, so both must come
// from ResolveState or a bound layer.
float Animator::StateLength(int layer, int state) const {
    const RuntimeAnimatorController* c = Bind();
    return c->layers[static_cast<size_t>(layer)].states[static_cast<size_t>(state)].length;
}

void Animator::StartTransition(int layer, int to, float durationSeconds, float offsetSeconds) {
    LayerState& l = layers_[static_cast<size_t>(layer)];
    // Written as a negation so that a NaN duration also cuts over at once instead of starting a
    // fade that could never reach its end.
    if (!(durationSeconds > 0.0f)) {
        l.current = to;
        l.time = offsetSeconds;
        l.next = -1;
        return;
    }
    // The current state stays the source until Update finishes the fade. Starting a fade during
    // another replaces its target and begins the count again, with the same source state.
    l.next = to;
    l.nextTime = offsetSeconds;
    l.fadeElapsed = 0.0f;
    l.fadeDuration = durationSeconds;
}

// The layer argument is both input and output: a negative value searches the layers from 0 up and
// the first match wins, any other value limits the search to that layer. Both outputs are written
// on success only.
bool Animator::ResolveState(std::string_view stateName, int& layer, int& state) const {
    const RuntimeAnimatorController* c = Bind();
    if (c) {
        const int first = layer < 0 ? 0 : layer;
        const int last = layer < 0 ? static_cast<int>(c->layers.size()) - 1 : layer;
        for (int l = first; l <= last && l < static_cast<int>(c->layers.size()); ++l) {
            const AnimatorLayer& info = c->layers[static_cast<size_t>(l)];
            // Starts again from the full text for each layer, because the prefix to strip is that
            // layer's own name.
            std::string_view shortName = stateName;
            if (shortName.starts_with(info.name + "."))
                shortName.remove_prefix(info.name.size() + 1);
            if (int s = info.FindState(shortName); s >= 0) {
                layer = l;
                state = s;
                return true;
            }
        }
    }
    Debug::LogWarning("Animator.GotoState: State could not be found");
    return false;
}

// Takes the bare state name only; unlike Play it does not strip a layer prefix, and a negative
// layer gives false rather than a search.
bool Animator::HasState(int layer, std::string_view stateName) const {
    const RuntimeAnimatorController* c = Bind();
    return c && layer >= 0 && layer < static_cast<int>(c->layers.size()) &&
           c->layers[static_cast<size_t>(layer)].FindState(stateName) >= 0;
}

void Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
    int state = 0;
    if (!ResolveState(stateName, layer, state)) return;
    LayerState& l = layers_[static_cast<size_t>(layer)];
    l.current = state;
    // The fraction becomes seconds: 0.25 in a state of 2 seconds starts at 0.5.
    l.time = normalizedTime * StateLength(layer, state);
    // Drops a running fade, which would otherwise replace the state just set when it ended.
    l.next = -1;
}

void Animator::CrossFade(std::string_view stateName, float normalizedTransitionDuration, int layer,
                         float normalizedTimeOffset) {
    int state = 0;
    if (!ResolveState(stateName, layer, state)) return;
    const LayerState& l = layers_[static_cast<size_t>(layer)];
    // The duration is a fraction of the current state's length but the offset one of the target's.
    // Going from a 2 second state to a 4 second one, a duration of 0.25 and an offset of 0.5 give
    // a fade of 0.5 seconds that enters the target at 2 seconds.
    StartTransition(layer, state, normalizedTransitionDuration * StateLength(layer, l.current),
                    normalizedTimeOffset * StateLength(layer, state));
}

void Animator::CrossFadeInFixedTime(std::string_view stateName, float fixedTransitionDuration,
                                    int layer, float fixedTimeOffset) {
    int state = 0;
    if (!ResolveState(stateName, layer, state)) return;
    StartTransition(layer, state, fixedTransitionDuration, fixedTimeOffset);
}

// Builds a full copy, strings included, from a stored time in seconds. A layer out of range or a
// negative state gives the default info; a state index past the end is not caught.
AnimatorStateInfo Animator::Info(int layer, int state, float time) const {
    const RuntimeAnimatorController* c = Bind();
    AnimatorStateInfo info;
    if (!c || layer < 0 || layer >= static_cast<int>(c->layers.size()) || state < 0) return info;
    const AnimatorLayer& l = c->layers[static_cast<size_t>(layer)];
    const AnimatorState& s = l.states[static_cast<size_t>(state)];
    info.name = s.name;
    info.layerName = l.name;
    info.shortNameHash = StringToHash(s.name);
    // Gives the same value as StringToHash of "<layer>.<state>", since the hash simply continues
    // over the three parts.
    info.fullPathHash = static_cast<int>(HashOn(HashOn(HashOn(kHashStart, l.name), "."), s.name));
    info.tagHash = StringToHash(s.tag);
    info.normalizedTime = time / s.length;
    // Reverse play has a length too, hence the absolute value. A 3 second state at state speed 2
    // and animator speed 0.75 runs at 1.5 and reports 2 seconds; at rate zero the stored length
    // stands in, avoiding a division by zero.
    const float rate = std::fabs(s.speed * speed);
    info.length = rate > 0.0f ? s.length / rate : s.length;
    info.speed = s.speed * speed;
    info.loop = s.loop;
    return info;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    // Must come before the range check, as layers_ may still belong to a controller that has since
    // been replaced.
    Bind();
    if (layer < 0 || layer >= static_cast<int>(layers_.size())) return {};
    const LayerState& l = layers_[static_cast<size_t>(layer)];
    return Info(layer, l.current, l.time);
}

AnimatorStateInfo Animator::GetNextAnimatorStateInfo(int layer) const {
    Bind();
    if (layer < 0 || layer >= static_cast<int>(layers_.size())) return {};
    const LayerState& l = layers_[static_cast<size_t>(layer)];
    return l.next >= 0 ? Info(layer, l.next, l.nextTime) : AnimatorStateInfo{};
}

bool Animator::IsInTransition(int layer) const {
    Bind();
    return layer >= 0 && layer < static_cast<int>(layers_.size()) &&
           layers_[static_cast<size_t>(layer)].next >= 0;
}

void Animator::Update(float deltaTime) {
    const RuntimeAnimatorController* c = Bind();
    // A NaN or infinite step would stay in the layer times for good, so the frame is dropped, IK
    // pass included.
    if (!c || !std::isfinite(deltaTime)) return;
    const float dt = deltaTime * speed;
    for (size_t li = 0; li < layers_.size(); ++li) {
        const AnimatorLayer& layer = c->layers[li];
        LayerState& l = layers_[li];
        const AnimatorState& cur = layer.states[static_cast<size_t>(l.current)];
        // While a fade runs both states advance and no transitions are examined, so only Play or a
        // cross-fade call can interrupt it.
        if (l.next >= 0) {
            l.time += dt * cur.speed;
            l.nextTime += dt * layer.states[static_cast<size_t>(l.next)].speed;
            // Fades count up in reverse play as well, and the states' own speeds do not affect
            // them. At animator speed zero a fade stands still.
            l.fadeElapsed += std::fabs(dt);
            if (l.fadeElapsed >= l.fadeDuration) {
                l.current = l.next;
                // The target keeps the time it gained during the fade, so it carries on without a
                // jump.
                l.time = l.nextTime;
                l.next = -1;
            }
            continue;
        }
        // Position before and after the step, in state lengths, so an exit time can be recognised
        // as crossed within this frame.
        const float before = l.time / cur.length;
        l.time += dt * cur.speed;
        const float now = l.time / cur.length;
        // Any-state transitions first, then the current state's, in order.
        for (int pass = 0; pass < 2; ++pass) {
            bool taken = false;
            for (const AnimatorTransition& t : layer.transitions) {
                if ((pass == 0) != (t.from < 0)) continue;
                if (pass == 1 && t.from != l.current) continue;
                // Without this an any-state transition whose condition stays true would restart
                // its own target over and over.
                if (pass == 0 && t.to == l.current) continue;
                // With neither an exit time nor a condition there is nothing to wait for, so such
                // a transition is ignored rather than taken at once.
                if (!t.hasExitTime && t.conditions.empty()) continue;
                if (t.hasExitTime) {
                    // True only in the frame that crosses the exit time; if the conditions fail in
                    // that frame, later ones do not make up for it.
                    bool reached = before < t.exitTime && now >= t.exitTime;
                    if (cur.loop && t.exitTime < 1.0f) {
                        // In a loop an exit time below 1 comes round on every pass. With exit time
                        // 0.75, moving from 1.7 to 1.8 takes the floor from 0 to 1, so the second
                        // pass counts as reached.
                        reached = std::floor(now - t.exitTime) > std::floor(before - t.exitTime);
                    }
                    if (!reached) continue;
                }
                if (!ConditionsHold(t)) continue;
                ConsumeTriggers(t);
                const float duration = t.fixedDuration ? t.duration : t.duration * cur.length;
                StartTransition(static_cast<int>(li), t.to, duration,
                                t.offset * layer.states[static_cast<size_t>(t.to)].length);
                // At most one transition starts per layer and frame, so a chain of instant
                // transitions moves on one state at a time. Within a pass the first match in list
                // order wins.
                taken = true;
                break;
            }
            if (taken) break;
        }
    }
    RunIKPass();
}

// Runs after all layers have moved, so handlers see the new states. They are called layer by
// layer, with the index of each layer that has its IK pass on.
void Animator::RunIKPass() {
    const RuntimeAnimatorController* c = Bind();
    GameObject* go = gameObject();
    if (!c || !go) return;
    std::vector<Behaviour*> found;
    std::vector<Ref<Behaviour>> handlers;
    // Moving the storage into locals leaves the members empty, so a nested pass cannot alter the
    // lists being walked here.
    found.swap(ikFound_);
    handlers.swap(ikHandlers_);
    go->GetComponents<Behaviour>(found);
    // The storage still holds the handlers of the previous pass.
    handlers.clear();
    for (Behaviour* b : found) {
        if (dynamic_cast<IAnimatorIKHandler*>(b)) handlers.emplace_back(b);
    }
    const Ref<Animator> self(this);
    for (size_t li = 0; li < c->layers.size() && !handlers.empty(); ++li) {
        if (!c->layers[li].ikPass) continue;
        for (const Ref<Behaviour>& ref : handlers) {
            // Handlers are free to destroy or disable objects, so the animator and the next
            // handler are tested again before each call.
            if (!self) return;
            Behaviour* b = ref.Get();
            if (!b || !b->isActiveAndEnabled()) continue;
            SafeCall(
                [&] { dynamic_cast<IAnimatorIKHandler*>(b)->OnAnimatorIK(static_cast<int>(li)); });
        }
    }
    // Back for the next frame (the animator is still alive here).
    ikFound_.swap(found);
    ikHandlers_.swap(handlers);
}

// --- IK ------------------------------------------------------------------------

namespace {
// NaN and both infinities become 0, so an infinite weight switches the effect off instead of
// counting as 1.
float Weight(float w) {
    return std::isfinite(w) ? Mathf::Clamp01(w) : 0.0f;
}
}  // namespace

// The enum value is the index into the four goals and is not range checked. Goals persist between
// frames until set again.
void Animator::SetIKPosition(AvatarIKGoal goal, const Vector3& position) {
    goals_[static_cast<size_t>(goal)].position = position;
}
Vector3 Animator::GetIKPosition(AvatarIKGoal goal) const {
    return goals_[static_cast<size_t>(goal)].position;
}
void Animator::SetIKRotation(AvatarIKGoal goal, const Quaternion& rotation) {
    goals_[static_cast<size_t>(goal)].rotation = rotation;
}
Quaternion Animator::GetIKRotation(AvatarIKGoal goal) const {
    return goals_[static_cast<size_t>(goal)].rotation;
}
void Animator::SetIKPositionWeight(AvatarIKGoal goal, float weight) {
    goals_[static_cast<size_t>(goal)].positionWeight = Weight(weight);
}
float Animator::GetIKPositionWeight(AvatarIKGoal goal) const {
    return goals_[static_cast<size_t>(goal)].positionWeight;
}
void Animator::SetIKRotationWeight(AvatarIKGoal goal, float weight) {
    goals_[static_cast<size_t>(goal)].rotationWeight = Weight(weight);
}
float Animator::GetIKRotationWeight(AvatarIKGoal goal) const {
    return goals_[static_cast<size_t>(goal)].rotationWeight;
}
// Hints have an array of their own, indexed by the values of AvatarIKHint, which also start at 0.
void Animator::SetIKHintPosition(AvatarIKHint hint, const Vector3& position) {
    hints_[static_cast<size_t>(hint)].position = position;
}
Vector3 Animator::GetIKHintPosition(AvatarIKHint hint) const {
    return hints_[static_cast<size_t>(hint)].position;
}
void Animator::SetIKHintPositionWeight(AvatarIKHint hint, float weight) {
    hints_[static_cast<size_t>(hint)].weight = Weight(weight);
}
float Animator::GetIKHintPositionWeight(AvatarIKHint hint) const {
    return hints_[static_cast<size_t>(hint)].weight;
}
void Animator::SetLookAtPosition(const Vector3& position) {
    lookAt_ = position;
}
void Animator::SetLookAtWeight(float weight, float bodyWeight, float headWeight, float eyesWeight,
                               float clampWeight) {
    // The order matters: lookAtWeight() returns entry 0, the overall weight.
    lookAtWeight_ = {Weight(weight), Weight(bodyWeight), Weight(headWeight), Weight(eyesWeight),
                     Weight(clampWeight)};
}

}  // namespace engine

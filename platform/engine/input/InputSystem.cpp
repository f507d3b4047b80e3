/*
 * Turns polled device state into per-frame keys, touches, pointer movement and axis values, then
 * answers queries from those results. The frame hook runs the steps in a fixed order: poll, keep
 * the old keys, derive touches, let the first touch stand in for the mouse, and finally ease the
 * axes, which depend on all the earlier steps. Press and release edges come from comparing this
 * frame's keys with the last frame's. Axis descriptions and their eased values sit in two parallel
 * arrays, with a name index over them that is rebuilt whenever the list changes.
 */
#include "engine/input/InputSystem.h"

#include <cmath>

#include "engine/log/Debug.h"
#include "engine/math/Mathf.h"
#include "engine/time/Time.h"

namespace engine {
namespace {

// Input runs before anything else that hooks the frame start.
constexpr int kHookOrder = -100;

}  // namespace

// A system created in the middle of a frame has no keys held and its axes at 0 until BeginFrame
// first runs.
InputSystem::InputSystem(World& world)
    : world_(world), backend_(std::make_unique<NullInputBackend>()) {
    SetAxes(DefaultInputAxes());
    hook_ = world_.AddFrameHook(
        FramePhase::BeginFrame, [this] { BeginFrame(); }, kHookOrder);
}

// The hook's lambda captures this object, so it must be removed before the object goes; the world
// must still be alive here.
InputSystem::~InputSystem() {
    world_.RemoveFrameHook(hook_);
}

InputSystem& InputSystem::Install(World& world) {
    if (InputSystem* existing = world.GetService<InputSystem>()) return *existing;
    return world.AddService(std::make_unique<InputSystem>(world));
}

InputSystem* InputSystem::Get() {
    World* world = World::Current();
    return world ? &Install(*world) : nullptr;
}

// Null is replaced by the back end without devices, because BeginFrame uses the pointer without a
// check.
void InputSystem::SetBackend(std::unique_ptr<InputBackend> backend) {
    backend_ = backend ? std::move(backend) : std::make_unique<NullInputBackend>();
}

// Replaces the whole list and restarts every axis from 0. AddAxis, by contrast, leaves the values
// of existing axes alone.
void InputSystem::SetAxes(std::vector<InputAxisSettings> axes) {
    axes_ = std::move(axes);
    axisStates_.assign(axes_.size(), AxisState{});
    RebuildIndex();
}

void InputSystem::AddAxis(InputAxisSettings axis) {
    axes_.push_back(std::move(axis));
    axisStates_.push_back({});
    RebuildIndex();
}

// Positions are stored in list order, which decides ties when axes share a name. Pointers obtained
// from Find do not survive this call.
void InputSystem::RebuildIndex() {
    index_.clear();
    for (size_t i = 0; i < axes_.size(); ++i) index_[axes_[i].name].push_back(i);
}

const std::vector<size_t>* InputSystem::Find(std::string_view name) const {
    auto it = index_.find(name);
    return it == index_.end() ? nullptr : &it->second;
}

bool InputSystem::HasAxis(std::string_view name) const {
    return Find(name) != nullptr;
}

void InputSystem::BeginFrame() {
    // Unscaled time keeps the easing independent of the game's time scale.
    const float dt = Time::unscaledDeltaTime();
    backend_->Poll(device_, Time::unscaledTime(), Time::frameCount());
    // Must happen before keys_ is overwritten. The saved set includes a Mouse0 simulated by a
    // touch, so lifting the finger yields a proper release edge.
    previousKeys_ = keys_;
    keys_ = device_.keys;
    DeriveTouches(dt);

    Vector2 previousMouse = mousePosition_;
    mousePosition_ = device_.mousePosition;
    bool touchBegan = false;
    if (simulateMouseWithTouches && !touches_.empty()) {
        // The first touch is the first contact in the back end's order, whatever its finger id.
        const Touch& first = touches_.front();
        mousePosition_ = first.position;
        touchBegan = first.phase == TouchPhase::Began;
        if (first.phase != TouchPhase::Ended && first.phase != TouchPhase::Canceled) {
            // Set in keys_ and not in device_.keys, so the simulated press does not linger in the
            // device state. On the frame a touch ends the bit is not added, and that frame becomes
            // the release unless the real button is down.
            keys_.set(static_cast<size_t>(KeyCode::Mouse0));
        }
    }
    // A finger landing elsewhere is a jump, not a drag.
    mouseDelta_ = touchBegan ? Vector2() : mousePosition_ - previousMouse;
    // Runs last because pointer axes read mouseDelta_ and button axes read the final keys_.
    UpdateAxes(dt);
}

// Matches each reported contact by finger id with last frame's touch to work out its phase and
// movement. Touches without a contact in this poll disappear.
void InputSystem::DeriveTouches(float dt) {
    std::vector<Touch> next;
    next.reserve(device_.touches.size());
    for (const TouchContact& contact : device_.touches) {
        const Touch* before = nullptr;
        for (const Touch& t : touches_) {
            // Finished touches are not matched, so a reused finger id starts afresh: finger 0
            // ended last frame and down now gives Began, not Moved.
            if (t.fingerId == contact.fingerId && t.phase != TouchPhase::Ended &&
                t.phase != TouchPhase::Canceled) {
                before = &t;
                break;
            }
        }
        Touch touch;
        touch.fingerId = contact.fingerId;
        touch.position = contact.position;
        touch.deltaTime = dt;
        // A contact first seen already lifted or cancelled goes straight to Ended or Canceled,
        // with no Began before it.
        if (!before) {
            touch.rawPosition = contact.position;
            touch.phase = contact.state == TouchContact::State::Down     ? TouchPhase::Began
                          : contact.state == TouchContact::State::Lifted ? TouchPhase::Ended
                                                                         : TouchPhase::Canceled;
        } else {
            // The starting position is carried from frame to frame, so rawPosition stays where the
            // finger first landed.
            touch.rawPosition = before->rawPosition;
            touch.deltaPosition = contact.position - before->position;
            if (contact.state == TouchContact::State::Lifted) {
                touch.phase = TouchPhase::Ended;
            } else if (contact.state == TouchContact::State::Canceled) {
                touch.phase = TouchPhase::Canceled;
            } else {
                touch.phase =
                    touch.deltaPosition == Vector2() ? TouchPhase::Stationary : TouchPhase::Moved;
            }
        }
        next.push_back(touch);
    }
    // Replaced only after the loop, since `before` points into the old list.
    touches_ = std::move(next);
}

// Takes the key set as a parameter so that the same test serves this frame and the previous one.
// Negative buttons do not count.
bool InputSystem::Held(const InputAxisSettings& axis,
                       const std::bitset<kKeyCodeCount>& keys) const {
    return Test(keys, axis.positiveButton) || Test(keys, axis.altPositiveButton);
}

float InputSystem::RawValue(const InputAxisSettings& axis) const {
    float value = 0.0f;
    if (axis.type == InputAxisType::MouseMovement) {
        switch (axis.source) {
            case InputAxisSource::X:
                value = mouseDelta_.x * axis.sensitivity;
                break;
            case InputAxisSource::Y:
                value = mouseDelta_.y * axis.sensitivity;
                break;
            case InputAxisSource::ScrollWheel:
                value = device_.scrollDelta.y * axis.sensitivity;
                break;
        }
    } else {
        // Holding both positive buttons still counts as 1, and opposite directions cancel: 1 - 1 =
        // 0.
        if (Held(axis, keys_)) value += 1.0f;
        if (Test(keys_, axis.negativeButton) || Test(keys_, axis.altNegativeButton)) value -= 1.0f;
    }
    return axis.invert ? -value : value;
}

void InputSystem::UpdateAxes(float dt) {
    for (size_t i = 0; i < axes_.size(); ++i) {
        const InputAxisSettings& axis = axes_[i];
        float& value = axisStates_[i].value;
        const float target = RawValue(axis);
        if (axis.type == InputAxisType::MouseMovement) {
            // Movement is taken as it is, without easing, so the value drops back to 0 on the
            // first frame without movement.
            value = target;
            continue;
        }
        if (target != 0.0f) {
            // With sensitivity 3 and dt 0.1, a value of 0.8 pushed towards -1 snaps to 0 and ends
            // the frame at -0.3; without snap it would only fall to 0.5.
            if (axis.snap && value != 0.0f && (value > 0.0f) != (target > 0.0f)) value = 0.0f;
            value = Mathf::MoveTowards(value, target, axis.sensitivity * dt);
        } else {
            // Also reached when opposite directions are held together, as their target is 0.
            value = Mathf::MoveTowards(value, 0.0f, axis.gravity * dt);
        }
    }
}

// Clears only the eased values. Keys stay held, so GetAxisRaw is unaffected and a held direction
// starts building up again next frame.
void InputSystem::ResetInputAxes() {
    for (AxisState& s : axisStates_) s.value = 0.0f;
}

float InputSystem::GetAxis(std::string_view name) {
    const std::vector<size_t>* found = Find(name);
    if (!found) {
        Debug::LogError("Input Axis " + std::string(name) + " is not setup.");
        return 0.0f;
    }
    float best = 0.0f;
    for (size_t i : *found) {
        float v = axisStates_[i].value;
        // The dead zone applies only to what is returned; the stored value keeps easing
        // underneath.
        if (std::fabs(v) < axes_[i].dead) v = 0.0f;
        // The strict comparison lets the earlier axis win a tie: 0.5 followed by -0.5 returns 0.5.
        if (std::fabs(v) > std::fabs(best)) best = v;
    }
    return best;
}

float InputSystem::GetAxisRaw(std::string_view name) {
    const std::vector<size_t>* found = Find(name);
    if (!found) {
        Debug::LogError("Input Axis " + std::string(name) + " is not setup.");
        return 0.0f;
    }
    float best = 0.0f;
    for (size_t i : *found) {
        // Computed from the current keys and pointer movement, without dead zone. Pointer axes
        // therefore give movement times sensitivity here too, not just -1, 0 or 1.
        float v = RawValue(axes_[i]);
        if (std::fabs(v) > std::fabs(best)) best = v;
    }
    return best;
}

bool InputSystem::ButtonState(std::string_view name, bool& now, bool& before) {
    const std::vector<size_t>* found = Find(name);
    if (!found) {
        Debug::LogError("Input Button " + std::string(name) + " is not setup.");
        return false;
    }
    // States are combined over all axes of the name before edges are taken. Pressing a second
    // binding while the first is held is thus no new press, and the release comes only when the
    // last one is let go. A pointer axis with no buttons set reads false without an error.
    now = before = false;
    for (size_t i : *found) {
        now = now || Held(axes_[i], keys_);
        before = before || Held(axes_[i], previousKeys_);
    }
    return true;
}

bool InputSystem::GetButton(std::string_view name) {
    bool now = false, before = false;
    return ButtonState(name, now, before) && now;
}

bool InputSystem::GetButtonDown(std::string_view name) {
    bool now = false, before = false;
    return ButtonState(name, now, before) && now && !before;
}

bool InputSystem::GetButtonUp(std::string_view name) {
    bool now = false, before = false;
    return ButtonState(name, now, before) && !now && before;
}

}  // namespace engine

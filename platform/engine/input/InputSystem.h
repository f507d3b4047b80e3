#pragma once
// The input state of one world: keys and mouse buttons with their changes
// this frame, the pointer, the touches with their phases, the accelerometer
// and the named axes. At the start of every frame it polls its back end and
// derives this frame's state, so every reader in the frame sees the same
// input. The static Input facade reads the current world's system.

#include <bitset>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/World.h"
#include "engine/input/InputAxisSettings.h"
#include "engine/input/InputBackend.h"
#include "engine/input/Touch.h"

namespace engine {

class InputSystem {
public:
    // Must not outlive `world`; Install makes one the world owns. Starts
    // with the default axes and a back end with no devices.
    explicit InputSystem(World& world);
    ~InputSystem();
    InputSystem(const InputSystem&) = delete;
    InputSystem& operator=(const InputSystem&) = delete;

    // The world's input system, added as a service on first use.
    static InputSystem& Install(World& world);
    // The current world's, made on first use; null without a world.
    static InputSystem* Get();

    void SetBackend(std::unique_ptr<InputBackend> backend);
    InputBackend& backend() { return *backend_; }

    void SetAxes(std::vector<InputAxisSettings> axes);
    void AddAxis(InputAxisSettings axis);
    const std::vector<InputAxisSettings>& axes() const { return axes_; }
    bool HasAxis(std::string_view name) const;

    // The frame-start step: polls the back end and derives this frame's
    // state. The world's BeginFrame hook runs it.
    void BeginFrame();

    // Readers. Unknown axis and button names log
    // "Input Axis <name> is not setup." / "Input Button <name> is not setup."
    // and read as 0 / false.
    float GetAxis(std::string_view name);
    float GetAxisRaw(std::string_view name);
    bool GetButton(std::string_view name);
    bool GetButtonDown(std::string_view name);
    bool GetButtonUp(std::string_view name);
    bool GetKey(KeyCode key) const { return Test(keys_, key); }
    bool GetKeyDown(KeyCode key) const { return Test(keys_, key) && !Test(previousKeys_, key); }
    bool GetKeyUp(KeyCode key) const { return !Test(keys_, key) && Test(previousKeys_, key); }
    bool anyKey() const { return keys_.any(); }
    bool anyKeyDown() const { return (keys_ & ~previousKeys_).any(); }
    Vector2 mousePosition() const { return mousePosition_; }
    Vector2 mouseDelta() const { return mouseDelta_; }
    Vector2 mouseScrollDelta() const { return device_.scrollDelta; }
    const std::vector<Touch>& touches() const { return touches_; }
    Vector3 acceleration() const { return device_.acceleration; }
    // Touch 0 also moves the mouse and holds mouse button 0, so pointer
    // code written for the mouse works on a phone. On by default.
    bool simulateMouseWithTouches = true;
    // Zeroes every axis; they ease from 0 again.
    void ResetInputAxes();

private:
    struct AxisState {
        float value = 0.0f;
    };
    static bool Test(const std::bitset<kKeyCodeCount>& keys, KeyCode key) {
        auto i = static_cast<size_t>(key);
        return i > 0 && i < keys.size() && keys.test(i);
    }
    // Indexes into axes_ of every description with that name; null when
    // there is none.
    const std::vector<size_t>* Find(std::string_view name) const;
    void RebuildIndex();
    void UpdateAxes(float dt);
    float RawValue(const InputAxisSettings& axis) const;
    bool Held(const InputAxisSettings& axis, const std::bitset<kKeyCodeCount>& keys) const;
    // Whether any axis of the button is held this frame (`now`) and was in
    // the last (`before`); false, with the logged error, for an unknown
    // button. The three button queries read their edges from here.
    bool ButtonState(std::string_view name, bool& now, bool& before);
    void DeriveTouches(float dt);

    World& world_;
    World::HookId hook_ = 0;
    std::unique_ptr<InputBackend> backend_;
    std::vector<InputAxisSettings> axes_;
    std::vector<AxisState> axisStates_;
    struct NameHash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    std::unordered_map<std::string, std::vector<size_t>, NameHash, std::equal_to<>> index_;

    InputDeviceState device_;
    std::bitset<kKeyCodeCount> keys_;
    std::bitset<kKeyCodeCount> previousKeys_;
    Vector2 mousePosition_;
    Vector2 mouseDelta_;
    std::vector<Touch> touches_;
};

}  // namespace engine

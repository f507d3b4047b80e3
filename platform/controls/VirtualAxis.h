#pragma once
// One named axis of the virtual input: a float that on-screen controls,
// tilt and code set, and that vehicles and players read by name. Shared by
// whoever registered or looked it up; the registry holds it by name.

#include <memory>
#include <string>

namespace controls {

class VirtualAxis {
public:
    explicit VirtualAxis(std::string name) : name_(std::move(name)) {}

    const std::string& name() const { return name_; }
    // Stored as given, without clamping.
    void Update(float value) { value_ = value; }
    float GetValue() const { return value_; }
    // The sign of the value: -1, 0 or 1.
    float GetValueRaw() const { return value_ > 0.0f ? 1.0f : (value_ < 0.0f ? -1.0f : 0.0f); }

private:
    std::string name_;
    float value_ = 0.0f;
};

}  // namespace controls

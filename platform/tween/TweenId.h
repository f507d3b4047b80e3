#pragma once
// The identifier a tween can be given for later lookups and kills: a number,
// a text, or an engine object (a component that names its own tweens).
// An identifier is independent of the tween's target: killing by id never
// looks at targets and killing by target never looks at ids.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Object.h"

namespace tween {

class TweenId {
public:
    enum class Kind : uint8_t { None, Int, Text, Object };

    TweenId() = default;
    TweenId(int value) : kind_(Kind::Int), int_(value) {}
    TweenId(std::string_view text) : kind_(Kind::Text), text_(text) {}
    TweenId(const char* text) : TweenId(std::string_view(text ? text : "")) {}
    TweenId(const std::string& text) : TweenId(std::string_view(text)) {}
    // An object as identifier. Only its handle is kept: the id still matches
    // after the object is gone, so leftover tweens can be killed by it.
    static TweenId Of(const engine::Object* object) {
        TweenId id;
        id.kind_ = Kind::Object;
        if (object) id.object_ = object->GetHandle();
        return id;
    }

    Kind GetKind() const { return kind_; }
    bool IsNone() const { return kind_ == Kind::None; }

    friend bool operator==(const TweenId& a, const TweenId& b) {
        if (a.kind_ != b.kind_) return false;
        switch (a.kind_) {
            case Kind::None:
                return true;
            case Kind::Int:
                return a.int_ == b.int_;
            case Kind::Text:
                return a.text_ == b.text_;
            case Kind::Object:
                return a.object_ == b.object_;
        }
        return false;
    }

    // Equal ids hash alike.
    size_t Hash() const {
        switch (kind_) {
            case Kind::None:
                return 0;
            case Kind::Int:
                return std::hash<int>{}(int_)*3 + 1;
            case Kind::Text:
                return std::hash<std::string>{}(text_)*3 + 2;
            case Kind::Object:
                return std::hash<uint64_t>{}((uint64_t{object_.index} << 32) | object_.generation) *
                       3;
        }
        return 0;
    }

private:
    Kind kind_ = Kind::None;
    int int_ = 0;
    std::string text_;
    engine::Handle object_;
};

}  // namespace tween

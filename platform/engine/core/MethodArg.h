#pragma once
// The argument a method called by name may take: none, a string, an int, a
// float, a bool or an object. SendMessage, Invoke, persistent event
// listeners and dialog answers all pass their argument in this form.

#include <string>
#include <variant>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace engine {

using MethodArg = std::variant<std::monostate, std::string, int, float, bool, Ref<Object>>;

// Matches the alternatives of MethodArg, in order.
enum class MethodArgKind { None, String, Int, Float, Bool, Object };

inline MethodArgKind KindOf(const MethodArg& arg) {
    return static_cast<MethodArgKind>(arg.index());
}

enum class SendMessageOptions { RequireReceiver, DontRequireReceiver };

}  // namespace engine

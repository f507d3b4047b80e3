#pragma once
// Runs one hook or callback and keeps an exception from unwinding through
// the frame loop: it is logged as an exception and the loop goes on with
// the next receiver, as the engine's scripts expect.

#include <exception>
#include <utility>

#include "engine/log/Debug.h"

namespace engine {

template <class F>
void SafeCall(F&& fn) {
    try {
        std::forward<F>(fn)();
    } catch (const std::exception& e) {
        Debug::LogException(e);
    } catch (...) {
        Debug::LogException("unknown exception");
    }
}

}  // namespace engine

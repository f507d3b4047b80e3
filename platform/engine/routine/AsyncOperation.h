#pragma once
// An operation that finishes over several frames (a background scene load,
// a web request). Routines can co_await one; it resumes them in the first
// frame phase after isDone turns true.

namespace engine {

class AsyncOperation {
public:
    virtual ~AsyncOperation() = default;
    virtual bool isDone() const = 0;
    // 0..1; operations that cannot tell report 0 until done, then 1.
    virtual float progress() const { return isDone() ? 1.0f : 0.0f; }
};

}  // namespace engine

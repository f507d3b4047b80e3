#pragma once
// The input back end of a windowed run: each poll takes the window's
// events through the presenter. A scripted input, when given, is posted
// as window events first, so a script drives the game exactly the way a
// person at the window would.

#include <memory>

#include "engine/input/QueuedInputBackend.h"
#include "engine/input/ScriptedInputBackend.h"

namespace engine {

class WindowInputBackend : public QueuedInputBackend {
public:
    explicit WindowInputBackend(std::unique_ptr<ScriptedInputBackend> script = nullptr)
        : script_(std::move(script)) {}

protected:
    void BeforeApply(double unscaledTime, int64_t frame) override;

private:
    std::unique_ptr<ScriptedInputBackend> script_;
};

}  // namespace engine

/*
 * Posts the script's due events before the window's queue is read, so both arrive in the same
 * poll.
 */
#include "engine/present/WindowInputBackend.h"

#include "engine/present/Presenter.h"

namespace engine {

void WindowInputBackend::BeforeApply(double unscaledTime, int64_t frame) {
    Presenter* presenter = Presenter::Get();
    if (script_) {
        for (const InputEvent& e : script_->TakeDue(unscaledTime, frame)) {
            if (presenter) {
                presenter->PostAsWindowEvent(e, *this);
            } else {
                // Without a presenter, scripted events skip SDL.
                Push(e);
            }
        }
    }
    if (presenter) presenter->PumpEvents(*this);
}

}  // namespace engine

// The presenter's side of input: SDL events to the engine's input events
// and application events, and scripted events back to SDL events, through
// one table of keys.

#include <SDL.h>

#include <utility>

#include "engine/device/Application.h"
#include "engine/device/Screen.h"
#include "engine/input/InputEvent.h"
#include "engine/input/QueuedInputBackend.h"
#include "engine/present/Presenter.h"

namespace engine {
namespace {

// One row of the table that FromSdl and ToSdl both search, so a key added there works in both
// directions.
struct KeyPair {
    KeyCode key;
    SDL_Keycode sdl;
};

// Row order matters for a key listed twice: ToSdl takes the first match, so Escape becomes
// SDLK_ESCAPE, while FromSdl turns both SDLK_ESCAPE and SDLK_AC_BACK into Escape.
constexpr KeyPair kNamedKeys[] = {
    {KeyCode::Backspace, SDLK_BACKSPACE}, {KeyCode::Tab, SDLK_TAB},
    {KeyCode::Return, SDLK_RETURN},       {KeyCode::Escape, SDLK_ESCAPE},
    {KeyCode::Space, SDLK_SPACE},         {KeyCode::Delete, SDLK_DELETE},
    {KeyCode::Insert, SDLK_INSERT},       {KeyCode::Home, SDLK_HOME},
    {KeyCode::End, SDLK_END},             {KeyCode::PageUp, SDLK_PAGEUP},
    {KeyCode::PageDown, SDLK_PAGEDOWN},   {KeyCode::UpArrow, SDLK_UP},
    {KeyCode::DownArrow, SDLK_DOWN},      {KeyCode::RightArrow, SDLK_RIGHT},
    {KeyCode::LeftArrow, SDLK_LEFT},      {KeyCode::LeftShift, SDLK_LSHIFT},
    {KeyCode::RightShift, SDLK_RSHIFT},   {KeyCode::LeftControl, SDLK_LCTRL},
    {KeyCode::RightControl, SDLK_RCTRL},  {KeyCode::LeftAlt, SDLK_LALT},
    {KeyCode::RightAlt, SDLK_RALT},       {KeyCode::Menu, SDLK_MENU},
    // The phone's back key is Escape; Android's own back key maps there too.
    {KeyCode::Escape, SDLK_AC_BACK},
};

// Letters, digits and F1 to F12 are converted by offset, which needs KeyCode to keep each of these
// runs unbroken and in SDL's order: SDLK_c is 2 past SDLK_a and gives A + 2. Other keys go through
// the table, and None tells the caller to drop the key.
KeyCode FromSdl(SDL_Keycode sym) {
    if (sym >= SDLK_a && sym <= SDLK_z)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (sym - SDLK_a));
    if (sym >= SDLK_0 && sym <= SDLK_9)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (sym - SDLK_0));
    if (sym >= SDLK_F1 && sym <= SDLK_F12)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (sym - SDLK_F1));
    for (const KeyPair& p : kNamedKeys) {
        if (p.sdl == sym) return p.key;
    }
    return KeyCode::None;
}

// The inverse of FromSdl, with the same offsets. SDLK_UNKNOWN tells PostAsWindowEvent that the key
// cannot travel as a window event.
SDL_Keycode ToSdl(KeyCode key) {
    const int k = static_cast<int>(key);
    if (key >= KeyCode::A && key <= KeyCode::Z) return SDLK_a + (k - static_cast<int>(KeyCode::A));
    if (key >= KeyCode::Alpha0 && key <= KeyCode::Alpha9)
        return SDLK_0 + (k - static_cast<int>(KeyCode::Alpha0));
    if (key >= KeyCode::F1 && key <= KeyCode::F12)
        return SDLK_F1 + (k - static_cast<int>(KeyCode::F1));
    for (const KeyPair& p : kNamedKeys) {
        if (p.key == key) return p.sdl;
    }
    return SDLK_UNKNOWN;
}

// Zero can stand for "not a mouse button" because SDL numbers its buttons from 1.
int MouseButton(KeyCode key) {
    if (key == KeyCode::Mouse0) return SDL_BUTTON_LEFT;
    if (key == KeyCode::Mouse1) return SDL_BUTTON_RIGHT;
    if (key == KeyCode::Mouse2) return SDL_BUTTON_MIDDLE;
    return 0;
}

// A switch rather than an offset, since SDL numbers the middle button 2 and the right one 3, while
// here right is Mouse1 and middle is Mouse2.
KeyCode FromButton(int button) {
    switch (button) {
        case SDL_BUTTON_LEFT: return KeyCode::Mouse0;
        case SDL_BUTTON_RIGHT: return KeyCode::Mouse1;
        case SDL_BUTTON_MIDDLE: return KeyCode::Mouse2;
        case SDL_BUTTON_X1: return KeyCode::Mouse3;
        case SDL_BUTTON_X2: return KeyCode::Mouse4;
        default: return KeyCode::None;
    }
}

}  // namespace

void Presenter::PumpEvents(QueuedInputBackend& input) {
    // Headless runs leave the SDL queue unread.
    if (!window_) return;
    int ww = 0, wh = 0;
    SDL_GetWindowSize(window_, &ww, &wh);
    // Window points to screen pixels, y from the bottom.
    const float kx = ww > 0 ? static_cast<float>(Screen::width()) / static_cast<float>(ww) : 1.0f;
    const float ky = wh > 0 ? static_cast<float>(Screen::height()) / static_cast<float>(wh) : 1.0f;
    // With a 1600x900 screen in an 800x450 window both factors are 2, so window point (200, 0) at
    // the top becomes (400, 900).
    auto toScreen = [&](float x, float y) {
        return Vector2(x * kx, static_cast<float>(Screen::height()) - y * ky);
    };
    SDL_Event e;
    // Empties the queue, including events that PostAsWindowEvent has just put there.
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT: Application::Quit(); break;
            case SDL_WINDOWEVENT:
                switch (e.window.event) {
                    // Sent for resizes by the user and by the program; data1 and data2 are the new
                    // width and height. The next Render sees the new screen size and remakes its
                    // surface.
                    case SDL_WINDOWEVENT_SIZE_CHANGED:
                        Screen::SetResolution(e.window.data1, e.window.data2);
                        break;
                    case SDL_WINDOWEVENT_FOCUS_GAINED: Application::RaiseFocus(true); break;
                    case SDL_WINDOWEVENT_FOCUS_LOST: Application::RaiseFocus(false); break;
                    case SDL_WINDOWEVENT_MINIMIZED:
                        // The flag limits this to one pause per minimise; it also stops Present
                        // from drawing.
                        if (!minimised_) Application::RaisePause(true);
                        minimised_ = true;
                        break;
                    case SDL_WINDOWEVENT_RESTORED:
                    case SDL_WINDOWEVENT_SHOWN:
                        // A window can be shown without having been minimised, for instance when
                        // it first opens, so the pause is lifted only if one was raised.
                        if (minimised_) Application::RaisePause(false);
                        minimised_ = false;
                        break;
                    case SDL_WINDOWEVENT_CLOSE: Application::Quit(); break;
                    default: break;
                }
                break;
            case SDL_KEYDOWN:
            case SDL_KEYUP:
                // The system repeats a held key; skipping the repeats leaves one down and one up
                // per press.
                if (e.key.repeat) break;
                if (KeyCode k = FromSdl(e.key.keysym.sym); k != KeyCode::None)
                    input.Push(InputEvent::KeyEvent(k, e.type == SDL_KEYDOWN));
                break;
            case SDL_MOUSEMOTION:
                // Mouse events that SDL makes from touches are skipped, or one finger would count
                // both as a touch and as a mouse.
                if (e.motion.which == SDL_TOUCH_MOUSEID) break;
                input.Push(InputEvent::MouseMoveEvent(
                    toScreen(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y))));
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                if (e.button.which == SDL_TOUCH_MOUSEID) break;
                // The move goes in first, so the button that follows is pressed at the place of
                // the click and not at an older position.
                input.Push(InputEvent::MouseMoveEvent(
                    toScreen(static_cast<float>(e.button.x), static_cast<float>(e.button.y))));
                if (KeyCode k = FromButton(e.button.button); k != KeyCode::None)
                    input.Push(InputEvent::KeyEvent(k, e.type == SDL_MOUSEBUTTONDOWN));
                break;
            case SDL_MOUSEWHEEL:
                // The precise fields keep the fractions of smooth scrolling that the whole-number
                // fields lose.
                input.Push(InputEvent::ScrollEvent(Vector2(e.wheel.preciseX, e.wheel.preciseY)));
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: {
                const TouchAction action = e.type == SDL_FINGERDOWN   ? TouchAction::Down
                                           : e.type == SDL_FINGERUP   ? TouchAction::Up
                                                                      : TouchAction::Move;
                // SDL gives finger positions as fractions of the window with y downward, so the
                // window scale is not needed: on a 1000x500 screen (0.25, 0.2) becomes (250, 400).
                const Vector2 at(e.tfinger.x * static_cast<float>(Screen::width()),
                                 (1.0f - e.tfinger.y) * static_cast<float>(Screen::height()));
                input.Push(InputEvent::TouchEvent(static_cast<int>(e.tfinger.fingerId), action, at));
                break;
            }
            default: break;
        }
    }
}

void Presenter::PostAsWindowEvent(const InputEvent& in, QueuedInputBackend& input) {
    // With no window PumpEvents would never collect the event, so it goes straight to the input
    // queue.
    if (!window_) {
        input.Push(in);
        return;
    }
    int ww = 0, wh = 0;
    SDL_GetWindowSize(window_, &ww, &wh);
    const float kx = Screen::width() > 0 ? static_cast<float>(ww) / static_cast<float>(Screen::width()) : 1.0f;
    const float ky = Screen::height() > 0 ? static_cast<float>(wh) / static_cast<float>(Screen::height()) : 1.0f;
    // Undoes the mapping in PumpEvents: in the 800x450 window above, screen point (400, 900)
    // becomes (200, 0). Whole window points drop fractions, so x = 401 also becomes 200 and comes
    // back as 400.
    auto toWindow = [&](const Vector2& p) {
        return std::pair<int, int>(static_cast<int>(p.x * kx),
                                   static_cast<int>((static_cast<float>(Screen::height()) - p.y) * ky));
    };
    // Zeroed fields matter: repeat stays 0 and which is not SDL_TOUCH_MOUSEID, so PumpEvents does
    // not filter the event out.
    SDL_Event e{};
    const Uint32 id = SDL_GetWindowID(window_);
    switch (in.type) {
        case InputEventType::Key:
            // Mouse buttons are keys to the engine but have their own event type in SDL, so they
            // are tested first.
            if (int button = MouseButton(in.key)) {
                e.type = in.down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
                e.button.windowID = id;
                e.button.button = static_cast<Uint8>(button);
                e.button.state = in.down ? SDL_PRESSED : SDL_RELEASED;
                // PumpEvents moves the mouse to the position in a button event, so the last
                // scripted position is sent along to keep the pointer in place.
                std::tie(e.button.x, e.button.y) = toWindow(lastMouse_);
            } else {
                const SDL_Keycode sym = ToSdl(in.key);
                // Returns after pushing, so the key is not posted as well.
                if (sym == SDLK_UNKNOWN) {
                    input.Push(in);
                    return;
                }
                e.type = in.down ? SDL_KEYDOWN : SDL_KEYUP;
                e.key.windowID = id;
                e.key.state = in.down ? SDL_PRESSED : SDL_RELEASED;
                e.key.keysym.sym = sym;
                e.key.keysym.scancode = SDL_GetScancodeFromKey(sym);
            }
            break;
        case InputEventType::MouseMove:
            // Kept for later button events, in screen pixels; toWindow converts it when it is
            // used.
            lastMouse_ = in.position;
            e.type = SDL_MOUSEMOTION;
            e.motion.windowID = id;
            std::tie(e.motion.x, e.motion.y) = toWindow(in.position);
            break;
        case InputEventType::Scroll:
            e.type = SDL_MOUSEWHEEL;
            e.wheel.windowID = id;
            // PumpEvents reads the precise values; the whole-number ones are cut toward zero, so a
            // scroll of 0.5 gives 0 there.
            e.wheel.preciseX = in.scroll.x;
            e.wheel.preciseY = in.scroll.y;
            e.wheel.x = static_cast<Sint32>(in.scroll.x);
            e.wheel.y = static_cast<Sint32>(in.scroll.y);
            break;
        case InputEventType::Touch:
            e.type = in.action == TouchAction::Down   ? SDL_FINGERDOWN
                     : in.action == TouchAction::Move ? SDL_FINGERMOTION
                                                      : SDL_FINGERUP;
            e.tfinger.fingerId = in.fingerId;
            // The inverse of the finger mapping in PumpEvents: (250, 400) on a 1000x500 screen
            // becomes (0.25, 0.2).
            e.tfinger.x = in.position.x / static_cast<float>(Screen::width());
            e.tfinger.y = 1.0f - in.position.y / static_cast<float>(Screen::height());
            break;
        default:
            // No window event carries a tilt.
            input.Push(in);
            return;
    }
    // A negative result means SDL did not queue the event, for instance because its queue is full;
    // pushing it directly keeps the scripted input from being lost.
    if (SDL_PushEvent(&e) < 0) input.Push(in);
}

}  // namespace engine

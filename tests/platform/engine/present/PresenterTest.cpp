// The presenter's window through SDL's dummy video driver: a real window
// and event queue with no display, so window events can be posted and
// their effects on input, screen and application checked.

#include <SDL.h>

#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/routine/MonoBehaviour.h"
#include "engine/device/Application.h"
#include "engine/device/Screen.h"
#include "engine/input/InputSystem.h"
#include "engine/present/Presenter.h"
#include "engine/present/WindowInputBackend.h"
#include "engine/runtime/EngineServices.h"
#include "support/WorldFixture.h"

namespace {

using engine::KeyCode;

// Logs each callback as a word in a vector the test owns, so a single comparison checks both which
// callbacks came and in what order. Neither override checks for null, so seen must be set before
// the first event is delivered.
class AppEvents : public engine::MonoBehaviour {
public:
    std::vector<std::string>* seen = nullptr;
    void OnApplicationFocus(bool focus) override { seen->push_back(focus ? "focus" : "blur"); }
    void OnApplicationPause(bool pause) override { seen->push_back(pause ? "pause" : "resume"); }
};

class PresenterTest : public testing_support::WorldFixture {
protected:
    // The order matters: SDL reads the driver variable when its video part starts, so it has to be
    // set before the presenter opens a window. The scripted backend goes in last, and its frame
    // numbers are counted in the tests' own Step calls.
    void SetUp() override {
        ::setenv("SDL_VIDEODRIVER", "dummy", 1);
        engine::EngineServiceSettings es;
        es.dataDir = dataDir().string();
        engine::InstallEngineServices(world(), es);
        engine::PresenterSettings ps;
        ps.window = true;
        presenter_ = &engine::Presenter::Install(world(), ps);
        // A fatal failure here also keeps the test body from running without a window.
        ASSERT_TRUE(presenter_->windowed());
        auto script = engine::ScriptedInputBackend::FromText(
            R"({"frame": 3, "key": "UpArrow", "down": true}
               {"frame": 3, "mouse": [100, 200]}
               {"frame": 4, "key": "Mouse0", "down": true})");
        engine::InputSystem::Install(world()).SetBackend(
            std::make_unique<engine::WindowInputBackend>(std::move(script)));
    }
    void TearDown() override {
    }
    // Only queues the event; nothing reacts until the next Step. SDL_PushEvent copies the event,
    // so the local one may go out of scope. data1 and data2 carry the width and height of a size
    // change and stay 0 otherwise.
    static void Post(Uint8 windowEvent, int data1 = 0, int data2 = 0) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = windowEvent;
        e.window.data1 = data1;
        e.window.data2 = data2;
        SDL_PushEvent(&e);
    }
    engine::Presenter* presenter_ = nullptr;
};

TEST_F(PresenterTest, KeysAndTheMouseReachTheInputSystem) {
    // Install also serves to fetch the input system that SetUp prepared, with its backend still in
    // place.
    engine::InputSystem& input = engine::InputSystem::Install(world());
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = SDLK_ESCAPE;
    SDL_PushEvent(&e);
    // SDL_Event is a union, so the same variable can be refilled once the key press has been
    // copied into the queue.
    e.type = SDL_MOUSEMOTION;
    e.motion.x = 10;
    e.motion.y = 20;
    SDL_PushEvent(&e);
    Step();
    // Escape is the back key; window y runs down, screen y up.
    EXPECT_TRUE(input.GetKeyDown(KeyCode::Escape));
    // With a screen 720 high, window y 20 becomes 720 - 20 = 700.
    EXPECT_EQ(input.mousePosition(), engine::Vector2(10, 700));
    // The script is played as window events on its frames.
    Step(1.0f / 60, 2);
    // One step has already run, so two more reach frame 3, where the script's key and first mouse
    // line fall due.
    EXPECT_TRUE(input.GetKey(KeyCode::UpArrow));
    EXPECT_GT(input.GetAxisRaw("Vertical"), 0.5f);
    // Script positions are in screen coordinates: 200 comes back as 200, while the window's 20
    // above came back as 700.
    EXPECT_EQ(input.mousePosition(), engine::Vector2(100, 200));
    Step();
    EXPECT_TRUE(input.GetKeyDown(KeyCode::Mouse0));
    // A button press must leave the pointer where the last move put it.
    EXPECT_EQ(input.mousePosition(), engine::Vector2(100, 200));
}

TEST_F(PresenterTest, WindowEventsBecomeApplicationEvents) {
    std::vector<std::string> seen;
    engine::GameObject::Create("Listener")->AddComponent<AppEvents>()->seen = &seen;
    // All five events wait in the queue and are handled within one Step, so their order has to
    // survive a single frame.
    Post(SDL_WINDOWEVENT_FOCUS_LOST);
    Post(SDL_WINDOWEVENT_MINIMIZED);
    Post(SDL_WINDOWEVENT_RESTORED);
    Post(SDL_WINDOWEVENT_FOCUS_GAINED);
    Post(SDL_WINDOWEVENT_SIZE_CHANGED, 800, 600);
    Step();
    // Pairs that cancel out, such as minimise and restore, are still reported one by one.
    EXPECT_EQ(seen, (std::vector<std::string>{"blur", "pause", "resume", "focus"}));
    EXPECT_EQ(engine::Screen::width(), 800);
    EXPECT_EQ(engine::Screen::height(), 600);
    // The next frame is drawn at the new size.
    Step();
    ASSERT_NE(presenter_->frame().surface(), nullptr);
    EXPECT_EQ(presenter_->frame().surface()->w, 800);
    // Checked before the close event is posted, so the later true can only come from that event.
    EXPECT_FALSE(engine::Application::quitRequested());
    Post(SDL_WINDOWEVENT_CLOSE);
    Step();
    EXPECT_TRUE(engine::Application::quitRequested());
}

TEST_F(PresenterTest, F3TogglesTheFrameTimeOverlay) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = SDLK_F3;
    SDL_PushEvent(&e);
    Step();
    EXPECT_TRUE(presenter_->frameTimeOverlay());
    // Only the type changes; the key symbol stays F3. The release between the presses makes the
    // second one a new press, and it must not toggle the overlay itself.
    e.type = SDL_KEYUP;
    SDL_PushEvent(&e);
    Step();
    e.type = SDL_KEYDOWN;
    SDL_PushEvent(&e);
    Step();
    EXPECT_FALSE(presenter_->frameTimeOverlay());
}

}  // namespace

/*
 * Exercises the application-wide calls: opening links, lifecycle events, the request to quit,
 * storage folders and the defaults of a new world. Application is used through static functions,
 * so the tests change shared state and read it back through the same class, with the fixture's log
 * showing refusals. Raising an event and asking to quit are separate paths: the Raise calls reach
 * listeners, while Quit sets a flag that the caller has to look at. A new TestWorld is what brings
 * the defaults back, as the last test shows.
 */
#include "engine/device/Application.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <string>
#include <vector>

#include "platform/engine/device/DeviceTestFixture.h"

namespace engine {
namespace {

using ApplicationTest = enginetest::DeviceTest;

// Rows may leave shown out; it is then null, and the loop expects the log to repeat url unchanged.
struct UrlCase {
    const char* url;
    const char* refusal;          // null: opened
    const char* shown = nullptr;  // the link as the log shows it, when not as given
};

TEST_F(ApplicationTest, OpenURLOpensOnlyTheAllowedSchemes) {
    // The rows fix the rules. Schemes match in any letter case, and one that begins with a digit
    // counts as no scheme at all. The last row has an allowed scheme and is refused for its line
    // break alone, which the log shows as the four characters \x0a so that the message stays on
    // one line.
    const std::vector<UrlCase> cases = {
        {"https://example.com/page?id=1", nullptr},
        {"http://example.com", nullptr},
        {"HTTPS://EXAMPLE.COM", nullptr},
        {"market://details?id=com.a.b", nullptr},
        {"itms-apps://apps.example.com/app/id123", nullptr},
        {"itms://apps.example.com/app/id123", nullptr},
        {"mailto:player@example.com", nullptr},
        {"", "the link is empty"},
        {"/home/player/.cache/promo", "the link has no scheme"},
        {"example.com/page", "the link has no scheme"},
        {"1http://example.com", "the link has no scheme"},
        {"file:///etc/passwd", "scheme \"file\" is not allowed"},
        {"javascript:alert(1)", "scheme \"javascript\" is not allowed"},
        {"intent://scan/#Intent;end", "scheme \"intent\" is not allowed"},
        {"https://example.com/\n--new-window", "the link contains control characters",
         "https://example.com/\\x0a--new-window"},
    };
    std::vector<std::string> opened;
    for (const UrlCase& c : cases) {
        SCOPED_TRACE(c.url);
        // Cleared for each row, so that the checks below see the lines of one link only; the list
        // of opened links keeps growing across rows.
        log.Clear();
        bool accepted = Application::OpenURL(c.url);
        EXPECT_EQ(accepted, c.refusal == nullptr);
        if (c.refusal) {
            // Compares the whole list, so a refusal must log exactly one warning.
            EXPECT_EQ(log.Lines(LogType::Warning),
                      std::vector<std::string>{"OpenURL refused \"" +
                                               std::string(c.shown ? c.shown : c.url) +
                                               "\": " + c.refusal});
        } else {
            opened.push_back(c.url);
            EXPECT_TRUE(log.Entries().empty());
        }
    }
    // Accepted links are kept in order and exactly as given, capitals included, and refused ones
    // leave no entry.
    EXPECT_EQ(Application::OpenedUrls(), opened);
    Application::ClearOpenedUrls();
    EXPECT_TRUE(Application::OpenedUrls().empty());
}

// Records each delivery; B removes itself and C and adds D, mid-dispatch.
TEST_F(ApplicationTest, LifecycleDispatchSurvivesListenersChangingTheList) {
    std::vector<std::string> calls;
    // Builds a listener that notes its name, the event kind and the status, such as "A:pause:1".
    // It holds calls by reference, so calls must outlive every event raised here.
    auto record = [&](const char* name) {
        return [&calls, name](const LifecycleEvent& e) {
            const char* kind = e.type == LifecycleEventType::Pause   ? "pause"
                               : e.type == LifecycleEventType::Focus ? "focus"
                                                                     : "quit";
            calls.push_back(std::string(name) + ":" + kind + ":" + (e.status ? "1" : "0"));
        };
    };
    LifecycleListenerId a = Application::AddLifecycleListener(record("A"));
    // Declared ahead because B's listener captures both ids by reference. They are still 0 when
    // the lambda is made and are filled in before the first event is raised.
    LifecycleListenerId b = 0, c = 0;
    b = Application::AddLifecycleListener([&](const LifecycleEvent& e) {
        record("B")(e);
        // B goes on using its captures after removing itself, so dispatch has to keep the running
        // listener alive until it returns.
        Application::RemoveLifecycleListener(b);
        // C comes after B in the list and is removed before its turn, so it never appears in
        // calls.
        Application::RemoveLifecycleListener(c);
        // A listener added during dispatch doesn't get the event in progress: D misses the pause
        // and first hears the focus change.
        Application::AddLifecycleListener(record("D"));
    });
    c = Application::AddLifecycleListener(record("C"));
    EXPECT_NE(a, 0u);

    Application::RaisePause(true);
    EXPECT_TRUE(Application::isPaused());
    Application::RaiseFocus(false);
    EXPECT_FALSE(Application::isFocused());
    // Removed between two events, which leaves D as the only listener for the quit.
    Application::RemoveLifecycleListener(a);
    Application::RaiseQuit();
    EXPECT_EQ(calls, (std::vector<std::string>{"A:pause:1", "B:pause:1", "A:focus:0", "D:focus:0",
                                               "D:quit:1"}));
}

TEST_F(ApplicationTest, QuitOnlyRaisesTheRequest) {
    int quits = 0;
    Application::AddLifecycleListener([&](const LifecycleEvent& e) {
        if (e.type == LifecycleEventType::Quit) ++quits;
    });
    EXPECT_FALSE(Application::quitRequested());
    Application::Quit();
    EXPECT_TRUE(Application::quitRequested());
    // Quit delivers no event; listeners hear of quitting through RaiseQuit, as in the test above.
    EXPECT_EQ(quits, 0);
}

TEST_F(ApplicationTest, FoldersFollowTheXdgRulesUnlessSet) {
    const char* savedData = getenv("XDG_DATA_HOME");
    const char* savedCache = getenv("XDG_CACHE_HOME");
    // Copied at once, because setenv may invalidate what getenv returned. Further down the
    // pointers are only tested for null.
    std::string data = savedData ? savedData : "", cache = savedCache ? savedCache : "";

    Application::SetPersistentDataPath("");
    Application::SetProductName("Game");
    setenv("XDG_DATA_HOME", "/xdg/data", 1);
    // A relative path in this variable is passed over, so the cache folder falls back to .cache
    // under HOME, or under "." when HOME is unset or empty.
    setenv("XDG_CACHE_HOME", "relative/is/ignored", 1);
    const char* home = getenv("HOME");
    EXPECT_EQ(Application::persistentDataPath(), "/xdg/data/Game");
    EXPECT_EQ(Application::temporaryCachePath(),
              std::string(home && home[0] ? home : ".") + "/.cache/Game");

    Application::SetPersistentDataPath("/saves/player/");
    // A path that was set is used as it is, with no product name added and the trailing slash
    // dropped.
    EXPECT_EQ(Application::persistentDataPath(), "/saves/player");
    Application::SetDataPath("/opt/game/assets/");
    EXPECT_EQ(Application::streamingAssetsPath(), "/opt/game/assets/StreamingAssets");

    // The environment belongs to the whole process, so later tests would see these values. A
    // variable that wasn't set is removed and not left empty, and the checks above are EXPECTs so
    // that a failure still reaches this point.
    if (savedData)
        setenv("XDG_DATA_HOME", data.c_str(), 1);
    else
        unsetenv("XDG_DATA_HOME");
    if (savedCache)
        setenv("XDG_CACHE_HOME", cache.c_str(), 1);
    else
        unsetenv("XDG_CACHE_HOME");
}

TEST_F(ApplicationTest, DefaultsDescribeAnAndroidPhoneAndResetRestoresThem) {
    EXPECT_EQ(Application::platform(), RuntimePlatform::Android);
    EXPECT_TRUE(Application::isMobilePlatform());
    EXPECT_FALSE(Application::isEditor());
    EXPECT_EQ(Application::systemLanguage(), SystemLanguage::English);
    EXPECT_EQ(Application::identifier(), "com.example.parking");
    EXPECT_TRUE(Application::isPlaying());
    EXPECT_EQ(Application::targetFrameRate(), -1);

    Application::SetPlatform(RuntimePlatform::LinuxEditor);
    Application::SetTargetFrameRate(30);
    Application::Quit();
    Application::OpenURL("https://example.com");
    EXPECT_TRUE(Application::isEditor());
    // Creating the world is the reset: no call undoes the four changes above, and each getter
    // below must read its default again.
    testing_support::TestWorld next;
    EXPECT_EQ(Application::platform(), RuntimePlatform::Android);
    EXPECT_EQ(Application::targetFrameRate(), -1);
    EXPECT_FALSE(Application::quitRequested());
    EXPECT_TRUE(Application::OpenedUrls().empty());
}

}  // namespace
}  // namespace engine

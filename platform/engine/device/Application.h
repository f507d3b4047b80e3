#pragma once
// What the game knows about the running application: its names, the
// platform and language it runs with, its folders, reachability, frame-rate
// wish and the quit request, plus the pause, focus and quit events. The
// facts are settable so the app, the device settings and tests decide them;
// the events are raised by the app loop (or a test) and delivered to
// registered listeners. Every fact and listener belongs to the current
// world (a new world starts from the defaults). Main thread only.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/device/DeviceTypes.h"

namespace engine {

enum class LifecycleEventType { Pause, Focus, Quit };

struct LifecycleEvent {
    LifecycleEventType type = LifecycleEventType::Pause;
    // Pause: true when the application is paused, false when it resumes.
    // Focus: true when it gains the focus. Quit: always true.
    bool status = true;
};

using LifecycleListener = std::function<void(const LifecycleEvent&)>;
// Zero is never handed out.
using LifecycleListenerId = uint32_t;

class Application {
public:
    static const std::string& productName();
    static void SetProductName(std::string name);
    // The bundle identifier, e.g. "com.example.parking".
    static const std::string& identifier();
    static void SetIdentifier(std::string identifier);
    static const std::string& version();
    static void SetVersion(std::string version);

    // Android by default, so the game takes its phone paths.
    static RuntimePlatform platform();
    static void SetPlatform(RuntimePlatform platform);
    static bool isEditor();
    static bool isMobilePlatform();
    static SystemLanguage systemLanguage();
    static void SetSystemLanguage(SystemLanguage language);
    static NetworkReachability internetReachability();
    static void SetInternetReachability(NetworkReachability reachability);

    // The player's save folder, without a trailing '/'. Unless set (the app
    // sets it from --data) it is $XDG_DATA_HOME/<productName>, else
    // ~/.local/share/<productName>.
    static std::string persistentDataPath();
    static void SetPersistentDataPath(std::string path);
    // Unless set: $XDG_CACHE_HOME/<productName>, else ~/.cache/<productName>.
    static std::string temporaryCachePath();
    static void SetTemporaryCachePath(std::string path);
    // The game's read-only data (the assets folder); "assets" unless set.
    static const std::string& dataPath();
    static void SetDataPath(std::string path);
    // dataPath + "/StreamingAssets" unless set.
    static std::string streamingAssetsPath();
    static void SetStreamingAssetsPath(std::string path);

    static bool isPlaying();
    static void SetIsPlaying(bool playing);
    static bool isFocused();
    static bool isPaused();

    // Frames per second the loop aims for; -1 (the default) leaves it to
    // the platform.
    static int targetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);

    // Asks the device to open a link: http, https, market, itms, itms-apps
    // and mailto links are recorded in OpenedUrls (and handed to the desktop
    // when that is switched on); anything else is refused with a log line.
    // Never runs a shell.
    static bool OpenURL(std::string_view url);
    static const std::vector<std::string>& OpenedUrls();
    static void ClearOpenedUrls();
    // The window build hands http and https links to xdg-open. Off by default.
    static void SetDesktopUrlHandoff(bool enabled);

    // Requests the end of the run; the app loop reads quitRequested() at the
    // end of the frame, raises the quit event and stops.
    static void Quit();
    static bool quitRequested();

    // Listeners are called in the order they were added. One added during a
    // dispatch first hears the next event; one removed during a dispatch is
    // not called again, also not for the event under way.
    static LifecycleListenerId AddLifecycleListener(LifecycleListener listener);
    static void RemoveLifecycleListener(LifecycleListenerId id);
    static void RaisePause(bool paused);
    static void RaiseFocus(bool focused);
    static void RaiseQuit();

private:
    static void Dispatch(const LifecycleEvent& event);
};

}  // namespace engine

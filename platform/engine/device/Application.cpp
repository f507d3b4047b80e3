#include "engine/device/Application.h"

#include <cstdlib>
#include <map>
#include <memory>
#include <utility>

#include "engine/device/DeviceSettings.h"
#include "engine/device/PlatformBridge.h"
#include "engine/device/Screen.h"
#include "engine/device/SystemInfo.h"
#include "engine/device/UrlOpener.h"
#include "engine/log/Debug.h"

namespace engine {
namespace {

struct ApplicationState {
    std::string productName = "Parking";
    std::string identifier = "com.example.parking";
    std::string version = "1.0";
    RuntimePlatform platform = RuntimePlatform::Android;
    SystemLanguage language = SystemLanguage::English;
    NetworkReachability reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
    std::string persistentDataPath;  // empty: the XDG default
    std::string temporaryCachePath;
    std::string dataPath = "assets";
    std::string streamingAssetsPath;
    bool playing = true;
    bool focused = true;
    bool paused = false;
    int targetFrameRate = -1;
    bool quitRequested = false;
    bool desktopHandoff = false;
    std::vector<std::string> openedUrls;
    // Shared so a listener that removes itself mid-call is not destroyed
    // while it still runs.
    std::map<LifecycleListenerId, std::shared_ptr<LifecycleListener>> listeners;
    LifecycleListenerId nextListenerId = 1;
};

ApplicationState& State() {
    static ApplicationState state;
    return state;
}

// $<variable>/<product> when the variable holds an absolute path, else
// ~/<fallback>/<product>, as the XDG base-directory rules ask.
std::string XdgFolder(const char* variable, const char* fallback) {
    const std::string& product = State().productName;
    const char* base = std::getenv(variable);
    if (base && base[0] == '/') return std::string(base) + "/" + product;
    const char* home = std::getenv("HOME");
    std::string root = home && home[0] ? home : ".";
    return root + "/" + fallback + "/" + product;
}

// A refused link may carry line breaks; the log line must stay one line.
std::string Printable(std::string_view text) {
    static const char* hex = "0123456789abcdef";
    std::string out;
    for (char c : text) {
        auto u = static_cast<unsigned char>(c);
        if (u < 0x20 || u == 0x7f) {
            out += "\\x";
            out.push_back(hex[u >> 4]);
            out.push_back(hex[u & 0xf]);
        } else {
            out.push_back(c);
        }
    }
    return out;
}

std::string WithoutTrailingSlash(std::string path) {
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    return path;
}

}  // namespace

const std::string& Application::productName() {
    return State().productName;
}
void Application::SetProductName(std::string name) {
    State().productName = std::move(name);
}
const std::string& Application::identifier() {
    return State().identifier;
}
void Application::SetIdentifier(std::string identifier) {
    State().identifier = std::move(identifier);
}
const std::string& Application::version() {
    return State().version;
}
void Application::SetVersion(std::string version) {
    State().version = std::move(version);
}

RuntimePlatform Application::platform() {
    return State().platform;
}
void Application::SetPlatform(RuntimePlatform platform) {
    State().platform = platform;
}
bool Application::isEditor() {
    RuntimePlatform p = State().platform;
    return p == RuntimePlatform::OSXEditor || p == RuntimePlatform::WindowsEditor ||
           p == RuntimePlatform::LinuxEditor;
}
bool Application::isMobilePlatform() {
    RuntimePlatform p = State().platform;
    return p == RuntimePlatform::Android || p == RuntimePlatform::IPhonePlayer;
}
SystemLanguage Application::systemLanguage() {
    return State().language;
}
void Application::SetSystemLanguage(SystemLanguage language) {
    State().language = language;
}
NetworkReachability Application::internetReachability() {
    return State().reachability;
}
void Application::SetInternetReachability(NetworkReachability reachability) {
    State().reachability = reachability;
}

std::string Application::persistentDataPath() {
    const std::string& set = State().persistentDataPath;
    return set.empty() ? XdgFolder("XDG_DATA_HOME", ".local/share") : set;
}
void Application::SetPersistentDataPath(std::string path) {
    State().persistentDataPath = WithoutTrailingSlash(std::move(path));
}
std::string Application::temporaryCachePath() {
    const std::string& set = State().temporaryCachePath;
    return set.empty() ? XdgFolder("XDG_CACHE_HOME", ".cache") : set;
}
void Application::SetTemporaryCachePath(std::string path) {
    State().temporaryCachePath = WithoutTrailingSlash(std::move(path));
}
const std::string& Application::dataPath() {
    return State().dataPath;
}
void Application::SetDataPath(std::string path) {
    State().dataPath = WithoutTrailingSlash(std::move(path));
}
std::string Application::streamingAssetsPath() {
    const std::string& set = State().streamingAssetsPath;
    return set.empty() ? State().dataPath + "/StreamingAssets" : set;
}
void Application::SetStreamingAssetsPath(std::string path) {
    State().streamingAssetsPath = WithoutTrailingSlash(std::move(path));
}

bool Application::isPlaying() {
    return State().playing;
}
void Application::SetIsPlaying(bool playing) {
    State().playing = playing;
}
bool Application::isFocused() {
    return State().focused;
}
bool Application::isPaused() {
    return State().paused;
}

int Application::targetFrameRate() {
    return State().targetFrameRate;
}
void Application::SetTargetFrameRate(int framesPerSecond) {
    State().targetFrameRate = framesPerSecond > 0 ? framesPerSecond : -1;
}

bool Application::OpenURL(std::string_view url) {
    std::string reason = UrlOpener::Check(url);
    if (!reason.empty()) {
        Debug::LogWarning("OpenURL refused \"" + Printable(url) + "\": " + reason);
        return false;
    }
    ApplicationState& s = State();
    s.openedUrls.emplace_back(url);
    if (s.desktopHandoff) UrlOpener::HandToDesktop(s.openedUrls.back());
    return true;
}
const std::vector<std::string>& Application::OpenedUrls() {
    return State().openedUrls;
}
void Application::ClearOpenedUrls() {
    State().openedUrls.clear();
}
void Application::SetDesktopUrlHandoff(bool enabled) {
    State().desktopHandoff = enabled;
}

void Application::Quit() {
    State().quitRequested = true;
}
bool Application::quitRequested() {
    return State().quitRequested;
}

LifecycleListenerId Application::AddLifecycleListener(LifecycleListener listener) {
    ApplicationState& s = State();
    if (!listener) return 0;
    LifecycleListenerId id = s.nextListenerId++;
    s.listeners.emplace(id, std::make_shared<LifecycleListener>(std::move(listener)));
    return id;
}

void Application::RemoveLifecycleListener(LifecycleListenerId id) {
    State().listeners.erase(id);
}

void Application::RaisePause(bool paused) {
    State().paused = paused;
    Dispatch({LifecycleEventType::Pause, paused});
}

void Application::RaiseFocus(bool focused) {
    State().focused = focused;
    Dispatch({LifecycleEventType::Focus, focused});
}

void Application::RaiseQuit() {
    Dispatch({LifecycleEventType::Quit, true});
}

void Application::Dispatch(const LifecycleEvent& event) {
    // Walk the ids present when the event started; look each up again so a
    // listener removed by an earlier one is skipped.
    std::vector<LifecycleListenerId> ids;
    ids.reserve(State().listeners.size());
    for (const auto& entry : State().listeners) ids.push_back(entry.first);
    for (LifecycleListenerId id : ids) {
        auto it = State().listeners.find(id);
        if (it == State().listeners.end()) continue;
        std::shared_ptr<LifecycleListener> listener = it->second;
        (*listener)(event);
    }
}

void Application::ResetForTests() {
    State() = ApplicationState{};
    Screen::Reset();
    SystemInfo::Reset();
    PlatformBridge::Reset();
    DeviceSettings{}.Apply();
}

}  // namespace engine

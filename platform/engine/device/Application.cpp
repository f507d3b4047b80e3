/*
 * Keeps the application-wide facts, paths, opened links and lifecycle listeners behind the static
 * Application calls, in one ApplicationState owned by the current world. Setters go through
 * State() and drop the write when there is no world; getters go through Read(), which then answers
 * from defaults. Folder paths that were not set are worked out on each read. The Raise methods
 * send their events through Dispatch, which calls the listeners on the caller's thread before it
 * returns.
 */
#include "engine/device/Application.h"

#include <cstdlib>
#include <map>
#include <memory>
#include <utility>

#include "engine/device/UrlOpener.h"
#include "engine/core/WorldService.h"
#include "engine/log/Debug.h"

namespace engine {
namespace {

// Made on first use by CurrentService and destroyed with its world, so a new world starts again
// from these values. Several getters return references into it, which must not be kept past the
// world's end.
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
    // Starts at 1 because AddLifecycleListener returns 0 for a listener it did not add.
    LifecycleListenerId nextListenerId = 1;
};

ApplicationState* State() {
    return CurrentService<ApplicationState>("Application");
}

// Reads answer from the defaults when no world is current.
const ApplicationState& Read() {
    // The fallback is not silent: each such read also logs an error through CurrentService.
    return CurrentServiceOrDefaults<ApplicationState>("Application");
}

// $<variable>/<product> when the variable holds an absolute path, else
// ~/<fallback>/<product>, as the XDG base-directory rules ask.
std::string XdgFolder(const char* variable, const char* fallback) {
    const std::string& product = Read().productName;
    const char* base = std::getenv(variable);
    // A relative value is ignored as if the variable were unset. With XDG_DATA_HOME=/srv/data and
    // the product "Parking" the result is /srv/data/Parking.
    if (base && base[0] == '/') return std::string(base) + "/" + product;
    const char* home = std::getenv("HOME");
    // With HOME missing or empty the folder is relative to the working directory, for example
    // ./.local/share/Parking.
    std::string root = home && home[0] ? home : ".";
    return root + "/" + fallback + "/" + product;
}

// A refused link may carry line breaks; the log line must stay one line.
std::string Printable(std::string_view text) {
    static const char* hex = "0123456789abcdef";
    std::string out;
    for (char c : text) {
        // Where char is signed, bytes from 0x80 up are negative and would pass the test below as
        // control characters. The cast keeps UTF-8 text as it is.
        auto u = static_cast<unsigned char>(c);
        if (u < 0x20 || u == 0x7f) {
            // A line feed, byte 0x0a, comes out as the four characters \x0a.
            out += "\\x";
            out.push_back(hex[u >> 4]);
            out.push_back(hex[u & 0xf]);
        } else {
            out.push_back(c);
        }
    }
    return out;
}

// Lets callers append "/name" without doubling the slash: "/data//" becomes "/data". A lone "/"
// stays, since stripping it would turn the root folder into an empty path, which the path getters
// take as not set.
std::string WithoutTrailingSlash(std::string path) {
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    return path;
}

}  // namespace

const std::string& Application::productName() {
    // The reference shows later SetProductName calls; copy the string to keep the present value.
    return Read().productName;
}
void Application::SetProductName(std::string name) {
    if (ApplicationState* s = State()) s->productName = std::move(name);
}
const std::string& Application::identifier() {
    return Read().identifier;
}
void Application::SetIdentifier(std::string identifier) {
    if (ApplicationState* s = State()) s->identifier = std::move(identifier);
}
const std::string& Application::version() {
    return Read().version;
}
void Application::SetVersion(std::string version) {
    if (ApplicationState* s = State()) s->version = std::move(version);
}

RuntimePlatform Application::platform() {
    return Read().platform;
}
void Application::SetPlatform(RuntimePlatform platform) {
    if (ApplicationState* s = State()) s->platform = platform;
}
bool Application::isEditor() {
    // Derived from the platform on each call, so SetPlatform changes this answer and
    // isMobilePlatform together.
    RuntimePlatform p = Read().platform;
    return p == RuntimePlatform::OSXEditor || p == RuntimePlatform::WindowsEditor ||
           p == RuntimePlatform::LinuxEditor;
}
bool Application::isMobilePlatform() {
    RuntimePlatform p = Read().platform;
    return p == RuntimePlatform::Android || p == RuntimePlatform::IPhonePlayer;
}
SystemLanguage Application::systemLanguage() {
    return Read().language;
}
void Application::SetSystemLanguage(SystemLanguage language) {
    if (ApplicationState* s = State()) s->language = language;
}
NetworkReachability Application::internetReachability() {
    return Read().reachability;
}
void Application::SetInternetReachability(NetworkReachability reachability) {
    if (ApplicationState* s = State()) s->reachability = reachability;
}

std::string Application::persistentDataPath() {
    const std::string& set = Read().persistentDataPath;
    // The environment and product name are read on each call while no path is set, so a later
    // SetProductName moves the folder. A computed path has no stored string to refer to, which is
    // why this returns by value.
    return set.empty() ? XdgFolder("XDG_DATA_HOME", ".local/share") : set;
}
void Application::SetPersistentDataPath(std::string path) {
    // Setting an empty path brings the XDG default back.
    if (ApplicationState* s = State()) s->persistentDataPath = WithoutTrailingSlash(std::move(path));
}
std::string Application::temporaryCachePath() {
    const std::string& set = Read().temporaryCachePath;
    return set.empty() ? XdgFolder("XDG_CACHE_HOME", ".cache") : set;
}
void Application::SetTemporaryCachePath(std::string path) {
    if (ApplicationState* s = State()) s->temporaryCachePath = WithoutTrailingSlash(std::move(path));
}
const std::string& Application::dataPath() {
    return Read().dataPath;
}
void Application::SetDataPath(std::string path) {
    if (ApplicationState* s = State()) s->dataPath = WithoutTrailingSlash(std::move(path));
}
std::string Application::streamingAssetsPath() {
    const std::string& set = Read().streamingAssetsPath;
    // Follows dataPath while unset: "assets" gives "assets/StreamingAssets", and a later
    // SetDataPath moves both.
    return set.empty() ? Read().dataPath + "/StreamingAssets" : set;
}
void Application::SetStreamingAssetsPath(std::string path) {
    if (ApplicationState* s = State()) s->streamingAssetsPath = WithoutTrailingSlash(std::move(path));
}

bool Application::isPlaying() {
    return Read().playing;
}
void Application::SetIsPlaying(bool playing) {
    if (ApplicationState* s = State()) s->playing = playing;
}
bool Application::isFocused() {
    return Read().focused;
}
bool Application::isPaused() {
    return Read().paused;
}

int Application::targetFrameRate() {
    return Read().targetFrameRate;
}
void Application::SetTargetFrameRate(int framesPerSecond) {
    // Zero and negative rates all become -1, so readers have one value to test for: 60 stays 60,
    // while 0 and -5 are stored as -1.
    if (ApplicationState* s = State()) s->targetFrameRate = framesPerSecond > 0 ? framesPerSecond : -1;
}

bool Application::OpenURL(std::string_view url) {
    // An empty reason means the link is accepted. The check comes before State(), so a bad link is
    // refused with its reason even when no world is current.
    std::string reason = UrlOpener::Check(url);
    if (!reason.empty()) {
        Debug::LogWarning("OpenURL refused \"" + Printable(url) + "\": " + reason);
        return false;
    }
    ApplicationState* s = State();
    if (!s) return false;
    // The link is recorded whether or not it goes to the desktop. Handoff is off by default, so
    // then OpenURL returns true with nothing but the record made.
    s->openedUrls.emplace_back(url);
    if (s->desktopHandoff) UrlOpener::HandToDesktop(s->openedUrls.back());
    return true;
}
const std::vector<std::string>& Application::OpenedUrls() {
    // The list behind this reference grows with OpenURL and empties with ClearOpenedUrls, so do
    // not hold iterators into it across those calls.
    return Read().openedUrls;
}
void Application::ClearOpenedUrls() {
    if (ApplicationState* s = State()) s->openedUrls.clear();
}
void Application::SetDesktopUrlHandoff(bool enabled) {
    if (ApplicationState* s = State()) s->desktopHandoff = enabled;
}

void Application::Quit() {
    // Only sets a flag for quitRequested() to report. It sends no event; RaiseQuit does that, and
    // leaves the flag alone.
    if (ApplicationState* s = State()) s->quitRequested = true;
}
bool Application::quitRequested() {
    return Read().quitRequested;
}

LifecycleListenerId Application::AddLifecycleListener(LifecycleListener listener) {
    ApplicationState* s = State();
    // Refusing an empty listener here means Dispatch can call what it finds without testing it.
    if (!s || !listener) return 0;
    LifecycleListenerId id = s->nextListenerId++;
    s->listeners.emplace(id, std::make_shared<LifecycleListener>(std::move(listener)));
    return id;
}

void Application::RemoveLifecycleListener(LifecycleListenerId id) {
    // An id that is unknown, already removed or 0 erases nothing.
    if (ApplicationState* s = State()) s->listeners.erase(id);
}

void Application::RaisePause(bool paused) {
    // Stored before the event goes out, so a listener that asks isPaused() sees the new value.
    // RaiseFocus keeps the same order for isFocused().
    if (ApplicationState* s = State()) s->paused = paused;
    Dispatch({LifecycleEventType::Pause, paused});
}

void Application::RaiseFocus(bool focused) {
    if (ApplicationState* s = State()) s->focused = focused;
    Dispatch({LifecycleEventType::Focus, focused});
}

void Application::RaiseQuit() {
    Dispatch({LifecycleEventType::Quit, true});
}

void Application::Dispatch(const LifecycleEvent& event) {
    // Walk the ids present when the event started; look each up again so a
    // listener removed by an earlier one is skipped.
    ApplicationState* s = State();
    if (!s) return;
    // Ids are copied because a listener may add or remove entries, which could invalidate a live
    // map iterator. The map sorts by id, so listeners run in the order they were added. With 1, 2
    // and 3 present, if listener 1 removes 2 and adds 4, then 1 and 3 run now and 4 waits for the
    // next event.
    std::vector<LifecycleListenerId> ids;
    ids.reserve(s->listeners.size());
    for (const auto& entry : s->listeners) ids.push_back(entry.first);
    for (LifecycleListenerId id : ids) {
        auto it = s->listeners.find(id);
        if (it == s->listeners.end()) continue;
        // This copy holds the listener until its call returns, even if the call erases its map
        // entry.
        std::shared_ptr<LifecycleListener> listener = it->second;
        (*listener)(event);
    }
}

}  // namespace engine

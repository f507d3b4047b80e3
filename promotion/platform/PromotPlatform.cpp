/*
 * Recognises store URLs by the header text in front of an id, cuts out the id and joins it to
 * another start and header to form the link to open. A table built on first use holds one set of
 * headers and starts per platform, and the static functions look their platform up there before
 * working on a URL. The installed check uses the same id extraction to get a package name, then
 * asks the platform bridge. Known positive answers are held in a map by platform and URL.
 */
#include "promotion/platform/PromotPlatform.h"

#include <algorithm>

#include "engine/device/Application.h"
#include "engine/device/PlatformBridge.h"
#include "engine/random/Random.h"
#include "engine/text/Format.h"
#include "engine/text/Strings.h"
#include "promotion/core/PromotSystemManagers.h"
#include "promotion/net/PromotDebug.h"
#include "promotion/net/PromotResponseGameInfo.h"

namespace PromotSystem {

using UrlKeys = PromotPlatform::PromotUrlKeys;

// The app store name header comes before the browser one here, the reverse of the field order in
// the class. All the headers are plain strings, so swapped arguments would still compile.
UrlKeys::PromotUrlKeys(PromotPlatformType platformType, std::string appUrlIdHeader_,
                       std::string publisherUrlIdHeader_, std::string publisherAppStoreUrlNameHeader_,
                       std::string publisherBrowerUrlNameHeader_, std::string appStoreUrlStart_,
                       std::string browerUrlStart_)
    : appUrlIdHeader(std::move(appUrlIdHeader_)),
      publisherUrlIdHeader(std::move(publisherUrlIdHeader_)),
      publisherBrowerUrlNameHeader(std::move(publisherBrowerUrlNameHeader_)),
      publisherAppStoreUrlNameHeader(std::move(publisherAppStoreUrlNameHeader_)),
      appStoreUrlStart(std::move(appStoreUrlStart_)),
      browerUrlStart(std::move(browerUrlStart_)),
      platformType_(platformType) {}

std::string UrlKeys::ToString() const {
    return engine::text::Format("[{0}, {1}, {2}, {3}, {4}]", EnumName(platformType_), appUrlIdHeader,
                                publisherUrlIdHeader, publisherAppStoreUrlNameHeader, appStoreUrlStart);
}

// Searches without regard to case but cuts the id from the original url, so the id keeps its own
// case. The position found in the upper-cased copy is used on the original, which requires both to
// have the same length. The last occurrence counts, and everything behind it is taken:
// "details?id=com.a.b&hl=en" gives "com.a.b&hl=en". True means the header was found; the id may
// still be empty.
bool UrlKeys::ContainHeaderAndTrim(const std::string& url, std::string& resultId, int& index, bool& flag,
                                   const std::string& idHeader) {
    flag = false;
    // An empty header would be found at the end of every url, so it is turned away before the
    // search. In that case index and resultId keep their old values.
    if (idHeader.empty()) return false;
    std::string upperUrl = engine::text::ToUpper(url);
    std::string upperHeader = engine::text::ToUpper(idHeader);
    size_t at = upperUrl.rfind(upperHeader);
    index = at == std::string::npos ? -1 : static_cast<int>(at);
    if (at == std::string::npos) return false;
    flag = true;
    resultId = url.substr(at + idHeader.size());
    return true;
}

// Tries the headers in turn until one yields a non-empty id, so at most one of the three flags
// ends up true. A header with nothing behind it does not count, and the next one is tried. Both
// name headers set the same flag, because a publisher name may arrive in its store app form or its
// browser form.
bool UrlKeys::GetTargetId(const std::string& url, bool& isApp, bool& isPublisherName, bool& isPublisherId,
                          std::string& resultId) const {
    isApp = isPublisherName = isPublisherId = false;
    resultId.clear();
    if (url.empty()) {
        PromotDebug::LogError("Empty appOrPublisherUrl");
        return false;
    }
    int index = -1;
    bool flag = false;
    if (resultId.empty() && ContainHeaderAndTrim(url, resultId, index, flag, appUrlIdHeader)) isApp = !resultId.empty();
    if (resultId.empty() && ContainHeaderAndTrim(url, resultId, index, flag, publisherBrowerUrlNameHeader))
        isPublisherName = !resultId.empty();
    if (resultId.empty() && ContainHeaderAndTrim(url, resultId, index, flag, publisherAppStoreUrlNameHeader))
        isPublisherName = !resultId.empty();
    if (resultId.empty() && ContainHeaderAndTrim(url, resultId, index, flag, publisherUrlIdHeader))
        isPublisherId = !resultId.empty();
    if (!resultId.empty()) return true;
    PromotDebug::PrintMessage("Unknown Type Url:  " + url + " --> with : " + ToString());
    // An unrecognised url is handed back whole although the result is false. The overload
    // returning only the id therefore passes a bare "com.a.b" through unchanged.
    resultId = url;
    return false;
}

std::string UrlKeys::GetTargetId(const std::string& url) const {
    bool a, b, c;
    std::string id;
    GetTargetId(url, a, b, c, id);
    return id;
}

std::string UrlKeys::CheckTargetUrl(const std::string& url) const {
    return CheckTargetUrl(url, engine::Application::isEditor());
}

std::string UrlKeys::CheckTargetUrl(const std::string& url, bool requireBrowerUrl) const {
    bool isApp, isPublisherName, isPublisherId;
    std::string id;
    if (!GetTargetId(url, isApp, isPublisherName, isPublisherId, id)) return url;
    const std::string& start =
        requireBrowerUrl || (isPublisherId && platformType_ == PromotPlatformType::Android) ? browerUrlStart
                                                                                            : appStoreUrlStart;
    const std::string& piece = isApp            ? appUrlIdHeader
                               : isPublisherId  ? publisherUrlIdHeader
                               : requireBrowerUrl ? publisherBrowerUrlNameHeader
                                                  : publisherAppStoreUrlNameHeader;
    return start + piece + id;
}

// Fills the table once and returns at once while it has entries. Both entries go in before
// GetPromotUrlKeys hands out a pointer, since a growing vector may move its elements and leave
// such pointers dangling.
void UrlKeys::CheckPlatformUrlKeys() {
    if (!urlKeys.empty()) return;
    const std::string play = std::string("https://") + kGooglePlayWebHost + "/store/apps/";
    const std::string apple = std::string("https://") + kAppStoreWebHost + "/";
    urlKeys.emplace_back(PromotPlatformType::Android, "details?id=", "dev?id=", "search?q=pub:", "developer?id=",
                         "market://", play);
    urlKeys.emplace_back(PromotPlatformType::IOS, "app/id", "developer/id", "", "",
                         std::string("itms://") + kAppStoreWebHost + "/", apple);
}

// The pointer refers to an element of the static table and must not be deleted or kept past a
// clearing of it. For null, CheckTargetUrl falls back to the url as given and GetTargetId to an
// empty id.
const UrlKeys* UrlKeys::GetPromotUrlKeys(PromotPlatformType platformType) {
    CheckPlatformUrlKeys();
    for (const auto& keys : urlKeys) {
        if (keys.platformType_ == platformType) return &keys;
    }
    PromotDebug::PrintMessage("Didn't find " + EnumName(platformType) + " url keys configure");
    return nullptr;
}

// The hub's platform takes precedence. Without a hub, an iPhone player means IOS and every other
// runtime, the editor included, counts as Android.
PromotPlatformType PromotPlatform::GetTargetPromotPlatform() {
    if (PromotSystemManagers* manager = PromotSystemManagers::Instance()) return manager->platform();
    return engine::Application::platform() == engine::RuntimePlatform::IPhonePlayer ? PromotPlatformType::IOS
                                                                                      : PromotPlatformType::Android;
}

bool PromotPlatform::OpenMarketPage(const std::string& url) {
    return !OpenMarketPage(url, GetTargetPromotPlatform()).empty();
}

// Returns the link that was opened, or an empty string if there was none or the device refused it.
// The bool overload relies on that empty result to report failure.
std::string PromotPlatform::OpenMarketPage(const std::string& url, PromotPlatformType platformType) {
    std::string link = CheckTargetUrl(url, platformType);
    if (link.empty()) return link;
    PromotDebug::Log(link);
    // A link the device refuses to open was not opened.
    if (!engine::Application::OpenURL(link)) return {};
    return link;
}

std::string PromotPlatform::CheckTargetUrl(const std::string& url, PromotPlatformType platformType) {
    return CheckTargetUrl(url, platformType, engine::Application::isEditor());
}

std::string PromotPlatform::CheckTargetUrl(const std::string& url, PromotPlatformType platformType,
                                           bool requireBrowerUrl) {
    const UrlKeys* keys = UrlKeys::GetPromotUrlKeys(platformType);
    if (!keys) return url;
    return keys->CheckTargetUrl(url, requireBrowerUrl);
}

std::string PromotPlatform::GetTargetId(const std::string& url, PromotPlatformType platformType) {
    const UrlKeys* keys = UrlKeys::GetPromotUrlKeys(platformType);
    return keys ? keys->GetTargetId(url) : std::string();
}

bool PromotPlatform::IsInstalled(const PromotResponseGameInfo& gameInfo) {
    return IsInstalled(GetTargetPromotPlatform(), gameInfo.url, 0);
}

// Looks at the remembered answers first, then at the editor simulation, and last at the device.
// The key is the url exactly as passed, so two spellings of the same game are remembered
// separately. Negative answers are not stored, so a game installed later in the run is noticed on
// the next call.
bool PromotPlatform::IsInstalled(PromotPlatformType runtimePlatform, const std::string& gameUrl,
                                 float simulateInstallPercent) {
    auto remembered = cacheInstalledInfos.find(runtimePlatform);
    if (remembered != cacheInstalledInfos.end() &&
        std::find(remembered->second.begin(), remembered->second.end(), gameUrl) != remembered->second.end())
        return true;
    if (simulateInstallPercent > 0 && engine::Application::isEditor()) {
        // With 0.3 the game counts as installed when the drawn value is below 0.3. A miss is not
        // stored, so the next call draws again, while a hit stays. The overload taking a game info
        // passes 0 and so skips the simulation.
        if (simulateInstallPercent > engine::Random::value()) {
            PromotDebug::PrintMessage(engine::text::Format("Simulate ({0}) is Installed", gameUrl));
            cacheInstalledInfos[runtimePlatform].push_back(gameUrl);
            return true;
        }
        return false;
    }
    if (runtimePlatform != PromotPlatformType::Android) {
        PromotDebug::LogError(engine::text::Format("didn't integrate IsInstalled method of Platform:({0})",
                                                   EnumName(runtimePlatform)));
        return false;
    }
    // For "details?id=com.a.b&hl=en" the id is first "com.a.b&hl=en" and then "com.a.b". Without
    // an '&' the search gives npos and substr keeps the whole id.
    std::string id = GetTargetId(gameUrl, PromotPlatformType::Android);
    // Further parameters of a web link are no part of the package name.
    id = id.substr(0, id.find('&'));
    if (id.empty()) {
        PromotDebug::LogError("Empty Bundle");
        return false;
    }
    // A bridge call that throws is treated as not installed and leaves nothing remembered, so a
    // later call asks again.
    try {
        if (!engine::PlatformBridge::HasLaunchIntentForPackage(id)) return false;
    } catch (const std::exception& e) {
        if (!engine::Application::isEditor()) PromotDebug::Log(e.what());
        return false;
    }
    PromotDebug::PrintMessage(id + " has Installed");
    cacheInstalledInfos[runtimePlatform].push_back(gameUrl);
    return true;
}

// Outside the editor this does nothing, and the remembered answers stay.
void PromotPlatform::ClearCacheInstalledInfos() {
    if (engine::Application::isEditor()) cacheInstalledInfos.clear();
}

}  // namespace PromotSystem

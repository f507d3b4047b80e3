#pragma once
// What depends on the store platform: turning a game's or publisher's store
// URL into the link the device should open (the store app's own scheme on
// a device, the web page in the editor or for a publisher id), opening it,
// and telling whether a promoted game is installed. Positive installed
// answers are remembered for the run. Main thread only.

#include <map>
#include <string>
#include <vector>

#include "promotion/net/PromotEnumerations.h"

namespace PromotSystem {

struct PromotResponseGameInfo;

class PromotPlatform {
public:
    // The store hosts the links are built on.
    static constexpr const char* kGooglePlayWebHost = "play.google.com";
    static constexpr const char* kAppStoreWebHost = "apps.apple.com";

    class PromotUrlKeys {
    public:
        PromotUrlKeys(PromotPlatformType platformType, std::string appUrlIdHeader, std::string publisherUrlIdHeader,
                      std::string publisherAppStoreUrlNameHeader, std::string publisherBrowerUrlNameHeader,
                      std::string appStoreUrlStart, std::string browerUrlStart);

        std::string appUrlIdHeader;
        std::string publisherUrlIdHeader;
        std::string publisherBrowerUrlNameHeader;
        std::string publisherAppStoreUrlNameHeader;
        std::string appStoreUrlStart;
        std::string browerUrlStart;

        PromotPlatformType platformType() const { return platformType_; }
        std::string ToString() const;
        std::string GetTargetId(const std::string& appOrPublisherUrl) const;
        bool GetTargetId(const std::string& appOrPublisherUrl, bool& isApp, bool& isPublisherName,
                         bool& isPublisherId, std::string& resultId) const;
        static bool ContainHeaderAndTrim(const std::string& url, std::string& resultId, int& index, bool& flag,
                                         const std::string& idHeader);
        std::string CheckTargetUrl(const std::string& appOrPublisherUrl) const;
        std::string CheckTargetUrl(const std::string& appOrPublisherUrl, bool requireBrowerUrl) const;

        static void CheckPlatformUrlKeys();
        static const PromotUrlKeys* GetPromotUrlKeys(PromotPlatformType platformType);

    private:
        friend void ResetPromotSystemStatics();
        PromotPlatformType platformType_;
        // Defined after the class: a vector of the class itself needs it complete.
        static std::vector<PromotUrlKeys> urlKeys;
    };

    static PromotPlatformType GetTargetPromotPlatform();
    static bool OpenMarketPage(const std::string& url);
    static std::string OpenMarketPage(const std::string& url, PromotPlatformType platformType);
    static std::string CheckTargetUrl(const std::string& appOrPublisherUrl, PromotPlatformType platformType);
    static std::string CheckTargetUrl(const std::string& appOrPublisherUrl, PromotPlatformType platformType,
                                      bool requireBrowerUrl);
    static std::string GetTargetId(const std::string& appOrPublisherUrl, PromotPlatformType platformType);
    static bool IsInstalled(const PromotResponseGameInfo& gameInfo);
    static bool IsInstalled(PromotPlatformType runtimePlatform, const std::string& gameUrl,
                            float simulateInstallPercent);
    static void ClearCacheInstalledInfos();

private:
    friend void ResetPromotSystemStatics();
    static inline std::map<PromotPlatformType, std::vector<std::string>> cacheInstalledInfos;
};

inline std::vector<PromotPlatform::PromotUrlKeys> PromotPlatform::PromotUrlKeys::urlKeys;

}  // namespace PromotSystem

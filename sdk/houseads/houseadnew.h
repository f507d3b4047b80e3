#pragma once
// The makers' own 300 x 250 banner, fetched from the house-ad server: a
// banner request names this app's banner and placement, the reply names a
// click address and an image address, and a click asks the click address
// for the link to open. The object deactivates itself as it is created,
// which ends the routine before the reply is read, so in the game it never
// shows; the rest of the chain is kept whole for a banner that is started
// again. The placement id goes into the request and nowhere else.

#include <memory>
#include <string>
#include <vector>

#include "engine/image/Sprite.h"
#include "engine/image/Texture2D.h"
#include "engine/routine/Routine.h"
#include "sdk/hub/SDKComponent.h"

namespace engine {
class Image;
struct WebRequestSettings;
}

class houseadnew : public SDKComponent {
public:
    static constexpr const char* kObjectName = "housead";
    static constexpr const char* kRequestPath = "/md.request.php?s=";
    static constexpr const char* kFixedParameters =
        "&rt=android_app&u=Mozilla&o2=null&t=0&connection_type=null&listads=&c.mraid=1&sdk=banner&u_wv=MozillaAndroid";
    static constexpr const char* kFieldSeparator = "-vg-";
    static constexpr const char* kClickSuffix = "&givelink=1";
    static constexpr int kBannerWidth = 300;
    static constexpr int kBannerHeight = 250;
    static constexpr size_t kMaxReplyBytes = 64u << 10;
    static constexpr size_t kMaxImageBytes = 1u << 20;

    std::string analyticsKeyWord;
    bool sendAnalyticsEvnet = true;
    float showChangce = 1.0f;
    std::vector<int> showCount;
    std::string saveKey = "Ad";

    // The banner request's address; `withPlacement` false leaves the
    // placement id out (the form that may be logged). Empty while the
    // house-ad host is unset.
    std::string RequestUrl(bool withPlacement) const;
    const std::string& bannerid() const { return bannerid_; }
    const std::string& bannerurl() const { return bannerurl_; }
    engine::Texture2D* bannerimg() const { return bannerimg_.get(); }

    engine::Routine loadbanner();
    void OnClick();
    engine::Routine makeclick();
    void FreashData() override {}

    void Awake() override;

private:
    static engine::WebRequestSettings Settings(size_t maxBytes);
    engine::Image* image() const;

    std::string bannerid_;
    std::string bannerurl_;
    std::unique_ptr<engine::Texture2D> bannerimg_;
    std::unique_ptr<engine::Sprite> sprite_;
};

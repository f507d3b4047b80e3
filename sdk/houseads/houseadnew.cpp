/*
 * Fetches a banner in two requests, shows it, and turns a click into a third request whose reply
 * is the link to open. Awake reads the banner id and blanks the image before loadbanner starts.
 * loadbanner leaves the click address in bannerurl_ and the picture in bannerimg_ and sprite_, and
 * makeclick uses that address later. OnClick takes a set sprite as the sign that a banner is
 * loaded. Replies are checked for status, shape and scheme before they are used, and a failed step
 * logs and ends its routine.
 */
#include "sdk/houseads/houseadnew.h"

#include <cctype>

#include "engine/device/Application.h"
#include "engine/device/UrlOpener.h"
#include "engine/log/Debug.h"
#include "engine/net/WebRequest.h"
#include "engine/ui/Image.h"
#include "sdk/analytics/AnalyticsEvent.h"
#include "sdk/hub/SdkSettings.h"
#include "sdk/houseads/HalvikItemShowCtrl.h"

namespace {

std::string Trimmed(std::string_view text) {
    // The cast matters because isspace is undefined for negative values, which a plain char can
    // hold for bytes above 127.
    auto space = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    while (!text.empty() && space(text.front())) text.remove_prefix(1);
    while (!text.empty() && space(text.back())) text.remove_suffix(1);
    return std::string(text);
}

// The banner id comes from a settings file; escaped so it stays one value.
std::string QueryEscaped(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    // Works byte by byte on unsigned values: '&' is 0x26 and becomes "%26", and a two-byte UTF-8
    // letter becomes two escapes.
    for (unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    return out;
}

bool IsWebAddress(std::string_view url) {
    std::string scheme = engine::UrlOpener::SchemeOf(url);
    return (scheme == "http" || scheme == "https") && url.find("://") != std::string_view::npos;
}

// Keeps empty fields: "a-vg--vg-b" split at "-vg-" gives "a", "" and "b", and an empty text gives
// one empty field. The separator must not be empty, or the search would never move on. The results
// are views, valid as long as the text they point into.
std::vector<std::string_view> SplitFields(std::string_view text, std::string_view separator) {
    std::vector<std::string_view> fields;
    for (size_t at = 0;;) {
        size_t next = text.find(separator, at);
        if (next == std::string_view::npos) {
            fields.push_back(text.substr(at));
            return fields;
        }
        fields.push_back(text.substr(at, next - at));
        at = next + separator.size();
    }
}

// Needs both an empty transport error and a status from 200 to 299, so a 404 that arrived without
// trouble still counts as a failure.
bool IsSuccess(const engine::WebRequest& r) {
    return r.error().empty() && r.responseCode() >= 200 && r.responseCode() < 300;
}

}  // namespace

engine::WebRequestSettings houseadnew::Settings(size_t maxBytes) {
    engine::WebRequestSettings s;
    s.schemes = engine::kSchemeHttp | engine::kSchemeHttps;
    s.extraCaFile = SdkSettings::Current().houseAdCaFile;
    s.maxBodyBytes = maxBytes;
    return s;
}

std::string houseadnew::RequestUrl(bool withPlacement) const {
    const SdkSettings settings = SdkSettings::Current();
    if (settings.houseAdHost.empty()) return {};
    std::string url = "http://" + settings.houseAdHost + kRequestPath + QueryEscaped(bannerid_) + "&o=";
    if (withPlacement) url += settings.houseAdPlacementId.Reveal();
    return url + kFixedParameters;
}

engine::Image* houseadnew::image() const { return gameObject()->GetComponent<engine::Image>(); }

void houseadnew::Awake() {
    // Must come first: both the request address and the preference keys below are built from this
    // id.
    bannerid_ = SdkSettings::Current().houseAdBannerId;
    gameObject()->SetName(kObjectName);
    if (engine::Image* img = image()) {
        // Disabled, fully transparent and without a sprite, the image shows nothing until
        // loadbanner has a picture, and OnClick ignores clicks until then.
        img->SetSprite(nullptr);
        img->SetEnabled(false);
        img->SetColor(engine::Color(1.0f, 1.0f, 1.0f, 0.0f));
    } else {
        engine::Debug::LogError(gameObject()->name() + " -> houseadnew needs an Image on its object");
    }
    StartCoroutine(loadbanner());
    gameObject()->SetActive(false);
    // The id in front gives each banner its own counters: id "x" with the default saveKey uses
    // "xAdTimse" and "xAdIndex". The call changes the scale and the stored counts, not the active
    // state.
    HalvikItemShowCtrl::ApplyRotation(*this, showChangce, showCount, bannerid_ + saveKey + "Timse",
                                      bannerid_ + saveKey + "Index");
}

engine::Routine houseadnew::loadbanner() {
    const std::string address = RequestUrl(true);
    if (address.empty()) {
        engine::Debug::LogWarning("house ad: no house-ad host is set; no banner");
        co_return;
    }
    // The address is built a second time without the placement id because this one goes to the
    // log.
    engine::Debug::Log(" load" + RequestUrl(false));
    auto request = engine::WebRequest::Get(address, Settings(kMaxReplyBytes));
    request->Send();
    co_await request;
    if (!IsSuccess(*request)) {
        engine::Debug::LogWarning("house ad Error:" + request->error());
        co_return;
    }
    std::vector<std::string_view> fields = SplitFields(request->text(), kFieldSeparator);
    // The first field is not used and fields past the third are ignored; fewer than three means
    // there is no address pair to read.
    if (fields.size() < 3) {
        engine::Debug::LogWarning("house ad: the reply names no banner");
        co_return;
    }
    std::string clickAddress = Trimmed(fields[1]);
    std::string imageAddress = Trimmed(fields[2]);
    if (!IsWebAddress(clickAddress) || !IsWebAddress(imageAddress)) {
        engine::Debug::LogWarning("house ad: the reply's addresses are not http or https");
        co_return;
    }
    // Stored before the picture is fetched, so the click address is set even if the picture then
    // fails.
    bannerurl_ = std::move(clickAddress);
    bannerimg_ = std::make_unique<engine::Texture2D>(kBannerWidth, kBannerHeight);
    bannerimg_->SetName("housead");
    // Trimmed made copies of both addresses, so the reply and the views into it can be let go
    // before the larger download.
    request.reset();
    auto picture = engine::WebRequest::Get(imageAddress, Settings(kMaxImageBytes));
    picture->Send();
    co_await picture;
    // Looked up after the wait, since the object may have lost its Image in the meantime.
    engine::Image* img = image();
    if (!img) co_return;
    // The expected size is passed along with the data, and a picture that LoadImage refuses is
    // handled like a failed download.
    if (!IsSuccess(*picture) || !bannerimg_->LoadImage(picture->text(), kBannerWidth, kBannerHeight)) {
        img->SetSprite(nullptr);
        engine::Debug::LogError("house ad Error:" + (picture->error().empty() ? std::string("not a banner picture")
                                                                                : picture->error()));
        co_return;
    }
    // Undoes the zero alpha set in Awake; enabling the image alone would leave it invisible.
    img->SetColor(engine::Color(1.0f, 1.0f, 1.0f, 1.0f));
    // The rectangle covers the whole 300 x 250 texture with the pivot at its centre. The sprite is
    // made from a raw pointer and the image gets one too, so this component keeps ownership of
    // texture and sprite.
    sprite_ = engine::Sprite::Create(bannerimg_.get(),
                                     engine::Rect(0.0f, 0.0f, static_cast<float>(kBannerWidth),
                                                  static_cast<float>(kBannerHeight)),
                                     {0.5f, 0.5f});
    img->SetSprite(sprite_.get());
    img->SetEnabled(true);
    if (sendAnalyticsEvnet) AnalyticsEvent::LogItemShowEvent(AnalyticsEvent::_houseAdBaner, analyticsKeyWord);
}

void houseadnew::OnClick() {
    engine::Image* img = image();
    // Without a sprite there is no banner to click, so neither the event nor the request is sent.
    if (!img || !img->sprite()) return;
    if (sendAnalyticsEvnet) AnalyticsEvent::LogItemClickEvent(AnalyticsEvent::_houseAdBaner, analyticsKeyWord);
    StartCoroutine(makeclick());
}

engine::Routine houseadnew::makeclick() {
    // The suffix begins with '&', so it adds a parameter to a query that the click address is
    // expected to have already.
    auto request = engine::WebRequest::Get(bannerurl_ + kClickSuffix, Settings(kMaxReplyBytes));
    request->Send();
    co_await request;
    if (!IsSuccess(*request)) {
        engine::Debug::LogWarning("house ad click Error:" + request->error());
        co_return;
    }
    const std::string link = Trimmed(request->text());
    // The link comes from the server's reply, so it must be a web address and also pass the
    // opener's own check, where an empty result means no objection.
    if (!IsWebAddress(link) || !engine::UrlOpener::Check(link).empty()) {
        engine::Debug::LogWarning("house ad click: the reply is not a link to open");
        co_return;
    }
    engine::Application::OpenURL(link);
}

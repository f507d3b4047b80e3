#pragma once
// The promotion library's enumerations, with the names used on the wire and
// in log lines. Integer values are part of the server protocol and of the
// cache file names, so they never change.

#include <optional>
#include <string>
#include <string_view>

#include "promotion/net/InterstitialAdPosition.h"

namespace PromotSystem {

enum class PromotResourceType {
    Icon = 0,
    InterstitialHouseAd = 1,
    RectangleHouseAd = 2,
    FullScreenHouseAd = 3,
    ShortVideo = 4,
    BroadcastImage = 101,
    BroadcastVideo = 102,
};

enum class PromotPlatformType { Unknown = -1, Android = 0, IOS = 1, Android_TapTap = 2 };

enum class PromotBroadcastType { None = 0, TextOnly = 1, MediaOnly = 2, TextAndMedia = 4 };

enum class PromotBannerPosition { Top = 0, Botton = 1 };

enum class PromotBannerType { SmartBanner = 0, Banner = 1 };

// The value's name; the decimal number for a value the enumeration lacks.
std::string EnumName(PromotResourceType value);
std::string EnumName(PromotPlatformType value);
std::string EnumName(PromotBroadcastType value);
std::string EnumName(PromotBannerPosition value);
std::string EnumName(PromotBannerType value);
std::string EnumName(InterstitialAdPosition value);

// Exact, case-sensitive name lookup and defined-value test.
std::optional<PromotResourceType> ResourceTypeFromName(std::string_view name);
bool IsDefinedResourceType(int value);

}  // namespace PromotSystem

/*
 * Turns enumeration values into names through small constant tables and, for resource types, also
 * looks up names and checks integers. Each EnumName overload hands a table to NameIn, which scans
 * it and falls back to the number. The resource table stands at file level because three functions
 * read it, so an entry added there reaches naming, name lookup and the defined-value test
 * together; the other tables stay inside their own function.
 */
#include "promotion/net/PromotEnumerations.h"

#include <utility>

namespace PromotSystem {

namespace {

// A resource type left out of this table would be named by its number, not be found by name and
// count as undefined, even though the enumeration has it.
constexpr std::pair<PromotResourceType, const char*> kResourceTypes[] = {
    {PromotResourceType::Icon, "Icon"},
    {PromotResourceType::InterstitialHouseAd, "InterstitialHouseAd"},
    {PromotResourceType::RectangleHouseAd, "RectangleHouseAd"},
    {PromotResourceType::FullScreenHouseAd, "FullScreenHouseAd"},
    {PromotResourceType::ShortVideo, "ShortVideo"},
    {PromotResourceType::BroadcastImage, "BroadcastImage"},
    {PromotResourceType::BroadcastVideo, "BroadcastVideo"},
};

// N is deduced from the array reference, so a table can grow without a count to keep in step.
template <class E, size_t N>
std::string NameIn(const std::pair<E, const char*> (&table)[N], E value) {
    for (const auto& [v, name] : table) {
        if (v == value) return name;
    }
    // Reached by a value cast from an unlisted integer: broadcast type 3 gives "3", since that
    // table holds only 0, 1, 2 and 4.
    return std::to_string(static_cast<int>(value));
}

}  // namespace

std::string EnumName(PromotResourceType value) { return NameIn(kResourceTypes, value); }

std::string EnumName(PromotPlatformType value) {
    static constexpr std::pair<PromotPlatformType, const char*> table[] = {
        {PromotPlatformType::Unknown, "Unknown"},
        {PromotPlatformType::Android, "Android"},
        {PromotPlatformType::IOS, "IOS"},
        {PromotPlatformType::Android_TapTap, "Android_TapTap"},
    };
    return NameIn(table, value);
}

std::string EnumName(PromotBroadcastType value) {
    static constexpr std::pair<PromotBroadcastType, const char*> table[] = {
        {PromotBroadcastType::None, "None"},
        {PromotBroadcastType::TextOnly, "TextOnly"},
        {PromotBroadcastType::MediaOnly, "MediaOnly"},
        {PromotBroadcastType::TextAndMedia, "TextAndMedia"},
    };
    return NameIn(table, value);
}

std::string EnumName(PromotBannerPosition value) {
    static constexpr std::pair<PromotBannerPosition, const char*> table[] = {
        {PromotBannerPosition::Top, "Top"}, {PromotBannerPosition::Botton, "Botton"}};
    return NameIn(table, value);
}

std::string EnumName(PromotBannerType value) {
    static constexpr std::pair<PromotBannerType, const char*> table[] = {
        {PromotBannerType::SmartBanner, "SmartBanner"}, {PromotBannerType::Banner, "Banner"}};
    return NameIn(table, value);
}

std::string EnumName(InterstitialAdPosition value) {
    static constexpr std::pair<InterstitialAdPosition, const char*> table[] = {
        {InterstitialAdPosition::SplashScreen, "SplashScreen"},
        {InterstitialAdPosition::GamePlay, "GamePlay"},
        {InterstitialAdPosition::GamePause, "GamePause"},
        {InterstitialAdPosition::GameComplete, "GameComplete"},
        {InterstitialAdPosition::GameFail, "GameFail"},
        {InterstitialAdPosition::ExitDialog, "ExitDialog"},
    };
    return NameIn(table, value);
}

std::optional<PromotResourceType> ResourceTypeFromName(std::string_view name) {
    for (const auto& [v, n] : kResourceTypes) {
        if (name == n) return v;
    }
    // Decimal text ends here too: "101" is not matched, only "BroadcastImage" is.
    return std::nullopt;
}

// The values have a gap, so a range check would not do: 4 and 101 pass, 5 and 100 fail.
bool IsDefinedResourceType(int value) {
    for (const auto& [v, n] : kResourceTypes) {
        if (static_cast<int>(v) == value) return true;
    }
    return false;
}

}  // namespace PromotSystem

/*
 * Declares the panel and the name tables for the three enums its drop-downs edit. Each table pairs
 * enum values with their labels at compile time, and must be declared before anything instantiates
 * DropDownEnum for that enum, which is why the tables stand ahead of the class. Start links the
 * drop-down lists to the banner.
 */
#pragma once
// The banner test panel: three drop-down groups choose the banner's size
// kind, its position and whether the promotion banner is forced, each
// change reloading the banner component it drives.

#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/routine/MonoBehaviour.h"
#include "sdk/hub/SDKBannerAdComponent.h"
#include "ui/controls/DropDownItem.h"

// A new enumerator needs both an entry and a larger array size: three entries in a size of 2 do
// not compile, while a size of 3 with two entries adds one with an empty label.
template <>
struct DropDownEnum<PromotSystem::PromotBannerType> {
    using P = PromotSystem::PromotBannerType;
    static constexpr std::string_view typeName = "PromotBannerType";
    static constexpr std::array<std::pair<P, std::string_view>, 2> entries{
        {{P::SmartBanner, "SmartBanner"}, {P::Banner, "Banner"}}};
};

template <>
struct DropDownEnum<ads::BannerPosition> {
    using P = ads::BannerPosition;
    static constexpr std::string_view typeName = "Position";
    static constexpr std::array<std::pair<P, std::string_view>, 2> entries{
        {{P::TOP, "TOP"}, {P::BOTTOM, "BOTTOM"}}};
};

template <>
struct DropDownEnum<SDKBannerAdComponent::PromotBannerOption> {
    using P = SDKBannerAdComponent::PromotBannerOption;
    static constexpr std::string_view typeName = "PromotBannerOption";
    static constexpr std::array<std::pair<P, std::string_view>, 2> entries{
        {{P::None, "None"}, {P::ForcePromotBanner, "ForcePromotBanner"}}};
};

class SDKBannarTest : public engine::MonoBehaviour {
public:
    // Must be set before Start; otherwise InitFoldItems returns early and no drop-down is filled
    // or subscribed.
    engine::Ref<SDKBannerAdComponent> admobBannerLoader;
    // Several drop-downs may edit the same option, since a successful change re-initialises the
    // whole list.
    std::vector<engine::Ref<DropDownItem>> bannerSizeTypeItemList;
    std::vector<engine::Ref<DropDownItem>> positionTypeItemList;
    std::vector<engine::Ref<DropDownItem>> bannerPromotOptionTypeItemList;
    // Kept for the scenes that set them; nothing reads them.
    std::vector<std::string> bannerSizeTypes;
    std::vector<std::string> positionTypes;

    static constexpr const char* kCashBannerOffTip =
        "变现横幅广告已关闭。只允许 使用 强制自宣横幅广告";

    // Meant to run once per panel, because each call adds listeners and removes none.
    void InitFoldItems();
    void ChangeAdmobBannerSizeType(DropDownItem* item);
    void ChangeLayoutPosition(DropDownItem* item);
    void ChangeAdmobBannerPromotOptionType(DropDownItem* item);
    void CloseBannerAd();
    void ShowBannerAd();

    void Start() override { InitFoldItems(); }

private:
    static std::vector<DropDownItem*> Items(const std::vector<engine::Ref<DropDownItem>>& list);
};

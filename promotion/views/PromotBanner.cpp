/*
 * Sizes a promotion banner from a preset and fixes it to the top or bottom edge of its parent.
 * Load shows the banner and passes type and position to SetToTargetLayout, which stores them for
 * FreshLayout. That picks the preset list by screen direction, works out the size from the canvas
 * width and moves the card. Which game to show, and whether one is ready, is asked of the
 * promotion hub.
 */
#include "promotion/views/PromotBanner.h"

#include "engine/text/Format.h"
#include "engine/ui/RectTransform.h"
#include "promotion/core/PromotSystemManagers.h"
#include "promotion/orientation/PromotOrientationManager.h"
#include "promotion/views/PromotDetailFillItem.h"

namespace PromotSystem {

// The first entry of the type wins. The result points into the list passed in, so it is valid only
// while that list lives unchanged; null means no such type.
const PromotBanner::PromotBannerSizePreset* PromotBanner::PromotBannerSizePreset::GetSizePreset(
    const std::vector<PromotBannerSizePreset>& list, PromotBannerType type) {
    for (const auto& preset : list) {
        if (preset.type == type) return &preset;
    }
    return nullptr;
}

// Width is a share of the canvas cut to whole units, height is fixed: a ratio of 0.9 on 1125 gives
// 1012.5 and so 1012.
engine::Vector2 PromotBanner::PromotBannerSizePreset::GetBannerSize(float canvasWidth) const {
    return {static_cast<float>(static_cast<int>(lengthRation * canvasWidth)), heightPreset};
}

// The direction is read on every call, so after a rotation the banner changes its size only once
// FreshLayout runs again.
const std::vector<PromotBanner::PromotBannerSizePreset>& PromotBanner::bannerSizePreset() const {
    return PromotOrientationManager::screenDirection() == engine::ScreenOrientation::LandscapeLeft
               ? bannerSizeLandscapePreset
               : bannerSizePortraitPreset;
}

PromotBanner* PromotBanner::Load(engine::Ref<PromotBanner>& item, PromotBannerType type,
                                 PromotBannerPosition position) {
    PromotBanner* banner = Display(item);
    if (banner) banner->SetToTargetLayout(type, position);
    return banner;
}

void PromotBanner::SetToTargetLayout(PromotBannerType type, PromotBannerPosition position) {
    nowType = type;
    nowPosition = position;
    FreshLayout();
}

// A found scaler is kept, while a failed search is not, so a banner placed under a canvas later
// still finds one.
engine::CanvasScaler* PromotBanner::canvasScaler() {
    if (!_canvasScaler) {
        if (auto* scaler = GetComponentInParent<engine::CanvasScaler>(true))
            _canvasScaler = engine::Ref<engine::CanvasScaler>(scaler);
    }
    return _canvasScaler.Get();
}

void PromotBanner::FreshLayout() {
    const PromotBannerSizePreset* preset = PromotBannerSizePreset::GetSizePreset(bannerSizePreset(), nowType);
    PromotDebug::Log(engine::text::Format("Type {0}, Position {1}", EnumName(nowType), EnumName(nowPosition)));
    if (!preset) {
        PromotDebug::Log("Not Such Type Banner:" + EnumName(nowType));
        return;
    }
    engine::CanvasScaler* scaler = canvasScaler();
    // Whole canvas units: the reference width is cut to an integer first.
    const float width = scaler ? static_cast<float>(static_cast<int>(scaler->referenceResolution.x)) : 0.0f;
    const engine::Vector2 size = preset->GetBannerSize(width);
    PromotDetailFillItem* card = detailItem.Get();
    engine::RectTransform* rect = card ? card->rectTransform() : nullptr;
    if (!rect) return;
    // The centred pivot is what makes the half-height offset below line up with the edge.
    rect->SetPivot({0.5f, 0.5f});
    PromotDebug::Log(gameObject()->name() + " -> banner size :" +
                     engine::text::Format("({0}, {1})", size.x, size.y));
    rect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, size.x);
    rect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, size.y);
    const bool top = nowPosition == PromotBannerPosition::Top;
    const engine::Vector2 anchor{0.5f, top ? 1.0f : 0.0f};
    rect->SetAnchorMin(anchor);
    rect->SetAnchorMax(anchor);
    // For a height of 200 at the top, the anchor is at 1 and the offset -100, so the upper edge
    // touches the parent's. At the bottom, anchor 0 and offset 100 do the same for the lower edge.
    rect->SetAnchoredPosition({0.0f, top ? -size.y / 2 : size.y / 2});
}

bool PromotBanner::IsPromotInfoReady() {
    PromotSystemManagers* hub = PromotSystemManagers::Instance();
    return hub && hub->IsPromotBannerReady();
}

// Without a hub the result is null, matching the false from IsPromotInfoReady.
PromotGamePtr PromotBanner::GetPromotInfo(const PromotGamePtr& cullItem) {
    PromotSystemManagers* hub = PromotSystemManagers::Instance();
    return hub ? hub->GetPromotBannerInfo(true, cullItem) : nullptr;
}

}  // namespace PromotSystem

#pragma once
// The promotion banner: a slot drawing from the hub's banner ready list,
// sized from a preset of its type for the current screen direction (a share
// of the canvas's reference width, a height in canvas units) and pinned to
// the top or bottom edge of the canvas.

#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/ui/CanvasScaler.h"
#include "promotion/net/PromotEnumerations.h"
#include "promotion/views/PromotItem.h"

namespace PromotSystem {

class PromotBanner : public PromotItem {
public:
    static constexpr const char* kTypeName = "PromotBanner";

    struct PromotBannerSizePreset {
        static constexpr const char* kTypeName = "PromotBannerSizePreset";
        PromotBannerType type = PromotBannerType::Banner;
        float lengthRation = 0.6f;
        float heightPreset = 100;

        static const PromotBannerSizePreset* GetSizePreset(const std::vector<PromotBannerSizePreset>& list,
                                                           PromotBannerType type);
        engine::Vector2 GetBannerSize(float canvasWidth) const;
    };

    engine::Ref<engine::CanvasScaler> _canvasScaler;
    PromotBannerType nowType = PromotBannerType::Banner;
    PromotBannerPosition nowPosition = PromotBannerPosition::Top;
    std::vector<PromotBannerSizePreset> bannerSizeLandscapePreset;
    std::vector<PromotBannerSizePreset> bannerSizePortraitPreset;

    const std::vector<PromotBannerSizePreset>& bannerSizePreset() const;

    static PromotBanner* Load(engine::Ref<PromotBanner>& item, PromotBannerType type, PromotBannerPosition position);
    void SetToTargetLayout(PromotBannerType type, PromotBannerPosition position);
    void FreshLayout();

    bool IsPromotInfoReady() override;
    PromotGamePtr GetPromotInfo(const PromotGamePtr& cullItem) override;

private:
    engine::CanvasScaler* canvasScaler();
};

}  // namespace PromotSystem

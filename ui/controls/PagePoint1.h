#pragma once
// A row of page dots for a PageSelect: it builds one dot per page shortly
// after it starts, places them at a fixed step, and marks the current
// page's dot with its own sprite.

#include <vector>

#include "engine/routine/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/image/Sprite.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Image.h"
#include "ui/controls/PageSelect.h"

class PagePoint1 : public engine::MonoBehaviour {
public:
    // Scaled seconds from Start to the build of the dots.
    static constexpr float kCreateDelay = 0.1f;

    engine::Ref<engine::Sprite> choosePoint;
    engine::Ref<engine::Sprite> noChoosePoint;
    // Dot i shows page i.
    std::vector<engine::Ref<engine::Image>> points;
    float xDistance = 10.0f;
    float yDistance = 0.0f;
    // Anchored position of dot 0.
    engine::Vector2 positionOffset;
    engine::Ref<PageSelect> selector;
    bool freashPositionInRuntime = false;

    // Replaces the dots with one per page of selector.
    void Creat();

protected:
    void Start() override;
    void Update() override;

private:
    void PlacePoints();
};

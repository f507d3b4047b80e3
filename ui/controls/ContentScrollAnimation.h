#pragma once
// A marquee: slides a content rectangle endlessly through a visible window
// in one of four directions and wraps it round, measuring itself again
// whenever the window or the content changes size. A horizontal text that
// is too large for its content's height has its font shrunk once.

#include "engine/routine/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Text.h"

namespace engine {
class TypeRegistry;
}

class ContentScrollAnimation : public engine::MonoBehaviour {
public:
    static const engine::Vector2 centerPivot;
    static constexpr float maxDefaultFontSizeRatio = 0.89f;

    engine::Ref<engine::RectTransform> showArea;
    engine::Ref<engine::RectTransform> content;
    engine::Scrollbar::Direction direction = engine::Scrollbar::Direction::LeftToRight;
    // Extra travel beyond each edge before the content wraps.
    float addtionOffset = 0.0f;
    bool ignoreTimeScale = true;
    engine::Vector2 nowContentPosition;
    bool readyToMove = false;
    int moveDirectonSign = 0;

    void UpdateMoveConfig();

    // Canvas units per second along the axis.
    float MoveSpeed() const { return moveSpeed; }
    void SetMoveSpeed(float speed) { moveSpeed = speed; }
    engine::Vector2 MoveRange() const { return moveRange; }

    void Start() override;
    void Update() override;

private:
    friend void RegisterContentScrollAnimationType(engine::TypeRegistry& registry);

    void CheckTextFontSize();
    void MoveStep(float& axisPositionValue);
    static engine::Vector2 SizeOf(const engine::RectTransform* rect);

    engine::Ref<engine::RectTransform> preCheckContent;
    engine::Ref<engine::Text> preCheckContentText;
    float moveSpeed = 300.0f;
    bool isHorizontal = false;
    engine::Vector2 showAreaSize;
    engine::Vector2 contentSize;
    engine::Vector2 moveRange;
};

void RegisterContentScrollAnimationType(engine::TypeRegistry& registry);

/*
 * Moves a content rectangle along one axis and wraps it between two limits. UpdateMoveConfig turns
 * the direction and the measured sizes into an axis, a sign and a range, and Update applies them
 * through MoveStep on each frame. Update compares the current sizes with the stored ones first, so
 * a step uses a range that fits the present layout.
 */
#include "ui/controls/ContentScrollAnimation.h"

#include <cmath>

#include "engine/core/TypeRegistry.h"
#include "engine/time/Time.h"

using engine::RectTransform;
using engine::Vector2;

const Vector2 ContentScrollAnimation::centerPivot{0.5f, 0.5f};

Vector2 ContentScrollAnimation::SizeOf(const RectTransform* rect) {
    if (!rect) return {};
    const engine::Rect r = rect->rect();
    return {r.width, r.height};
}

void ContentScrollAnimation::Start() {
    UpdateMoveConfig();
}

void ContentScrollAnimation::UpdateMoveConfig() {
    using D = engine::Scrollbar::Direction;
    isHorizontal = direction == D::LeftToRight || direction == D::RightToLeft;
    moveDirectonSign = (direction == D::LeftToRight || direction == D::BottomToTop) ? 1 : -1;

    showAreaSize = SizeOf(showArea.Get());
    contentSize = SizeOf(content.Get());
    // Needs the contentSize measured just above, because the font limit comes from the content's
    // height.
    CheckTextFontSize();

    if (RectTransform* rect = content.Get()) {
        rect->SetPivot(centerPivot);
        // Sets both measured sizes again after the pivot change, so the rectangle keeps the size
        // the range is computed from.
        rect->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, contentSize.x);
        rect->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, contentSize.y);
    }
    readyToMove = true;
    const float window = isHorizontal ? showAreaSize.x : showAreaSize.y;
    const float length = isHorizontal ? contentSize.x : contentSize.y;
    // Half of each length is the distance between centres at which the content just clears the
    // window. A window of 400, content of 200 and offset of 10 give r = 310, so the range is -310
    // to 310.
    const float r = addtionOffset + (window + length) / 2.0f;
    moveRange = Vector2(-r, r);
}

void ContentScrollAnimation::CheckTextFontSize() {
    RectTransform* rect = content.Get();
    engine::Text* remembered = preCheckContentText.Get();
    const bool contentChanged = !(preCheckContent == engine::Ref<RectTransform>(rect));
    const bool textElsewhere = remembered && rect && remembered->gameObject() != rect->gameObject();
    // Looks the text up again only when the content is new or the remembered text sits on another
    // object, which spares a component search on every measurement.
    if ((!remembered && contentChanged) || textElsewhere) {
        preCheckContentText =
            engine::Ref<engine::Text>(rect ? rect->GetComponent<engine::Text>() : nullptr);
        preCheckContent = engine::Ref<RectTransform>(rect);
    }
    engine::Text* text = preCheckContentText.Get();
    if (!text || text->resizeTextForBestFit() || !isHorizontal) return;
    const float most = contentSize.y * maxDefaultFontSizeRatio;
    // The cast drops the fraction: a height of 30 allows 26.7, so a font of 40 becomes 26. A
    // smaller font is never enlarged.
    if (most < static_cast<float>(text->fontSize())) text->SetFontSize(static_cast<int>(most));
}

void ContentScrollAnimation::MoveStep(float& p) {
    const float dt =
        ignoreTimeScale ? engine::Time::unscaledDeltaTime() : engine::Time::deltaTime();
    const float r = moveRange.y;
    const float length = r - moveRange.x;
    // An empty window and content (or an offset that eats them) leave no
    // range to travel through: stand still rather than divide by zero.
    if (!(length > 0.0f) || !std::isfinite(length)) return;
    p += moveSpeed * static_cast<float>(moveDirectonSign) * dt;
    if (p > r) {
        // Taking whole lengths off handles a step longer than the range. With r = 310, a position
        // of 320 becomes -300, and the 10 units of overshoot are kept.
        p -= length * std::ceil((p - r) / length);
    } else if (p < -r) {
        p += length * std::ceil((-r - p) / length);
    }
}

void ContentScrollAnimation::Update() {
    if (!readyToMove) return;
    RectTransform* rect = content.Get();
    if (!rect) return;
    const Vector2 areaNow = SizeOf(showArea.Get());
    const Vector2 contentNow = SizeOf(rect);
    const Vector2 da = areaNow - showAreaSize;
    const Vector2 dc = contentNow - contentSize;
    // Compares squared distances, so a size change below about 0.00001 units does not trigger a
    // new measurement.
    if (da.x * da.x + da.y * da.y >= 1e-10f || dc.x * dc.x + dc.y * dc.y >= 1e-10f)
        UpdateMoveConfig();

    // Reads the position afresh, so the other axis keeps whatever value it has been given
    // elsewhere.
    nowContentPosition = rect->anchoredPosition();
    MoveStep(isHorizontal ? nowContentPosition.x : nowContentPosition.y);
    rect->SetAnchoredPosition(nowContentPosition);
}

void RegisterContentScrollAnimationType(engine::TypeRegistry& registry) {
    registry.Register<ContentScrollAnimation, engine::MonoBehaviour>("ContentScrollAnimation")
        .Field("showArea", &ContentScrollAnimation::showArea)
        .Field("content", &ContentScrollAnimation::content)
        .Field("direction", &ContentScrollAnimation::direction)
        .Field("addtionOffset", &ContentScrollAnimation::addtionOffset)
        .Field("ignoreTimeScale", &ContentScrollAnimation::ignoreTimeScale)
        .Field("moveSpeed", &ContentScrollAnimation::moveSpeed)
        .Method("UpdateMoveConfig", &ContentScrollAnimation::UpdateMoveConfig);
}

/*
 * Builds the tween for one kind of pose from the stored settings and the parts passed in; the
 * caller adds delay, loops and ease.
 */
#include "ui/tween/UITweenPose.h"

#include "tween/RenderShortcuts.h"
#include "tween/TransformShortcuts.h"
#include "tween/UiShortcuts.h"

tween::Tween UITweenPose::MakePoseTween(Kind kind, int which, float duration,
                                        const Parts& parts) const {
    // Anything but kTarget means the hide pose, kStart included, so there is no tween towards the
    // start pose.
    const bool toTarget = which == kTarget;
    switch (kind) {
        case Kind::Position: {
            const engine::Vector3 end = toTarget ? showTargetPosition : hidePosition;
            return isTransfromPosition ? tween::LocalMove(parts.transform, end, duration)
                                       : tween::AnchorPos3D(parts.rect, end, duration);
        }
        case Kind::Scale:
            return tween::Scale(parts.transform, toTarget ? showTargetScale : hideScale, duration);
        // From 350 to 10 degrees this turns by 20, not back by 340.
        case Kind::Rotate:
            return tween::LocalRotate(parts.transform, toTarget ? showTargetAngle : hideAngle,
                                      duration, tween::RotateMode::Fast);
        case Kind::RectSize:
            return tween::SizeDelta(parts.rect, toTarget ? showTargetSize : hideSize, duration);
        case Kind::Color: {
            const engine::Color end = toTarget ? showTargetColor : hideColor;
            return isSprite ? tween::ColorTo(parts.sprite, end, duration)
                            : tween::ColorTo(parts.image, end, duration);
        }
    }
    // A number outside Kind yields a default tween bound to nothing.
    return tween::Tween();
}

#pragma once
// What the two show/hide tween families (the named tween of the game's
// screens and the widget stack's tween) have in common: the settings record
// of a play (timing, eases, loops, follow-ups) with the show start, show
// target and hide poses of the five kinds both animate, and the building of
// the tween that moves one of those kinds to its target or hide pose.

#include <string>

#include "engine/core/Transform.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "tween/Ease.h"
#include "tween/Tween.h"

struct UITweenPose {
    // The kinds both families animate, numbered as their tween types.
    enum class Kind { Position = 0, Scale = 1, Rotate = 2, RectSize = 3, Color = 4 };
    // Which pose: the show start, the show target or the hide pose.
    enum PoseSlot { kStart = 0, kTarget = 1, kHide = 2 };

    std::string tweenName;
    float showTime = 0.5f;
    float hideTime = 0.5f;
    float showDelayTime = 0.0f;
    float hideDelayTime = 0.0f;
    tween::Ease showEase = tween::Ease::Linear;
    bool useShowAnmation = false;
    bool useHideAnmation = false;
    engine::AnimationCurve showAnimationCurve;
    engine::AnimationCurve hideAnimationgCurve;
    tween::Ease hideEase = tween::Ease::Linear;
    // True: tweens, messages and follow-up waits run on unscaled time.
    bool ignoreTimeScale = true;
    int showLoopTime = 1;
    tween::LoopType showLoopType = tween::LoopType::Restart;
    int hideLoopTime = 1;
    tween::LoopType hideLoopType = tween::LoopType::Restart;
    bool autoPlay = false;
    bool autoPlayThisID = false;
    bool isTweening = false;
    bool isRelated = false;
    bool isTransfromPosition = false;
    bool isSprite = false;
    bool isShow = false;
    bool isHide = false;
    bool useTweenOverCall = false;
    std::string ShowOverNextIDToPlayer;
    std::string HideOverNextIDToPlayer;
    float ShowOverNextIDToPlayerDelay = 0.0f;
    float HideOverNextIDToPlayerDelay = 0.0f;
    bool showOverIsUseShow = true;
    bool HideOverIsUseShow = true;
    engine::Vector3 showStartPosition, showTargetPosition, hidePosition;
    engine::Vector3 showStartAngle, showTargetAngle, hideAngle;
    engine::Vector3 showStartScale, showTargetScale, hideScale;
    engine::Vector2 showStartSize, showTargetSize, hideSize;
    engine::Color showStartColor{0, 0, 0, 0}, showTargetColor{0, 0, 0, 0}, hideColor{0, 0, 0, 0};

    // The parts of the object a pose is written to; those a kind does not
    // use may be null.
    struct Parts {
        engine::Transform* transform = nullptr;
        engine::RectTransform* rect = nullptr;
        engine::Graphic* image = nullptr;
        engine::SpriteRenderer* sprite = nullptr;
    };
    // The tween that moves `kind` from its live value to the `which` pose
    // (kTarget or kHide) over `duration`: a local move or an anchored one,
    // a scale, a rotation the short way round, a size, or the colour of the
    // sprite or the graphic.
    tween::Tween MakePoseTween(Kind kind, int which, float duration, const Parts& parts) const;
};

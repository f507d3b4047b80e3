#pragma once
// A graphic that shows a sprite: whole (Simple), nine-sliced, tiled, or
// partly filled (a bar or a clock-wise sweep, by fill amount). It reports
// the sprite's size as its preferred layout size and can size its rect to
// the sprite's native size.

#include "engine/core/Ref.h"
#include "engine/image/Sprite.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutInterfaces.h"

namespace engine {

class Image : public Graphic, public ILayoutElement {
public:
    enum class Type { Simple = 0, Sliced = 1, Tiled = 2, Filled = 3 };
    enum class FillMethod {
        Horizontal = 0,
        Vertical = 1,
        Radial90 = 2,
        Radial180 = 3,
        Radial360 = 4
    };
    // fillOrigin values per method.
    enum class OriginHorizontal { Left = 0, Right = 1 };
    enum class OriginVertical { Bottom = 0, Top = 1 };
    enum class Origin360 { Bottom = 0, Right = 1, Top = 2, Left = 3 };

    Sprite* sprite() const { return sprite_.Get(); }
    const Ref<Sprite>& spriteRef() const { return sprite_; }
    void SetSprite(Sprite* sprite) { SetSpriteRef(Ref<Sprite>(sprite)); }
    void SetSpriteRef(const Ref<Sprite>& sprite);
    // Shown instead of the sprite while set (a swap for pressed states).
    Sprite* overrideSprite() const { return override_ ? override_.Get() : sprite_.Get(); }
    void SetOverrideSprite(Sprite* sprite) { override_ = Ref<Sprite>(sprite); }

    Type type() const { return type_; }
    void SetType(Type type) { type_ = type; }
    FillMethod fillMethod() const { return fillMethod_; }
    void SetFillMethod(FillMethod method) { fillMethod_ = method; }
    // 0..1; values outside are clamped.
    float fillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount);
    int fillOrigin() const { return fillOrigin_; }
    void SetFillOrigin(int origin) { fillOrigin_ = origin; }
    bool fillClockwise() const { return fillClockwise_; }
    void SetFillClockwise(bool value) { fillClockwise_ = value; }
    bool preserveAspect() const { return preserveAspect_; }
    void SetPreserveAspect(bool value) { preserveAspect_ = value; }

    // Sprite pixels per canvas unit: the sprite's pixelsPerUnit over the
    // canvas's reference pixels per unit (1 without a sprite).
    float pixelsPerUnit() const;
    // Sizes the rect to the sprite's pixels (over pixelsPerUnit), its
    // anchors collapsed to their minimum; nothing without a sprite.
    void SetNativeSize();
    // The part of the rect that is drawn, in local units: the whole rect,
    // or with preserveAspect the largest centred rect of the sprite's
    // aspect, cut by the fill amount for horizontal and vertical fills.
    Rect GetDrawingRect() const;

    float preferredWidth() const override;
    float preferredHeight() const override;

private:
    Ref<Sprite> sprite_;
    Ref<Sprite> override_;
    Type type_ = Type::Simple;
    FillMethod fillMethod_ = FillMethod::Radial360;
    float fillAmount_ = 1.0f;
    int fillOrigin_ = 0;
    bool fillClockwise_ = true;
    bool preserveAspect_ = false;
};

}  // namespace engine

/*
 * Adjust picks the calculation, and CurrentValue and SetCurrentValue read and write the property
 * chosen by targetProperties and targetSpace. Setting and multiplying go through that pair, as do
 * additions to scale or in Local space. Additions to position or rotation in World or Self space
 * use Translate and Rotate instead.
 */
#include "ui/util/TransformAdjust.h"

using engine::Vector3;

Vector3 TransformAdjust::CurrentValue() const {
    const engine::Transform* t = transform();
    // Only World selects world values; Self and Local both read the local ones, so the two differ
    // only when Adjust adds a position or rotation.
    const bool world = targetSpace == TransformAdjustSpace::World;
    switch (targetProperties) {
        case TransformProperties::Position:
            return world ? t->position() : t->localPosition();
        case TransformProperties::Rotaition:
            return world ? t->eulerAngles() : t->localEulerAngles();
        case TransformProperties::Scale:
            return t->localScale();
    }
    return Vector3::zero;
}

void TransformAdjust::SetCurrentValue(const Vector3& value) {
    engine::Transform* t = transform();
    const bool world = targetSpace == TransformAdjustSpace::World;
    switch (targetProperties) {
        case TransformProperties::Position:
            if (world)
                t->SetPosition(value);
            else
                t->SetLocalPosition(value);
            break;
        case TransformProperties::Rotaition:
            if (world)
                t->SetEulerAngles(value);
            else
                t->SetLocalEulerAngles(value);
            break;
        case TransformProperties::Scale:
            t->SetLocalScale(value);
            break;
    }
}

void TransformAdjust::Adjust() {
    switch (targetCaculation) {
        case TransformAdjustCalculation::SetValue:
            SetCurrentValue(adjustValue);
            return;
        case TransformAdjustCalculation::multiply:
            // Multiplies axis by axis: adjustValue (2, 1, 0) on a current (3, 4, 5) gives (6, 4,
            // 0), so an axis to be left alone needs a 1.
            SetCurrentValue(Vector3::Scale(adjustValue, CurrentValue()));
            return;
        case TransformAdjustCalculation::Addition:
            break;
    }
    const bool spaced = targetSpace != TransformAdjustSpace::Local;
    const engine::Space space =
        targetSpace == TransformAdjustSpace::World ? engine::Space::World : engine::Space::Self;
    // Self moves along the object's own turned axes, while Local falls through to the last branch
    // and adds to localPosition, along the parent's axes.
    if (spaced && targetProperties == TransformProperties::Position) {
        transform()->Translate(adjustValue, space);
    } else if (spaced && targetProperties == TransformProperties::Rotaition) {
        transform()->Rotate(adjustValue, space);
    } else {
        SetCurrentValue(CurrentValue() + adjustValue);
    }
}

#pragma once
// Looping animations of a plain number that the component turns into what
// the player sees: a colour picked from a gradient (ColorAnimation) or the
// first characters of a text, like a typewriter (TextAnimation). Their
// tweens are named by the component, so restarting one leaves other tweens
// on the same element alone.

#include <string>

#include "engine/math/Gradient.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "ui/tween/LoopingAnimation.h"

class ValueAnimation : public LoopingAnimation {
public:
    float startValue = 0;
    float endValue = 0;

    void StartTween() override;
    void EndTween() override;

protected:
    virtual float& Value() = 0;
    virtual void Refresh() = 0;
};

class ColorAnimation : public ValueAnimation {
public:
    engine::Ref<engine::Graphic> item;
    float currentValue = 0;
    engine::Gradient colorGradient;

protected:
    float& Value() override { return currentValue; }
    void Refresh() override { FreshColor(); }

private:
    void FreshColor();
};

class TextAnimation : public ValueAnimation {
public:
    engine::Ref<engine::Text> item;
    std::string tipInfo;
    float currentLength = 0;

    void OnDestroy() override { EndTween(); }

protected:
    float& Value() override { return currentLength; }
    void Refresh() override { FreshText(); }

private:
    void FreshText();
};

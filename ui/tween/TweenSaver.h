#pragma once
// Holds a reference to a named tween set in the editor, so a screen can keep
// a tween alive in its hierarchy without driving it.

#include "engine/routine/MonoBehaviour.h"
#include "ui/tween/UITween.h"

class TweenSaver : public engine::MonoBehaviour {
public:
    engine::Ref<UITween> tween;
};

#pragma once
// The group of a scenery-painting session: the pieces painted under this
// object. Its authoring operations re-skin every skinnable piece of the
// group with one skin index.

#include "engine/routine/MonoBehaviour.h"

class SceneryBrushGroup : public engine::MonoBehaviour {
public:
    void Creart0();
    void Creart1();
    void Creart2();
    void Creart3();
};

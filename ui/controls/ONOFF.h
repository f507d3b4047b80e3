#pragma once
// Shows one of two images according to the UI toggle on its own object:
// `on` while the toggle is on, `off` otherwise.

#include "engine/routine/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"

class ONOFF : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Image> on;
    engine::Ref<engine::Image> off;

protected:
    void Start() override;
    void Update() override;

private:
    engine::Ref<engine::Toggle> toggle;
};

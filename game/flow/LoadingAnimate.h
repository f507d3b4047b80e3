#pragma once
// Shows the loading scene's progress: the fill of a bar and a percent text,
// either of which may be missing.

#include "engine/core/Ref.h"
#include "engine/routine/MonoBehaviour.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/flow/Loading.h"

class LoadingAnimate : public engine::MonoBehaviour {
public:
    engine::Ref<Loading> loading;
    engine::Ref<engine::RectTransform> car;
    engine::Ref<engine::Image> loadingFillImage;
    engine::Ref<engine::Text> loadingHundredPercentText;

    void Start() override { Show(0.0f); }
    void Update() override;

private:
    void Show(float value);
};

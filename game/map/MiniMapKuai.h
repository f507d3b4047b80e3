#pragma once
// A fixed block on the scene's minimap (a road tile seen from above): its
// image is made once per enabling, beneath the markers, and destroyed when
// the block is disabled.

#include "engine/core/Ref.h"
#include "engine/image/Sprite.h"
#include "engine/math/Color.h"
#include "engine/routine/MonoBehaviour.h"
#include "engine/ui/Image.h"

class MiniMapKuai : public engine::MonoBehaviour {
public:
    float size = 130.0f;
    engine::Ref<engine::Image> inMiniMapUI;
    engine::Color uiColor{1.0f, 1.0f, 1.0f, 1.0f};
    engine::Ref<engine::Sprite> mapSprite;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    // True while the block has an image that is not on its way out.
    bool HasImage() const;

private:
    void Show();
};

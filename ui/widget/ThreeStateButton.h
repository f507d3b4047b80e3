#pragma once
// The look of a tab or option button: a selected image shown while it is
// chosen, a red dot, and the chosen flag.

#include "engine/routine/MonoBehaviour.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

class ThreeStateButton : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Button> _button;
    // The red dot's image, on the child "RedPoint".
    engine::Ref<engine::Image> redPoint;
    // The child "SelectedImage".
    engine::Ref<engine::GameObject> selectedObj;
    bool choosed = false;

    // Shows the selected image and switches the red dot's image (not its
    // object) off while chosen.
    void SetChoosed(bool setChoosed);
    void SetResPoint(bool setEnable);
    // Switches the red dot's object only when its state differs; without a
    // red dot it logs an error.
    void SetLight(bool isLight);

    // Fills what the editor would have filled on a fresh component.
    void Awake() override;
};

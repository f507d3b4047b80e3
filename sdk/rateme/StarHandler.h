#pragma once
// The star face of the rate-me prompt, inside the message box: a row of
// stars that light up to the one under the pointer, where any star sends
// the player to the game's store page, plus the never and maybe-later
// answers. Every answer closes the prompt and releases the rate-me
// handler's waiting callback; each display and answer is a counted event.

#include <string>

#include "engine/core/Ref.h"
#include "engine/image/Sprite.h"
#include "engine/routine/MonoBehaviour.h"

class StarHandler : public engine::MonoBehaviour {
public:
    std::string menuAnalyticsName = "rating";
    // Its children are the stars, each with a UI image and a StarButton.
    engine::Ref<engine::GameObject> StarRoot;
    engine::Ref<engine::Sprite> SelectedSprite;
    engine::Ref<engine::Sprite> UnselectedSprite;

    void StarClicked();
    void NeverClicked();
    void MaybeClicked();
    // Stars 0..id light up while the pointer is over star id.
    void HoverStar(int id);
    void HoverExitStar(int id);
    void LogButtonClickEvent(const std::string& buttonType);

    void OnEnable() override;
    void Start() override;

private:
    void PaintStars(int upTo, const engine::Ref<engine::Sprite>& sprite);
    void CloseBox();
};

/*
 * Numbers the stars when the component starts, repaints the row as the pointer moves, and turns
 * each answer into a logged tap that ends in closing the prompt. Start gives each StarButton its
 * child index and a reference back to this object, and PaintStars addresses the stars by that same
 * index. The click methods share LogButtonClickEvent and CloseBox and differ in what they do
 * between the two.
 */
#include "sdk/rateme/StarHandler.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "sdk/analytics/AnalyticsEvent.h"
#include "sdk/rateme/RatemeButton.h"
#include "sdk/rateme/RatemeLevelHandler.h"
#include "sdk/rateme/StarButton.h"
#include "ui/dialogs/MessageBox.h"

void StarHandler::Start() {
    engine::GameObject* root = StarRoot.Get();
    if (!root) return;
    engine::Transform* t = root->transform();
    for (int i = 0; i < t->childCount(); ++i) {
        // The ID is the position among all children, so a child without a StarButton still uses up
        // a number and PaintStars can index with it directly.
        if (StarButton* star = t->GetChild(i)->gameObject()->GetComponent<StarButton>()) {
            star->ID = i;
            star->Handler = engine::Ref<StarHandler>(this);
        }
    }
}

void StarHandler::OnEnable() { AnalyticsEvent::LogEventCount(menuAnalyticsName + " display times {0}"); }

void StarHandler::PaintStars(int upTo, const engine::Ref<engine::Sprite>& sprite) {
    engine::GameObject* root = StarRoot.Get();
    if (!root) return;
    engine::Transform* t = root->transform();
    // An upTo beyond the last child paints the whole row, and a negative one paints nothing.
    for (int i = 0; i <= upTo && i < t->childCount(); ++i)
        if (engine::Image* image = t->GetChild(i)->gameObject()->GetComponent<engine::Image>())
            image->SetSpriteRef(sprite);
}

void StarHandler::HoverStar(int id) { PaintStars(id, SelectedSprite); }
void StarHandler::HoverExitStar(int id) { PaintStars(id, UnselectedSprite); }

void StarHandler::LogButtonClickEvent(const std::string& buttonType) {
    AnalyticsEvent::LogEventCount(menuAnalyticsName + " " + buttonType + " tap times {0}");
}

void StarHandler::CloseBox() {
    if (RatemeLevelHandler* rateme = RatemeLevelHandler::UnSafeInstance()) rateme->OnRatemeDialogClose();
    // The box this face belongs to; the shared one when it sits elsewhere.
    MessageBox* box = GetComponentInParent<MessageBox>(true);
    if (!box) box = MessageBox::Instance();
    if (box) box->CloseMessageBox();
}

void StarHandler::StarClicked() {
    LogButtonClickEvent("ok");
    RatemeButton::ShowGameRatePage();
    CloseBox();
}

// The prompt is disabled before CloseBox, so whatever the rate-me handler does on closing already
// runs with that setting in place.
void StarHandler::NeverClicked() {
    LogButtonClickEvent("never");
    RatemeLevelHandler::SetRatemeDisabled(true);
    CloseBox();
}

void StarHandler::MaybeClicked() {
    LogButtonClickEvent("maybelater");
    CloseBox();
}

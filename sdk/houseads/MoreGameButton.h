#pragma once
// The more-games button: one of two looks, depending on whether promoted
// games are known for its list, refreshed every frame; a release on it
// opens that list (or the publisher page) through the hub.

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/routine/MonoBehaviour.h"
#include "engine/ui/EventInterfaces.h"
#include "sdk/hub/SDKManager.h"

class MoreGameButton : public engine::MonoBehaviour, public engine::IPointerUpHandler {
public:
    bool currentPromotFlag = false;
    engine::Ref<engine::GameObject> promotStateObject;
    engine::Ref<engine::GameObject> unPromotStateObject;
    std::string analyticsKeyWord;
    bool showPublisherPage = false;
    MoreGameDialogType dialogType = MoreGameDialogType::SplashMoreGameList;

    void FreshPromotState();
    void SetStateObject();
    static void ToggleActive(engine::GameObject* item, bool flag);
    static void OpenMoreGames(bool publisherPageFlag, MoreGameDialogType dialogType, const std::string& keyWrod);

    void Start() override { FreshPromotState(); }
    void Update() override { FreshPromotState(); }
    void OnPointerUp(engine::PointerEventData&) override { OpenMoreGames(showPublisherPage, dialogType, analyticsKeyWord); }
};

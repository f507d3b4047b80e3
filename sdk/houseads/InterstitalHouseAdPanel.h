#pragma once
// The new-game panel: one picture and link of another game, shown on
// request. Its picture comes from the hub's preload query, which never has
// one, so it takes its not-ready path: the more-games page instead, or the
// panel with its not-ready objects. The last panel created answers the
// static Show.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/image/Sprite.h"
#include "engine/ui/Image.h"
#include "sdk/analytics/AnalyticsEvent.h"

struct SdkStatics;

class InterstitalHouseAdPanel : public AnalyticsEvent {
public:
    using Action = std::function<void()>;

    engine::Ref<engine::GameObject> itemRoot;
    engine::Ref<engine::Image> newGamePanelImage;
    bool setNativeSize = true;
    engine::Ref<engine::Sprite> newGamePanelImageSprite;
    std::string newGamePanelGameLink;
    std::vector<engine::Ref<engine::GameObject>> newGameReadyItems;
    std::vector<engine::Ref<engine::GameObject>> newGameNoReadyItems;
    Action onCloseCallback;

    static InterstitalHouseAdPanel* Instance() { return instance.Get(); }
    static void Show(const std::string& analyticsKeyWord, Action actionAfterClose, bool showMoreGamesWhileNoReady,
                     bool showPublisherPage);
    void ShowNewGamesPanel(Action actionAfterClose, bool showMoreGamesWhileNoReady, bool showPublisherPage);
    void TogglePanel(bool flag);
    void OnClickNewGame();
    void CloseNewGamesPanel();
    static void ToggleOjectActive(engine::GameObject* obj, bool flag);
    static void ToggleOjectActive(const std::vector<engine::Ref<engine::GameObject>>& list, bool flag);

    void Awake() override { instance = engine::Ref<InterstitalHouseAdPanel>(this); }
    void Start() override;

private:
    friend struct SdkStatics;
    static engine::Ref<InterstitalHouseAdPanel> instance;
    bool initHide = true;
};

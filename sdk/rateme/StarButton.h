#pragma once
// One star of the rate-me star row: reports pointer clicks, entries and
// exits to its handler, which numbers the stars by child index.

#include "engine/core/Ref.h"
#include "engine/routine/MonoBehaviour.h"
#include "engine/ui/EventInterfaces.h"

class StarHandler;

class StarButton : public engine::MonoBehaviour,
                   public engine::IPointerClickHandler,
                   public engine::IPointerEnterHandler,
                   public engine::IPointerExitHandler,
                   public engine::IPointerDownHandler,
                   public engine::IPointerUpHandler {
public:
    int ID = 0;
    engine::Ref<StarHandler> Handler;

    void OnPointerClick(engine::PointerEventData& eventData) override;
    void OnPointerEnter(engine::PointerEventData& eventData) override;
    void OnPointerExit(engine::PointerEventData& eventData) override;
    void OnPointerDown(engine::PointerEventData&) override {}
    void OnPointerUp(engine::PointerEventData&) override {}
};

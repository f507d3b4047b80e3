#pragma once
// A button trigger: on a pointer click, release or press on its object it
// shows or hides every enabled widget tween of a list of names, whatever
// their state.

#include <string>
#include <vector>

#include "engine/routine/MonoBehaviour.h"
#include "engine/ui/EventInterfaces.h"

namespace Velgora::Widget {

class UITBtnTrigger : public engine::MonoBehaviour,
                      public engine::IPointerClickHandler,
                      public engine::IPointerUpHandler,
                      public engine::IPointerDownHandler {
public:
    enum class UITweenButtonEventType { OnClick = 0, OnUp = 1, OnDown = 2 };

    UITweenButtonEventType type = UITweenButtonEventType::OnClick;
    bool useShow = true;
    std::vector<std::string> ids{""};

    void OnPointerClick(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void OnPointerDown(engine::PointerEventData& eventData) override;
    void Trigger();
};

}  // namespace Velgora::Widget

#pragma once
// Switches objects, scales and positions between an available look and an
// unavailable look; the unavailable look holds while any widget of a list is
// on top of the widget stack (or anywhere on it). The look is applied before
// the first frame and then only when the state changes.

#include <vector>

#include "engine/routine/MonoBehaviour.h"
#include "engine/math/Vector3.h"
#include "engine/ui/RectTransform.h"
#include "ui/widget/WidgetName.h"

class WidgetConflictDetect : public engine::MonoBehaviour {
public:
    // True means available: no conflicting widget present.
    bool stateFlag = false;
    bool preStateFlag = true;
    std::vector<engine::Ref<engine::GameObject>> setActiveItems;
    std::vector<engine::Ref<engine::GameObject>> setInverseActiveItems;
    std::vector<engine::Ref<engine::RectTransform>> scaleItems;
    engine::Vector3 availableStateScale{1, 1, 1};
    engine::Vector3 unAvailableStateScale{1, 1, 1};
    std::vector<engine::Ref<engine::RectTransform>> positionItems;
    engine::Vector3 availableStatePosition;
    engine::Vector3 unAvailableStatePosition;
    bool requireTopWidget = true;
    std::vector<Velgora::Widget::WidgetName> conflictWidgets;

    void CheckState();
    void SetState();
    void SetState(bool flag);
    void SetScale(const engine::Vector3& scale);
    void SetPosition(const engine::Vector3& anchoredPosition3D);
    bool CheckAvailable() const;
    static bool CheckWidgetContainInList(const std::vector<Velgora::Widget::WidgetName>& ids,
                                         bool requireTopWidget);
    static bool CheckIsTargetWidgetState(Velgora::Widget::WidgetName id, bool requireTopWidget);

    void Start() override;
    void Update() override { CheckState(); }
};

#pragma once
// One horizontal item list of the garage (paints, wheels or side boards):
// rebuilds its buttons from a vehicle's item records, one clone of the
// button template per item, laid out left to right in its content area.

#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/routine/MonoBehaviour.h"
#include "engine/ui/RectTransform.h"
#include "game/data/GDEItemData.h"

class ItemListCtrl : public engine::MonoBehaviour {
public:
    // Layout of the buttons: x of the first, step between them, and the
    // content width each one takes.
    static constexpr float kFirstX = 50.0f;
    static constexpr float kStepX = 75.0f;
    static constexpr float kWidthPerItem = 100.0f;

    engine::Ref<engine::RectTransform> plane;
    engine::Ref<engine::GameObject> copyobj;
    std::vector<engine::Ref<engine::GameObject>> list;

    void Start() override;
    void CreatList(const std::vector<std::shared_ptr<GDEItemData>>& datas);
};

/*
 * Builds a list of button copies and lays them out page by page. MakeList clones the template,
 * adds page backgrounds as the count reaches each page, positions everything and then destroys the
 * templates. FreashPosition derives each place from the list index alone, so it can run again at
 * any time, and Update does so every frame while freashPosition is set.
 */
#include "game/select/LevelListMaker.h"

#include <string>

#include "engine/core/Transform.h"
#include "engine/log/Debug.h"
#include "engine/ui/RectTransform.h"

namespace {

engine::GameObject* CloneUnderParent(engine::GameObject* tmpl, const std::string& name) {
    engine::Transform* parent = tmpl->transform()->parent();
    engine::GameObject* copy = engine::Object::Instantiate(tmpl, parent, true);
    if (!copy) return nullptr;
    // The template's local scale is set again explicitly, so the copy's size does not depend on
    // what parenting did to it.
    copy->transform()->SetLocalScale(tmpl->transform()->localScale());
    copy->SetName(name);
    return copy;
}

void SetAnchored(engine::GameObject* go, const engine::Vector2& at) {
    if (!go) return;
    // Objects whose transform is not a RectTransform are left where they are.
    if (auto* rect = dynamic_cast<engine::RectTransform*>(go->transform())) rect->SetAnchoredPosition(at);
}

}  // namespace

void LevelListMaker::Awake() {
    if (autoMaker) MakeList(makeNumber);
}

void LevelListMaker::Update() {
    if (!list.empty() && freashPosition) FreashPosition();
}

int32_t LevelListMaker::GetLevelPage(int32_t nowlevel) const {
    const int32_t per = GetPageCountPer();
    if (per <= 0) return 0;
    // Levels count from 1 and pages from 0: with 10 per page, level 10 gives 9 / 10 = 0 and level
    // 11 gives 10 / 10 = 1.
    return (nowlevel - 1) / per;
}

const std::vector<engine::Ref<engine::GameObject>>& LevelListMaker::MakeList(int32_t number) {
    list.clear();
    engine::GameObject* tmpl = copyLevel.Get();
    if (!tmpl) {
        engine::Debug::LogError("LevelListMaker: no button template to copy");
        return list;
    }
    // A grid without cells still makes its buttons, but no page backgrounds
    // (there is no page to put them on).
    const int32_t per = GetPageCountPer();
    int32_t i = 0;
    int32_t j = 0;
    for (int32_t n = 0; n < kMaxRepeat; ++n) {
        engine::GameObject* copy = CloneUnderParent(tmpl, tmpl->name() + "_" + std::to_string(i));
        list.emplace_back(copy);
        ++i;
        if (i >= number) break;
        engine::GameObject* bg = pagebg.Get();
        // Here i already includes the copy just made. For 30 buttons at 10 per page, backgrounds
        // 0, 1 and 2 come at i = 1, 10 and 20; at i = 30 the loop has ended, so no empty fourth
        // page appears.
        if (bg && per > 0 && i / per == j) {
            engine::GameObject* page = CloneUnderParent(bg, bg->name() + "_" + std::to_string(j));
            if (page) {
                const float at = pageDistance * static_cast<float>(j);
                SetAnchored(page, useYDir ? engine::Vector2(0.0f, at) : engine::Vector2(at, 0.0f));
                // First in sibling order, so that the buttons are drawn over the background.
                page->transform()->SetAsFirstSibling();
            }
            ++j;
        }
    }
    FreashPosition();
    engine::Object::Destroy(copyLevel);
    engine::Object::Destroy(pagebg);
    return list;
}

void LevelListMaker::FreashPosition() {
    if (tileX <= 0 || tileY <= 0) return;
    size_t next = 0;
    // Every loop level also tests next, so a partly filled last page ends the walk. In a 5 by 2
    // grid, index 13 is page 1, row 0, column 3: with the default distances its x is the offset
    // plus 30 plus 1280.
    for (int32_t p = 0; p < kMaxRepeat && next < list.size(); ++p) {
        for (int32_t r = 0; r < tileY && next < list.size(); ++r) {
            for (int32_t c = 0; c < tileX && next < list.size(); ++c) {
                const float x = positionOffset.x + tileXDistance * static_cast<float>(c);
                const float y = positionOffset.y + tileYDistance * static_cast<float>(r);
                const float page = pageDistance * static_cast<float>(p);
                SetAnchored(list[next++].Get(),
                            useYDir ? engine::Vector2(x, y + page) : engine::Vector2(x + page, y));
            }
        }
    }
}

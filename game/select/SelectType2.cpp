/*
 * Builds the pages by copying a template and then places them by their distance from nowPage.
 * MakeList fills the list that GetNowPage and the per-frame FreashPosition read, so changing
 * nowPage is enough to make the carousel turn. Scale and position ease separately, through Ease.
 */
#include "game/select/SelectType2.h"

#include <string>

#include "engine/core/Transform.h"
#include "engine/log/Debug.h"
#include "engine/math/Mathf.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"
#include "game/select/LevelListMaker.h"

namespace {

// Takes two easing fractions from 0 to 1, tp for position and ts for scale. A page without a
// RectTransform is only scaled, and an empty reference is skipped.
void Ease(engine::GameObject* page, const engine::Vector3& position, float tp, float scale, float ts) {
    if (!page) return;
    auto* rect = dynamic_cast<engine::RectTransform*>(page->transform());
    engine::Transform* t = page->transform();
    t->SetLocalScale(engine::Vector3::Lerp(t->localScale(), {scale, scale, scale}, ts));
    if (rect) rect->SetAnchoredPosition3D(engine::Vector3::Lerp(rect->anchoredPosition3D(), position, tp));
}

}  // namespace

const std::vector<engine::Ref<engine::GameObject>>& SelectType2::MakeList(int32_t number) {
    list.clear();
    engine::GameObject* tmpl = copyLevel.Get();
    if (!tmpl) {
        engine::Debug::LogError("SelectType2: no page template to copy");
        return list;
    }
    for (int32_t i = 0; i < LevelListMaker::kMaxRepeat; ++i) {
        engine::GameObject* copy = engine::Object::Instantiate(tmpl, tmpl->transform()->parent(), true);
        if (copy) {
            copy->transform()->SetLocalScale(tmpl->transform()->localScale());
            copy->SetName(tmpl->name() + "_" + std::to_string(i));
        }
        // A failed copy still takes its slot, so list indexes keep matching page numbers.
        list.emplace_back(copy);
        // Tested after adding, which is why a number of 0 still yields one page; kMaxRepeat is the
        // upper bound.
        if (static_cast<int32_t>(list.size()) >= number) break;
    }
    FreashPosition();
    engine::Object::Destroy(copyLevel);
    return list;
}

engine::GameObject* SelectType2::GetNowPage() const {
    if (nowPage < 0 || nowPage >= static_cast<int32_t>(list.size())) return nullptr;
    return list[static_cast<size_t>(nowPage)].Get();
}

void SelectType2::Update() {
    if (!list.empty()) FreashPosition();
}

void SelectType2::FreashPosition() {
    const float dt = engine::Time::deltaTime();
    const float ts = engine::Mathf::Clamp01(dt * 10.0f);
    // At the default speed of 100, a frame of 10 ms or longer gives 1 and the position jumps at
    // once, while the scale at 16 ms covers only 16 percent of the way.
    const float tp = engine::Mathf::Clamp01(moveSpeed * dt);
    const int32_t n = static_cast<int32_t>(list.size());
    // A single page is its own first and last page: looping it would send it
    // to the side and never show it in front.
    const bool wraps = loop && n > 1;
    for (int32_t i = 0; i < n; ++i) {
        // The wrapped neighbour is left to the end of the method. With five pages and nowPage 0,
        // page 4 has distance 4 and would first be pulled towards noPosition and scale 0, then
        // back to the left side in the same frame.
        if (wraps && ((nowPage == 0 && i == n - 1) || (i == 0 && nowPage == n - 1))) continue;
        engine::GameObject* page = list[static_cast<size_t>(i)].Get();
        const int32_t d = i - nowPage;
        if (d == 1 || d == -1) {
            Ease(page, {pageDistance * static_cast<float>(d), sidePosition.y, sidePosition.z}, tp, 0.6f, ts);
        } else if (d == 0) {
            Ease(page, {0.0f, topPosition.y, topPosition.z}, tp, 1.0f, ts);
        } else {
            Ease(page, noPosition, tp, 0.0f, ts);
        }
    }
    if (!wraps) return;
    if (nowPage == 0) Ease(list.back().Get(), {-pageDistance, sidePosition.y, sidePosition.z}, tp, 0.6f, ts);
    if (nowPage == n - 1) Ease(list.front().Get(), {pageDistance, sidePosition.y, sidePosition.z}, tp, 0.6f, ts);
}

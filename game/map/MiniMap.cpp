/*
 * Creates the images for markers and blocks under the map content and moves the marker images
 * every frame. Markers and blocks find the panel through `single` and hand themselves in;
 * MakeImage builds the image, and the caller stores it back in inMiniMapUI. FreashPoints then
 * reads the marker list, after Usable has confirmed that the references it needs are set.
 */
#include "game/map/MiniMap.h"

#include <algorithm>

#include "engine/log/Debug.h"
#include "engine/ui/Image.h"
#include "game/map/MiniMapKuai.h"
#include "game/map/MiniMapPoint.h"

namespace {
float Yaw(const engine::Transform* t) {
    return t->eulerAngles().y;
}
}  // namespace

void MiniMap::Awake() {
    single = engine::Ref<MiniMap>(this);
}

engine::GameObject* MiniMap::MakeImage(const std::string& name,
                                       const engine::Ref<engine::Sprite>& sprite,
                                       const engine::Vector2& size, const engine::Color& color) {
    engine::RectTransform* parent = map.Get();
    if (!parent) {
        // This text differs from Usable's "no map content", so each of the two can log once; once
        // anything has been reported, this branch stays quiet.
        if (reported_.empty()) {
            reported_ = "no map";
            engine::Debug::LogError("MiniMap " + gameObject()->name() +
                                    ": no map content to place images on");
        }
        return nullptr;
    }
    engine::GameObject* go = engine::GameObject::Create<engine::RectTransform>(name);
    auto* image = go->AddComponent<engine::Image>();
    image->SetSpriteRef(sprite);
    engine::RectTransform* rt = engine::RectTransform::Of(go->transform());
    rt->SetParent(parent, true);
    // Size and scale are set after parenting: keeping the world placement while changing parent
    // can alter the local scale, which must end at 1.
    rt->SetSizeDelta(size);
    rt->SetLocalScale({1.0f, 1.0f, 1.0f});
    image->SetColor(color);
    return go;
}

// A marker calls this from both OnEnable and Start, so one already listed is ignored instead of
// getting a second image.
void MiniMap::AddPoint(MiniMapPoint* miniPoint) {
    if (!miniPoint) return;
    for (const auto& p : points)
        if (p.Get() == miniPoint) return;
    engine::GameObject* go = MakeImage(miniPoint->gameObject()->name(), miniPoint->pointSptite,
                                       {miniPoint->width, miniPoint->height}, miniPoint->uiColor);
    // Without an image the marker stays unlisted, so its next enabling tries again.
    if (!go) return;
    miniPoint->inMiniMapUI = engine::Ref<engine::Image>(go->GetComponent<engine::Image>());
    points.emplace_back(miniPoint);
}

void MiniMap::RemovePoint(MiniMapPoint* miniPoint) {
    auto it = std::find_if(
        points.begin(), points.end(),
        [miniPoint](const engine::Ref<MiniMapPoint>& p) { return p.Get() == miniPoint; });
    if (it == points.end()) return;
    if (engine::Image* image = miniPoint->inMiniMapUI.Get())
        engine::Object::Destroy(image->gameObject());
    points.erase(it);
}

// The image is sized and placed only here: a block of size 130 at scale 0.5 gets a 65 by 65 image.
void MiniMap::AddMapKuai(MiniMapKuai* block) {
    if (!block) return;
    // Blocks sit on the same panel points as markers and grow with the
    // panel's scale, so a road and the car on it line up.
    engine::GameObject* go =
        MakeImage(block->gameObject()->name(), block->mapSprite,
                  engine::Vector2{block->size, block->size} * scale, block->uiColor);
    if (!go) return;
    block->inMiniMapUI = engine::Ref<engine::Image>(go->GetComponent<engine::Image>());
    engine::RectTransform* rt = engine::RectTransform::Of(go->transform());
    rt->SetAnchoredPosition(PanelPoint(block->transform()->position()));
    rt->SetLocalEulerAngles({0.0f, 0.0f, -Yaw(block->transform())});
    // The first sibling is drawn first, which keeps blocks beneath the markers.
    rt->SetAsFirstSibling();
}

// The four edges are required only while some live marker has alwaysShow set; otherwise the map
// content alone is enough.
bool MiniMap::Usable() {
    std::string problem;
    if (!map) {
        problem = "no map content";
    } else {
        bool clamps = false;
        for (const auto& p : points)
            if (MiniMapPoint* m = p.Get(); m && m->alwaysShow) clamps = true;
        bool edges = limits.size() >= 4;
        for (size_t i = 0; edges && i < 4; ++i) edges = static_cast<bool>(limits[i]);
        if (clamps && !edges) problem = "not all four edges (top, bottom, left, right) are set";
    }
    if (problem.empty()) return true;
    // This runs every frame, so a problem is logged only when it differs from the last one
    // reported.
    if (reported_ != problem) {
        reported_ = problem;
        engine::Debug::LogError("MiniMap " + gameObject()->name() + ": " + problem +
                                "; the minimap stays idle");
    }
    return false;
}

void MiniMap::FreashPoints() {
    if (!Usable()) return;
    engine::RectTransform* content = map.Get();
    for (const auto& p : points) {
        MiniMapPoint* m = p.Get();
        engine::Image* image = m ? m->inMiniMapUI.Get() : nullptr;
        if (!image) continue;
        engine::RectTransform* rt = engine::RectTransform::Of(image->transform());
        // With centeroffset (10, 0) and scale 0.5, world (200, 5, -60) becomes panel point (110,
        // -30); height is dropped.
        rt->SetAnchoredPosition(PanelPoint(m->transform()->position()));
        rt->SetLocalEulerAngles({0.0f, 0.0f, -Yaw(m->transform())});
        if (m->alwaysShow) {
            engine::Vector3 v = rt->position();
            // Usable has checked these four references, since this marker has alwaysShow set. The
            // edges are compared in world space, hence position() and not the anchored position.
            const float top = limits[Top]->transform()->position().y;
            const float bottom = limits[Bottom]->transform()->position().y;
            const float left = limits[Left]->transform()->position().x;
            const float right = limits[Right]->transform()->position().x;
            if (v.y > top) v.y = top;
            if (v.y < bottom) v.y = bottom;
            if (v.x < left) v.x = left;
            if (v.x > right) v.x = right;
            rt->SetPosition(v);
        }
        if (m->type != MiniMapPoint::MiniPointType::Player) continue;
        // Moving the content by the opposite amount recentres the player: a marker at (40, -25)
        // puts the content at (-40, 25). It runs after clamping, so it uses the held position.
        if (followPlayer) content->SetAnchoredPosition(-rt->anchoredPosition());
        // The marker already carries the negated yaw, so negating it again turns center against it
        // and the two turns cancel.
        if (isAngleFollowPlayer)
            if (engine::RectTransform* turn = center.Get())
                turn->SetLocalEulerAngles(-rt->localEulerAngles());
    }
}

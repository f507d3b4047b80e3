#pragma once
// The minimap panel of a scene: world objects show on it as small images
// seen from above (world x, z to panel x, y). Markers follow their objects
// every frame and may be held inside the panel's edges; blocks are placed
// once. The panel can scroll to keep the player's marker centred and turn
// so that the player's heading points up.

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/image/Sprite.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/routine/MonoBehaviour.h"
#include "engine/ui/RectTransform.h"

class MiniMapPoint;
class MiniMapKuai;

class MiniMap : public engine::MonoBehaviour {
public:
    enum Edge { Top = 0, Bottom = 1, Left = 2, Right = 3 };

    std::vector<engine::Ref<MiniMapPoint>> points;
    // Top, bottom, left and right edge markers in the panel's world space.
    std::vector<engine::Ref<engine::GameObject>> limits;
    engine::Ref<engine::RectTransform> map;
    engine::Ref<engine::RectTransform> center;
    float scale = 1.0f;
    engine::Vector2 centeroffset;
    bool followPlayer = false;
    bool isAngleFollowPlayer = false;

    // The minimap of the running scene: set by the newest minimap, never
    // cleared; reads as none once its scene is gone.
    static engine::Ref<MiniMap> single;

    void Awake() override;
    void Update() override { FreashPoints(); }

    void AddPoint(MiniMapPoint* miniPoint);
    void RemovePoint(MiniMapPoint* miniPoint);
    void AddMapKuai(MiniMapKuai* miniMapKuai);
    // Places every marker. A minimap without its content or its four edges
    // logs that once and stays idle.
    void FreashPoints();

    // The panel point of a world position.
    engine::Vector2 PanelPoint(const engine::Vector3& world) const {
        return centeroffset + engine::Vector2{world.x, world.z} * scale;
    }

private:
    bool Usable();
    engine::GameObject* MakeImage(const std::string& name,
                                  const engine::Ref<engine::Sprite>& sprite,
                                  const engine::Vector2& size, const engine::Color& color);
    std::string reported_;
};

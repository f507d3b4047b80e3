#pragma once
// The large view of the chosen map on the map page: its name, its picture,
// and a lock overlay with the picture dimmed while the map is locked.

#include <string>

#include "engine/core/Ref.h"
#include "engine/image/Sprite.h"
#include "engine/routine/MonoBehaviour.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class MapViewInfo : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Text> name;
    engine::Ref<engine::Image> view;
    engine::Ref<engine::Image> lockImage;

    void Show(engine::Sprite* image, const std::string& map, bool lockmap);
};

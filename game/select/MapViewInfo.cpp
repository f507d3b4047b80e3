/*
 * Copies one map's name, picture and lock state into whichever widgets are set; a locked picture
 * is tinted half grey but stays opaque.
 */
#include "game/select/MapViewInfo.h"

void MapViewInfo::Show(engine::Sprite* image, const std::string& map, bool lockmap) {
    if (engine::Text* label = name.Get()) label->SetText(map);
    engine::Image* picture = view.Get();
    if (picture) picture->SetSprite(image);
    if (engine::Image* lock = lockImage.Get()) lock->SetEnabled(lockmap);
    if (picture) picture->SetColor(lockmap ? engine::Color(0.5f, 0.5f, 0.5f, 1.0f) : engine::Color(1, 1, 1, 1));
}

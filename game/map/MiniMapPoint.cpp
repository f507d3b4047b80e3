/*
 * Start repeats OnEnable's registration to catch a minimap that appeared between them; AddPoint
 * ignores the duplicate.
 */
#include "game/map/MiniMapPoint.h"

#include "game/map/MiniMap.h"

void MiniMapPoint::Start() {
    if (MiniMap* m = MiniMap::single.Get()) m->AddPoint(this);
}

void MiniMapPoint::OnEnable() {
    if (MiniMap* m = MiniMap::single.Get()) m->AddPoint(this);
}

void MiniMapPoint::OnDisable() {
    if (MiniMap* m = MiniMap::single.Get()) m->RemovePoint(this);
}

#include "game/map/MiniMapKuai.h"

#include "game/map/MiniMap.h"

bool MiniMapKuai::HasImage() const {
    // An image destroyed this frame is still reachable until the frame
    // ends; a block enabled again meanwhile needs a fresh one.
    const engine::Image* image = inMiniMapUI.Get();
    return image && !image->gameObject()->IsDestroyRequested();
}

void MiniMapKuai::Show() {
    MiniMap* m = MiniMap::single.Get();
    if (m && !HasImage()) m->AddMapKuai(this);
}

void MiniMapKuai::Start() {
    Show();
}

void MiniMapKuai::OnEnable() {
    Show();
}

void MiniMapKuai::OnDisable() {
    if (!MiniMap::single) return;
    if (engine::Image* image = inMiniMapUI.Get()) engine::Object::Destroy(image->gameObject());
}

/*
 * Awake instantiates the template at the placeholder's world pose, then parents the copy with that
 * pose kept, and destroys the placeholder last because its transform supplies the pose and parent.
 */
#include "ui/util/Replace.h"

#include "engine/log/Debug.h"

void Replace::Awake() {
    if (!replaceObj) {
        // Without a replacement the placeholder stays, so nothing vanishes.
        engine::Debug::LogError(gameObject()->name() + " has nothing to be replaced with.");
        return;
    }
    engine::Transform* own = transform();
    engine::GameObject* copy =
        engine::Object::Instantiate(replaceObj.Get(), own->position(), own->rotation());
    if (copy) copy->transform()->SetParent(own->parent(), true);
    engine::Object::Destroy(gameObject());
}

/*
 * Closes the window as its own setting says, by destroying or deactivating its object.
 */
#include "promotion/views/PromotMoregames.h"

#include "engine/core/GameObject.h"

namespace PromotSystem {

void PromotMoregames::Close() {
    if (destroyToClose)
        engine::Object::Destroy(gameObject());
    else
        gameObject()->SetActive(false);
}

}  // namespace PromotSystem

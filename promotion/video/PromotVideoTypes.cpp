/*
 * Enters the promotion video player in the engine's type registry by name, together with its two
 * component references and the method that applies the stored mute state again.
 */
#include "promotion/video/PromotVideoTypes.h"

#include "engine/core/TypeRegistry.h"
#include "promotion/video/PromotVideoPlayer.h"

namespace PromotSystem {

void RegisterPromotVideoTypes(engine::TypeRegistry& registry) {
    registry.Register<PromotVideoPlayer, engine::MonoBehaviour>("PromotVideoPlayer")
        .Field("videoRawImage", &PromotVideoPlayer::videoRawImage)
        .Field("videoCtrl", &PromotVideoPlayer::videoCtrl)
        .Method("FreshMuteState", &PromotVideoPlayer::FreshMuteState);
}

}  // namespace PromotSystem

/*
 * Gives a spectator a random texture and pose once, shortly after it starts. ChangePose checks
 * everything it needs before changing anything, so a failed check leaves the spectator untouched.
 */
#include "game/decor/Audience.h"

#include "engine/core/GameObject.h"
#include "engine/log/Debug.h"
#include "engine/random/Random.h"
#include "engine/render/MeshRenderer.h"

void Audience::Start() {
    // ChangePose is requested by name, so this string must match its registration in
    // RegisterDecorTypes.
    Invoke("ChangePose", engine::Random::Range(0.1f, 0.2f));
}

void Audience::ChangePose() {
    auto fail = [this](const char* why) {
        engine::Debug::LogError("Audience " + gameObject()->name() + ": " + why + "; the spectator stays as it is.");
    };
    meshanim::MeshAnimator* player = animator.Get();
    // The reference only locates the object; the player is then looked up on it.
    if (player) player = player->gameObject()->GetComponent<meshanim::MeshAnimator>();
    auto* renderer = GetComponent<engine::MeshRenderer>();
    if (list.empty()) return fail("the texture list is empty");
    if (!renderer) return fail("no mesh renderer");
    if (!player) return fail("no mesh animation player");
    const meshanim::MeshAnimationSet* set = player->animations.Get();
    if (!set || set->animationCount() < kPoses) return fail("fewer than five animations");
    // With three textures the index must be 0, 1 or 2, so this relies on the integer Range
    // excluding its upper end.
    engine::Texture2D* texture = list[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(list.size())))].Get();
    renderer->material()->SetMainTexture(texture);
    animator = player;
    player->Play(engine::Random::Range(0, kPoses));
}

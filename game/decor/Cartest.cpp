#include "game/decor/Cartest.h"

#include "engine/time/Time.h"

void Cartest::Update() {
    nowoffset.x += speed * engine::Time::deltaTime();
    // Back to 0, not to the remainder: the pattern restarts on its seam.
    if (nowoffset.x > 1.0f) nowoffset.x = 0.0f;
    if (engine::Material* m = material.Get()) m->SetTextureOffset("_MainTex", nowoffset);
}

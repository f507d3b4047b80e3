/*
 * Starts endless colour tweens on two kinds of material and on a light. Each Start finds its
 * component, stores it in the public reference and builds a tween with -1 loops, so nothing here
 * needs an Update. If the component is missing, an error is logged and no tween is made.
 */
#include "game/decor/ColorDoor.h"

#include "engine/core/GameObject.h"
#include "engine/log/Debug.h"
#include "engine/render/Renderer.h"
#include "tween/RenderShortcuts.h"
#include "tween/Tweening.h"

using engine::Color;

namespace {

// Each behaviour's own copy of its renderer's material, or none (logged).
engine::Material* OwnMaterial(engine::MonoBehaviour& self, const char* type) {
    auto* renderer = self.GetComponent<engine::Renderer>();
    if (!renderer) {
        engine::Debug::LogError(std::string(type) + " " + self.gameObject()->name() +
                                ": no renderer; the colour stays as it is.");
        return nullptr;
    }
    return renderer->material();
}

// Alpha is halved along with the colour: opaque red (1, 0, 0, 1) becomes (0.5, 0, 0, 0.5).
Color Half(const Color& c) {
    return Color(c.r * 0.5f, c.g * 0.5f, c.b * 0.5f, c.a * 0.5f);
}

constexpr Color kRed(1.0f, 0.0f, 0.0f, 1.0f);
constexpr Color kGreen(0.0f, 1.0f, 0.0f, 1.0f);
constexpr Color kBlue(0.0f, 0.0f, 1.0f, 1.0f);
constexpr Color kYellow(1.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f);
constexpr Color kWhite(1.0f, 1.0f, 1.0f, 1.0f);

}  // namespace

void ColorDoor::Start() {
    engine::Material* m = OwnMaterial(*this, "ColorDoor");
    mat = m;
    if (!m) return;
    // One pass lasts 0.9 s. Restart then jumps back to the beginning instead of running the
    // colours in reverse.
    tween::Sequence()
        .Append(tween::ColorTo(m, Half(kRed), 0.3f))
        .Append(tween::ColorTo(m, Half(kGreen), 0.3f))
        .Append(tween::ColorTo(m, Half(kYellow), 0.3f))
        .SetLoops(-1, tween::LoopType::Restart)
        .SetEase(tween::Ease::Linear);
}

void LightChange::Start() {
    engine::Light* light = GetComponent<engine::Light>();
    slight = light;
    if (!light) {
        engine::Debug::LogError("LightChange " + gameObject()->name() + ": no light; nothing changes colour.");
        return;
    }
    // Yoyo plays the 1.5 s pass forward and then backward, so a full cycle takes 3 s and has no
    // jump.
    tween::Sequence()
        .Append(tween::ColorTo(light, kRed, 0.5f))
        .Append(tween::ColorTo(light, kGreen, 0.5f))
        .Append(tween::ColorTo(light, kBlue, 0.5f))
        .SetLoops(-1, tween::LoopType::Yoyo);
}

void Pai::Start() {
    engine::Material* m = OwnMaterial(*this, "Pai");
    mat = m;
    if (!m) return;
    // The 0.8 s is for one direction, so a whole pulse takes 1.6 s.
    tween::ColorTo(m, Half(kWhite), 0.8f).SetLoops(-1, tween::LoopType::Yoyo).SetEase(tween::Ease::InOutSine);
}

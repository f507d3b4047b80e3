/*
 * Reads a sprite's pivot, scale and border from JSON text, starting from the defaults. Each entry
 * is judged by itself: a missing one keeps its default silently, a bad one keeps it with a logged
 * error, and the others still count.
 */
#include "engine/image/SpriteSidecar.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/log/Debug.h"
#include "engine/text/JsonInput.h"

namespace engine {
namespace {

void Problem(std::string_view name, std::string_view what) {
    Debug::LogError("Sprite sidecar of '" + std::string(name) + "': " + std::string(what));
}

// Writes `out` only on success. A quoted "12" is refused, since strings are not converted.
bool ReadNumber(const nlohmann::json& object, const char* key, float& out) {
    auto it = object.find(key);
    if (it == object.end() || !it->is_number()) return false;
    double value = it->get<double>();
    if (!std::isfinite(value)) return false;
    out = static_cast<float>(value);
    return true;
}

}  // namespace

SpriteSidecar SpriteSidecar::Parse(std::string_view text, std::string_view name, int width,
                                   int height) {
    SpriteSidecar out;
    auto parsed = JsonInput::Parse(text);
    if (!parsed || !parsed->is_object()) {
        Problem(name, "not a JSON object; defaults used");
        return out;
    }
    const nlohmann::json& doc = *parsed;
    if (auto it = doc.find("pivot"); it != doc.end()) {
        // A local copy keeps a good x from being stored beside a bad y.
        Vector2 pivot;
        if (it->is_object() && ReadNumber(*it, "x", pivot.x) && ReadNumber(*it, "y", pivot.y))
            out.pivot = pivot;
        else
            Problem(name, "pivot needs numbers x and y");
    }
    if (doc.contains("pixelsPerUnit")) {
        float ppu = 0.0f;
        if (ReadNumber(doc, "pixelsPerUnit", ppu) && ppu > 0.0f)
            out.pixelsPerUnit = ppu;
        else
            Problem(name, "pixelsPerUnit must be a number above 0");
    }
    if (auto it = doc.find("border"); it != doc.end()) {
        Vector4 b;
        // The sides go into x, y, z and w as left, bottom, right and top, the order Sprite::Create
        // takes.
        const bool read = it->is_object() && ReadNumber(*it, "left", b.x) &&
                          ReadNumber(*it, "bottom", b.y) && ReadNumber(*it, "right", b.z) &&
                          ReadNumber(*it, "top", b.w);
        // Opposite sides are added: in a picture 64 wide, left 32 with right 32 fits, while 40
        // with 30 makes 70 and is refused. Testing each side alone would let the two overlap.
        const bool fits = read && b.x >= 0 && b.y >= 0 && b.z >= 0 && b.w >= 0 &&
                          b.x + b.z <= static_cast<float>(width) &&
                          b.y + b.w <= static_cast<float>(height);
        if (fits)
            out.border = b;
        else
            Problem(name, "border needs left, bottom, right and top, at least 0 and inside the picture");
    }
    return out;
}

}  // namespace engine

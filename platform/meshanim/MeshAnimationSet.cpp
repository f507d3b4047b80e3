/*
 * Loads a set in one pass that checks each part of the document before using it. LoadResource
 * resolves the name to a file and hands its text to FromJson, which builds the set in a unique_ptr
 * and returns it only when everything has been accepted; a failure there logs a line, drops the
 * partial set and gives null. GetAnimation then serves the clips by index.
 */
#include "meshanim/MeshAnimationSet.h"

#include <cmath>
#include <filesystem>
#include <limits>
#include <optional>

#include <nlohmann/json.hpp>

#include "engine/assets/Resources.h"
#include "engine/log/Debug.h"
#include "engine/text/JsonInput.h"

namespace meshanim {
namespace {

// On failure `out` may already hold the first one or two coordinates; FromJson then drops the
// whole set.
bool ReadPosition(const nlohmann::json& item, engine::Vector3& out) {
    if (!item.is_array() || item.size() != 3) return false;
    float* dst = &out.x;
    for (size_t i = 0; i < 3; ++i) {
        if (!item[i].is_number()) return false;
        const double value = item[i].get<double>();
        // Tested before the cast because a double can exceed what a float holds: 1e39 is finite
        // but refused.
        if (!std::isfinite(value) || std::fabs(value) > std::numeric_limits<float>::max()) return false;
        dst[i] = static_cast<float>(value);
    }
    return true;
}

}  // namespace

const MeshAnimationClip* MeshAnimationSet::GetAnimation(int index) const {
    if (index < 0 || index >= animationCount()) return nullptr;
    return &animations[static_cast<size_t>(index)];
}

std::unique_ptr<MeshAnimationSet> MeshAnimationSet::FromJson(std::string_view text, std::string name,
                                                             std::string_view origin) {
    auto fail = [&](const std::string& why) -> std::unique_ptr<MeshAnimationSet> {
        engine::Debug::LogError("MeshAnimationSet " + std::string(origin) + ": " + why);
        return nullptr;
    };
    std::string why;
    const std::optional<nlohmann::json> parsed = engine::JsonInput::Parse(text, &why);
    if (!parsed) return fail("not valid JSON: " + why);
    const nlohmann::json& doc = *parsed;
    if (!doc.is_object()) return fail("not a JSON object.");
    const auto count = doc.find("vertexCount");
    // 24.0 is refused too, as the parser stores it as a float.
    if (count == doc.end() || !count->is_number_integer()) return fail("\"vertexCount\" must be a whole number.");
    const int64_t vertices = count->get<int64_t>();
    // The sign is tested before the unsigned cast, which would turn -1 into a huge number. The
    // upper bound, 4194304, also makes the later cast to int lossless.
    if (vertices < 0 || static_cast<uint64_t>(vertices) > kMaxPositions)
        return fail("\"vertexCount\" is out of range.");
    const auto list = doc.find("animations");
    if (list == doc.end() || !list->is_array()) return fail("\"animations\" must be a list.");

    auto set = std::make_unique<MeshAnimationSet>();
    set->SetName(std::move(name));
    set->vertexCount = static_cast<int>(vertices);
    size_t total = 0;
    for (const auto& entry : *list) {
        if (!entry.is_object()) return fail("an animation is not an object.");
        MeshAnimationClip clip;
        if (auto n = entry.find("name"); n != entry.end()) {
            if (!n->is_string()) return fail("an animation's \"name\" is not text.");
            clip.name = n->get<std::string>();
        }
        const auto fps = entry.find("fps");
        if (fps == entry.end() || !fps->is_number()) return fail("an animation's \"fps\" is not a number.");
        const double rate = fps->get<double>();
        if (!std::isfinite(rate) || rate <= 0.0 || rate > 1000.0)
            return fail("an animation's \"fps\" must lie in (0, 1000].");
        clip.fps = static_cast<float>(rate);
        // An absent member leaves the clip's default, which is true here and an empty string for
        // the name.
        if (auto loop = entry.find("loop"); loop != entry.end()) {
            if (!loop->is_boolean()) return fail("an animation's \"loop\" is not true or false.");
            clip.loop = loop->get<bool>();
        }
        const auto frames = entry.find("frames");
        // MeshAnimator::Play shows frame 0 without testing that it exists, so an empty list must
        // not get past this point.
        if (frames == entry.end() || !frames->is_array() || frames->empty())
            return fail("an animation needs a list of at least one frame.");
        for (const auto& frame : *frames) {
            if (!frame.is_array() || frame.size() != static_cast<size_t>(vertices))
                return fail("a frame must hold \"vertexCount\" positions.");
            // Summed over all animations and compared before the positions are allocated. With
            // 1000 vertices, 4194 frames pass and the 4195th brings the sum to 4195000, above
            // 4194304.
            total += frame.size();
            if (total > kMaxPositions) return fail("too many vertex positions.");
            std::vector<engine::Vector3> positions(frame.size());
            for (size_t i = 0; i < frame.size(); ++i) {
                if (!ReadPosition(frame[i], positions[i])) return fail("a position is not three numbers.");
            }
            clip.frames.push_back(std::move(positions));
        }
        set->animations.push_back(std::move(clip));
    }
    return set;
}

std::unique_ptr<MeshAnimationSet> MeshAnimationSet::LoadResource(std::string_view name) {
    auto path = engine::Resources::ResourcePath("Resources.Load", name, ".meshanim.json");
    if (!path) return nullptr;
    std::error_code error;
    // With the error_code overload a file system error does not throw; it counts as a missing
    // file.
    if (!std::filesystem::is_regular_file(*path, error)) {
        engine::Debug::LogError("Resources.Load: no mesh animation set named \"" + std::string(name) + "\" at " +
                                path->string());
        return nullptr;
    }
    auto text = engine::Resources::ReadFile(*path);
    return text ? FromJson(*text, std::string(name), path->string()) : nullptr;
}

}  // namespace meshanim

#pragma once
// A mesh's baked animations: for each animation, the model-space position of
// every vertex at each frame, played at a fixed frame rate. The set is an
// asset shared by every player of it; it is read from a file and never
// changed afterwards.
//
// File form, resources/<name>.meshanim.json:
//   {"vertexCount": N,
//    "animations": [{"name": "Cheer", "fps": 12, "loop": true,
//                    "frames": [[[x, y, z], ... N entries], ...]}, ...]}
// "loop" is optional (true). Every frame holds exactly N positions; an
// animation holds at least one frame and a positive, finite "fps".

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Vector3.h"

namespace meshanim {

struct MeshAnimationClip {
    std::string name;
    float fps = 30.0f;
    bool loop = true;
    std::vector<std::vector<engine::Vector3>> frames;

    // Seconds one pass over the frames lasts.
    float length() const { return fps > 0.0f ? static_cast<float>(frames.size()) / fps : 0.0f; }
};

class MeshAnimationSet : public engine::Object {
public:
    // Files holding more vertex positions than this, summed over every
    // frame of every animation, are refused.
    static constexpr size_t kMaxPositions = 1 << 22;

    int vertexCount = 0;
    std::vector<MeshAnimationClip> animations;

    int animationCount() const { return static_cast<int>(animations.size()); }
    // None for an index out of range.
    const MeshAnimationClip* GetAnimation(int index) const;

    // Reads the file form; none, with a logged line naming `origin`, for
    // anything malformed.
    static std::unique_ptr<MeshAnimationSet> FromJson(std::string_view text, std::string name,
                                                      std::string_view origin);
    // The loader Resources uses: resources/<name>.meshanim.json.
    static std::unique_ptr<MeshAnimationSet> LoadResource(std::string_view name);
};

}  // namespace meshanim

#pragma once
// Gives the camera beside it a cull distance per layer, from a table of 32
// entries (one per layer). A table stored with another length is fitted to
// 32 entries, with a log line, before the camera gets it.

#include <string>
#include <vector>

#include "engine/routine/MonoBehaviour.h"

class CameraCullByDistanceWithLayer : public engine::MonoBehaviour {
public:
    static constexpr size_t kLayers = 32;

    std::vector<std::string> layerName = std::vector<std::string>(kLayers);
    // Metres; 0 culls the layer at the far clip plane.
    std::vector<float> cullDistance = std::vector<float>(kLayers, 0.0f);

    // Every entry := the camera's far clip plane.
    void DefaultData();
    // Every entry <= 0 := the camera's far clip plane.
    void FreashData();

    void Start() override;

private:
    float FarClip() const;
    void FitTables();
};

#pragma once
// The progress bar a parking bay shows while the vehicle is held still in
// it (the stored template "ParkInfo"): an image whose fill shows progress.

#include "engine/core/Ref.h"
#include "engine/routine/MonoBehaviour.h"
#include "engine/ui/Image.h"

class ParkInfo : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Image> bar;

    // Fill amount 0..1.
    void SetBar(float t);
};

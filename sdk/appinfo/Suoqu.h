#pragma once
// The start screen that gates the game by system language: a device set to
// Simplified Chinese sees a cover with two outbound links and stays here;
// every other language goes straight on to the title scene "Cover".

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/routine/MonoBehaviour.h"

class Suoqu : public engine::MonoBehaviour {
public:
    static constexpr const char* kNextScene = "Cover";

    // The cover with the two link buttons.
    engine::Ref<engine::GameObject> conver;

    // The maker's store page and home page, from the SDK settings.
    void OnGooglePlay();
    void OnHalvik();

    void Start() override;
};

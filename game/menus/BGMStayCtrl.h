#pragma once
// Starts a scene's background playlist shortly after the scene starts,
// unless that playlist already plays, so music runs on across scenes that
// name the same list.

#include <string>

#include "engine/routine/MonoBehaviour.h"

class BGMStayCtrl : public engine::MonoBehaviour {
public:
    std::string MusicName = "Cover";

    void PlayBGM();

protected:
    void Start() override;
};

#pragma once
// The inactive holder under which stored templates wait to be copied and
// scene files are built before they go live. It is a root of the world's
// persistent scene that is never active, so nothing below it gets Awake,
// Update or a Find hit, and it survives scene loads with the templates.

#include "engine/core/GameObject.h"

namespace engine {

class TemplateShelf {
public:
    // Name of the holder object, chosen so no content can clash with it.
    static constexpr const char* kName = "[Resources]";

    // The current world's holder, made on first use; null without a World.
    static GameObject* Get();
    // True for the holder itself; scene listings leave it out.
    static bool IsShelf(const GameObject* go);
};

}  // namespace engine

#pragma once
// The two social buttons and the button that opens another game's store
// page. The social ones go through the hub, which counts the tap.

#include <string>

#include "engine/routine/MonoBehaviour.h"
#include "engine/ui/EventInterfaces.h"

class FaceBookButton : public engine::MonoBehaviour, public engine::IPointerUpHandler {
public:
    static void OpenFacebook();
    void OnPointerUp(engine::PointerEventData&) override { OpenFacebook(); }
};

class TwitterButton : public engine::MonoBehaviour, public engine::IPointerUpHandler {
public:
    static void OpenTwitter();
    void OnPointerUp(engine::PointerEventData&) override { OpenTwitter(); }
};

// Opens `url`; a store web link of a game opens in the store application.
class OpenApp : public engine::MonoBehaviour {
public:
    std::string url;

    // The link OpenApplication hands to the opener.
    std::string TargetUrl() const;
    void OpenApplication();
    void Start() override;
};

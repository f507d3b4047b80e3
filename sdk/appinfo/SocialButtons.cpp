/*
 * Turns taps into opened pages: the social buttons ask the hub and do nothing when there is none,
 * while OpenApp rewrites its own link and sends it through SdkLinks.
 */
#include "sdk/appinfo/SocialButtons.h"

#include "engine/core/GameObject.h"
#include "engine/log/Debug.h"
#include "engine/text/Strings.h"
#include "engine/ui/Button.h"
#include "sdk/appinfo/SdkLinks.h"
#include "sdk/hub/SDKManager.h"
#include "sdk/hub/SdkSettings.h"

void FaceBookButton::OpenFacebook() {
    if (SDKManager* hub = SDKManager::Instance()) hub->OpenFacebook();
}

void TwitterButton::OpenTwitter() {
    if (SDKManager* hub = SDKManager::Instance()) hub->OpenTwitter();
}

std::string OpenApp::TargetUrl() const {
    if (url.rfind("market", 0) == 0) return url;
    const std::string host = SdkSettings::Current().storeWebHost;
    if (host.empty()) return url;
    return engine::text::Replace(url, "https://" + host + "/store/apps/", "market://");
}

void OpenApp::OpenApplication() { SdkLinks::Open("The game link of " + gameObject()->GetName(), TargetUrl()); }

void OpenApp::Start() {
    auto* button = gameObject()->GetComponent<engine::Button>();
    if (!button) {
        engine::Debug::LogError("OpenApp on " + gameObject()->GetName() + " needs a button");
        return;
    }
    // The listener holds a Ref instead of a bare this and checks it on each click.
    const engine::Ref<OpenApp> self(this);
    button->onClick.AddListener([self] {
        if (OpenApp* app = self.Get()) app->OpenApplication();
    });
}

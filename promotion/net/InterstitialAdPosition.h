#pragma once
// The places in the game where an interstitial may be shown. The game's
// levels and menus pass one to the SDK hub, and the promotion server's flag
// reply lists the numbers of the places it allows.

namespace PromotSystem {

enum class InterstitialAdPosition {
    SplashScreen = 1,
    GamePlay = 2,
    GamePause = 3,
    GameComplete = 4,
    GameFail = 5,
    ExitDialog = 6,
};

}  // namespace PromotSystem

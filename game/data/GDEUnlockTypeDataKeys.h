#pragma once
// The keys of the unlock-type records with their fixed values. Code that
// asks whether a record allows an unlock kind tests whether the record's
// unlock-type key contains the kind's name, so the key texts are built
// from these names: "CoinAndWatchAd" allows both "Coin" and "WatchAd".

#include <string_view>

enum class GDEUnlockTypeDataKeys { None = 0, Coin = 1, WatchAd = 3, CoinAndWatchAd = 5, Gift = 7 };

// The enumeration name ("None", "Coin", ...); empty for a value outside it.
constexpr std::string_view ToString(GDEUnlockTypeDataKeys key) {
    switch (key) {
        case GDEUnlockTypeDataKeys::None:
            return "None";
        case GDEUnlockTypeDataKeys::Coin:
            return "Coin";
        case GDEUnlockTypeDataKeys::WatchAd:
            return "WatchAd";
        case GDEUnlockTypeDataKeys::CoinAndWatchAd:
            return "CoinAndWatchAd";
        case GDEUnlockTypeDataKeys::Gift:
            return "Gift";
    }
    return {};
}

#pragma once
// How a scene load treats the scenes already loaded.

namespace engine {

enum class LoadSceneMode {
    Single,    // the loaded scenes are unloaded; objects kept across loads stay
    Additive,  // the scene joins the loaded ones; the active scene stays
};

}  // namespace engine

#pragma once
// A throw-away assets root for one test: files written into a fresh temp
// folder, Resources pointed at it, and everything restored afterwards.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "engine/assets/Resources.h"

namespace engine {

class TempAssets {
public:
    TempAssets() : previous_(Resources::Root()) {
        std::random_device seed;
        root_ = std::filesystem::temp_directory_path() /
                ("parking-assets-" + std::to_string(seed()) + "-" + std::to_string(seed()));
        std::filesystem::create_directories(root_ / "assets");
        root_ /= "assets";
        Resources::SetRoot(root_);
    }
    ~TempAssets() {
        Resources::SetRoot(previous_);
        std::error_code ignored;
        std::filesystem::remove_all(root_.parent_path(), ignored);
    }
    TempAssets(const TempAssets&) = delete;
    TempAssets& operator=(const TempAssets&) = delete;

    const std::filesystem::path& Root() const { return root_; }

    // Writes `content` to `relative` under the root, making folders.
    void Write(const std::string& relative, const std::string& content) const {
        std::filesystem::path path = root_ / relative;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out << content;
        ASSERT_TRUE(out.good()) << path;
    }

private:
    std::filesystem::path previous_;
    std::filesystem::path root_;
};

}  // namespace engine

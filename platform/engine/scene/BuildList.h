#pragma once
// The scenes the game was built with, in build order, read from
// build.json under the assets root ({"scenes": ["Start", "Cover", ...]}).
// A scene's build index is its position in that list; scenes outside the
// list can still be loaded by name and have build index -1.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class BuildList {
public:
    BuildList() = default;
    explicit BuildList(std::vector<std::string> scenes) : scenes_(std::move(scenes)) {}

    // Reads `file`; a missing or malformed file is a logged error and gives
    // an empty list. A bad entry is logged and keeps its index unusable.
    static BuildList Read(const std::filesystem::path& file);
    static BuildList Parse(std::string_view text, std::string_view fileName);

    int Count() const { return static_cast<int>(scenes_.size()); }
    // -1 when `name` is not in the list.
    int IndexOf(std::string_view name) const;
    // Empty optional when `index` is out of range or its entry was bad.
    std::optional<std::string> NameAt(int index) const;
    const std::vector<std::string>& Scenes() const { return scenes_; }

private:
    std::vector<std::string> scenes_;
};

}  // namespace engine

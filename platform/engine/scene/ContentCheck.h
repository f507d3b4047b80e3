#pragma once
// Checks the content of an assets root the way the game will read it: the
// build list, every scene file under scenes/ and every template under
// resources/ (a .json file whose document has a "root"; other .json files
// there are text assets). Objects are built but never go live, so no game
// code runs; the answer is every error the reading logged.

#include <filesystem>
#include <string>
#include <vector>

namespace engine {

class ContentCheck {
public:
    // Reads everything under `root` with the current World's registered
    // types; the Resources root is restored afterwards. An empty answer
    // means the content loads cleanly.
    static std::vector<std::string> Run(const std::filesystem::path& root);
};

}  // namespace engine

/*
 * Takes over the loaded bytes by move and names the object.
 */
#include "engine/assets/TextAsset.h"

namespace engine {

TextAsset::TextAsset(std::string name, std::string content) : content_(std::move(content)) {
    SetName(std::move(name));
}

}  // namespace engine

#pragma once
// A text or binary file loaded by name through Resources ("gde_data", widget
// tables, road tables). The asset owns its bytes; text() and bytes() are two
// views of the same content.

#include <cstdint>
#include <span>
#include <string>

#include "engine/core/Object.h"

namespace engine {

class TextAsset : public Object {
public:
    TextAsset(std::string name, std::string content);

    const std::string& text() const { return content_; }
    std::span<const uint8_t> bytes() const {
        return {reinterpret_cast<const uint8_t*>(content_.data()), content_.size()};
    }

private:
    std::string content_;
};

}  // namespace engine

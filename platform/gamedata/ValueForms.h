#pragma once
// How the game data writes the values that are not plain numbers or text:
// colours and 3D vectors in the asset (objects of named channels), the
// byte block behind a saved list of 3D vectors (tag 5, then x, y, z as
// little-endian 32-bit floats per element, carried as Base64 text), and
// colours and key lists as JSON text in the preference store.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "json/FieldMap.h"

template <>
struct jsonmap::Fields<engine::Color> {
    static const FieldMap<engine::Color>& Get();
};

template <>
struct jsonmap::Fields<engine::Vector3> {
    static const FieldMap<engine::Vector3>& Get();
};

namespace gamedata {

class ValueForms {
public:
    // The tag that opens the byte block of a list of 3D vectors.
    static constexpr unsigned char kVector3ListTag = 5;

    // Base64 of the tagged byte block; an empty list is the tag alone.
    static std::string EncodeVector3List(const std::vector<engine::Vector3>& list);
    // Nothing when the text is not Base64, the tag is not 5 or the block
    // does not hold whole elements; `why` then says which.
    static std::optional<std::vector<engine::Vector3>> DecodeVector3List(
        std::string_view text, std::string* why = nullptr);

    static std::string EncodeColor(const engine::Color& color);
    static std::optional<engine::Color> DecodeColor(std::string_view text);

    static std::string EncodeKeyList(const std::vector<std::string>& keys);
    static std::optional<std::vector<std::string>> DecodeKeyList(std::string_view text);
};

}  // namespace gamedata

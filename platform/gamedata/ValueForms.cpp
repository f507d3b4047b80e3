/*
 * Turns colours, vector lists and key lists into text for the preference store and back. A vector
 * list becomes a tag byte followed by the raw bytes of its floats, as Base64; colours and key
 * lists become JSON. The decoders return nullopt for text they can't use, so a caller can keep the
 * value it has.
 */
#include "gamedata/ValueForms.h"

#include <bit>
#include <cstdint>

#include "engine/text/Base64.h"
#include "json/JsonText.h"

// These names are the member names in colour JSON, so renaming one would make colours already
// saved unreadable by it. The map is built on the first call and shared afterwards.
const jsonmap::FieldMap<engine::Color>& jsonmap::Fields<engine::Color>::Get() {
    static const auto map = FieldMap<engine::Color>()
                                .Field("r", &engine::Color::r)
                                .Field("g", &engine::Color::g)
                                .Field("b", &engine::Color::b)
                                .Field("a", &engine::Color::a);
    return map;
}

const jsonmap::FieldMap<engine::Vector3>& jsonmap::Fields<engine::Vector3>::Get() {
    static const auto map = FieldMap<engine::Vector3>()
                                .Field("x", &engine::Vector3::x)
                                .Field("y", &engine::Vector3::y)
                                .Field("z", &engine::Vector3::z);
    return map;
}

namespace gamedata {
namespace {

constexpr size_t kFloatBytes = 4;
// Three floats without padding, 12 bytes, whatever the layout of Vector3 in memory.
constexpr size_t kElementBytes = 3 * kFloatBytes;

// Byte order is fixed little-endian whatever the host, so saves move
// between machines.
void PutFloat(std::vector<uint8_t>& bytes, float value) {
    // Works on the bit pattern, so the value comes back exactly: 1.0f is 0x3F800000 and is written
    // as 00 00 80 3F.
    uint32_t bits = std::bit_cast<uint32_t>(value);
    for (size_t i = 0; i < kFloatBytes; ++i) bytes.push_back(static_cast<uint8_t>(bits >> (8 * i)));
}

float GetFloat(const uint8_t* bytes) {
    uint32_t bits = 0;
    // The cast comes before the shift because a byte would otherwise be promoted to signed int,
    // and a high byte shifted by 24 could reach the sign bit.
    for (size_t i = 0; i < kFloatBytes; ++i) bits |= static_cast<uint32_t>(bytes[i]) << (8 * i);
    return std::bit_cast<float>(bits);
}

}  // namespace

std::string ValueForms::EncodeVector3List(const std::vector<engine::Vector3>& list) {
    std::vector<uint8_t> bytes;
    // One tag byte plus 12 per vector: two vectors take 25 bytes, and an empty list is the tag
    // alone.
    bytes.reserve(1 + list.size() * kElementBytes);
    bytes.push_back(kVector3ListTag);
    for (const engine::Vector3& v : list) {
        PutFloat(bytes, v.x);
        PutFloat(bytes, v.y);
        PutFloat(bytes, v.z);
    }
    return engine::text::Base64::Encode(bytes);
}

std::optional<std::vector<engine::Vector3>> ValueForms::DecodeVector3List(std::string_view text,
                                                                          std::string* why) {
    auto fail = [why](const char* reason) {
        if (why) *why = reason;
        return std::nullopt;
    };
    std::vector<uint8_t> bytes;
    if (!engine::text::Base64::TryDecode(text, bytes)) return fail("not Base64");
    // The emptiness test has to precede the read of the first byte.
    if (bytes.empty() || bytes[0] != kVector3ListTag) return fail("wrong list tag");
    // With 25 bytes, 24 divides into two elements; with 20, the 19 left after the tag do not
    // divide by 12 and the text is refused. The loop below relies on this to stay inside the
    // buffer.
    if ((bytes.size() - 1) % kElementBytes != 0) return fail("partial element");
    std::vector<engine::Vector3> list;
    list.reserve((bytes.size() - 1) / kElementBytes);
    for (size_t at = 1; at < bytes.size(); at += kElementBytes) {
        list.emplace_back(GetFloat(&bytes[at]), GetFloat(&bytes[at + kFloatBytes]),
                          GetFloat(&bytes[at + 2 * kFloatBytes]));
    }
    return list;
}

std::string ValueForms::EncodeColor(const engine::Color& color) {
    return jsonmap::JsonText::Write(color);
}

std::optional<engine::Color> ValueForms::DecodeColor(std::string_view text) {
    // Starts from black, as FieldDictionary::GetColor does for asset colours.
    engine::Color color = engine::Color::black;
    jsonmap::ReadContext ctx;
    if (!jsonmap::JsonText::Read(text, color, ctx)) return std::nullopt;
    return color;
}

std::string ValueForms::EncodeKeyList(const std::vector<std::string>& keys) {
    return jsonmap::JsonText::Write(keys);
}

std::optional<std::vector<std::string>> ValueForms::DecodeKeyList(std::string_view text) {
    std::vector<std::string> keys;
    // The problems collected here are dropped; LoadKeyList logs one general message instead.
    jsonmap::ReadContext ctx;
    if (!jsonmap::JsonText::Read(text, keys, ctx)) return std::nullopt;
    return keys;
}

}  // namespace gamedata

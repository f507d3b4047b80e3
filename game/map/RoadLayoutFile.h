#pragma once
// The text of a stored layout seen as bytes: finds the one road builder's
// stored road lists (mapsName, mapsPosition, mapsAnlge) and gives the text
// with only those lists replaced, every other byte as it was. The scan is
// iterative with a depth bound and never throws, since layouts are outside
// bytes.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vector3.h"

class RoadLayoutFile {
public:
    static constexpr size_t kMaxDepth = 256;
    static constexpr size_t kLists = 3;
    static constexpr const char* kListNames[kLists] = {"mapsName", "mapsPosition", "mapsAnlge"};

    // A stored list's value in the text: [begin, end) bytes, and the
    // indentation of the line its key stands on.
    struct Span {
        size_t begin = 0;
        size_t end = 0;
        size_t indent = 0;
    };

    // False, with `error` saying why, when the text is not JSON, nests
    // deeper than kMaxDepth, holds no road builder or more than one, or the
    // builder lacks one of the lists or has one that is not a list.
    bool Scan(std::string_view text, std::string& error);

    const Span& span(size_t list) const { return spans_[list]; }

    // The scanned text with the three lists written anew, laid out as the
    // content writer lays out lists (one entry a line).
    std::string Patched(const std::vector<std::string>& names,
                        const std::vector<engine::Vector3>& positions,
                        const std::vector<engine::Vector3>& angles) const;

    // A number as the content writer stores it: four decimals at most, whole
    // numbers without a point.
    static std::string Number(double value);

private:
    std::string_view text_;
    Span spans_[kLists];
};

#pragma once
// Small value types the UI classes share: where content sits in its rect
// (TextAnchor, also a layout group's child alignment) and the padding of a
// layout group.

namespace engine {

enum class TextAnchor {
    UpperLeft = 0,
    UpperCenter = 1,
    UpperRight = 2,
    MiddleLeft = 3,
    MiddleCenter = 4,
    MiddleRight = 5,
    LowerLeft = 6,
    LowerCenter = 7,
    LowerRight = 8,
};

// Fractions of the free space before the content: 0 left/top, 0.5 centre,
// 1 right/bottom.
inline float HorizontalAlignment(TextAnchor a) {
    return static_cast<int>(a) % 3 * 0.5f;
}
inline float VerticalAlignment(TextAnchor a) {
    return static_cast<int>(a) / 3 * 0.5f;
}

struct RectOffset {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;
    int horizontal() const { return left + right; }
    int vertical() const { return top + bottom; }
    friend bool operator==(const RectOffset&, const RectOffset&) = default;
};

}  // namespace engine

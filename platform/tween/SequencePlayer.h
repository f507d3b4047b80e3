#pragma once
// Plays sequences for TweenPlayer: the sequence's position drives every
// member to its own local time and fires the callbacks passed on the way, in
// time order. Loops rewind the members (restart), play them backwards (yoyo)
// or carry their values on (incremental).

#include <cstdint>

#include "tween/TweenPool.h"

namespace tween {
class TweenManager;
}

namespace tween::detail {

class TweenPlayer;

class SequencePlayer {
public:
    SequencePlayer(TweenManager& manager, TweenPool& pool, TweenPlayer& player)
        : manager_(manager), pool_(pool), player_(player) {}

    // Moves the sequence to `position` seconds into loop `pass`.
    void Drive(uint32_t index, int32_t pass, float position);
    // Every member back to its start value, last to first.
    void ResetMembers(uint32_t index);

private:
    // Drives every step from the last position to `position`; false when the
    // sequence was ended or rewound meanwhile.
    bool DriveRange(uint32_t index, float position, bool forward);
    void DriveMember(Key member, float local, bool forward);
    void BeginPass(uint32_t index, int32_t pass);

    TweenManager& manager_;
    TweenPool& pool_;
    TweenPlayer& player_;
};

}  // namespace tween::detail

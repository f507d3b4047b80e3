/*
 * Springs list entries from half to full scale: shake queues Play2 and Play1 by name, and both go
 * through Pop, which skips missing entries.
 */
#include "ui/tween/UnlockAnimate.h"

#include "tween/TransformShortcuts.h"

void UnlockAnimate::shake() {
    Invoke("Play2", 0.0f);
    Invoke("Play1", 0.1f);
}

void UnlockAnimate::Play1() {
    Pop(0);
}

void UnlockAnimate::Play2() {
    Pop(1);
    if (list.size() >= 3) Pop(2);
}

void UnlockAnimate::Pop(size_t index) {
    if (index >= list.size()) return;
    engine::Transform* t = list[index].Get();
    if (!t) return;
    t->SetLocalScale(engine::Vector3(0.5f, 0.5f, 0.5f));
    tween::Scale(t, engine::Vector3(1, 1, 1), 0.5f).SetEase(tween::Ease::OutElastic);
}

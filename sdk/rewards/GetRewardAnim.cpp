/*
 * Copies the target text, lifts the copy, then fades it out and destroys it, each stage being
 * started by the completion callback of the one before. PlayAnim passes the copy on to Anim2. The
 * callbacks hold Ref handles and look them up again when they run, because the component or the
 * copy may be gone by then.
 */
#include "sdk/rewards/GetRewardAnim.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "tween/TransformShortcuts.h"
#include "tween/UiShortcuts.h"

void GetRewardAnim::PlayAnim() {
    engine::Transform* source = targetText.Get();
    if (!source) return;
    engine::GameObject* copy = engine::Object::Instantiate(source->gameObject(), source->position(),
                                                           source->rotation(), source->parent());
    if (!copy) return;
    copy->SetActive(true);
    engine::Transform* t = copy->transform();
    t->SetLocalScale(engine::Vector3::one);
    engine::Ref<GetRewardAnim> self(this);
    engine::Ref<engine::Transform> moved(t);
    // With the default animTime of 2 the rise takes 1.6 seconds and leaves 0.4 for the fade in
    // Anim2.
    tween::LocalMoveY(t, t->localPosition().y + moveOffset, animTime * 0.8f)
        .SetUpdate(true)
        .OnComplete([self, moved] {
            engine::Transform* m = moved.Get();
            if (!m) return;
            // Without this component there is no one to run the fade, so the copy is destroyed
            // right here instead of staying on screen.
            if (GetRewardAnim* me = self.Get())
                me->Anim2(m);
            else
                engine::Object::Destroy(m->gameObject());
        });
}

void GetRewardAnim::Anim2(engine::Transform* _targetText) {
    if (!_targetText) return;
    engine::GameObject* copy = _targetText->gameObject();
    auto* group = copy->GetComponent<engine::CanvasGroup>();
    if (!group) group = copy->AddComponent<engine::CanvasGroup>();
    engine::Ref<engine::GameObject> gone(copy);
    tween::Fade(group, 0.0f, animTime * 0.2f).SetUpdate(true).OnComplete([gone] {
        if (engine::GameObject* g = gone.Get()) engine::Object::Destroy(g);
    });
}

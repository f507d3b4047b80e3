#pragma once
// The callback base of components that want the SDK hub's answers: a
// rewarded video that paid for them, and a refresh after the ad switches
// changed. Every hook is empty here; derived components override what they
// use.

#include "engine/routine/MonoBehaviour.h"

class SDKComponent : public engine::MonoBehaviour {
public:
    // The ad state changed; refresh what depends on it.
    virtual void FreashData() {}
    virtual void TwPostSucceeded() {}
    virtual void FBPostSucceeded() {}
    // A rewarded video asked for by this component paid its reward.
    virtual void OnRewardAdCompleted() {}
};

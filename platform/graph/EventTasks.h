#pragma once
// Tasks that work with time, input and events: ReadAxis copies an input
// axis into a variable every frame; Wait ends after a span of scaled time;
// WaitNotification ends once a notification of its name is posted;
// PostNotification posts one, sent by the owner; LowerOnCollision lowers a
// variable each time the owner's body hits something faster than a speed,
// posting a notification after each hit when it names one. Those that
// listen subscribe on start and unsubscribe on stop.

#include <string>

#include "graph/Parameter.h"
#include "graph/StateMachine.h"
#include "graph/Task.h"
#include "notify/NotificationCenter.h"

namespace graph {

class ReadAxis : public ActionTask {
public:
    Param<std::string> axis{"Vertical"};
    Param<float> value;
    Param<float> multiplier{1.0f};

protected:
    void OnUpdate() override;
};

class Wait : public ActionTask {
public:
    Param<float> time{1.0f};

protected:
    void OnExecute() override {
        elapsed_ = 0.0f;
        startFrame_ = true;
    }
    void OnUpdate() override;

private:
    float elapsed_ = 0.0f;
    // The frame it starts in is not waited: time counts from the next one.
    bool startFrame_ = false;
};

class WaitNotification : public ActionTask {
public:
    Param<std::string> name;

protected:
    void OnExecute() override;
    void OnUpdate() override;
    void OnStop() override;

private:
    notify::NotificationCenter::HandlerId handler_ = 0;
    std::string listening_;
    bool heard_ = false;
};

class PostNotification : public ActionTask {
public:
    Param<std::string> name;
    AnyParam value;

protected:
    void OnExecute() override;
};

class LowerOnCollision : public ActionTask {
public:
    Param<float> target;
    Param<float> amount{1.0f};
    // Metres per second of relative speed a hit must exceed.
    Param<float> minSpeed{5.0f};
    // Posted after each hit that lowered the value; none when empty.
    Param<std::string> notification;

protected:
    void OnExecute() override;
    void OnStop() override;

private:
    TaskEvent<const engine::Collision&>::Id handler_ = 0;
};

}  // namespace graph

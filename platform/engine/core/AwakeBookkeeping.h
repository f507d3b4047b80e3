#pragma once
// Bookkeeping a framework base class does just before a component's Awake
// (a scene singleton's claim). The engine runs it around the hook, the way
// it runs its own, so subclasses override Awake freely and never call a
// base hook. A base that needs it implements this interface and marks its
// BeforeAwake final.

namespace engine {

class AwakeBookkeeping {
public:
    virtual ~AwakeBookkeeping() = default;
    virtual void BeforeAwake() = 0;
};

}  // namespace engine

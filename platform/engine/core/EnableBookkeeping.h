#pragma once
// Bookkeeping a framework base class does around a component's enable and
// disable hooks (a control's tint and pointer state). The engine runs it
// around the hooks, as it does its own: BeforeEnable just before OnEnable,
// AfterDisable just after OnDisable, so subclasses override both hooks
// freely and never call a base hook. A base that needs it implements this
// interface and marks both functions final.

namespace engine {

class EnableBookkeeping {
public:
    virtual ~EnableBookkeeping() = default;
    virtual void BeforeEnable() = 0;
    virtual void AfterDisable() = 0;
};

}  // namespace engine

#pragma once
// The contracts of the layout system. Layout elements report minimum,
// preferred and flexible sizes (negative means "no opinion"); controllers
// set sizes and positions of rect transforms. A rebuild asks every element
// for its horizontal input bottom-up, lets controllers set widths top-down,
// then does the same for heights.

namespace engine {

class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;
    virtual void CalculateLayoutInputHorizontal() {}
    virtual void CalculateLayoutInputVertical() {}
    virtual float minWidth() const { return -1.0f; }
    virtual float preferredWidth() const { return -1.0f; }
    virtual float flexibleWidth() const { return -1.0f; }
    virtual float minHeight() const { return -1.0f; }
    virtual float preferredHeight() const { return -1.0f; }
    virtual float flexibleHeight() const { return -1.0f; }
    // Among several elements on one object, the highest priority with an
    // opinion wins; equal priorities take the largest value.
    virtual int layoutPriority() const { return 0; }
};

class ILayoutController {
public:
    virtual ~ILayoutController() = default;
    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;
};

// A controller that places its children (layout groups).
class ILayoutGroup : public ILayoutController {};
// A controller that sizes its own rect (content size fitters).
class ILayoutSelfController : public ILayoutController {};

// An element that layout groups skip when it says so.
class ILayoutIgnorer {
public:
    virtual ~ILayoutIgnorer() = default;
    virtual bool ignoreLayout() const = 0;
};

}  // namespace engine

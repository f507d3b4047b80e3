/*
 * Holds layout overrides that the layout code reads through ILayoutElement and ILayoutIgnorer. The
 * setters go through one Set helper, which calls SetDirty only when a value really changes, and
 * enabling or disabling the component calls it as well.
 */
#pragma once
// Overrides the sizes a layout group sees for its object: minimum,
// preferred and flexible width and height (negative leaves the object's
// own value), or leaves the object out of its parent's layout altogether.

#include "engine/core/Behaviour.h"
#include "engine/ui/LayoutInterfaces.h"

namespace engine {

class LayoutElement : public Behaviour, public ILayoutElement, public ILayoutIgnorer {
public:
    bool ignoreLayout() const override { return ignoreLayout_; }
    void SetIgnoreLayout(bool value) { Set(ignoreLayout_, value); }
    float minWidth() const override { return minWidth_; }
    void SetMinWidth(float v) { Set(minWidth_, v); }
    float minHeight() const override { return minHeight_; }
    void SetMinHeight(float v) { Set(minHeight_, v); }
    float preferredWidth() const override { return preferredWidth_; }
    void SetPreferredWidth(float v) { Set(preferredWidth_, v); }
    float preferredHeight() const override { return preferredHeight_; }
    void SetPreferredHeight(float v) { Set(preferredHeight_, v); }
    float flexibleWidth() const override { return flexibleWidth_; }
    void SetFlexibleWidth(float v) { Set(flexibleWidth_, v); }
    float flexibleHeight() const override { return flexibleHeight_; }
    void SetFlexibleHeight(float v) { Set(flexibleHeight_, v); }
    int layoutPriority() const override { return layoutPriority_; }
    void SetLayoutPriority(int v) { Set(layoutPriority_, v); }

protected:
    // Layout counts only active and enabled behaviours, so switching this one on or off changes
    // the sizes seen even though no field changed.
    void OnEnable() override { SetDirty(); }
    void OnDisable() override { SetDirty(); }

private:
    template <class V>
    void Set(V& field, V value) {
        // Writing the same value again costs no rebuild.
        if (field == value) return;
        field = value;
        SetDirty();
    }
    void SetDirty();

    bool ignoreLayout_ = false;
    // Negative means no opinion, while 0 is a real value that can win over another element's size.
    float minWidth_ = -1.0f;
    float minHeight_ = -1.0f;
    float preferredWidth_ = -1.0f;
    float preferredHeight_ = -1.0f;
    float flexibleWidth_ = -1.0f;
    float flexibleHeight_ = -1.0f;
    // One above the interface's default of 0, so a size set here beats elements that keep that
    // default, even when theirs is larger.
    int layoutPriority_ = 1;
};

}  // namespace engine

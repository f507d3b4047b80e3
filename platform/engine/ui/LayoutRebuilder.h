#pragma once
// Entry points of the layout system. Anything that changes what a layout
// depends on (a child added, removed, resized, activated; a group's or an
// element's settings; a text or sprite) marks its layout root, the top of
// the chain of layout groups above it; the frame pass rebuilds each marked
// root once. A rebuild runs the horizontal pass, then the vertical one.

namespace engine {

class RectTransform;

class LayoutRebuilder {
public:
    // Marks the layout root above `rect`. A rect that neither has a layout
    // controller nor sits in a layout group marks nothing. Changes made by
    // a rebuild itself mark nothing.
    static void MarkLayoutForRebuild(RectTransform* rect);
    // Lays out `layoutRoot` and everything below it now.
    static void ForceRebuildLayoutImmediate(RectTransform* layoutRoot);
    // Rebuilds what is marked, now, instead of waiting for the frame pass.
    static void RebuildPending();
    static bool IsRebuilding();

private:
    friend class UiSystem;
    // The pass proper, run by the world's UiSystem (which counts rebuilds in
    // progress), shared by the frame pass and the forced rebuild.
    static void Rebuild(RectTransform* root);
};

}  // namespace engine

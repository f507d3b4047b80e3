// The immediate-mode drawing phase: handlers run once a frame while their
// owner is live, and each frame's draws are recorded with colour and depth.

#include "engine/render/ImmediateGui.h"

#include "engine/core/GameObject.h"
#include "engine/routine/MonoBehaviour.h"
#include "support/WorldFixture.h"

using namespace engine;

namespace {

// Adds no behaviour; it only gives a handler an owner whose active state and lifetime the tests
// control.
class GuiProbe : public MonoBehaviour {};

class ImmediateGuiTest : public testing_support::WorldFixture {
protected:
    // The probe type has to be registered with the world before a test adds it as a component. The
    // base fixture is built first, so world() is ready here.
    ImmediateGuiTest() { world().types().Register<GuiProbe, MonoBehaviour>("GuiProbe"); }
    Texture2D texture{2, 2};
};

TEST_F(ImmediateGuiTest, DrawsAreRecordedPerFrameWhileTheOwnerIsLive) {
    GameObject* go = GameObject::Create("Overlay");
    GuiProbe* probe = go->AddComponent<GuiProbe>();
    ImmediateGui* gui = ImmediateGui::Get();
    ASSERT_NE(gui, nullptr);
    float alpha = 0.25f;
    // alpha is captured by reference, so changing it between steps alters the next draw without
    // adding the handler again.
    gui->AddHandler(probe, [&] {
        // The colour is shared by all drawing code, so the handler saves it and puts it back;
        // otherwise its tint would carry over to whatever draws next.
        Color before = ImmediateGui::color();
        ImmediateGui::SetColor(Color(1, 1, 1, alpha));
        ImmediateGui::SetDepth(0);
        ImmediateGui::DrawTexture(Rect(0, 0, 320, 240), &texture);
        ImmediateGui::SetColor(before);
    });
    ImmediateGui::DrawTexture(Rect(0, 0, 1, 1), &texture);  // outside the phase: ignored
    Step();
    // Exactly one command also shows that the draw made outside the phase left nothing behind.
    ASSERT_EQ(gui->lastFrame().size(), 1u);
    const GuiDrawCommand& draw = gui->lastFrame()[0];
    EXPECT_EQ(draw.texture.Get(), &texture);
    EXPECT_EQ(draw.position.width, 320);
    EXPECT_FLOAT_EQ(draw.color.a, 0.25f);
    EXPECT_EQ(draw.depth, 0);
    EXPECT_FLOAT_EQ(ImmediateGui::color().a, 1.0f) << "the handler restored the colour";

    alpha = 0.75f;
    Step();
    ASSERT_EQ(gui->lastFrame().size(), 1u) << "each frame starts empty";
    EXPECT_FLOAT_EQ(gui->lastFrame()[0].color.a, 0.75f);

    // Deactivating only silences the handler; it stays registered and draws again once the object
    // is active.
    go->SetActive(false);
    Step();
    EXPECT_TRUE(gui->lastFrame().empty()) << "an inactive owner draws nothing";
    go->SetActive(true);
    Object::Destroy(go);
    Step();  // the destroy lands at the end of this frame, after its draw
    Step();
    EXPECT_TRUE(gui->lastFrame().empty()) << "a destroyed owner's handler is gone";
    // The two alpha frames and the one in which the destroy was still pending.
    EXPECT_EQ(gui->framesWithDraws(), 3);
}

TEST_F(ImmediateGuiTest, HandlersMayRemoveThemselvesWhileTheyRun) {
    GuiProbe* probe = GameObject::Create("A")->AddComponent<GuiProbe>();
    ImmediateGui* gui = ImmediateGui::Get();
    int runs = 0;
    // Declared before the lambda and captured by reference, because the id is known only after
    // AddHandler returns.
    ImmediateGui::HandlerId self = 0;
    self = gui->AddHandler(probe, [&] {
        ++runs;
        // The handler goes on using its captures after removing itself, so its closure has to stay
        // alive until the call returns.
        gui->RemoveHandler(self);
        gui->AddHandler(probe, [&] { ImmediateGui::DrawTexture(Rect(0, 0, 1, 1), &texture); });
    });
    Step();
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(gui->lastFrame().empty()) << "a handler added during the phase waits a frame";
    Step();
    // Still 1: the first handler is gone, and the single draw comes from its replacement.
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(gui->lastFrame().size(), 1u);
}

}  // namespace

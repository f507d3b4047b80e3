/*
 * Builds templates from JSON text written under the temp resources folder, loads them by name and
 * checks what comes back. A loaded template is an object kept outside the active scene;
 * Instantiate turns it into a live copy whose hooks then run. The tests cover both halves: how
 * references, records, nested templates and overrides are read, and how they follow the copy.
 * Files have to be written before the Load that names them, and the fixture's event list and log
 * show which hooks ran and what was refused.
 */
#include <gtest/gtest.h>

#include "engine/assets/Resources.h"
#include "engine/assets/SceneReader.h"
#include "engine/assets/SceneWriter.h"
#include "engine/core/ObjectQueries.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "platform/engine/assets/SceneTestTypes.h"

namespace scene_test {
namespace {

using engine::GameObject;
using engine::Ref;
using engine::Resources;

// The pivot names id 3, which belongs to the Label child further down, so the reference is met
// before its target and can only be settled once the whole tree exists. Both objects carry a
// Journal, the source of the lines in events; Probe adds none.
constexpr const char* kButton = R"({"root": {
    "name": "Button", "tag": "UI", "transform": {"fields": {"localPosition": [5, 0, 0]}},
    "components": [{"type": "Journal"},
                   {"type": "Probe", "fields": {"count": 2, "pivot": {"ref": 3}}}],
    "children": [{"name": "Label", "transform": {"id": 3},
                  "components": [{"type": "Journal"}]}]
}})";

class TemplateTest : public SceneFixture {};

TEST_F(TemplateTest, LoadedTemplateWaitsUnseenUntilInstantiated) {
    assets.Write("resources/UI/Button.json", kButton);
    Ref<GameObject> original = Resources::Load<GameObject>("UI/Button");
    ASSERT_TRUE(original) << testing::PrintToString(log().Lines());
    // A second load of the same name must give the very same object, not another build of the
    // file.
    EXPECT_EQ(Resources::Load<GameObject>("UI/Button"), original);
    EXPECT_TRUE(original->activeSelf());
    // The template keeps its own active flag, so a copy can start active, yet it counts as
    // inactive in the hierarchy. That is why no hook has run and the scene still has no root.
    EXPECT_FALSE(original->activeInHierarchy());
    EXPECT_TRUE(events.empty()) << testing::PrintToString(events);
    EXPECT_EQ(GameObject::Find("Button"), nullptr);
    EXPECT_NE(original->scene(), world().ActiveScene());
    EXPECT_EQ(world().ActiveScene().rootCount(), 0);

    GameObject* copy = engine::Instantiate(original);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetName(), "Button(Clone)");
    EXPECT_EQ(copy->scene(), world().ActiveScene());
    EXPECT_TRUE(copy->activeInHierarchy());
    EXPECT_TRUE(copy->transform()->position().ExactlyEquals({5, 0, 0}));
    EXPECT_TRUE(copy->CompareTag("UI"));
    auto* probe = copy->GetComponent<Probe>();
    EXPECT_EQ(probe->count, 2);
    // References inside the template are turned to the copy's objects: pivot must point at the
    // copy's own Label, not at the template's.
    EXPECT_EQ(probe->pivot.Get(), copy->transform()->GetChild(0));
    // Parent before child, and each object gets Awake and OnEnable together before the next one
    // starts.
    EXPECT_EQ(events, (Events{"Button(Clone).Awake", "Button(Clone).OnEnable", "Label.Awake",
                              "Label.OnEnable"}));
    // Four lines are already there; Start and Update for two Journals add 2 * 2, which makes 8. A
    // template that took part in the frame would push the count higher.
    Step();
    EXPECT_EQ(events.size(), 8u);  // Start and Update of both copies only
    EXPECT_TRUE(Errors().empty()) << testing::PrintToString(Errors());
}

// A list of records is read member by member: references, a nested list of references, absent
// members and one member of the wrong kind.
TEST_F(TemplateTest, RecordListsReadWriteAndFollowTheCopy) {
    assets.Write("resources/Rig.json", R"({"root": {
        "name": "Rig",
        "components": [{"type": "Probe", "fields": {"mounts": [
            {"slot": "left", "weight": 0.5, "at": {"ref": 7}, "spares": [{"ref": 7}, null]},
            {"slot": "none"},
            {"slot": "bad", "weight": "heavy"}]}}],
        "children": [{"name": "Hand", "transform": {"id": 7}}]
    }})");
    Ref<GameObject> original = Resources::Load<GameObject>("Rig");
    ASSERT_TRUE(original);
    // The text "heavy" cannot become a number. Only that member is dropped, with one log line; its
    // record stays in the list, so the size below is still 3.
    EXPECT_EQ(log().Count("Field 'mounts': member 'weight' does not fit; its default is kept"), 1);
    GameObject* copy = engine::Instantiate(original);
    const std::vector<Mount>& mounts = copy->GetComponent<Probe>()->mounts;
    ASSERT_EQ(mounts.size(), 3u);
    EXPECT_EQ(mounts[0].slot, "left");
    EXPECT_FLOAT_EQ(mounts[0].weight, 0.5f);
    EXPECT_EQ(mounts[0].at.Get(), copy->transform()->GetChild(0));  // the copy's own hand
    ASSERT_EQ(mounts[0].spares.size(), 2u);
    EXPECT_EQ(mounts[0].spares[0].Get(), copy->transform()->GetChild(0));
    // The null keeps its place as an empty reference, so spares has two entries and later indexes
    // do not shift.
    EXPECT_FALSE(mounts[0].spares[1]);
    EXPECT_FALSE(mounts[1].at);
    EXPECT_FLOAT_EQ(mounts[2].weight, 1.0f);

    // Only the start of the reference is matched, since the id that follows is the writer's
    // choice.
    std::string text = engine::SceneWriter::WriteTemplate(*copy).dump();
    EXPECT_NE(text.find(R"("slot":"left")"), std::string::npos) << text;
    EXPECT_NE(text.find(R"("at":{"ref":)"), std::string::npos) << text;
}

TEST_F(TemplateTest, TemplatesStayOutOfObjectQueries) {
    assets.Write("resources/UI/Button.json", kButton);
    Ref<GameObject> original = Resources::Load<GameObject>("UI/Button");
    ASSERT_TRUE(original);
    // Passing true asks for inactive objects as well, so an empty result shows that templates are
    // left out as such and not merely for being inactive.
    EXPECT_TRUE(engine::Object::FindObjectsOfType<Probe>(true).empty());
    GameObject* copy = engine::Instantiate(original);
    // The copy is switched off so that it differs from the template only in belonging to the
    // scene; the same query must now find it, and nothing else.
    copy->SetActive(false);
    std::vector<Probe*> found = engine::Object::FindObjectsOfType<Probe>(true);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0]->gameObject(), copy);
}

TEST_F(TemplateTest, MissingOrMalformedTemplatesAreErrorsAndNone) {
    // Three kinds of bad file: JSON that breaks off, valid JSON without a "root", and a file that
    // is not JSON. The names below add one with no file and one that climbs out of the folder.
    assets.Write("resources/Bad/Broken.json", "{\"root\": ");
    assets.Write("resources/Bad/Shape.json", R"({"objects": []})");
    assets.Write("resources/Bad/Text.txt", "not a template");
    for (const char* name : {"Bad/Missing", "Bad/Broken", "Bad/Shape", "Bad/Text", "../x", ""}) {
        // Cleared for each name, so the count of one error belongs to that name alone.
        log().Clear();
        EXPECT_FALSE(Resources::Load<GameObject>(name)) << name;
        EXPECT_EQ(Errors().size(), 1u) << name << testing::PrintToString(Errors());
    }
}

TEST_F(TemplateTest, NestedTemplateTakesOverrides) {
    assets.Write("resources/UI/Button.json", kButton);
    // An entry with "template" starts as a copy of that file, and its other keys then change the
    // copy: name, active flag and position are replaced, while "Badge" is added beside the Label
    // it brought along. The id 1 is given here so that Other can refer to the nested object.
    assets.Write("resources/UI/Panel.json", R"({"root": {"name": "Panel", "children": [
        {"id": 1, "template": "UI/Button", "name": "Play", "active": false,
         "transform": {"fields": {"localPosition": [0, 1, 0]}},
         "components": [{"type": "Probe", "fields": {"count": 9}}],
         "children": [{"name": "Badge"}]},
        {"name": "Other", "components": [{"type": "Probe", "fields": {"target": {"ref": 1}}}]}
    ]}})");
    Ref<GameObject> panel = Resources::Load<GameObject>("UI/Panel");
    ASSERT_TRUE(panel);
    // Nesting copies the Button while the Panel loads, and even that copy must run no hooks.
    EXPECT_TRUE(events.empty()) << testing::PrintToString(events);
    GameObject* copy = engine::Instantiate(panel);
    ASSERT_NE(copy, nullptr);
    engine::Transform* play = copy->transform()->Find("Play");
    ASSERT_NE(play, nullptr);
    EXPECT_FALSE(play->gameObject()->activeSelf());
    EXPECT_TRUE(play->localPosition().ExactlyEquals({0, 1, 0}));
    // The override for Probe sets fields on the Probe already there instead of adding a second
    // one. Fields it does not name survive, so pivot still leads to this copy's Label.
    EXPECT_EQ(play->gameObject()->GetComponents<Probe>().size(), 1u);
    EXPECT_EQ(play->GetComponent<Probe>()->count, 9);
    EXPECT_EQ(play->GetComponent<Probe>()->pivot.Get(), play->Find("Label"));
    EXPECT_NE(play->Find("Badge"), nullptr);
    EXPECT_TRUE(play->gameObject()->CompareTag("UI"));
    EXPECT_EQ(copy->transform()->Find("Other")->GetComponent<Probe>()->target.Get(),
              play->gameObject());
    EXPECT_TRUE(Errors().empty()) << testing::PrintToString(Errors());
}

TEST_F(TemplateTest, TemplateNestingItselfIsRefused) {
    assets.Write("resources/Loop.json", R"({"root": {"children": [{"template": "Loop"}]}})");
    Ref<GameObject> loop = Resources::Load<GameObject>("Loop");
    EXPECT_TRUE(loop);  // the file loads without the nested copy
    // The child entry is dropped entirely; no empty object is left in its place.
    EXPECT_EQ(loop->transform()->childCount(), 0);
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "\"Loop\" refers to itself"));
}

TEST_F(TemplateTest, DoublingChainOfTemplatesStopsAtTheCopyLimit) {
    // Each file holds two copies of the one before: 2^(k+1) - 1 objects at
    // file k, past the limit from file 14 on.
    assets.Write("resources/Chain/L0.json", R"({"root": {"name": "L0"}})");
    // The limit counts the objects of one copy. L13 holds 2^14 - 1 = 16383 and may be copied, so
    // L14 loads whole with 1 + 2 * 16383 = 32767. That is over 20000, so L15 cannot nest it and is
    // left with its root.
    for (int k = 1; k <= 15; ++k) {
        const std::string previous = "Chain/L" + std::to_string(k - 1);
        assets.Write("resources/Chain/L" + std::to_string(k) + ".json",
                     R"({"root": {"name": "L)" + std::to_string(k) + R"(", "children": [)" +
                         R"({"template": ")" + previous + R"("}, {"template": ")" + previous +
                         R"("}]}})");
    }
    Ref<GameObject> last = Resources::Load<GameObject>("Chain/L15");
    ASSERT_TRUE(last);
    EXPECT_EQ(last->Subtree(true).size(), 1u) << "both copies of L14 are refused";
    Ref<GameObject> below = Resources::Load<GameObject>("Chain/L14");
    ASSERT_TRUE(below);
    EXPECT_EQ(below->Subtree(true).size(), 32767u);
    // One line for each of the two children of L15. The direct Instantiate below comes after this
    // count and is refused in the same way.
    EXPECT_EQ(log().Count("Instantiate: 'L14' holds 32767 objects, more than the 20000 one copy "
                          "may have; nothing is copied."),
              2);
    EXPECT_EQ(engine::Instantiate(below), nullptr);
}

TEST_F(TemplateTest, AssetFieldsHoldTemplatesAndTheirComponents) {
    assets.Write("resources/UI/Button.json", kButton);
    // Both fields name the same asset, but the type of the field decides what it receives: target
    // gets the template's object, partner the Probe on it.
    auto roots = engine::SceneReader::ReadScene(
        R"({"objects": [{"name": "Spawner", "components": [{"type": "Probe", "fields": {
            "target": {"asset": "UI/Button"}, "partner": {"asset": "UI/Button"}}}]}]})",
        "scenes/Test.json", world().ActiveScene());
    ASSERT_EQ(roots.size(), 1u);
    auto* spawner = roots[0]->GetComponent<Probe>();
    Ref<GameObject> button = Resources::Load<GameObject>("UI/Button");
    EXPECT_EQ(spawner->target, button);
    EXPECT_EQ(spawner->partner.Get(), button->GetComponent<Probe>());
    // Writing keeps them as asset names.
    auto written = engine::SceneWriter::WriteObjects(roots);
    auto fields = written["objects"][0]["components"][0]["fields"];
    EXPECT_EQ(fields["target"].dump(), R"({"asset":"UI/Button"})");
    EXPECT_EQ(fields["partner"].dump(), R"({"asset":"UI/Button"})");

    // Neither the local reference nor the spawner's field keeps the template loaded. Both turn
    // empty instead of dangling.
    Resources::UnloadUnusedAssets();
    EXPECT_FALSE(button);
    EXPECT_FALSE(spawner->target);
}

}  // namespace
}  // namespace scene_test

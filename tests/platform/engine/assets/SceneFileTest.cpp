/*
 * Checks that scene files survive a round trip and that bad files are reported without doing harm
 * to the world. Tests either build objects and pass them to SceneWriter, or hand JSON text to
 * SceneReader, which builds objects in the active scene and returns the roots. Round trips compare
 * the dumped text of two writes, which works because ids are numbered afresh for each write. The
 * fixture registers Probe and Journal before a test body runs, so files can name them, and it
 * gathers reader complaints through Errors(). Journal hooks land in the fixture's events list,
 * which shows when objects go live.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/assets/SceneReader.h"
#include "engine/assets/SceneWriter.h"
#include "engine/core/ObjectQueries.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/EngineUiTypes.h"
#include "engine/ui/RectTransform.h"
#include "platform/engine/assets/SceneTestTypes.h"

namespace scene_test {
namespace {

using engine::GameObject;
using engine::Ref;
using engine::SceneReader;
using engine::SceneWriter;
using engine::Transform;
using engine::Vector3;

// A value kind of the game's own whose JSON form knows only plain JSON.
struct Spring {
    float strength = 0;
    float damper = 0;
};
// Builds the plain nlohmann::json type, which sorts its members by key, so damper comes out before
// strength although it is listed second here.
void to_json(nlohmann::json& j, const Spring& s) {
    j = {{"strength", s.strength}, {"damper", s.damper}};
}
void from_json(const nlohmann::json& j, Spring& s) {
    // A missing member reads as 0 instead of failing the whole value.
    s.strength = j.value("strength", 0.0f);
    s.damper = j.value("damper", 0.0f);
}

// Carries field kinds that Probe lacks: a value type with its own JSON functions, a Rect and a
// list of Color32. It is registered by the one test that uses it.
class Sprung : public engine::MonoBehaviour {
public:
    Spring spring;
    engine::Rect area;
    std::vector<engine::Color32> marks;
};

class SceneFileTest : public SceneFixture {
protected:
    // Reads text as if it came from scenes/Test.json; that name is the prefix the tests expect on
    // logged errors. The new objects join whatever the active scene already holds.
    std::vector<GameObject*> Read(const std::string& text) {
        return SceneReader::ReadScene(text, "scenes/Test.json", world().ActiveScene());
    }
};

TEST_F(SceneFileTest, WrittenSceneReadsBackToTheSameFile) {
    // Must exist before the notes field is filled below, since that load looks for the file.
    assets.Write("resources/Notes/Door.txt", "hinges squeak");
    GameObject* root = GameObject::Create("Root");
    root->SetTag("Player");
    root->SetLayer(8);
    root->transform()->SetLocalPosition({1.5f, -2, 3.25f});
    root->transform()->SetLocalEulerAngles({0, 90, 0});
    root->transform()->SetLocalScale({2, 2, 2});
    GameObject* child = GameObject::Create("Child");
    child->transform()->SetParent(root->transform(), false);
    child->SetActive(false);
    GameObject* other = GameObject::Create("Other");

    auto* a = root->AddComponent<Probe>();
    a->speed = 0.1f;
    a->count = -7;
    a->locked = true;
    a->label = "quote \" and \xC3\xA9";
    // Values such as 0.3f and 1e-7f have no exact binary form, so they show whether floats survive
    // being turned into text and back.
    a->hinge = {0.3f, 1e-7f, -4};
    a->tint = engine::Color(0.25f, 0.5f, 0.75f, 0.5f);
    a->SetEnabled(false);
    auto* b = child->AddComponent<Probe>();
    auto* c = other->AddComponent<Probe>();
    a->target = Ref<GameObject>(other);
    a->pivot = Ref<Transform>(child->transform());
    a->partner = Ref<Probe>(b);
    // An empty entry sits between two set ones, and the last points back at its own component: the
    // list must keep its length and positions, and a self reference must resolve.
    a->linked = {Ref<Probe>(c), Ref<Probe>(), Ref<Probe>(a)};
    a->notes = engine::Resources::Load<engine::TextAsset>("Notes/Door");
    b->partner = Ref<Probe>(a);

    // Only the roots are passed; Child is written as part of Root.
    auto first = SceneWriter::WriteObjects({root, other});
    // The originals stay alive in the same scene, so a reference that wrongly kept pointing at
    // them would be noticed in the checks below.
    auto copies = Read(first.dump());
    ASSERT_EQ(copies.size(), 2u);
    auto second = SceneWriter::WriteObjects(copies);
    // Equal text also means equal ids, which requires numbering by position in the document and
    // not by object identity.
    EXPECT_EQ(first.dump(2), second.dump(2));
    EXPECT_TRUE(Errors().empty()) << testing::PrintToString(Errors());

    // References land on the copies, not on the objects that were written.
    GameObject* rootCopy = copies[0];
    auto* a2 = rootCopy->GetComponent<Probe>();
    ASSERT_NE(a2, nullptr);
    EXPECT_NE(a2, a);
    EXPECT_EQ(a2->target.Get(), copies[1]);
    EXPECT_EQ(a2->pivot.Get(), rootCopy->transform()->GetChild(0));
    EXPECT_EQ(a2->partner.Get(), rootCopy->transform()->GetChild(0)->GetComponent<Probe>());
    ASSERT_EQ(a2->linked.size(), 3u);
    EXPECT_EQ(a2->linked[0].Get(), copies[1]->GetComponent<Probe>());
    EXPECT_FALSE(a2->linked[1]);
    EXPECT_EQ(a2->linked[2].Get(), a2);
    // Both sides hold the same asset, because loading "Notes/Door" again is answered from the
    // cache.
    EXPECT_EQ(a2->notes, a->notes);
    EXPECT_FALSE(a2->enabled());
    EXPECT_FALSE(rootCopy->transform()->GetChild(0)->gameObject()->activeSelf());
    EXPECT_EQ(rootCopy->layer(), 8);
    EXPECT_TRUE(rootCopy->CompareTag("Player"));
    EXPECT_TRUE(rootCopy->transform()->localPosition().ExactlyEquals({1.5f, -2, 3.25f}));
    EXPECT_EQ(a2->label, a->label);
    EXPECT_TRUE(a2->hinge.ExactlyEquals(a->hinge));
}

// Files hold the members of value objects, records and listeners in name
// order; the writer keeps that text whichever way a value's JSON is built.
TEST_F(SceneFileTest, WrittenValuesListTheirMembersInNameOrder) {
    // The type has to be known before its component is written. The fields are registered in the
    // order spring, area, marks; the name order under test concerns the members inside each value.
    world()
        .types()
        .Register<Sprung, engine::MonoBehaviour>("Sprung")
        .Field("spring", &Sprung::spring)
        .Field("area", &Sprung::area)
        .Field("marks", &Sprung::marks);
    GameObject* go = GameObject::Create("Go");
    auto* probe = go->AddComponent<Probe>();
    probe->tint = engine::Color(0.25f, 0.5f, 0.75f, 1);
    // The reference to the object's own transform becomes {"ref":2}, the id that transform gets in
    // this document, and the empty spares list is still written as [].
    probe->mounts = {Mount{"front", 2, Ref<Transform>(go->transform()), {}}};
    auto* sprung = go->AddComponent<Sprung>();
    sprung->spring = {3, 0.5f};
    sprung->area = engine::Rect(1, 2, 3, 4);
    sprung->marks = {engine::Color32(1, 2, 3, 4)};

    const auto written = SceneWriter::WriteObjects({go});
    // Because written is const, the [] lookups cannot insert a missing member. Components appear
    // in the order they were added, Probe first.
    const auto& object = written["objects"][0];
    const auto& probeFields = object["components"][0]["fields"];
    const auto& sprungFields = object["components"][1]["fields"];
    // The pairs hold references into written, so that document has to outlive the table.
    const std::pair<const nlohmann::ordered_json&, const char*> cases[] = {
        {object["transform"]["fields"]["localRotation"], R"({"w":1.0,"x":0.0,"y":0.0,"z":0.0})"},
        {probeFields["tint"], R"({"a":1.0,"b":0.75,"g":0.5,"r":0.25})"},
        {probeFields["mounts"], R"([{"at":{"ref":2},"slot":"front","spares":[],"weight":2.0}])"},
        {sprungFields["spring"], R"({"damper":0.5,"strength":3.0})"},
        {sprungFields["area"], R"({"height":4.0,"width":3.0,"x":1.0,"y":2.0})"},
        {sprungFields["marks"], R"([{"a":4,"b":3,"g":2,"r":1}])"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(value.dump(), text);
}

TEST_F(SceneFileTest, RefsResolveForwardAndToComponentsOfTheNamedObject) {
    // A comes first and points at ids that appear later in the text, so references can be resolved
    // only after the objects are built. Id 20 is object B, 21 its transform, 22 its Probe and 10
    // object C. A itself has no id, which is allowed.
    auto roots = Read(R"({"objects": [
        {"name": "A", "components": [{"type": "Probe", "fields": {
            "target": {"ref": 20}, "partner": {"ref": 20}, "pivot": {"ref": 21},
            "linked": [{"ref": 22}, null, {"ref": 10}]}}]},
        {"id": 20, "name": "B", "transform": {"id": 21},
         "components": [{"id": 22, "type": "Probe"}]},
        {"id": 10, "name": "C", "components": [{"type": "Probe"}]}
    ]})");
    ASSERT_EQ(roots.size(), 3u);
    auto* a = roots[0]->GetComponent<Probe>();
    auto* b = roots[1]->GetComponent<Probe>();
    auto* c = roots[2]->GetComponent<Probe>();
    EXPECT_EQ(a->target.Get(), roots[1]);
    EXPECT_EQ(a->partner.Get(), b);  // an object's id where a Probe is wanted
    EXPECT_EQ(a->pivot.Get(), roots[1]->transform());
    ASSERT_EQ(a->linked.size(), 3u);
    EXPECT_EQ(a->linked[0].Get(), b);
    EXPECT_FALSE(a->linked[1]);
    // The entry named object 10, not a component, so the search for a Probe on the named object
    // works inside lists too.
    EXPECT_EQ(a->linked[2].Get(), c);
    EXPECT_TRUE(Errors().empty()) << testing::PrintToString(Errors());
}

// Writing the text root by root gives the document's own text at every
// indent: nesting below the roots, line breaks inside strings, no roots.
TEST_F(SceneFileTest, TheTextWrittenRootByRootIsTheDocumentsText) {
    GameObject* root = GameObject::Create("Root");
    GameObject* child = GameObject::Create("Child");
    child->transform()->SetParent(root->transform(), false);
    // The line break is escaped inside the JSON string, so it must not be mistaken for one of the
    // document's own line breaks when nested text is indented.
    GameObject* grandchild = GameObject::Create("Grand\nchild");
    grandchild->transform()->SetParent(child->transform(), false);
    auto* probe = grandchild->AddComponent<Probe>();
    probe->label = "two\nlines and \xC3\xA9";
    probe->partner = Ref<Probe>(root->AddComponent<Probe>());
    GameObject* other = GameObject::Create("Other");
    other->AddComponent<Probe>()->target = Ref<GameObject>(grandchild);

    GameObject* empty = GameObject::Create("Empty \"quoted\" \\ tab\t");
    GameObject* parent = GameObject::Create("Parent");
    GameObject::Create("Only")->transform()->SetParent(parent->transform(), false);

    // Besides the empty set, this covers a null root and the case of Other alone, whose target
    // lies outside the objects being written.
    const std::vector<std::vector<GameObject*>> rootSets = {
        {root, other}, {other}, {}, {nullptr, root}, {empty, parent}};
    for (const auto& roots : rootSets) {
        // In nlohmann's dump, -1 puts everything on one line, while 0 breaks lines without
        // indenting them.
        for (int indent : {-1, 0, 1, 2, 4}) {
            SCOPED_TRACE(testing::Message() << roots.size() << " roots, indent " << indent);
            const std::string text = SceneWriter::WriteObjectsText(roots, indent);
            // Parsing and dumping again must change nothing, which pins spacing and number format;
            // the next check ties the text to the document built in memory.
            EXPECT_EQ(text, nlohmann::ordered_json::parse(text).dump(indent));
            EXPECT_EQ(text, SceneWriter::WriteObjects(roots).dump(indent));
        }
    }
    // The template must read the same after a trip through text, so member order and number types
    // in memory already match what a parser would produce.
    EXPECT_EQ(SceneWriter::WriteTemplate(*root).dump(2),
              nlohmann::ordered_json::parse(SceneWriter::WriteTemplate(*root).dump()).dump(2));
}

// A name that is not UTF-8 (typed in another encoding) is written with
// U+FFFD for its bad bytes instead of failing the whole write.
TEST_F(SceneFileTest, TextThatIsNotUtf8IsWrittenWithReplacementCharacters) {
    // The byte E9 opens a three-byte UTF-8 sequence that never continues, so it becomes a single
    // U+FFFD, stored as EF BF BD. By default nlohmann's dump throws on such bytes, which is why
    // they have to be replaced beforehand.
    GameObject* go = GameObject::Create("caf\xE9");
    go->AddComponent<Probe>()->label = "\xFF\xFEok";
    const auto written = SceneWriter::WriteObjects({go});
    ASSERT_EQ(written["objects"].size(), 1u);
    EXPECT_EQ(written["objects"][0]["name"], "caf\xEF\xBF\xBD");
    // FF and FE can never occur in UTF-8, so each gets its own replacement character and the
    // readable "ok" stays.
    EXPECT_EQ(written["objects"][0]["components"][0]["fields"]["label"], "\xEF\xBF\xBD\xEF\xBF\xBDok");
    EXPECT_TRUE(Errors().empty()) << testing::PrintToString(Errors());
}

// A root that also sits under another written root is written in both
// places with the ids it got first, so references to it name one object;
// objects after it still get ids of their own.
TEST_F(SceneFileTest, AnObjectWrittenTwiceKeepsTheIdsItGotFirst) {
    GameObject* root = GameObject::Create("Root");
    GameObject* child = GameObject::Create("Child");
    child->transform()->SetParent(root->transform(), false);
    child->AddComponent<Probe>();
    GameObject* after = GameObject::Create("After");
    after->AddComponent<Probe>()->partner = Ref<Probe>(child->GetComponent<Probe>());

    // Child is reached twice, first below Root and then as a root of its own.
    const auto written = SceneWriter::WriteObjects({root, child, after});
    const auto& objects = written["objects"];
    ASSERT_EQ(objects.size(), 3u);
    const auto& nested = objects[0]["children"][0];
    for (const char* part : {"id", "transform", "components"}) {
        SCOPED_TRACE(part);
        EXPECT_EQ(objects[1][part].dump(), nested[part].dump());
    }
    const auto& partner = objects[2]["components"][0]["fields"]["partner"];
    // The expected text is built from the id the nested Probe got, so the test does not depend on
    // a particular number.
    EXPECT_EQ(partner.dump(), R"({"ref":)" + nested["components"][0]["id"].dump() + "}");
    std::set<int64_t> ids;
    // objects[1] is left out because it repeats the ids of nested. Root has 2 ids (object and
    // transform), Child and After have 3 each with their Probe, which makes the 8 distinct ids
    // expected below.
    for (const auto* node : {&objects[0], &nested, &objects[2]}) {
        ids.insert((*node)["id"].get<int64_t>());
        ids.insert((*node)["transform"]["id"].get<int64_t>());
        for (const auto& component : (*node)["components"])
            ids.insert(component["id"].get<int64_t>());
    }
    EXPECT_EQ(ids.size(), 8u);
}

TEST_F(SceneFileTest, BadContentIsLoggedWithTheFileAndTheRestLoads) {
    // Good and bad content is mixed on purpose: speed stands beside a misspelt field, a number
    // given as text, an id nobody has, and a reference to B, which carries no Probe.
    auto roots = Read(R"({"objects": [
        {"name": "A", "layer": 40, "components": [
            {"type": "Nope"},
            {"type": "Probe", "fields": {"speed": 4, "speeed": 5, "count": "many",
                                         "target": {"ref": 99}, "partner": {"ref": 1}}},
            {"type": "Transform"}]},
        {"id": 1, "name": "B"}
    ]})");
    ASSERT_EQ(roots.size(), 2u);
    auto* a = roots[0]->GetComponent<Probe>();
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->speed, 4.0f);
    // The unreadable "many" leaves the field at its default.
    EXPECT_EQ(a->count, 0);
    EXPECT_FALSE(a->target);
    EXPECT_FALSE(a->partner);
    // Every message names the file and the object, so the faulty place can be found from the log
    // alone.
    for (const char* expected : {
             "scenes/Test.json: layer 40 of 'A' is not 0..31",
             "scenes/Test.json: unknown component type 'Nope' on 'A'",
             "scenes/Test.json: unknown field 'speeed' of 'Probe' on 'A'",
             "scenes/Test.json: field 'count' of 'Probe' on 'A' could not be read",
             "scenes/Test.json: field target of 'Probe' on 'A' refers to id 99",
             "scenes/Test.json: field partner of 'Probe' on 'A' refers to id 1 ('B'), which is "
             "not of the field's type",
             "scenes/Test.json: 'Transform' on 'A' belongs under \"transform\"",
         }) {
        EXPECT_TRUE(log().Contains(engine::LogType::Error, expected)) << expected;
    }
}

TEST_F(SceneFileTest, MalformedDocumentsBuildNothing) {
    // In turn: no text, a cut-off object, an array at the top, an objects member that is not a
    // list, and a document without objects.
    for (const char* text : {"", "{", "[]", R"({"objects": 3})", R"({"root": {}})"}) {
        log().Clear();
        // Counted anew in each round, so that an object left behind by a failed read is noticed.
        size_t before = world().gameObjectCount();
        EXPECT_TRUE(Read(text).empty()) << text;
        EXPECT_EQ(world().gameObjectCount(), before) << text;
        EXPECT_EQ(Errors().size(), 1u) << text;
    }
}

TEST_F(SceneFileTest, HostileFilesAreRefusedWholeWithABoundedErrorLine) {
    // Repeats open, then close, the same number of times: nested(2, "[", "]") gives "[[]]".
    auto nested = [](int levels, const char* open, const char* close) {
        std::string text;
        for (int i = 0; i < levels; ++i) text += open;
        for (int i = 0; i < levels; ++i) text += close;
        return text;
    };
    // Each step opens an object and an array, so 50000 steps nest 100000 levels deep.
    const std::string objects = nested(50000, R"({"name": "N", "children": [)", "]}");
    // The limit has to hold wherever the depth occurs: in children, in a value that should be a
    // plain string, or among components. In the third case the innermost {"a":} is not valid JSON
    // either, but the depth is what must be reported. The fourth document is 26 characters long,
    // at offsets 0 to 25, so the NUL sits at offset 26. The last has a second document after the
    // first.
    const std::pair<std::string, const char*> cases[] = {
        {R"({"objects": [)" + objects + "]}", "nesting deeper than 256"},
        {R"({"objects": [{"name": )" + nested(100000, "[", "]") + "}]}", "nesting deeper than 256"},
        {R"({"objects": [{"name": "A", "components": [)" + nested(100000, "{\"a\":", "}") + "]}]}",
         "nesting deeper than 256"},
        {std::string(R"({"objects":[{"name":"A"}]})") + '\0' + "garbage", "a NUL byte at offset 26"},
        {R"({"objects": [{"name": "A"}]} {"objects": []})", "not valid JSON"},
    };
    for (const auto& [text, error] : cases) {
        SCOPED_TRACE(error);
        log().Clear();
        EXPECT_TRUE(Read(text).empty());
        ASSERT_EQ(Errors().size(), 1u);
        EXPECT_NE(Errors()[0].find(error), std::string::npos) << Errors()[0].substr(0, 300);
        // The children case is over a million characters long, so an error that quoted its input
        // would break this bound at once.
        EXPECT_LT(Errors()[0].size(), 300u);
    }
}

TEST_F(SceneFileTest, BadValuesAreQuotedShortAndOneLevelDeep) {
    // Within the nesting limit, but far too much to print whole.
    std::string deep = "1";
    // Starts as [1,0], then [[1,0],1], and ends with 119 as the last outer element after 120
    // levels, 611 characters in all.
    for (int i = 0; i < 120; ++i) deep = "[" + deep + "," + std::to_string(i) + "]";
    auto roots = Read(R"({"objects": [{"name": )" + deep + R"(, "id": )" + deep +
                      R"(, "components": [{"type": "Probe", "fields": {"count": )" + deep +
                      "}}]}]}");
    // A bad name and a bad id do not cost the object itself.
    ASSERT_EQ(roots.size(), 1u);
    // The name, the id, and the field (once by its reader, once by the file's).
    ASSERT_EQ(Errors().size(), 4u) << testing::PrintToString(Errors());
    for (const std::string& error : Errors()) {
        EXPECT_LT(error.size(), 200u) << error.substr(0, 300);
        // The outer array is shown with its last element 119, while the array inside it shrinks to
        // [...].
        EXPECT_NE(error.find("[[...],119]"), std::string::npos) << error.substr(0, 300);
    }
}

TEST_F(SceneFileTest, ChildrenAsDeepAsTheNestingLimitAllowsLoadWhole) {
    // Each level of children is two levels of JSON.
    std::string text;
    // 120 objects with their children arrays make 240 levels; the outer object and its objects
    // array bring that to 242, below the limit of 256.
    for (int i = 0; i < 120; ++i) text += R"({"name": "N", "children": [)";
    for (int i = 0; i < 120; ++i) text += "]}";
    auto roots = Read(R"({"objects": [)" + text + "]}");
    ASSERT_EQ(roots.size(), 1u);
    // The count includes the root itself, one object for each of the 120 levels.
    EXPECT_EQ(roots[0]->Subtree(true).size(), 120u);
    EXPECT_TRUE(Errors().empty()) << testing::PrintToString(Errors());
}

TEST_F(SceneFileTest, TransformTakesEulerAnglesAndPartialVectors) {
    // Vectors may be arrays or objects with named members, and an object may leave members out.
    auto roots = Read(R"({"objects": [
        {"name": "A", "transform": {"fields": {"localPosition": [1, 2, 3],
                                               "localEulerAngles": [0, 90, 0],
                                               "localScale": {"x": 2}}},
         "children": [{"name": "B", "transform": {"fields": {"localPosition": {"y": 1}}}}]}
    ]})");
    ASSERT_EQ(roots.size(), 1u);
    Transform* t = roots[0]->transform();
    EXPECT_TRUE(t->localPosition().ExactlyEquals({1, 2, 3}));
    // Compared with a tolerance because the angle is computed back from the stored rotation.
    EXPECT_NEAR(t->localEulerAngles().y, 90.0f, 1e-3f);
    // Only x was given, so y and z keep the default scale of 1 instead of dropping to 0.
    EXPECT_TRUE(t->localScale().ExactlyEquals({2, 1, 1}));
    // The child's local y is along the parent's unrotated, unscaled up axis.
    EXPECT_NEAR(Vector3::Distance(t->GetChild(0)->position(), {1, 3, 3}), 0.0f, 1e-5f);
    EXPECT_TRUE(Errors().empty()) << testing::PrintToString(Errors());
}

TEST_F(SceneFileTest, ObjectsGoLiveOnlyOnceEveryFieldIsSet) {
    auto roots = Read(R"({"objects": [
        {"name": "A", "components": [{"type": "Journal"}]},
        {"name": "B", "active": false, "components": [{"type": "Journal"}]},
        {"name": "C", "components": [{"type": "Journal"}],
         "children": [{"name": "D", "components": [{"type": "Journal"}]}]}
    ]})");
    ASSERT_EQ(roots.size(), 3u);
    // B is inactive and therefore gets no hooks at all, and parent C runs both of its hooks before
    // child D. The names in the events show that each object was already named when Awake ran.
    // Start is absent because no frame has been run.
    EXPECT_EQ(events,
              (Events{"A.Awake", "A.OnEnable", "C.Awake", "C.OnEnable", "D.Awake", "D.OnEnable"}));
    // D does not count as a root, so it has been attached to C by the time the read returns.
    EXPECT_EQ(world().ActiveScene().rootCount(), 3);
    for (GameObject* go : roots) EXPECT_EQ(go->scene(), world().ActiveScene());
}

TEST_F(SceneFileTest, SavedFileReadsBack) {
    GameObject* root = GameObject::Create("Saved");
    root->AddComponent<Probe>()->count = 3;
    auto path = assets.Root() / "scenes" / "Saved.json";
    ASSERT_TRUE(SceneWriter::Save(SceneWriter::WriteScene(world().ActiveScene()), path));
    auto text = engine::Resources::ReadFile(path);
    ASSERT_TRUE(text);
    // The text is already in memory, so the original can go; the object checked below then comes
    // from the file alone.
    engine::Object::DestroyImmediate(root);
    auto roots = Read(*text);
    ASSERT_EQ(roots.size(), 1u);
    EXPECT_EQ(roots[0]->GetComponent<Probe>()->count, 3);
    // A successful save leaves no .tmp file beside the result.
    EXPECT_FALSE(std::filesystem::exists(path.string() + ".tmp"));
}

}  // namespace
}  // namespace scene_test

namespace scene_test {
namespace {

class RectTransformFileTest : public SceneFixture {
protected:
    // The base constructor has already registered the shared test types; the UI types must follow
    // before any file names RectTransform.
    RectTransformFileTest() { engine::RegisterEngineUiTypes(world().types()); }
};

TEST_F(RectTransformFileTest, UiLayoutReadsAndWritesBack) {
    auto roots = SceneReader::ReadScene(R"({"objects": [
        {"name": "Panel", "transform": {"type": "RectTransform", "fields": {
            "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [-20, -40],
            "pivot": {"x": 0.5, "y": 0.5}}},
         "children": [{"name": "Button", "transform": {"type": "RectTransform", "fields": {
            "anchorMin": [0.5, 0], "anchorMax": [0.5, 0], "pivot": [0.5, 0],
            "sizeDelta": [160, 30], "anchoredPosition": [0, 12]}}}]}
    ]})",
                                        "scenes/Ui.json", world().ActiveScene());
    ASSERT_EQ(roots.size(), 1u);
    // GetChild returns a plain Transform, so the cast proves that the type named under "transform"
    // decided which class was created.
    auto* button = dynamic_cast<engine::RectTransform*>(roots[0]->transform()->GetChild(0));
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->sizeDelta() == engine::Vector2(160, 30));
    EXPECT_TRUE(button->anchoredPosition() == engine::Vector2(0, 12));
    auto first = SceneWriter::WriteObjects(roots);
    // The copies are read under another file name, so an error line tells which of the two reads
    // caused it.
    auto copies = SceneReader::ReadScene(first.dump(), "scenes/Ui2.json", world().ActiveScene());
    EXPECT_EQ(first.dump(2), SceneWriter::WriteObjects(copies).dump(2));
    EXPECT_TRUE(Errors().empty()) << testing::PrintToString(Errors());
}

}  // namespace
}  // namespace scene_test

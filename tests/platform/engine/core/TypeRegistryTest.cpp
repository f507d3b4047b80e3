// Field tables as scene files use them: values and references to and from
// JSON, and refusal of values that do not fit.

#include <map>

#include "CoreTestTypes.h"
#include "engine/core/FieldJson.h"

using namespace engine;
using nlohmann::json;

namespace {

// Mode goes to JSON as its number, so Fast is written as 2 in the round trip below. Reordering the
// values changes what that test has to expect.
enum class Mode { Off, Slow, Fast };

class Door : public MonoBehaviour {
public:
    float speed = 1.0f;
    std::string label = "door";
    Mode mode = Mode::Off;
    Vector3 offset;
    // Starts at all ones so that a partial read shows: {"g":0} must leave (1, 0, 1, 1), with the
    // three channels it doesn't name unchanged.
    Color tint{1, 1, 1, 1};
    std::vector<Vector2> path;
    Ref<GameObject> hinge;
    std::vector<Ref<Transform>> stops;
    // Not registered as a field, so it stays out of AllFields and of the written JSON; it only
    // shows that Open ran.
    bool opened = false;
    void Open() { opened = true; }
};

class SlidingDoor : public Door {
public:
    int panels = 2;
};

// Names objects by their object name, as a file's local ids would.
class NameMapper : public FieldRefMapper {
public:
    // Reads through target without a check, so a null reference has to become JSON null before it
    // gets here, as the second entry of stops does in the round trip.
    nlohmann::ordered_json WriteRef(const Object* target) override { return target->GetName(); }
    // The value must hold a string, since get<std::string>() throws on any other JSON type. A name
    // that no object has gives null.
    Object* ReadRef(const json& value, const std::type_info& type) override {
        GameObject* go = GameObject::Find(value.get<std::string>());
        if (!go) return nullptr;
        // The lookup finds a GameObject, but a Ref<Transform> needs the transform. For stops,
        // "Stop" therefore gives that object's transform, while hinge takes the GameObject itself.
        if (type == typeid(Transform)) return go->transform();
        return go;
    }
};

class Registry : public core_test::CoreFixture {
public:
    // The order of the Field calls is the order AllFields reports, which the first test compares
    // name by name. Door is registered before SlidingDoor, which names it as its base.
    Registry() {
        TypeRegistry& types = world().types();
        types.Register<Door, MonoBehaviour>("Door")
            .Field("speed", &Door::speed)
            .Field("label", &Door::label)
            .Field("mode", &Door::mode)
            .Field("offset", &Door::offset)
            .Field("tint", &Door::tint)
            .Field("path", &Door::path)
            .Field("hinge", &Door::hinge)
            .Field("stops", &Door::stops)
            .Method("Open", &Door::Open);
        types.Register<SlidingDoor, Door>("SlidingDoor").Field("panels", &SlidingDoor::panels);
    }
    // Looks the type up from the component itself, so inherited fields such as "enabled" are
    // written too. The map sorts by name, so a caller that loops over the result gets the fields
    // alphabetically and not in registration order.
    std::map<std::string, json> Write(const Component& c, FieldRefMapper* mapper) {
        std::map<std::string, json> out;
        for (const FieldInfo* f : world().types().TypeOf(c)->AllFields()) {
            out[f->name] = f->toJson(c, mapper);
        }
        return out;
    }
};

TEST_F(Registry, DescribesTypesWithBases) {
    const TypeInfo* sliding = world().types().Find("SlidingDoor");
    ASSERT_NE(sliding, nullptr);
    EXPECT_EQ(sliding->baseName, "Door");
    // baseName holds just the direct base, while IsA follows the chain further up, here past Door
    // to Behaviour.
    EXPECT_TRUE(sliding->IsA(world().types().Find("Behaviour")));
    std::vector<std::string> names;
    for (const FieldInfo* f : sliding->AllFields()) names.push_back(f->name);
    // Base fields come first: "enabled" from above Door, then Door's own in registration order,
    // and "panels" last.
    EXPECT_EQ(names, (std::vector<std::string>{"enabled", "speed", "label", "mode", "offset",
                                               "tint", "path", "hinge", "stops", "panels"}));
    EXPECT_EQ(sliding->FindField("hinge")->kind, FieldKind::Reference);
    EXPECT_EQ(sliding->FindField("stops")->kind, FieldKind::ReferenceList);
    // For a list of references the target type is what each element points at, not the vector or
    // the Ref around it.
    EXPECT_EQ(*sliding->FindField("stops")->targetType, typeid(Transform));
    // Methods of the base answer for the derived type.
    GameObject* go = GameObject::Create("D");
    auto* door = go->AddComponent<SlidingDoor>();
    EXPECT_EQ(world().types().Call(*door, "Open", {}), CallResult::Called);
    EXPECT_TRUE(door->opened);
    EXPECT_EQ(world().types().Call(*door, "Close", {}), CallResult::NoMethod);
    EXPECT_EQ(world().types().TypeNameOf(*door), "SlidingDoor");
    // An object as the target: its own SetActive, then its components.
    door->opened = false;
    // A GameObject has no Open of its own, so the call is passed on to the SlidingDoor it carries.
    EXPECT_EQ(world().types().Call(*go, "Open", {}), CallResult::Called);
    EXPECT_TRUE(door->opened);
    EXPECT_EQ(world().types().Call(*go, "SetActive", false), CallResult::Called);
    EXPECT_FALSE(go->activeSelf());
    // The number 1 is not a JSON boolean and is not converted to true; the method is found, but
    // the argument is refused.
    EXPECT_EQ(world().types().Call(*go, "SetActive", 1), CallResult::WrongArgument);
    EXPECT_EQ(world().types().Call(*go, "Close", {}), CallResult::NoMethod);
}

TEST_F(Registry, FieldsRoundTripThroughJson) {
    GameObject* hinge = GameObject::Create("Hinge");
    GameObject* stop = GameObject::Create("Stop");
    auto* door = GameObject::Create("D")->AddComponent<Door>();
    door->speed = 2.5f;
    door->mode = Mode::Fast;
    door->offset = {1, 2, 3};
    door->path = {{1, 2}, {3, 4}};
    door->hinge = hinge;
    // The null entry checks that an empty reference keeps its place in the list and doesn't
    // shorten it.
    door->stops = {stop->transform(), nullptr};
    NameMapper mapper;
    auto written = Write(*door, &mapper);
    // 2.5 is exact both as float and as double, so comparing the JSON values needs no tolerance.
    EXPECT_EQ(written["speed"], json(2.5));
    EXPECT_EQ(written["mode"], json(2));
    EXPECT_EQ(written["offset"], json({{"x", 1.0}, {"y", 2.0}, {"z", 3.0}}));
    EXPECT_EQ(written["hinge"], json("Hinge"));
    EXPECT_EQ(written["stops"], json::parse(R"(["Stop", null])"));
    EXPECT_EQ(written["enabled"], json(true));

    auto* copy = GameObject::Create("E")->AddComponent<Door>();
    const TypeInfo* info = world().types().Find("Door");
    // Each value is read into a second, fresh component, so the speed, mode, offset and references
    // checked below can only have come from the JSON.
    for (const auto& [name, value] : written) {
        EXPECT_TRUE(info->FindField(name)->fromJson(*copy, value, &mapper)) << name;
    }
    EXPECT_EQ(copy->speed, 2.5f);
    EXPECT_EQ(copy->mode, Mode::Fast);
    EXPECT_EQ(copy->offset, Vector3(1, 2, 3));
    EXPECT_EQ(copy->path.size(), 2u);
    EXPECT_EQ(copy->hinge.Get(), hinge);
    EXPECT_EQ(copy->stops, (std::vector<Ref<Transform>>{stop->transform(), nullptr}));
    EXPECT_TRUE(log().Lines().empty());
}

TEST_F(Registry, ValuesThatDoNotFitAreRefusedWithALogLine) {
    auto* door = GameObject::Create("D")->AddComponent<Door>();
    const TypeInfo* info = world().types().Find("Door");
    // With no mapper a reference can't be resolved, so hinge is refused even though its value is a
    // string. The three refusals leave two lines at Error level in all, and speed keeps its 1.0.
    EXPECT_FALSE(info->FindField("speed")->fromJson(*door, json("fast"), nullptr));
    EXPECT_FALSE(info->FindField("offset")->fromJson(*door, json(3), nullptr));
    EXPECT_FALSE(info->FindField("hinge")->fromJson(*door, json("Hinge"), nullptr));
    EXPECT_EQ(door->speed, 1.0f);
    EXPECT_EQ(log().Lines(LogType::Error).size(), 2u);
    EXPECT_TRUE(log().Contains(LogType::Error, "Field 'speed'"));
    // Short forms and partial values are taken.
    EXPECT_TRUE(info->FindField("offset")->fromJson(*door, json::parse("[4,5,6]"), nullptr));
    EXPECT_EQ(door->offset, Vector3(4, 5, 6));
    EXPECT_TRUE(info->FindField("tint")->fromJson(*door, json::parse(R"({"g":0})"), nullptr));
    EXPECT_EQ(door->tint, Color(1, 0, 1, 1));
    // "enabled" goes through SetEnabled, hooks included.
    EXPECT_TRUE(info->FindField("enabled")->fromJson(*door, json(false), nullptr));
    EXPECT_FALSE(door->IsLive());
}

}  // namespace

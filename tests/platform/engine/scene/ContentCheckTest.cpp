/*
 * Runs the content check over temporary asset folders and compares the list of problems it
 * returns, where an empty list means a pass. The fixture's event list and active scene show
 * whether checking had side effects on the running world.
 */
#include "engine/scene/ContentCheck.h"

#include <gtest/gtest.h>

#include "platform/engine/assets/SceneTestTypes.h"

namespace scene_test {
namespace {

class ContentCheckTest : public SceneFixture {};

TEST_F(ContentCheckTest, CleanContentPassesWithoutRunningAnyHook) {
    engine::TempAssets content;
    content.Write("build.json", R"({"scenes": ["Menu"]})");
    content.Write("scenes/Menu.json", R"({"objects": [{"name": "M", "components": [
        {"type": "Journal"}, {"type": "Probe", "fields": {"target": {"asset": "UI/Button"}}}]}]})");
    content.Write("resources/UI/Button.json", R"({"root": {"components": [{"type": "Journal"}]}})");
    // A resource that is not shaped like an object template is no problem to the check.
    content.Write("resources/gde_data.json", R"({"not": "a template"})");
    // The check gets a different root than the current one, so the current root must be the same
    // afterwards.
    auto previous = engine::Resources::Root();
    EXPECT_EQ(engine::ContentCheck::Run(content.Root()), std::vector<std::string>{});
    EXPECT_TRUE(events.empty()) << testing::PrintToString(events);
    EXPECT_EQ(engine::Resources::Root(), previous);
    EXPECT_EQ(world().ActiveScene().rootCount(), 0);
}

TEST_F(ContentCheckTest, UnknownTypesFieldsAndMissingScenesAreReported) {
    engine::TempAssets content;
    content.Write("build.json", R"({"scenes": ["Menu", "Gone"]})");
    content.Write("scenes/Menu.json",
                  R"({"objects": [{"name": "M", "components": [{"type": "Lost"}]}]})");
    content.Write("resources/Bad/Thing.json",
                  R"({"root": {"components": [{"type": "Probe", "fields": {"sped": 1}}]}})");
    auto problems = engine::ContentCheck::Run(content.Root());
    // The whole list is compared, order included: build list first, then scenes, then resources.
    // The template's root has no name, so its problem is reported on 'GameObject'.
    EXPECT_EQ(problems, (std::vector<std::string>{
                            "Build list names scene \"Gone\", which has no file",
                            "scenes/Menu.json: unknown component type 'Lost' on 'M'",
                            "resources/Bad/Thing.json: unknown field 'sped' of 'Probe' on "
                            "'GameObject'",
                        }));
}

}  // namespace
}  // namespace scene_test

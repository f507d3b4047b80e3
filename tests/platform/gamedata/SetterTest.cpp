/*
 * Drives the record setters against a real preference store and checks three results: the value in
 * the object, the text or number under the "key_field" name, and the log. The store is empty and
 * the log cleared when a test body starts, so a count of zero or an exact list of lines speaks for
 * that body alone. Building a record of the same key again is how the tests read saved values
 * back.
 */
#include <gtest/gtest.h>

#include "ProbeRecords.h"
#include "StoreFixture.h"
#include "engine/prefs/PlayerPrefs.h"
#include "gamedata/ValueForms.h"

using engine::PlayerPrefs;
using gamedata::GameDataStore;

using SetterTest = StoreFixture;

TEST_F(SetterTest, AnEqualValueWritesNothing) {
    auto probe = GameDataStore::Build<GDEProbeData>("probe1");
    probe->set_count(3);
    probe->set_flag(true);
    probe->set_ratio(0.5f);
    probe->set_label("one");
    // The asset gives only r = 1 and g = 0.5 for this color, so it equals the loaded one only if b
    // is filled in as 0 and a as 1.
    probe->set_tint({1, 0.5f, 0, 1});
    probe->set_part(probe->part());
    probe->set_parts(probe->parts());
    EXPECT_EQ(PlayerPrefs::Store()->Count(), 0u);
}

TEST_F(SetterTest, EachTypeIsSavedInItsForm) {
    auto probe = GameDataStore::Build<GDEProbeData>("probe1");
    probe->set_count(-8);
    probe->set_flag(false);
    probe->set_ratio(1.5f);
    probe->set_label("two");
    probe->set_tint({0.25f, 0, 1, 1});
    probe->set_part(GameDataStore::Build<GDEPartData>("partB"));
    probe->set_parts({GameDataStore::Build<GDEPartData>("partB")});
    probe->points() = {{1, 2, 3}, {-0.5f, 0, 1e6f}};
    probe->Set_points();

    // The default of 99 differs from every value written here, so a missing key cannot pass for a
    // saved -8, 0 or 1.
    EXPECT_EQ(PlayerPrefs::GetInt("probe1_count", 99), -8);
    EXPECT_EQ(PlayerPrefs::GetInt("probe1_flag", 99), 0);
    EXPECT_EQ(PlayerPrefs::GetFloat("probe1_ratio"), 1.5f);
    EXPECT_EQ(PlayerPrefs::GetString("probe1_label"), "two");
    EXPECT_EQ(PlayerPrefs::GetString("probe1_tint"), R"({"r":0.25,"g":0.0,"b":1.0,"a":1.0})");
    EXPECT_EQ(PlayerPrefs::GetString("probe1_part"), "partB");
    EXPECT_EQ(PlayerPrefs::GetString("probe1_parts"), R"(["partB"])");
    EXPECT_EQ(PlayerPrefs::GetString("probe1_points"), "BQAAgD8AAABAAABAQAAAAL8AAAAAACR0SQ==");
    // True is also the asset's value, yet it must be written: the setter compares with the current
    // false, and skipping it would leave the stored 0 in force.
    probe->set_flag(true);
    EXPECT_EQ(PlayerPrefs::GetInt("probe1_flag", 99), 1);

    // And each reads back into a new object.
    auto back = GameDataStore::Build<GDEProbeData>("probe1");
    // The asset still says 3, so -8 shows that saved data wins over it when a record is built.
    EXPECT_EQ(back->count(), -8);
    EXPECT_TRUE(back->flag());
    EXPECT_EQ(back->ratio(), 1.5f);
    EXPECT_EQ(back->label(), "two");
    EXPECT_TRUE(back->tint().ExactlyEquals({0.25f, 0, 1, 1}));
    EXPECT_EQ(back->part()->Key(), "partB");
    // The saved list replaces the asset's two parts rather than adding to them.
    EXPECT_EQ(back->parts().size(), 1u);
    ASSERT_EQ(back->points().size(), 2u);
    EXPECT_EQ(back->points()[1].z, 1e6f);
    EXPECT_TRUE(log_.Lines().empty());
}

TEST_F(SetterTest, AnEmptyVectorListIsTheTagByteAlone) {
    auto probe = GameDataStore::Build<GDEProbeData>("probe1");
    probe->points().clear();
    probe->Set_points();
    EXPECT_EQ(PlayerPrefs::GetString("probe1_points"), "BQ==");
    // Written whole on every call, even when nothing changed.
    PlayerPrefs::DeleteKey("probe1_points");
    // The key was just deleted, so finding it afterwards proves that this call wrote it.
    probe->Set_points();
    EXPECT_TRUE(PlayerPrefs::HasKey("probe1_points"));
}

TEST_F(SetterTest, ReferencesCompareByIdentity) {
    auto probe = GameDataStore::Build<GDEProbeData>("probe1");
    auto same = probe->part();
    probe->set_part(same);
    EXPECT_FALSE(PlayerPrefs::HasKey("probe1_part"));

    // A fresh record of the very key already referenced is another object:
    // the setter takes it and writes the same key text.
    auto fresh = GameDataStore::Build<GDEPartData>("partA");
    probe->set_part(fresh);
    EXPECT_EQ(probe->part(), fresh);
    EXPECT_EQ(PlayerPrefs::GetString("probe1_part"), "partA");
}

TEST_F(SetterTest, EmptyReferencesAreRefused) {
    auto probe = GameDataStore::Build<GDEProbeData>("probe1");
    auto before = probe->part();
    probe->set_part(nullptr);
    probe->set_part(std::make_shared<GDEPartData>());
    // One null entry refuses the whole list, which keeps its two loaded parts.
    probe->set_parts({nullptr});
    EXPECT_EQ(probe->part(), before);
    EXPECT_EQ(probe->parts().size(), 2u);
    EXPECT_EQ(PlayerPrefs::Store()->Count(), 0u);
    // Both set_part calls log this same line, hence 2; the quoted field name keeps a line about
    // "parts" from matching.
    EXPECT_EQ(log_.Count("Game data: field \"part\" of \"probe1\" cannot refer to an empty "
                         "record; the value is kept"),
              2);
}

TEST_F(SetterTest, ARecordWithoutAKeyKeepsItsValuesUnsaved) {
    // Constructed directly instead of through Build, so it has no key to save under.
    GDEPartData loose;
    loose.set_size(5);
    EXPECT_EQ(loose.size(), 5);
    EXPECT_EQ(PlayerPrefs::Store()->Count(), 0u);
    EXPECT_EQ(log_.Lines(),
              std::vector<std::string>{
                  "Game data: field \"size\" of a record without a key is not saved"});
}

TEST_F(SetterTest, ObjectsOfOneKeyAreIndependent) {
    auto first = GameDataStore::Build<GDEPartData>("partA");
    auto second = GameDataStore::Build<GDEPartData>("partA");
    first->set_size(11);
    // The second object loaded 10 before the change and holds its own copy; only the third, built
    // after 11 was saved, sees it.
    EXPECT_EQ(second->size(), 10) << "not seen until rebuilt";
    EXPECT_EQ(GameDataStore::Build<GDEPartData>("partA")->size(), 11);
}

TEST(ValueForms, VectorListRoundTripsBitForBit) {
    // These values expose a lossy form: 0.1f has no exact binary value, -0.0f compares equal to
    // 0.0f although its sign bit differs, 3.4e38f lies just below the largest float and 1e-45f
    // becomes the smallest subnormal.
    const std::vector<engine::Vector3> list = {{0.1f, -0.0f, 3.4e38f}, {1e-45f, 2, -7}};
    auto back =
        gamedata::ValueForms::DecodeVector3List(gamedata::ValueForms::EncodeVector3List(list));
    ASSERT_TRUE(back);
    ASSERT_EQ(back->size(), 2u);
    for (size_t i = 0; i < list.size(); ++i) EXPECT_TRUE((*back)[i].ExactlyEquals(list[i]));
}

#pragma once
// The promotion hub for tests: the simulated server (from PromotFixture), a
// manager made from a small fixture template in a temporary assets folder
// (together with whatever view templates a test writes), and games whose
// media count as downloaded without a download.

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/assets/Resources.h"
#include "promotion/PromotFixture.h"
#include "promotion/core/PromotSystemManagers.h"

namespace promotion_testing {

class HubFixture : public PromotFixture {
protected:
    void SetUp() override {
        PromotFixture::SetUp();
        root_ = dataDir() / "assets";
        std::filesystem::create_directories(root_ / "resources");
        engine::Resources::SetRoot(root_);
        WriteTemplate("PromotSystemManagers", R"({"id": 2, "type": "PromotSystemManagers", "fields": {}})");
    }
    void TearDown() override {
        engine::Resources::SetRoot(PARKING_ASSETS_DIR);
        PromotFixture::TearDown();
    }

    // A template of one object named `name` holding the given components
    // (JSON objects, comma-separated) and children.
    void WriteTemplate(const std::string& name, const std::string& components, const std::string& children = "") {
        std::ofstream(root_ / "resources" / (name + ".json"))
            << R"({"root": {"id": 1, "name": ")" << name
            << R"(", "transform": {"id": 90, "type": "RectTransform"}, "components": [)" << components
            << R"(], "children": [)" << children << "]}}";
    }
    // The view templates the hub shows: each a canvas with the slot and one
    // card below it.
    void WriteSlotTemplate(const std::string& type, const std::string& extraFields = "") {
        WriteTemplate(type,
                      R"({"id": 3, "type": "CanvasScaler", "fields": {"referenceResolution": {"x": 720.5, "y": 1280}}},
                         {"id": 4, "type": ")" + type +
                          R"(", "fields": {"detailItem": {"ref": 12}, "itemRoot": {"ref": 10})" + extraFields + "}}",
                      R"({"id": 10, "name": "Card", "transform": {"id": 11, "type": "RectTransform"},
                          "components": [{"id": 12, "type": "PromotDetailFillItem",
                            "fields": {"imageInfos": [{"resourceType": 0}]}}]})");
    }

    PromotSystem::PromotSystemManagers* Hub() {
        auto* hub = PromotSystem::PromotSystemManagers::Instance();
        EXPECT_NE(hub, nullptr);
        return hub;
    }

    // A game with an icon whose loader already holds its picture.
    PromotSystem::PromotGamePtr ReadyGame(const std::string& id) {
        using namespace PromotSystem;
        auto icon = std::make_shared<PromotResponseResourceInfo>();
        icon->resource_id = id + "-icon";
        icon->resource_type = PromotResourceType::Icon;
        icon->name = id + ".png";
        icon->url = server_->baseUrl() + "/media/" + id + ".png";
        auto loader = std::make_shared<PromotResourceInfoLoader>(icon);
        loader->state = PromotResourceInfoLoaderState::Success;
        PromotResourceInfoLoaderArray::GetLoaders(Hub()->items, PromotResourceType::Icon).push_back(loader);
        auto game = std::make_shared<PromotResponseGameInfoAndResource>();
        game->game_id = id;
        game->name = "Game " + id;
        game->url = "https://play.google.com/store/apps/details?id=com.example." + id;
        game->resources = {icon};
        return game;
    }

    std::filesystem::path root_;
};

}  // namespace promotion_testing

#include "engine/assets/Resources.h"

#include <cstdlib>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <unordered_map>

#include "engine/assets/ResourceName.h"
#include "engine/assets/TemplateLoader.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/GameObject.h"
#include "engine/core/WorldService.h"
#include "engine/log/Debug.h"
#include "engine/text/SmallFile.h"

namespace engine {
namespace {

std::filesystem::path DefaultRoot() {
    if (const char* env = std::getenv("PARKING_ASSETS_DIR"); env && *env) return env;
    return "assets";
}

Resources::Asset LoadTextAsset(std::string_view name) {
    for (const char* extension : {".txt", ".json", ".bytes"}) {
        auto path = Resources::ResourcePath("Resources.Load", name, extension);
        if (!path) return nullptr;
        std::error_code error;
        if (!std::filesystem::is_regular_file(*path, error)) continue;
        auto content = Resources::ReadFile(*path);
        if (!content) return nullptr;
        return std::make_unique<TextAsset>(std::string(name), std::move(*content));
    }
    Debug::LogError("Resources.Load: no text asset named \"" + ResourceName::Printable(name) +
                    "\" under " + (Resources::Root() / "resources").string());
    return nullptr;
}

// The world's resources: its assets root, loaders and cache. Cached assets
// go with the world.
struct State {
    std::filesystem::path root = DefaultRoot();
    std::unordered_map<std::type_index, Resources::Loader> loaders;
    // Ordered by name so unloading destroys assets in a stable order.
    std::unordered_map<std::type_index, std::map<std::string, Resources::Asset, std::less<>>> cache;
    // Names being loaded right now, so a template nesting itself is caught.
    std::set<std::pair<std::type_index, std::string>> loading;
    // The name each cached object was loaded under, so storing a reference
    // to an asset does not search the whole cache. An entry counts only
    // while the cache still holds that object under it: a destroyed asset's
    // address can come back as the next object made. An empty name marks an
    // object cached under more than one name, answered by the search.
    struct Named {
        std::type_index type;
        std::string name;
    };
    std::unordered_map<const Object*, Named> names;

    bool Holds(const Named& named, const Object* object) const {
        auto entries = cache.find(named.type);
        if (entries == cache.end()) return false;
        auto found = entries->second.find(named.name);
        return found != entries->second.end() && found->second.Get() == object;
    }

    State() {
        loaders[std::type_index(typeid(TextAsset))] = LoadTextAsset;
        loaders[std::type_index(typeid(GameObject))] = TemplateLoader::Load;
    }
};

State* GetState() {
    return CurrentService<State>("Resources");
}

const State& ReadState() {
    return CurrentServiceOrDefaults<State>("Resources");
}

}  // namespace

void Resources::SetRoot(std::filesystem::path root) {
    UnloadUnusedAssets();
    if (State* state = GetState()) state->root = std::move(root);
}

std::filesystem::path Resources::Root() {
    return ReadState().root;
}

void Resources::RegisterLoader(std::type_index type, Loader loader) {
    State* state = GetState();
    if (!state) return;
    if (loader) {
        state->loaders[type] = std::move(loader);
    } else {
        state->loaders.erase(type);
    }
}

bool Resources::HasLoader(std::type_index type) {
    return ReadState().loaders.contains(type);
}

Object* Resources::LoadObject(std::type_index type, std::string_view name) {
    State* current = GetState();
    if (!current) return nullptr;
    State& state = *current;
    if (std::string problem = ResourceName::Problem(name); !problem.empty()) {
        Debug::LogError("Resources.Load: refused resource name \"" + ResourceName::Printable(name) +
                        "\": " + problem);
        return nullptr;
    }
    auto& entries = state.cache[type];
    if (auto found = entries.find(name); found != entries.end()) {
        if (Object* asset = found->second.Get()) return asset;
        entries.erase(found);
    }

    auto loader = state.loaders.find(type);
    if (loader == state.loaders.end()) {
        Debug::LogError("Resources.Load: no loader for the asset type of \"" + std::string(name) +
                        "\" (" + type.name() + ")");
        return nullptr;
    }
    auto key = std::make_pair(type, std::string(name));
    if (!state.loading.insert(key).second) {
        Debug::LogError("Resources.Load: \"" + std::string(name) + "\" refers to itself");
        return nullptr;
    }
    // Copy the loader: a loader may register others while it runs.
    Loader load = loader->second;
    Asset asset = load(name);
    state.loading.erase(key);
    Object* raw = asset.Get();
    if (!raw) return nullptr;
    state.cache[type][std::string(name)] = std::move(asset);
    auto [named, added] = state.names.try_emplace(raw, State::Named{type, std::string(name)});
    if (!added) {
        const bool alsoElsewhere = named->second.name != name && state.Holds(named->second, raw);
        named->second = alsoElsewhere ? State::Named{type, std::string()}
                                      : State::Named{type, std::string(name)};
    }
    return raw;
}

std::optional<std::string> Resources::LoadText(std::string_view name) {
    Ref<TextAsset> asset = Load<TextAsset>(name);
    if (!asset) return std::nullopt;
    return asset->text();
}

void Resources::UnloadUnusedAssets() {
    if (World::Current() == nullptr) return;  // no world, no cache
    State& state = *GetState();
    // Move the cache out first: destroying an asset may load or unload others.
    auto cache = std::move(state.cache);
    state.cache.clear();
    state.names.clear();
    for (auto& [type, entries] : cache) {
        for (auto& [name, asset] : entries) {
            if (Object* shared = asset.shared.Get()) Object::DestroyImmediate(shared);
        }
    }
    cache.clear();
}

size_t Resources::CachedCount() {
    size_t count = 0;
    for (const auto& [type, entries] : ReadState().cache) {
        for (const auto& [name, asset] : entries) count += asset.Get() ? 1 : 0;
    }
    return count;
}

std::optional<std::string> Resources::NameOf(const Object* asset) {
    if (!asset) return std::nullopt;
    const State& state = ReadState();
    auto named = state.names.find(asset);
    // Only what was loaded is cached, so an object never named is no asset.
    if (named == state.names.end()) return std::nullopt;
    if (!named->second.name.empty())
        return state.Holds(named->second, asset) ? std::optional(named->second.name) : std::nullopt;
    for (const auto& [type, entries] : state.cache) {
        for (const auto& [name, object] : entries) {
            if (object.Get() == asset) return name;
        }
    }
    return std::nullopt;
}

std::optional<std::filesystem::path> Resources::ResourcePath(std::string_view what,
                                                             std::string_view name,
                                                             std::string_view extension) {
    if (std::string problem = ResourceName::Problem(name); !problem.empty()) {
        Debug::LogError(std::string(what) + ": refused resource name \"" +
                        ResourceName::Printable(name) + "\": " + problem);
        return std::nullopt;
    }
    std::string file(name);
    file += extension;
    return ReadState().root / "resources" / file;
}

std::optional<std::string> Resources::ReadFile(const std::filesystem::path& path) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) {
        Debug::LogError("Resources: file not found: " + path.string());
        return std::nullopt;
    }
    // A link inside the assets folder may point anywhere; what it leads to
    // is read only when that lies inside the assets root, as names are
    // confined to it.
    std::error_code rootError;
    const auto root = std::filesystem::canonical(Root(), rootError);
    const auto target = std::filesystem::canonical(path, error);
    const auto inside = target.lexically_relative(root);
    if (rootError || error || inside.empty() || *inside.begin() == "..") {
        Debug::LogError("Resources: refused " + path.string() +
                        ": it leads outside the assets root " + Root().string());
        return std::nullopt;
    }
    // Far above any asset of the game (the largest is under 1 MB); a bigger
    // file is refused unread rather than filling memory.
    constexpr uintmax_t kMaxAssetBytes = uintmax_t{64} << 20;
    SmallFileRead file = ReadSmallFile(path, kMaxAssetBytes);
    if (!file.ok()) {
        Debug::LogError("Resources: cannot read " + path.string() + ": " + file.why);
        return std::nullopt;
    }
    return std::move(file.text);
}

}  // namespace engine

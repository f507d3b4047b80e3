#pragma once
// Assets loaded by name from the assets root: stored templates (scene-object
// trees under resources/<name>.json), text assets, and whatever other kinds
// register a loader (sprites, textures). Loaded assets stay in a cache, so
// every Load of a name gives the same object until UnloadUnusedAssets.

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace engine {

class Resources {
public:
    // What a loader made. Most assets belong to the cache (`owned`); a
    // stored template lives in the world like every scene object, so the
    // cache only keeps a handle to it (`shared`) and loads it again once the
    // handle reads as none (the world it was loaded in is gone).
    struct Asset {
        Asset() = default;
        Asset(std::nullptr_t) {}
        template <class T>
        Asset(std::unique_ptr<T> object) : owned(std::move(object)) {}
        static Asset Shared(Object* object) {
            Asset asset;
            asset.shared = Ref<Object>(object);
            return asset;
        }
        Object* Get() const { return owned ? owned.get() : shared.Get(); }

        std::unique_ptr<Object> owned;
        Ref<Object> shared;
    };
    // Makes the asset of one kind from a checked resource name, or returns
    // none after logging why. Loaders run on the main thread.
    using Loader = std::function<Asset(std::string_view name)>;

    // The folder that holds build.json, scenes/ and resources/. Defaults to
    // $PARKING_ASSETS_DIR, else "assets" under the working directory.
    // Changing it empties the cache.
    static void SetRoot(std::filesystem::path root);
    static std::filesystem::path Root();

    // The asset of type T named `name`, loading it on first use. None (with
    // a logged error) when the name is refused, the file is missing or
    // malformed, or no loader serves T. The cache owns the asset: the handle
    // reads as none after UnloadUnusedAssets.
    template <class T>
    static Ref<T> Load(std::string_view name) {
        return Ref<T>(dynamic_cast<T*>(LoadObject(std::type_index(typeid(T)), name)));
    }

    // The content of text asset `name`: resources/<name>.txt, else .json,
    // else .bytes. Empty optional (with a logged error) when there is none.
    static std::optional<std::string> LoadText(std::string_view name);

    // Installs the loader for assets of type T, replacing any earlier one;
    // an empty loader removes it.
    template <class T>
    static void RegisterLoader(Loader loader) {
        RegisterLoader(std::type_index(typeid(T)), std::move(loader));
    }
    static void RegisterLoader(std::type_index type, Loader loader);
    static bool HasLoader(std::type_index type);
    static Object* LoadObject(std::type_index type, std::string_view name);

    // Destroys every cached asset (templates with DestroyImmediate); later
    // loads read the files again.
    static void UnloadUnusedAssets();
    static size_t CachedCount();
    // The resource name a cached asset was loaded under; empty optional for
    // objects that are not cached assets. Writers use it to store asset
    // references by name.
    static std::optional<std::string> NameOf(const Object* asset);

    // resources/<name><extension> under the root, or empty optional after
    // logging an error when the name is refused. `what` names the caller
    // in that line ("Resources.Load").
    static std::optional<std::filesystem::path> ResourcePath(std::string_view what,
                                                             std::string_view name,
                                                             std::string_view extension);
    // A whole file, or empty optional after logging an error naming it.
    static std::optional<std::string> ReadFile(const std::filesystem::path& path);
};

}  // namespace engine

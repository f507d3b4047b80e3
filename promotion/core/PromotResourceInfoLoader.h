#pragma once
// One media item's loader: its state, the bytes once loaded (checked
// against the record's MD5 and kept in the cache), and the sprite or file
// path views ask for. The manager owns loaders and their queue; views hold
// them shared and only read them. A loader dropped by the manager's Init
// throws away whatever a worker still finishes for it.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/image/Sprite.h"
#include "engine/image/Texture2D.h"
#include "promotion/net/PromotResponseGameInfo.h"
#include "promotion/net/PromotResponseResourceInfo.h"

namespace PromotSystem {

enum class PromotResourceInfoLoaderState { None = 0, InRequesting = 1, Success = 2, Failed = 3, DelayInRequesting = 4 };

std::string EnumName(PromotResourceInfoLoaderState state);

class PromotResourceInfoLoader {
public:
    using Ptr = std::shared_ptr<PromotResourceInfoLoader>;

    explicit PromotResourceInfoLoader(PromotResourcePtr resourceInfo);

    PromotResourceInfoLoaderState state = PromotResourceInfoLoaderState::None;
    PromotResourcePtr resourceInfo;

    bool InRequesting() const {
        return state == PromotResourceInfoLoaderState::InRequesting ||
               state == PromotResourceInfoLoaderState::DelayInRequesting;
    }
    std::string GetCachesDirFilePath() const;
    // Checks and keeps the bytes; a matching body is written to the cache.
    void SetData(std::shared_ptr<const std::vector<uint8_t>> array);
    // The outcome of a check and cache write done off the main thread.
    void ApplyData(std::shared_ptr<const std::vector<uint8_t>> array, bool md5Matches, std::string filePath);
    static bool CheckMd5(const std::vector<uint8_t>& bs, const std::string& fileMd5Value);
    void ResetInfo(PromotResourcePtr info);
    engine::Sprite* GetSprite();
    std::string GetFilePath();
    const std::shared_ptr<const std::vector<uint8_t>>& data() const { return data_; }

    // Identity within the queue: the record's type and id.
    bool SameItem(const PromotResponseResourceInfo& other) const;
    static int IndexOf(const std::vector<Ptr>& list, const PromotResponseResourceInfo& info);
    static int IndexOf(const std::vector<Ptr>& list, const PromotResourceInfoLoader& loader);
    static bool Contains(const std::vector<Ptr>& list, const PromotResourceInfoLoader& loader);
    static void AddWithCheck(std::vector<Ptr>& list, const Ptr& loader);
    static bool RemoveWithCheck(std::vector<Ptr>& list, const PromotResourceInfoLoader& loader);
    std::string ToString() const;

    // Set when the manager drops the loader; late results are ignored.
    bool dropped = false;

private:
    void MarkFailed();

    std::shared_ptr<const std::vector<uint8_t>> data_;
    std::unique_ptr<engine::Texture2D> texture_;
    std::unique_ptr<engine::Sprite> _sprite;
    std::string _filePath;
};

struct PromotResourceInfoLoaderArray {
    PromotResourceType resourceType = PromotResourceType::Icon;
    std::vector<PromotResourceInfoLoader::Ptr> loaders;

    explicit PromotResourceInfoLoaderArray(PromotResourceType type) : resourceType(type) {}
    static std::vector<PromotResourceInfoLoader::Ptr>& GetLoaders(std::vector<PromotResourceInfoLoaderArray>& list,
                                                                  PromotResourceType resourceType);
};

struct PromotResourceReadyInfo {
    std::vector<PromotResourceType> resourceTypes;
    std::vector<PromotGamePtr> resourceReadyGames;
};

}  // namespace PromotSystem

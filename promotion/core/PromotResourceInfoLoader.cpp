/*
 * Turns downloaded bytes into a checked, cached media item and hands it out as a sprite or a file
 * path. Bytes arrive through SetData, which checks and saves them itself, or through ApplyData,
 * which takes the outcome of work done elsewhere; both end in Success or Failed. Sprite and path
 * are made on first request and only in Success. The static helpers treat loader lists as sets
 * keyed by the record's type and id.
 */
#include "promotion/core/PromotResourceInfoLoader.h"

#include "engine/crypto/Digest.h"
#include "engine/image/ImageDecoder.h"
#include "engine/text/Format.h"
#include "promotion/cache/PromotCache.h"
#include "promotion/net/PromotDebug.h"

namespace PromotSystem {

std::string EnumName(PromotResourceInfoLoaderState state) {
    switch (state) {
        case PromotResourceInfoLoaderState::None: return "None";
        case PromotResourceInfoLoaderState::InRequesting: return "InRequesting";
        case PromotResourceInfoLoaderState::Success: return "Success";
        case PromotResourceInfoLoaderState::Failed: return "Failed";
        case PromotResourceInfoLoaderState::DelayInRequesting: return "DelayInRequesting";
    }
    // A value outside the enum prints as its number.
    return std::to_string(static_cast<int>(state));
}

PromotResourceInfoLoader::PromotResourceInfoLoader(PromotResourcePtr info) : resourceInfo(std::move(info)) {}

std::string PromotResourceInfoLoader::GetCachesDirFilePath() const {
    if (!resourceInfo) return {};
    // The path comes from the cache's own lookup, by the file name the record gives.
    return PromotCache::CheckCachesDirFileExitPath(resourceInfo->GetCacheFileName());
}

bool PromotResourceInfoLoader::CheckMd5(const std::vector<uint8_t>& bs, const std::string& fileMd5Value) {
    // A digest that cannot be computed becomes empty text, which fails against any non-empty
    // expected value. The comparison is exact, so letter case counts.
    std::string md5 = engine::Digest::Md5Hex(std::span<const uint8_t>(bs)).value_or("");
    if (md5 == fileMd5Value) return true;
    PromotDebug::LogError(engine::text::Format("FileMD5:{0}, current md5 {1}", fileMd5Value, md5));
    return false;
}

void PromotResourceInfoLoader::SetData(std::shared_ptr<const std::vector<uint8_t>> array) {
    // An empty body goes straight to the failure branch, before resourceInfo is read.
    if (!array || array->empty()) return ApplyData(nullptr, false, {});
    // A record without an MD5 accepts any body that is not empty.
    bool matches = resourceInfo->md5.empty() || CheckMd5(*array, resourceInfo->md5);
    std::string path;
    // Only a matching body is saved, so a damaged download does not end up in the cache.
    if (matches) path = PromotCache::SaveFileToCachesDir(resourceInfo->GetCacheFileName(), *array, false);
    ApplyData(std::move(array), matches, std::move(path));
}

// Sets the final state from a finished check. Both failures drop the bytes; success keeps them
// shared, without a copy. resourceInfo may be null for an empty body but not for an MD5 mismatch.
void PromotResourceInfoLoader::ApplyData(std::shared_ptr<const std::vector<uint8_t>> array, bool md5Matches,
                                         std::string filePath) {
    if (!array || array->empty()) {
        PromotDebug::LogError(engine::text::Format("Error downLoad Data, resourceInfo:({0}) ",
                                                   resourceInfo ? resourceInfo->Info() : std::string()));
        data_.reset();
        state = PromotResourceInfoLoaderState::Failed;
        return;
    }
    if (!md5Matches) {
        PromotDebug::LogError("Error Data File MD5" + resourceInfo->ToString());
        data_.reset();
        state = PromotResourceInfoLoaderState::Failed;
        return;
    }
    data_ = std::move(array);
    _filePath = std::move(filePath);
    state = PromotResourceInfoLoaderState::Success;
}

// Points the loader at another record and forgets all results of the former one, so GetSprite and
// GetFilePath give nothing until new data is applied.
void PromotResourceInfoLoader::ResetInfo(PromotResourcePtr info) {
    resourceInfo = std::move(info);
    // The sprite was created from a raw pointer to texture_, so it is released before the texture.
    _sprite.reset();
    texture_.reset();
    data_.reset();
    _filePath.clear();
    state = PromotResourceInfoLoaderState::None;
}

// Clears the results as ResetInfo does, but keeps the record and ends in Failed.
void PromotResourceInfoLoader::MarkFailed() {
    _sprite.reset();
    texture_.reset();
    data_.reset();
    _filePath.clear();
    state = PromotResourceInfoLoaderState::Failed;
}

// Decodes on the first call and returns the kept sprite afterwards. The loader owns the sprite, so
// the pointer is good only until ResetInfo or the loader's end.
engine::Sprite* PromotResourceInfoLoader::GetSprite() {
    if (!_sprite && state == PromotResourceInfoLoaderState::Success) {
        if (!data_ || data_->empty()) {
            PromotDebug::LogError("Data Load Error with empty");
            return nullptr;
        }
        // A view over the loaded bytes, not a copy; data_ must stay in place while decoding.
        std::string_view bytes(reinterpret_cast<const char*>(data_->data()), data_->size());
        texture_ = engine::ImageDecoder::Decode(bytes, resourceInfo->GetCacheFileName());
        if (!texture_) {
            PromotDebug::LogError(resourceInfo->url + "except :the picture cannot be decoded");
            // Leaving Success here keeps later calls from decoding the same bad bytes again.
            MarkFailed();
            return nullptr;
        }
        engine::Rect rect(0, 0, static_cast<float>(texture_->width()), static_cast<float>(texture_->height()));
        // The sprite covers the whole texture, with its pivot in the middle: a 128 by 64 picture
        // gives the rectangle 0, 0, 128, 64.
        _sprite = engine::Sprite::Create(texture_.get(), rect, {0.5f, 0.5f});
    }
    return _sprite.get();
}

std::string PromotResourceInfoLoader::GetFilePath() {
    if (_filePath.empty() && state == PromotResourceInfoLoaderState::Success) {
        // Only present but empty data stops here; with no data at all the cache is still asked.
        if (data_ && data_->empty()) {
            PromotDebug::LogError("Data Load Error with empty");
            return {};
        }
        _filePath = GetCachesDirFilePath();
    }
    return _filePath;
}

bool PromotResourceInfoLoader::SameItem(const PromotResponseResourceInfo& other) const {
    return resourceInfo && resourceInfo->resource_type == other.resource_type &&
           resourceInfo->resource_id == other.resource_id;
}

int PromotResourceInfoLoader::IndexOf(const std::vector<Ptr>& list, const PromotResponseResourceInfo& info) {
    for (size_t i = 0; i < list.size(); ++i) {
        if (list[i] && list[i]->SameItem(info)) return static_cast<int>(i);
    }
    return -1;
}

int PromotResourceInfoLoader::IndexOf(const std::vector<Ptr>& list, const PromotResourceInfoLoader& loader) {
    // A loader without a record has no identity, so it is never found.
    return loader.resourceInfo ? IndexOf(list, *loader.resourceInfo) : -1;
}

bool PromotResourceInfoLoader::Contains(const std::vector<Ptr>& list, const PromotResourceInfoLoader& loader) {
    return IndexOf(list, loader) >= 0;
}

// The loader must not be null. If an entry with the same type and id is already listed, that one
// stays and the new one is not added.
void PromotResourceInfoLoader::AddWithCheck(std::vector<Ptr>& list, const Ptr& loader) {
    if (!Contains(list, *loader)) list.push_back(loader);
}

bool PromotResourceInfoLoader::RemoveWithCheck(std::vector<Ptr>& list, const PromotResourceInfoLoader& loader) {
    int i = IndexOf(list, loader);
    if (i < 0) return false;
    list.erase(list.begin() + i);
    return true;
}

std::string PromotResourceInfoLoader::ToString() const {
    return engine::text::Format("({0},{1})", resourceInfo ? resourceInfo->resource_id : std::string("Null Resource Info"),
                                EnumName(state));
}

// Finds the group for a type or appends an empty one. The reference points into the list, so it
// must not be kept across a later call that may add a group and move the others.
std::vector<PromotResourceInfoLoader::Ptr>& PromotResourceInfoLoaderArray::GetLoaders(
    std::vector<PromotResourceInfoLoaderArray>& list, PromotResourceType resourceType) {
    for (auto& group : list) {
        if (group.resourceType == resourceType) return group.loaders;
    }
    list.emplace_back(resourceType);
    return list.back().loaders;
}

}  // namespace PromotSystem

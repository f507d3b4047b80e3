// Promotion server replies and the promotion library's stored lists, read
// leniently and repaired as the client does before any callback sees them.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "promotion/core/InnerInstallOtherRecordData.h"
#include "promotion/net/JsonCustom.h"
#include "promotion/net/PromotResponseBodies.h"
#include "promotion/views/PromotOfferWallList.h"
#include "support/FuzzWorld.h"

namespace {

// Feeds one input text to several reply types in turn, then to the stored lists and the
// integer-list reader. ReadReply parses and, when an object comes back, runs ExplainValues on it.
// The flag and broadcast replies are parsed again outside it, because their further checks need
// the object itself, and ExplainValues comes before those checks.
template <class T>
void ReadReply(std::string_view text) {
    bool ok = false;
    if (auto reply = PromotSystem::JsonCustom::ToObject<T>(text, ok)) reply->ExplainValues();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzing::SharedWorld();
    // Borrows the fuzzer's bytes without copying; they need not end in a null, so the length must
    // travel with the pointer.
    std::string_view text(reinterpret_cast<const char*>(data), size);
    using namespace PromotSystem;
    ReadReply<PromotResponseBodyBaseMessage>(text);
    ReadReply<PromotResponseBodyPromotFlag>(text);
    ReadReply<PromotResponseBodyOnPromotGames>(text);
    ReadReply<PromotResponseBodyUnPromotGames>(text);
    ReadReply<PromotResponseBodyPromotResources>(text);
    ReadReply<PromotResponseBodyGameBroadcasts>(text);
    if (auto flag = JsonCustom::ToObject<PromotResponseBodyPromotFlag>(text)) {
        flag->ExplainValues();
        flag->CheckAllowInterstitialAd(InterstitialAdPosition::GamePlay);
    }
    if (auto broadcasts = JsonCustom::ToObject<PromotResponseBodyGameBroadcasts>(text)) {
        broadcasts->ExplainValues();
        // Entries are dereferenced without a null check, so the list must hold no null once
        // ExplainValues has run.
        for (auto& b : broadcasts->result) {
            b->CheckBroadcastType();
            b->imageResourceInfo();
            b->videoResourceInfo();
        }
    }
    JsonCustom::ToObject<std::vector<std::shared_ptr<InnerInstallOtherRecordData>>>(text);
    JsonCustom::ToObject<std::vector<std::shared_ptr<PromotOfferWallList::OfferWallRecordData>>>(text);
    JsonCustom::StringForceToListInt(text);
    return 0;
}

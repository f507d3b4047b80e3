#pragma once
// One waiting request for a game list: the asking view's object (a request
// whose object is gone is dropped unanswered), where the answer goes, the
// first index wanted and whether it was answered.

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "promotion/core/PromotResourceInfoLoader.h"
#include "promotion/net/PromotResponseGameInfo.h"

namespace PromotSystem {

class GetGameInfoRequest {
public:
    using Callback = std::function<void(const std::vector<PromotGamePtr>* games)>;
    using Ptr = std::shared_ptr<GetGameInfoRequest>;
    // Takes a request, answers true when it was answered (drop it).
    using InvokRequestMethod = std::function<bool(GetGameInfoRequest&)>;

    engine::Ref<engine::Object> item;
    // Called with the games, or with none as the end mark of the last page.
    Callback callback;
    int targetIndex = 0;
    PromotResourceInfoLoaderState state = PromotResourceInfoLoaderState::InRequesting;

    bool isDone() const { return state == PromotResourceInfoLoaderState::Success; }
    bool InRequesting() const {
        return state == PromotResourceInfoLoaderState::InRequesting ||
               state == PromotResourceInfoLoaderState::DelayInRequesting;
    }
};

}  // namespace PromotSystem

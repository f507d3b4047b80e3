#pragma once
// The world's network pump: one libcurl multi handle that every sent
// WebRequest joins, advanced once per frame at the start of the frame on
// the main thread. Made on first use as a service of the current world;
// when the world goes, transfers still running end with an error.

#include <vector>

#include "engine/core/World.h"

namespace engine {

class WebRequest;

class NetSystem {
public:
    explicit NetSystem(World& world);
    ~NetSystem();
    NetSystem(const NetSystem&) = delete;
    NetSystem& operator=(const NetSystem&) = delete;

    static NetSystem& Install(World& world);
    // The current world's pump, made on first use; null without a world.
    static NetSystem* Get();

    // Advances every transfer without waiting and completes the finished
    // ones. The frame hook calls it; tests may call it between frames.
    void Pump();
    size_t activeCount() const { return active_.size(); }

private:
    friend class WebRequest;
    void Start(WebRequest& request);
    void Remove(WebRequest& request);

    World& world_;
    World::HookId hook_ = 0;
    void* multi_ = nullptr;
    std::vector<WebRequest*> active_;
    // File reads finish at the next pump, like transfers.
    std::vector<WebRequest*> fileReads_;
};

}  // namespace engine

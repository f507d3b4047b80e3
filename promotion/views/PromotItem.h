#pragma once
// The base of every promotion slot: a view that shows one promoted game on
// its cards, picked by the hub from the games whose media for the slot are
// downloaded, polls while it has nothing to show and refreshes its game on
// a period. Its static helpers make, show, hide and destroy the slot views
// (and the other windows the hub opens) from the stored template named
// after each class, through a holder field of the caller.

#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/routine/MonoBehaviour.h"
#include "promotion/net/PromotDebug.h"
#include "promotion/net/PromotResponseGameInfo.h"

namespace PromotSystem {

class PromotDetailFillItem;

class PromotItem : public engine::MonoBehaviour {
public:
    static constexpr const char* kTypeName = "PromotItem";

    bool ignoreCheckSameInfo = true;
    bool isOfferWallRewardItem = false;
    bool waitToShow = true;
    engine::Ref<engine::GameObject> itemRoot;
    float updateTimeInterval = 20;
    float updateTimeLeft = 0;
    engine::Ref<PromotDetailFillItem> detailItem;
    std::vector<engine::Ref<PromotDetailFillItem>> additionDetailItems;

    virtual bool IsPromotInfoReady() { return false; }
    virtual PromotGamePtr GetPromotInfo(const PromotGamePtr& /*cullItem*/) { return nullptr; }

    void CheckInfoState();
    void DisplayInfo(const PromotGamePtr& info);
    static void DisplayInfo(PromotDetailFillItem* item, const PromotGamePtr& info);
    void SetOfferWallRewardItemFlag();

    void Start() override;
    void Update() override;
    void OnDisable() override;

    // Makes the view from its template when the holder is empty (or its
    // object is gone); shows it when asked. The holder's view, or none.
    template <class T>
    static T* CheckAndCreate(engine::Ref<T>& item, bool autoShow) {
        if (!Alive(item)) {
            item = {};
            const std::string name = T::kTypeName;
            auto prefab = engine::Resources::Load<engine::GameObject>(name);
            T* view = nullptr;
            engine::GameObject* go = nullptr;
            if (prefab) {
                go = engine::Object::Instantiate(prefab.Get());
                view = go ? go->GetComponent<T>() : nullptr;
            }
            if (view) {
                go->SetName(name);
                engine::Object::DontDestroyOnLoad(go);
                item = engine::Ref<T>(view);
            } else {
                PromotDebug::LogError("Can't find target item:(" + name + "). (" +
                                      (prefab ? " didn't containt target compoment in prefab"
                                              : " didn't have target prefab") +
                                      ")");
                if (go) engine::Object::Destroy(go);
            }
        }
        T* view = item.Get();
        if (view && autoShow && !view->gameObject()->activeSelf()) view->gameObject()->SetActive(true);
        return view;
    }
    template <class T>
    static T* Display(engine::Ref<T>& item) {
        T* view = CheckAndCreate(item, true);
        if (view) view->CheckInfoState();
        return view;
    }
    template <class T>
    static void Hide(engine::Ref<T>& item) {
        if (T* view = Live(item); view && view->gameObject()->activeSelf()) view->gameObject()->SetActive(false);
    }
    template <class T>
    static void Destroy(engine::Ref<T>& item) {
        if (T* view = Live(item)) engine::Object::Destroy(view->gameObject());
        item = {};
    }
    // The view when it exists and is not on its way out.
    template <class T>
    static T* Live(const engine::Ref<T>& item) {
        T* view = item.Get();
        return view && !view->gameObject()->IsDestroyRequested() ? view : nullptr;
    }

private:
    template <class T>
    static bool Alive(const engine::Ref<T>& item) {
        return Live(item) != nullptr;
    }
};

}  // namespace PromotSystem

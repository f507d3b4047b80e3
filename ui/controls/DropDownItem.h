#pragma once
// A drop-down list of texts. The header entry shows the selected text;
// unfolding lays one entry per text out up, down, left or right of the
// header, lifted above the rest of the UI with a full-screen mask behind
// it, and choosing an entry sets the value and raises ValueChangeEvent.
// The list can also be bound to an enumeration that has DropDownEnum names.

#include <array>
#include <charconv>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Event.h"
#include "engine/routine/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "ui/controls/DropDownItemElement.h"

// The names of an enumeration, for drop-downs bound to it. Specialise it
// beside the enumeration:
//   template <> struct DropDownEnum<BannerSize> {
//       static constexpr std::string_view typeName = "BannerSize";
//       static constexpr std::array<std::pair<BannerSize, std::string_view>, 2> entries{
//           {{BannerSize::Small, "Small"}, {BannerSize::Large, "Large"}}};
//   };
template <class E>
struct DropDownEnum;

// Raised by GetEnumValue for a text that names no value of the enumeration.
class EnumParseError : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

class DropDownItem : public engine::MonoBehaviour {
public:
    enum class DropDownDirction : int32_t { Up = 0, Down = 1, Left = 2, Right = 3 };
    // Listeners get the drop-down whose value changed.
    using ItemValueChangeEvent = engine::Event<DropDownItem*>;

    static inline const std::string emptyValue;
    static constexpr float foldTweenTime = 0.5f;

    DropDownItem() { ValueChangeEvent.SetOwner(this); }

    bool alignElementWithContent = true;
    bool AutoInit = false;
    // Unscaled seconds.
    float autoInitDelayTime = 0.0f;
    bool foldFlag = true;
    DropDownDirction direction = DropDownDirction::Down;
    engine::Ref<engine::RectTransform> foldArrowFlag;
    engine::Ref<DropDownItemElement> selectValue;
    engine::Ref<DropDownItemElement> itemPrefab;
    engine::Ref<engine::RectTransform> itemButtonRoot;
    engine::Ref<engine::RectTransform> menuBgMask;
    // The texts of the entries. Init keeps the list it is given rather than
    // a copy, so drop-downs initialised from one list (the static Init) share
    // it, and a change to it shows at their next Init. Never null after Init.
    using ItemList = std::shared_ptr<std::vector<std::string>>;
    ItemList itemList = std::make_shared<std::vector<std::string>>();
    std::vector<engine::Ref<DropDownItemElement>> itemButtons;
    ItemValueChangeEvent ValueChangeEvent;

    // The part lifted to the top while unfolded; the drop-down's own
    // transform unless set.
    engine::Transform* menuRoot();
    engine::Canvas* rootCanvas();

    const std::string& Value() const { return _value; }
    void SetValue(const std::string& value);

    void Init();
    void Init(ItemList targetList);
    // A new list of these texts, owned by this drop-down alone.
    void Init(std::vector<std::string> targetList) {
        Init(std::make_shared<std::vector<std::string>>(std::move(targetList)));
    }
    void Init(const std::string& selectItem);
    void Init(const char* selectItem) { Init(std::string(selectItem)); }
    void Init(ItemList targetList, const std::string& selectItem);
    void Init(std::vector<std::string> targetList, const std::string& selectItem) {
        Init(std::make_shared<std::vector<std::string>>(std::move(targetList)), selectItem);
    }
    template <class E>
    requires std::is_enum_v<E>
    void Init(E selectItem) { Init(GetEnumStringList<E>(), EnumName(selectItem)); }

    // Reads Value as a name (or number) of E; throws EnumParseError when it
    // is neither.
    template <class E>
    E GetEnumValue() const {
        return ParseEnum<E>(_value);
    }
    // As GetEnumValue, but logs the failure and leaves target unchanged.
    template <class E>
    bool TryGetEnumValue(E& target) const {
        try {
            target = GetEnumValue<E>();
            return true;
        } catch (const std::exception& e) {
            LogParseFailure(DropDownEnum<E>::typeName, e.what());
            return false;
        }
    }

    void ToggleFold() { ToggleFold(!foldFlag); }
    // True folds.
    void ToggleFold(bool flag);
    void OnElementToggle(DropDownItemElement* clickItem);
    void SetSortOrder(bool topFlag);
    void UpdateSizeInfo() { UpdateSizeInfo(direction); }
    void UpdateSizeInfo(DropDownDirction targetDirection);

    // Names of E in ascending order of their values.
    template <class E>
    static std::vector<std::string> GetEnumStringList() {
        auto entries = DropDownEnum<E>::entries;
        std::vector<std::pair<E, std::string_view>> sorted(entries.begin(), entries.end());
        std::stable_sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) {
            using U = std::underlying_type_t<E>;
            return static_cast<U>(a.first) < static_cast<U>(b.first);
        });
        std::vector<std::string> names;
        for (const auto& [value, name] : sorted) names.emplace_back(name);
        return names;
    }
    template <class E>
    static std::string EnumName(E value) {
        for (const auto& [v, name] : DropDownEnum<E>::entries)
            if (v == value) return std::string(name);
        return std::to_string(static_cast<long long>(value));
    }
    template <class E>
    static E ParseEnum(const std::string& text) {
        for (const auto& [v, name] : DropDownEnum<E>::entries)
            if (name == text) return v;
        using U = std::underlying_type_t<E>;
        U number{};
        const char* begin = text.data();
        const char* end = begin + text.size();
        if (!text.empty() && *begin == '+') ++begin;
        auto [ptr, ec] = std::from_chars(begin, end, number);
        if (begin != end && ec == std::errc() && ptr == end) return static_cast<E>(number);
        throw EnumParseError("Requested value '" + text + "' was not found.");
    }

    // Every drop-down of `items` gets the one list object.
    static void Init(ItemList targetList, const std::string& selectItem,
                     const std::vector<DropDownItem*>& items);
    static void Init(std::vector<std::string> targetList, const std::string& selectItem,
                     const std::vector<DropDownItem*>& items) {
        Init(std::make_shared<std::vector<std::string>>(std::move(targetList)), selectItem, items);
    }
    template <class E>
    requires std::is_enum_v<E>
    static void Init(E selectItem, const std::vector<DropDownItem*>& items) {
        Init(GetEnumStringList<E>(), EnumName(selectItem), items);
    }
    template <class E>
    requires std::is_enum_v<E>
    static void Init(const std::vector<E>& targetList, E selectItem,
                     const std::vector<DropDownItem*>& items) {
        std::vector<std::string> names;
        for (E value : targetList) names.push_back(EnumName(value));
        Init(names, EnumName(selectItem), items);
    }
    static void AddListener(const std::function<void(DropDownItem*)>& call,
                            const std::vector<DropDownItem*>& items);

protected:
    void Start() override;

private:
    // The entries' texts; an itemList set to null reads as a new empty list.
    std::vector<std::string>& Items();
    // The file form of itemList: its texts.
    std::vector<std::string> ItemListValues() const;
    void SetItemListValues(std::vector<std::string> values);
    std::string CheckTargetSelect(const std::string& value) const;
    void UpdateSelectText();
    void CheckAlignElementSize();
    void LogParseFailure(std::string_view typeName, std::string_view message) const;
    static void SetAnchorAndPivot(engine::RectTransform* rect, const engine::Vector2& point);

    float preAlignSizeValue = -1.0f;
    engine::Vector3 foldScale{1.0f, 0.0f, 1.0f};
    engine::Vector3 unfoldScale{1.0f, 1.0f, 1.0f};
    engine::Vector3 foldArrowRotation{0.0f, 0.0f, 90.0f};
    engine::Vector3 unfoldArrowRotation{0.0f, 0.0f, 0.0f};
    engine::Ref<engine::Transform> _menuRoot;
    engine::Vector3 offset;
    engine::Vector3 interval;
    engine::Ref<engine::Canvas> _rootCanvas;
    int32_t oldSiblingIndex = -1;
    engine::Ref<engine::Transform> oldParent;
    std::string _value;

    friend struct UiControlRegistrar;
};

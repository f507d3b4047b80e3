/*
 * Runs a drop-down whose entries are cloned from a template, one for each text in a list that
 * several drop-downs may share. Init matches the entries to the texts, lays them out, sets the
 * selection and folds the menu. A click arrives in OnElementToggle and goes through SetValue,
 * which checks the text, raises the change event and refreshes the labels. ToggleFold animates the
 * menu and uses SetSortOrder to lift it to the canvas while open and bring it home when folded.
 * Layout depends on the entries existing, so UpdateSizeInfo has to follow any change in their
 * number.
 */
#include "ui/controls/DropDownItem.h"

#include <algorithm>
#include <cmath>

#include "engine/log/Debug.h"
#include "engine/text/NumberFormat.h"
#include "engine/time/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "tween/TransformShortcuts.h"
#include "tween/Tweening.h"
#include "tween/UiShortcuts.h"

using engine::RectTransform;
using engine::Vector2;
using engine::Vector3;

namespace {

bool Contains(const std::vector<std::string>& list, const std::string& value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

bool IsVertical(DropDownItem::DropDownDirction d) {
    return d == DropDownItem::DropDownDirction::Up || d == DropDownItem::DropDownDirction::Down;
}

}  // namespace

engine::Transform* DropDownItem::menuRoot() {
    // Without a separate menu the drop-down's own transform serves as one, a case SetSortOrder
    // treats differently.
    if (!_menuRoot) _menuRoot = transform();
    return _menuRoot.Get();
}

engine::Canvas* DropDownItem::rootCanvas() {
    if (!_rootCanvas) {
        engine::GameObject* top = transform()->root()->gameObject();
        engine::Canvas* canvas = top->GetComponent<engine::Canvas>();
        // The topmost object may only be a holder, so its children are searched too. The result is
        // remembered, and looked up again once that canvas is gone.
        if (!canvas) canvas = top->GetComponentInChildren<engine::Canvas>();
        _rootCanvas = canvas;
    }
    return _rootCanvas.Get();
}

void DropDownItem::Start() {
    if (!AutoInit) return;
    // The delayed call can come due after the drop-down is destroyed, so it holds a Ref it can
    // test instead of a bare this.
    const engine::Ref<DropDownItem> self(this);
    tween::DelayedCall(
        autoInitDelayTime,
        [self] {
            if (self) self->Init();
        },
        true)
        .SetTarget(engine::Ref<engine::Object>(this));
}

std::vector<std::string>& DropDownItem::Items() {
    if (!itemList) itemList = std::make_shared<std::vector<std::string>>();
    return *itemList;
}

std::vector<std::string> DropDownItem::ItemListValues() const {
    return itemList ? *itemList : std::vector<std::string>{};
}

void DropDownItem::SetItemListValues(std::vector<std::string> values) {
    // Makes a new list instead of writing into the old one, so drop-downs that shared the old list
    // keep their texts.
    itemList = std::make_shared<std::vector<std::string>>(std::move(values));
}

std::string DropDownItem::CheckTargetSelect(const std::string& value) const {
    if (itemList && Contains(*itemList, value)) return value;
    engine::Debug::LogError(gameObject()->name() + " didn't have a selection of Value(" + value +
                            ")");
    return emptyValue;
}

void DropDownItem::SetValue(const std::string& value) {
    std::string checked = CheckTargetSelect(value);
    // Choosing the current value again raises no event. The comparison uses the checked text, so
    // an unknown text counts as emptyValue.
    if (checked == _value) return;
    _value = std::move(checked);
    // A listener may destroy this drop-down, so the labels are touched only if it still exists
    // after the event.
    const engine::Ref<DropDownItem> self(this);
    ValueChangeEvent.Invoke(this);
    if (self) UpdateSelectText();
}

void DropDownItem::UpdateSelectText() {
    if (selectValue) selectValue->SetText(_value);
    for (const auto& entry : itemButtons) {
        if (entry) entry->SetToggleWithoutEvent(entry->Equals(_value));
    }
}

void DropDownItem::Init() {
    Init(itemList);
}

void DropDownItem::Init(ItemList targetList) {
    // Keeps the current value if the new list still has it and otherwise takes the first text:
    // with "C" selected, a list of "A" and "B" selects "A".
    if (targetList && !targetList->empty() && !Contains(*targetList, _value))
        _value = targetList->front();
    // Passes a copy because the called Init writes _value while it still reads selectItem.
    Init(std::move(targetList), std::string(_value));
}

void DropDownItem::Init(const std::string& selectItem) {
    Init(itemList, selectItem);
}

void DropDownItem::Init(ItemList targetList, const std::string& selectItem) {
    // The list is shared with the caller, not copied. A null list becomes an empty one, so the
    // code below can rely on itemList being set.
    itemList = targetList ? std::move(targetList) : std::make_shared<std::vector<std::string>>();
    const std::vector<std::string>& texts = *itemList;
    if (itemPrefab) itemPrefab->gameObject()->SetActive(false);

    const size_t count = texts.size();
    // A destroyed entry counts as a change too: with the count unchanged it
    // would otherwise stay in its place, and there is nothing to label.
    const bool anyDestroyed =
        std::any_of(itemButtons.begin(), itemButtons.end(),
                    [](const engine::Ref<DropDownItemElement>& e) { return !e; });
    if (itemButtons.size() != count || anyDestroyed) {
        std::erase_if(itemButtons, [](const engine::Ref<DropDownItemElement>& e) { return !e; });
        // Surplus entries go from the end: with five entries and three texts, the last two are
        // destroyed and the first three are relabelled below.
        while (itemButtons.size() > count) {
            engine::Object::Destroy(itemButtons.back()->gameObject());
            itemButtons.pop_back();
        }
    }
    for (size_t i = 0; i < count; ++i) {
        if (i >= itemButtons.size()) {
            if (!itemPrefab) {
                engine::Debug::LogError(gameObject()->name() +
                                        " has no entry template to make entries from.");
                break;
            }
            DropDownItemElement* entry = engine::Object::Instantiate(itemPrefab.Get());
            entry->SetToggleWithoutEvent(false);
            entry->transform()->SetParent(itemButtonRoot.Get(), true);
            // Set after the parent, so the entry ends up with the template's local scale whatever
            // the move did to it.
            entry->transform()->SetLocalScale(itemPrefab->transform()->localScale());
            itemButtons.emplace_back(entry);
        }
        DropDownItemElement* entry = itemButtons[i].Get();
        entry->gameObject()->SetName(texts[i]);
        entry->SetText(texts[i]);
    }

    CheckAlignElementSize();
    UpdateSizeInfo(direction);

    if (itemButtonRoot) {
        // A fold animation still running would overwrite the scale set on the next line.
        tween::Kill(engine::Ref<engine::Object>(itemButtonRoot.Get()));
        itemButtonRoot->SetLocalScale(foldFlag ? foldScale : unfoldScale);
    }

    // Storing the value first makes SetValue see no change, so a valid selection raises no event
    // during Init. A text missing from the list still falls back to emptyValue there.
    // UpdateSelectText is then called directly, because SetValue returns early when nothing
    // changed.
    _value = selectItem;
    SetValue(selectItem);
    UpdateSelectText();
    ToggleFold(true);
}

void DropDownItem::CheckAlignElementSize() {
    if (!alignElementWithContent || !selectValue) return;
    const bool vertical = IsVertical(direction);
    const Vector2 header = selectValue->size();
    const float cross = vertical ? header.x : header.y;
    // Skips the work while the header's cross size is unchanged. Entries cloned later still fit,
    // because the template is resized along with the existing ones.
    if (cross == preAlignSizeValue) return;
    const auto axis = vertical ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical;
    if (itemButtonRoot) itemButtonRoot->SetSizeWithCurrentAnchors(axis, cross);
    if (itemPrefab && itemPrefab->elementRect())
        itemPrefab->elementRect()->SetSizeWithCurrentAnchors(axis, cross);
    for (const auto& entry : itemButtons) {
        if (entry && entry->elementRect())
            entry->elementRect()->SetSizeWithCurrentAnchors(axis, cross);
    }
    preAlignSizeValue = cross;
}

void DropDownItem::SetAnchorAndPivot(RectTransform* rect, const Vector2& point) {
    if (!rect) return;
    rect->SetAnchorMin(point);
    rect->SetAnchorMax(point);
    rect->SetPivot(point);
}

// Places the entries in a row that starts past the header. Opening downwards with a header 30
// high, entries 20 high and three of them, offset is -30 and interval -20, so they sit at -30, -50
// and -70 and the root becomes 90 high.
void DropDownItem::UpdateSizeInfo(DropDownDirction targetDirection) {
    direction = targetDirection;
    const Vector2 header = selectValue ? selectValue->size() : Vector2::zero;
    const Vector2 item = itemPrefab ? itemPrefab->size() : Vector2::zero;

    Vector3 u;
    Vector2 anchor;
    switch (direction) {
        case DropDownDirction::Up:
            u = Vector3(0, 1, 0);
            anchor = Vector2(0.5f, 0.0f);
            break;
        case DropDownDirction::Down:
            u = Vector3(0, -1, 0);
            anchor = Vector2(0.5f, 1.0f);
            break;
        case DropDownDirction::Left:
            u = Vector3(-1, 0, 0);
            anchor = Vector2(1.0f, 0.5f);
            break;
        case DropDownDirction::Right:
            u = Vector3(1, 0, 0);
            anchor = Vector2(0.0f, 0.5f);
            break;
    }
    const bool vertical = IsVertical(direction);
    offset = u * (vertical ? header.y : header.x);
    interval = u * (vertical ? item.y : item.x);
    // Folding squashes the menu to zero along the opening axis only, towards the edge where the
    // pivot is set.
    foldScale = vertical ? Vector3(1, 0, 1) : Vector3(0, 1, 1);

    const Vector3 end = offset + interval * static_cast<float>(itemButtons.size());
    if (itemButtonRoot) {
        itemButtonRoot->SetSizeWithCurrentAnchors(
            vertical ? RectTransform::Axis::Vertical : RectTransform::Axis::Horizontal,
            std::fabs(vertical ? end.y : end.x));
        SetAnchorAndPivot(itemButtonRoot.Get(), anchor);
        itemButtonRoot->SetAnchoredPosition3D(Vector3::zero);
    }
    if (itemPrefab && itemPrefab->elementRect()) {
        itemPrefab->elementRect()->SetAnchoredPosition3D(Vector3::zero);
        SetAnchorAndPivot(itemPrefab->elementRect(), anchor);
    }
    for (size_t i = 0; i < itemButtons.size(); ++i) {
        DropDownItemElement* entry = itemButtons[i].Get();
        if (!entry || !entry->elementRect()) continue;
        SetAnchorAndPivot(entry->elementRect(), anchor);
        entry->elementRect()->SetAnchoredPosition3D(offset + interval * static_cast<float>(i));
        // Entries are switched on here, once placed; their template was switched off in Init.
        entry->gameObject()->SetActive(true);
    }
}

// True folds and false opens. The menu is moved to its new parent before the animation starts, so
// the scale is read and animated under that parent.
void DropDownItem::ToggleFold(bool flag) {
    CheckAlignElementSize();
    SetSortOrder(!flag);
    foldFlag = flag;

    if (itemButtonRoot) {
        RectTransform* root = itemButtonRoot.Get();
        tween::Kill(engine::Ref<engine::Object>(root));
        const Vector3 target = flag ? foldScale : unfoldScale;
        // The time shrinks with the distance left, so reversing halfway keeps the same speed: from
        // a scale of 0.5 to 1 on one axis takes half of foldTweenTime.
        const float time = foldTweenTime * (root->localScale() - target).magnitude();
        tween::Scale(root, target, time);

        if (auto* group = root->GetComponent<engine::CanvasGroup>()) {
            tween::Kill(engine::Ref<engine::Object>(group));
            const float alpha = flag ? 0.0f : 1.0f;
            tween::Fade(group, alpha, foldTweenTime * std::fabs(group->alpha() - alpha));
        }
    }

    if (foldArrowFlag) {
        RectTransform* arrow = foldArrowFlag.Get();
        tween::Kill(engine::Ref<engine::Object>(arrow));
        const Vector3 target = flag ? foldArrowRotation : unfoldArrowRotation;
        // Equal fold and unfold rotations leave nothing to turn: no time,
        // rather than a division by zero.
        const float span = (foldArrowRotation - unfoldArrowRotation).magnitude();
        float time = 0.0f;
        if (span > 0.0f)
            time = foldTweenTime * ((arrow->localEulerAngles() - target).magnitude() / span);
        if (!std::isfinite(time)) time = 0.0f;
        tween::Rotate(arrow, target, time, tween::RotateMode::Fast);
    }
}

void DropDownItem::SetSortOrder(bool topFlag) {
    engine::Transform* own = transform();
    engine::Transform* menu = menuRoot();
    // The home position is recorded once, before the first move, since a lifted menu would report
    // the canvas as its parent. An index of -1 means it is not recorded yet.
    if (oldSiblingIndex == -1) {
        oldSiblingIndex = own->GetSiblingIndex();
        engine::Transform* parent = own->parent();
        if (menu == own)
            // The menu is the drop-down itself: it goes back where it stood.
            oldParent = parent;
        else
            oldParent = (parent && menuBgMask && parent == menuBgMask.Get()) ? parent : own;
    }
    RectTransform* mask = menuBgMask.Get();
    if (mask) mask->gameObject()->SetActive(topFlag);

    if (topFlag) {
        engine::Canvas* canvas = rootCanvas();
        engine::Transform* top = canvas ? canvas->transform() : nullptr;
        if (!top) {
            engine::Debug::LogError(gameObject()->name() + " found no canvas to lift its menu to.");
        } else {
            // The mask goes last first and the menu after it, so the menu ends up in front of the
            // mask and its entries stay reachable.
            if (mask) {
                mask->SetParent(top, true);
                mask->SetAsLastSibling();
            }
            menu->SetParent(top, true);
            menu->SetAsLastSibling();
        }
    } else {
        if (mask) {
            mask->SetParent(own, true);
            mask->SetAsFirstSibling();
        }
        engine::Transform* home = oldParent.Get();
        // Making the menu a child of itself or of something beneath it would close a loop in the
        // hierarchy, so in that case it stays where it is.
        if (home != menu && !(home && home->IsChildOf(menu))) {
            menu->SetParent(home, true);
            menu->SetSiblingIndex(oldSiblingIndex);
        }
    }
    // Changing the parent can disturb the mask's layout, so it is stretched over its new parent
    // again: the canvas when open, the drop-down when folded.
    if (mask) {
        mask->SetAnchoredPosition(Vector2::zero);
        mask->SetAnchorMin(Vector2(0.0f, 0.0f));
        mask->SetAnchorMax(Vector2(1.0f, 1.0f));
        mask->SetOffsetMin(Vector2::zero);
        mask->SetOffsetMax(Vector2::zero);
    }
}

void DropDownItem::OnElementToggle(DropDownItemElement* clickItem) {
    int index = -1;
    for (size_t i = 0; i < itemButtons.size(); ++i) {
        if (clickItem && itemButtons[i].Get() == clickItem) {
            index = static_cast<int>(i);
            break;
        }
    }
    // The clicked entry is switched on and the others off without events, so a second click on the
    // selected entry leaves it on. An entry that is not in the list gives index -1 and clears them
    // all.
    for (size_t i = 0; i < itemButtons.size(); ++i) {
        if (itemButtons[i]) itemButtons[i]->SetToggleWithoutEvent(static_cast<int>(i) == index);
    }
    const std::vector<std::string>& texts = Items();
    const bool known = index >= 0 && static_cast<size_t>(index) < texts.size();
    SetValue(known ? std::string(texts[static_cast<size_t>(index)]) : emptyValue);
}

void DropDownItem::LogParseFailure(std::string_view typeName, std::string_view message) const {
    engine::Debug::LogError("Parse Value(" + _value + ") to  EnumType(" + std::string(typeName) +
                            ") Exception :" + std::string(message));
}

void DropDownItem::Init(ItemList targetList, const std::string& selectItem,
                        const std::vector<DropDownItem*>& items) {
    // One empty list is made for the whole group, so the drop-downs share it instead of each
    // making its own.
    if (!targetList) targetList = std::make_shared<std::vector<std::string>>();
    for (size_t i = 0; i < items.size(); ++i) {
        // A null entry is logged with its index and skipped, so the remaining drop-downs are still
        // set up.
        if (items[i])
            items[i]->Init(targetList, selectItem);
        else
            engine::Debug::LogError("Init items Null Element Item At Index " + std::to_string(i) +
                                    " -> " + engine::text::ToString(engine::Time::unscaledTime()));
    }
}

// Adds the same callback to each drop-down; SetValue passes the sender, which lets the callback
// tell them apart.
void DropDownItem::AddListener(const std::function<void(DropDownItem*)>& call,
                               const std::vector<DropDownItem*>& items) {
    for (size_t i = 0; i < items.size(); ++i) {
        if (items[i])
            items[i]->ValueChangeEvent.AddListener(call);
        else
            engine::Debug::LogError("AddListener items Null Element Item At Index " +
                                    std::to_string(i) + " -> " +
                                    engine::text::ToString(engine::Time::unscaledTime()));
    }
}

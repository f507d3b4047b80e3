/*
 * Hands a push record to the scene's manager and converts it to log text and to and from JSON. Ids
 * travel through JSON as numbers and are checked against the enumeration on the way in.
 */
#include "ui/widget/WidgetPushData.h"

#include "engine/log/Debug.h"
#include "engine/text/NumberFormat.h"
#include "ui/widget/WidgetManager.h"
#include "ui/widget/WidgetTexts.h"

namespace Velgora::Widget {

Widget* WidgetPushData::Push() const {
    WidgetManager* manager = WidgetManager::Instance();
    if (!manager) {
        // Qualified because the member ToString hides the namespace function of that name here.
        engine::Debug::LogError(kNoManager + Velgora::Widget::ToString(id));
        return nullptr;
    }
    return manager->Push(compositieId, id, isPlayHideTween, lastActive, lastInteractive, firstChild,
                         isPlayShowTween);
}

std::string WidgetPushData::ToString() const {
    using engine::text::ToString;
    // isPlayShowTween is not in the text, so two records that differ only in it print alike.
    return Velgora::Widget::ToString(compositieId) + ", " + Velgora::Widget::ToString(id) + ", " +
           ToString(isPlayHideTween) + ", " + ToString(lastActive) + ", " +
           ToString(lastInteractive) + ", " + ToString(firstChild);
}

void to_json(nlohmann::json& j, const WidgetPushData& d) {
    // Every member is written, defaults included, so a record read back does not depend on what
    // the target held before.
    j = nlohmann::json{{"compositieId", static_cast<int>(d.compositieId)},
                       {"id", static_cast<int>(d.id)},
                       {"isPlayHideTween", d.isPlayHideTween},
                       {"lastActive", d.lastActive},
                       {"lastInteractive", d.lastInteractive},
                       {"firstChild", d.firstChild},
                       {"isPlayShowTween", d.isPlayShowTween}};
}

// Missing members keep their defaults; an id that is no widget is an error
// of the file.
void from_json(const nlohmann::json& j, WidgetPushData& d) {
    // The fallback is what `d` already holds, which equals the default only for a fresh record.
    // The number is checked before the cast: 4 passes, 7 throws.
    auto id = [&j](const char* key, WidgetName fallback) {
        if (!j.contains(key)) return fallback;
        int value = j.at(key).get<int>();
        if (!IsWidgetName(value))
            throw nlohmann::json::other_error::create(501, std::string("no widget id ") + key, &j);
        return static_cast<WidgetName>(value);
    };
    d.compositieId = id("compositieId", d.compositieId);
    d.id = id("id", d.id);
    // value() falls back only when the key is absent; a key holding another type, such as null,
    // throws, and the members read before it stay changed.
    d.isPlayHideTween = j.value("isPlayHideTween", d.isPlayHideTween);
    d.lastActive = j.value("lastActive", d.lastActive);
    d.lastInteractive = j.value("lastInteractive", d.lastInteractive);
    d.firstChild = j.value("firstChild", d.firstChild);
    d.isPlayShowTween = j.value("isPlayShowTween", d.isPlayShowTween);
}

}  // namespace Velgora::Widget

/*
 * Looks up the record named by CarName and puts its chosen paint and wheels on the two materials,
 * first from Start and then on each FreashPartyBusSurface notification. The handler takes nothing
 * from the notification, so every listening model repaints from its own record.
 */
#include "game/garage/PartyBus.h"

#include "engine/assets/Resources.h"
#include "engine/image/Texture2D.h"
#include "engine/log/Debug.h"
#include "game/data/GDECarData.h"
#include "game/data/GDEDataExtensions.h"
#include "notify/NotificationCenter.h"
#include "notify/NotificationNames.h"

namespace {

engine::Texture2D* CarTexture(const GDEItemRef& item) {
    // With no item chosen the material is given a null texture.
    if (!item) return nullptr;
    return engine::Resources::Load<engine::Texture2D>("CarTex/" + item->resouce()).Get();
}

}  // namespace

void PartyBus::Start() {
    FreashPartyBusSurface();
    notify::NotificationCenter::DefaultCenter().AddObserver(this,
                                                            notify::names::FreashPartyBusSurface);
}

void PartyBus::FreashPartyBusSurface() {
    // A fresh read: the garage's own copy of the record was just written.
    auto car = GDEDataExtensions::TryGetCustom<GDECarData>(CarName);
    if (!car) return;
    if (engine::Material* material = body.Get()) {
        // The two modes differ when no paint is chosen: texture mode sets a null texture, colour
        // mode leaves the present colour.
        if (useBodyTex) {
            material->SetMainTexture(CarTexture(car->nowpaint()));
        } else if (car->nowpaint()) {
            material->SetColor("_Color", car->nowpaint()->paintcolor());
            engine::Debug::Log("  body.SetColor");
        }
    }
    if (engine::Material* material = wheel.Get()) material->SetMainTexture(CarTexture(car->nowwheel()));
}

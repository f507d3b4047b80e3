#!/usr/bin/env python3
"""Writes assets/scenes/SceneSelect.json and assets/scenes/LevelSelect.json,
the map page and the level page: their grids and button templates, the
chosen map's view and unlock panel, the pivots, the skip-offer spot and the
common back button, coins and banner. Run it again after changing the
layout here; the output is the same for the same script."""

import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from uiscene import Obj, color, full, menu_music, rect, ref, scale_tween, text, vec  # noqa: E402

BLUE = (0.2, 0.45, 0.85)
# Every locked map at once, for less than the three of them one by one.
ALL_MAPS_PRICE = 6000


def sprite(name):
    return {"asset": name}


def panel_button(parent, name, label, x, y, target, method, w=220, h=70, anchor=(0.5, 0.5), c=BLUE):
    o = parent.child(rect(name, x, y, w, h, anchor))
    o.add("Image", sprite=sprite("UI/Panel"), type=1, color=color(*c))
    o.add("Button", onClick=[{"target": ref(target), "method": method, "mode": "Constant"}])
    text(o, "Label", label, 0, 0, w, h, size=30)
    return o


def camera():
    cam = Obj("Main Camera", tag="MainCamera", localPosition=vec(0, 1, -10))
    cam.add("Camera")
    cam.add("AudioListener")
    return cam


def canvas_with_common(title, back_scene, background):
    canvas = Obj("Canvas", ui=True)
    canvas.add("Canvas")
    canvas.add("CanvasScaler", uiScaleMode=1, referenceResolution=vec(1280, 720))
    bg = canvas.child(full("Background"))
    bg.add("Image", color=color(*background))
    text(canvas, "Title", title, 0, 300, 800, 80, 52)
    back = canvas.child(rect("BackButton", 130, -60, 200, 80, (0, 1)))
    back.add("Image", sprite=sprite("UI/Panel"), type=1, color=color(*BLUE))
    back.add("Button")
    back.add("MainBackButton", backSceneName=back_scene)
    text(back, "Label", "Back", 0, 0, 200, 80, 30)
    coins = canvas.child(rect("Coins", -160, -50, 260, 70, (1, 1)))
    coin_text = coins.child(Obj("CoinText", ui=True, anchorMin=vec(0, 0), anchorMax=vec(0.6, 1),
                                sizeDelta=vec(0, 0), anchoredPosition=vec(0, 0)))
    coin_text_id = coin_text.add("Text", text="0", fontSize=34, color=color(1, 1, 1))
    coins_id = coins.add("Coins", text=ref(coin_text_id))
    shop = coins.child(Obj("ShopButton", ui=True, anchorMin=vec(0.65, 0), anchorMax=vec(1, 1),
                           sizeDelta=vec(0, 0), anchoredPosition=vec(0, 0)))
    shop.add("Image", sprite=sprite("UI/Panel"), type=1, color=color(*BLUE))
    shop.add("Button", onClick=[{"target": ref(coins_id), "method": "OnShop", "mode": "Constant"}])
    text(shop, "Label", "+", 0, 0, 90, 70, 30)
    return canvas


def banner():
    b = Obj("BannerAd")
    b.add("SDKBannerAdComponent", ShowOption={"Position": "BOTTOM", "Size": "SmartBanner"})
    return b


def unlock_panel(parent, name):
    """The unlock panel's groups: what shows while the map is locked (a coin
    price and the coin and video controls) and the mask groups shown once
    it is unlocked."""
    panel = parent.child(rect(name, 0, 0, 520, 90))
    panel_id = panel.add("UnlockTypePanel")
    locked = panel.child(full("UnlockTypes"))
    coin = locked.child(rect("CoinUnlock", -130, 0, 240, 80))
    coin.add("Image", sprite=sprite("UI/Panel"), type=1, color=color(0.9, 0.65, 0.1))
    coin.add("Button", onClick=[{"target": ref(panel_id), "method": "UnLockByCashBuy", "mode": "Constant"}])
    _, price = text(coin, "Price", "0", 20, 0, 160, 80, 32)
    text(coin, "Coin", "$", -85, 0, 50, 80, 36, c=(1, 0.95, 0.4))
    watch = locked.child(rect("WatchUnlock", 130, 0, 240, 80))
    watch.add("Image", sprite=sprite("UI/Panel"), type=1, color=color(0.3, 0.7, 0.3))
    watch.add("Button", onClick=[{"target": ref(panel_id), "method": "UnLockByWatchAd", "mode": "Constant"}])
    text(watch, "Label", "WATCH", 0, 0, 240, 80, 30)
    gift = locked.child(rect("GiftUnlock", 0, 0, 240, 80, active=False))
    gift.add("Image", sprite=sprite("UI/Panel"), type=1, color=color(0.8, 0.3, 0.6))
    gift.add("Button", onClick=[{"target": ref(panel_id), "method": "UnLockByOnGift", "mode": "Constant"}])
    text(gift, "Label", "GIFT", 0, 0, 240, 80, 30)
    mask = panel.child(full("UnlockMask", active=False))
    coin_mask = mask.child(rect("CoinMask", 0, 0, 1, 1))
    watch_mask = mask.child(rect("WatchMask", 0, 0, 1, 1))
    gift_mask = mask.child(rect("GiftMask", 0, 0, 1, 1))
    panel.groups = {
        "unlockTypesRoot": locked, "unlockTypeMaskRoot": mask, "coinPriceText": price, "coinUnlockRoot": coin,
        "coinUnlockMaskRoot": coin_mask, "watchUnlockRoot": watch, "watchUnlockMaskRoot": watch_mask,
        "giftUnlockRoot": gift, "giftUnlockMaskRoot": gift_mask,
    }
    return panel, panel_id


def panel_fields(panel):
    """The panel's references to its groups."""
    return {field: ref(target if isinstance(target, int) else target.id) for field, target in panel.groups.items()}


def theme_objects(obj_class, scenery=None, road=None, bottom=None):
    """The map's dressing of a scene: the directional light whose intensity
    the map sets, the SceneChanger, and optionally a MapSkin holder of that
    name. `obj_class` is the calling script's object class, so ids stay
    unique within its file."""
    light = obj_class("Directional light", localRotation={"x": 0.40558, "y": -0.23419, "z": 0.10921, "w": 0.87758})
    light.add("Light", type=1, intensity=1.0)
    fields = {}
    if road:
        fields["road"] = {"asset": road}
    if bottom:
        fields["bottom"] = {"asset": bottom}
    changer = obj_class("SceneChanger")
    changer.add("SceneChanger", **fields)
    out = [light, changer]
    if scenery:
        holder = obj_class(scenery)
        holder.add("MapSkin")
        out.append(holder)
    return out


def all_maps_offer(page):
    """The unlock-all offer of the maps, under the back button: its own
    unlock panel with a coin price. Returns the offer's component id."""
    offer_o = page.child(rect("UnlockAllMaps", 180, -190, 320, 130, (0, 1)))
    offer_o.add("Image", sprite=sprite("UI/Panel"), type=1, color=color(0.12, 0.16, 0.24, 0.9))
    offer = offer_o.add("UnlockAllItems_Scenes", analyticsKeyWord="AllMaps")
    text(offer_o, "Title", "ALL MAPS", 0, 35, 300, 40, 26, c=(1, 0.85, 0.3))
    panel_o = offer_o.child(full("OfferPanel"))
    panel = panel_o.add("UnlockTypePanel", coin=ALL_MAPS_PRICE)
    locked = panel_o.child(full("LockedGroup"))
    buy = locked.child(rect("BuyAll", 0, -22, 240, 60))
    buy.add("Image", sprite=sprite("UI/Panel"), type=1, color=color(0.95, 0.7, 0.1))
    buy.add("Button", onClick=[{"target": ref(panel), "method": "UnLockByCashBuy", "mode": "Constant"}])
    _, price = text(buy, "Price", str(ALL_MAPS_PRICE), 0, 0, 240, 60, 28)
    panel_o.components[0]["fields"].update(unlockTypesRoot=ref(locked.id), coinPriceText=ref(price),
                                           coinUnlockRoot=ref(buy.id))
    offer_o.components[1]["fields"].update(unlockTypePanel=ref(panel), targetSceneSelect=ref(page.components[0]["id"]))
    return offer


def scene_select():
    canvas = canvas_with_common("Choose a map", "Cover", (0.14, 0.22, 0.32))
    page = canvas.child(full("MapPage"))
    page_id = page.add("SceneSelect")
    view_pivot = page.child(rect("ViewPivot", 0, 110, 10, 10))
    unlock_pivot = page.child(rect("UnlockPivot", 0, -30, 10, 10))
    _, info = text(page, "Info", "", 0, -95, 1000, 50, 26, c=(0.9, 0.9, 0.8))
    lock_hint = page.child(rect("LockMapButton", 0, 110, 300, 80, scale=0))
    lock_hint.add("Image", color=color(0, 0, 0, 0.6))
    text(lock_hint, "Label", "LOCKED", 0, 0, 300, 80, 40, c=(1, 0.8, 0.3))
    scale_tween(lock_hint, "LockMapButton")

    maps = page.child(full("Maps"))
    maker_id = maps.add("LevelListMaker", tileX=4, tileY=1, tileXDistance=290, tileYDistance=0,
                        pageDistance=1280, positionOffset=vec(-435, -210))
    tmpl = maps.child(rect("MapButton", 0, 0, 260, 140))
    tmpl_view = tmpl.add("Image", sprite=sprite("Icon/map1"))
    button_id = tmpl.add("SceneButton")
    tmpl.add("Button", onClick=[{"target": ref(button_id), "method": "OnClick", "mode": "Constant"}])
    # The chosen map's mark: a bright bar along the button's lower edge.
    outline = tmpl.child(rect("Outline", 0, -78, 270, 12, active=False))
    outline_id = outline.add("Image", color=color(1, 0.85, 0.2), raycastTarget=False)
    lock = tmpl.child(rect("Lock", 0, 0, 70, 70))
    lock_id = lock.add("Image", sprite=sprite("Icon/lock"), raycastTarget=False)
    tap, _ = text(tmpl, "TapToEnter", "TAP TO ENTER", 0, -55, 260, 30, 20, c=(1, 1, 0.6))
    animate = tmpl.add("UnlockAnimate")

    mapview = tmpl.child(rect("MapView", 0, 0, 560, 260))
    big_view = mapview.add("Image", sprite=sprite("Icon/map1"), raycastTarget=False)
    big_lock = mapview.child(rect("Lock", 0, 0, 120, 120))
    big_lock_id = big_lock.add("Image", sprite=sprite("Icon/lock"), raycastTarget=False)
    _, big_name = text(mapview, "Name", "", 0, -110, 560, 50, 40)
    mapview_id = mapview.add("MapViewInfo", name=ref(big_name), view=ref(big_view), lockImage=ref(big_lock_id))
    panel, panel_id = unlock_panel(tmpl, "UnlockPanel")
    panel.components[0]["fields"] = panel_fields(panel)
    tmpl.components[[c["id"] for c in tmpl.components].index(button_id)]["fields"] = {
        "unlockPanel": ref(panel_id), "sceneSelect": ref(page_id), "view": ref(tmpl_view), "lockImage": ref(lock_id),
        "outLine": ref(outline_id), "mapView": ref(mapview_id), "tapToEnter": ref(tap.id),
    }
    tmpl.components[[c["id"] for c in tmpl.components].index(animate)]["fields"] = {"list": [ref(tmpl.tid)]}
    maps.components[0]["fields"]["copyLevel"] = ref(tmpl.id)

    panel_button(page, "Next", "NEXT", -150, -150, page_id, "OnNext", 220, 80, (1, 1), c=(0.2, 0.7, 0.3))
    offer = all_maps_offer(page)
    page.components[0]["fields"] = {
        "unlockAllScenes": ref(offer), "sceneCreator": ref(maker_id), "info": ref(info), "viewPositionPivot": ref(view_pivot.tid),
        "unlockButtonsPivot": ref(unlock_pivot.tid),
    }
    themed = [o.json() for o in theme_objects(Obj)]
    return {"objects": [camera().json(), canvas.json(), banner().json()] + themed + [menu_music().json()]}, panel


def skip_offer(page):
    """The skip offer's spot, hidden when the current level has no next level
    left to unlock: a video offer that shows whether a video is ready and
    skips the level once one is watched, and beside it a quick skip button
    that is there only while a video is ready."""
    skip = page.child(rect("SkipLevel", -170, 70, 300, 80, (1, 0)))
    skip.add("NextLevelIsUnlock")
    watch = skip.child(full("WatchToSkip"))
    watch.add("Image", sprite=sprite("UI/Panel"), type=1, color=color(0.85, 0.45, 0.1))
    icon = watch.child(rect("Video", -115, 0, 60, 60))
    icon_id = icon.add("Image", sprite=sprite("Icon/VideoWait"), raycastTarget=False)
    ready, _ = text(watch, "Ready", "SKIP LEVEL", 30, 0, 220, 80, 30)
    waiting, _ = text(watch, "NoVideo", "NO VIDEO YET", 30, 0, 220, 80, 24, c=(0.9, 0.85, 0.75))
    watch_id = watch.add("RewardWatchAdButton", adStateAvailableText=ref(ready.components[0]["id"]),
                         adStateNoAvailableText=ref(waiting.components[0]["id"]), adStateImage=ref(icon_id),
                         availableSprite=sprite("Icon/VideoReady"), noAvailableSprite=sprite("Icon/VideoWait"))
    watch.add("Button", onClick=[{"target": ref(watch_id), "method": "OnClickWatchVideo", "mode": "Constant"}])
    watch.add("WatchADsToSkipLevel", watchADToSkipLevel=ref(watch_id))
    quick = skip.child(rect("SkipLevelButton", -200, 0, 80, 80, scale=0))
    quick.add("Image", sprite=sprite("UI/Panel"), type=1, color=color(0.2, 0.7, 0.3))
    quick_id = quick.add("SkipLevelButton")
    quick.add("Button", onClick=[{"target": ref(quick_id), "method": "OnClick", "mode": "Constant"}])
    text(quick, "Label", ">>", 0, 0, 80, 80, 34)


def level_select():
    canvas = canvas_with_common("Choose a level", "Garage", (0.16, 0.26, 0.2))
    # The chosen map's backdrop ("View/BackdropMap<skin>") goes under this
    # holder, drawn over the plain background and under the grid.
    backdrop = canvas.child(full("Backdrop"))
    backdrop.add("MapSkin")
    canvas.children.insert(1, canvas.children.pop())
    page = canvas.child(full("LevelPage"))
    page_id = page.add("LevelSelect")
    levels = page.child(full("Levels"))
    maker_id = levels.add("LevelListMaker", tileX=5, tileY=2, tileXDistance=210, tileYDistance=-170,
                          pageDistance=1280, positionOffset=vec(-420, 110))
    tmpl = levels.child(rect("LevelButton", 0, 0, 170, 140))
    tmpl.add("Image", sprite=sprite("UI/Panel"), type=1, color=color(0.25, 0.5, 0.9))
    icon_id = tmpl.add("LevelIcon")
    tmpl.add("Button", onClick=[{"target": ref(icon_id), "method": "OnClick", "mode": "Constant"}])
    _, number = text(tmpl, "Number", "1", 0, 18, 170, 70, 48)
    stars = tmpl.child(rect("Stars", 0, -40, 150, 50))
    stars_id = stars.add("Image", sprite=sprite("Icon/star0"), raycastTarget=False)
    lock = tmpl.child(rect("Lock", 0, 0, 80, 80))
    lock_id = lock.add("Image", sprite=sprite("Icon/lock"), raycastTarget=False)
    tmpl.components[1]["fields"] = {
        "levelText": ref(number), "lockimage": ref(lock_id), "star": ref(stars_id),
        "starSprites": [sprite("Icon/star%d" % i) for i in range(4)],
    }
    levels.components[0]["fields"]["copyLevel"] = ref(tmpl.id)
    page.components[0]["fields"] = {"maker": ref(maker_id)}
    skip_offer(page)
    return {"objects": [camera().json(), canvas.json()] + [o.json() for o in theme_objects(Obj)]
            + [menu_music().json()]}


def write(root, name, doc):
    out = os.path.join(root, "assets", "scenes", name + ".json")
    with open(out, "w") as f:
        json.dump(doc, f, indent=1)
        f.write("\n")
    print("wrote", out, file=sys.stderr)


def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    doc, _ = scene_select()
    write(root, "SceneSelect", doc)
    write(root, "LevelSelect", level_select())


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Writes assets/scenes/Garage.json, the showroom, and the garage's popup
template resources/WatchAdToUnlockItem.json: the orbit camera rig over the
showroom models, a directional light, the page controller with its arrows,
unlock panel, item lists, stat bars and tabs, and the dialog parent
"FWindow". Run it again after changing the layout here; the output is the
same for the same script.

Canvas layout (1280 x 720, origin at the centre): arrows at the sides, the
unlock panel under the vehicle, tabs and banners along the bottom, "Play"
bottom right.
"""

import json
import math
import os
import sys

import shop_garage_content

from uiscene import Obj, call, color, full, rect, ref, reset_ids, text, vec  # noqa: E402
import uiscene  # noqa: E402

# Scenery placeholders around the showroom.
TREES = 10
# The main camera's place under the rig while the unlock panel shows a
# locked vehicle (drawn back, to show the whole vehicle under its lock
# caption) and an owned one.
LOCKED_VIEW = (0, 1.1, 9.5)
OWNED_VIEW = (0, 0.6, 8)


def button(parent, name, label, x, y, target, method, w=200, h=70, anchor=(0.5, 0.5), c=(0.2, 0.45, 0.85)):
    o = parent.child(rect(name, x, y, w, h, anchor))
    image = o.add("Image", sprite={"asset": "UI/Panel"}, type=1, color=color(*c))
    o.add("Button", onClick=[call(target, method)] if target else [])
    if label:
        text(o, "Label", label, 0, 0, w, h, size=28)
    return o, image


def scale_tween(o, name, shown=1.0, hidden=0.0):
    return uiscene.scale_tween(o, name, shown, hidden, show_time=0.25, delay=None)


def slider(parent, name, x, y, c):
    back = parent.child(rect(name, x, y, 300, 22))
    back.add("Image", color=color(0.1, 0.1, 0.1, 0.7))
    fill = back.child(full("Fill"))
    fill.add("Image", color=color(*c))
    return back.add("Slider", minValue=0, maxValue=1, value=0, fillRect=ref(fill.tid))


def item_list(banner, name, kind):
    """An item list: its content area and the button template it clones."""
    holder = banner.child(rect(name, 0, 0, 900, 110))
    content = holder.child(rect(name + "Content", -450, 0, 0, 100, (0.5, 0.5)))
    content.tfields["pivot"] = vec(0, 0.5)
    item = content.child(rect(name + "Item", 50, 0, 70, 70, (0, 0.5)))
    back = item.add("Image", sprite={"asset": "UI/Panel"}, type=1, color=color(1, 1, 1))
    swatch_o = item.child(rect("Swatch", 0, 4, 52, 52))
    swatch = swatch_o.add("Image", color=color(1, 1, 1))
    lock_o = item.child(rect("Lock", 22, 22, 26, 26))
    lock = lock_o.add("Image", color=color(0.9, 0.2, 0.2))
    _, price = text(item, "Price", "", 0, -30, 90, 24, size=18)
    buy = item.add("ItemBuyButton", paintColor=ref(swatch), button=ref(back), carlock=ref(lock),
                   needmoney=ref(price), type=kind)
    item.add("Button", onClick=[call(buy, "OnClick")])
    ctrl = holder.add("ItemListCtrl", plane=ref(content.tid), copyobj=ref(item.id))
    return ctrl


def build_scene():
    objects = []

    # --- showroom -------------------------------------------------------------
    rig = Obj("CameraRig", localPosition=vec(0, 1, 0))
    rig.add("CameraTouchCtrl", angle=vec(-15, 30, 0), nowAngle=vec(-15, 30, 0), useAutoRota=True)
    # Behind the rig looking back at it, so a negative pitch lifts the view.
    eye = rig.child(Obj("Main Camera", tag="MainCamera", localPosition=vec(*OWNED_VIEW),
                        localEulerAngles=vec(0, 180, 0)))
    eye.add("Camera", fieldOfView=45, backgroundColor=color(0.14, 0.22, 0.32))
    eye.add("AudioListener")
    objects.append(rig)

    sun = Obj("Directional light", localPosition=vec(0, 6, 0), localEulerAngles=vec(50, -30, 0))
    sun.add("Light", type=1, intensity=1.1, color=color(1, 0.97, 0.9))
    objects.append(sun)

    floor = Obj("Floor", localPosition=vec(0, -0.02, 0), localScale=vec(9, 0.04, 9))
    floor.add("MeshFilter", sharedMesh={"asset": "Cylinder"})
    floor.add("MeshRenderer", sharedMaterials=[{"asset": "ShowBus/Materials/Floor"}])
    objects.append(floor)
    bus_space = Obj("BusSpace")
    objects.append(bus_space)
    fire = Obj("FireCans")
    effects = []
    for i, x in enumerate((-3.5, 3.5)):
        can = fire.child(Obj("Fire%d" % (i + 1), localPosition=vec(x, 0, 1.5)))
        effects.append(can.add("ParticleSystem"))
    fire.add("GarageFireCan", list=[ref(e) for e in effects])
    objects.append(fire)

    # The chosen map dresses the showroom: its light, and its skin on the
    # tree placeholders ringing the floor beyond the camera's orbit.
    changer = Obj("SceneChanger")
    changer.add("SceneChanger")
    objects.append(changer)
    scenery = Obj("Scenery")
    for i in range(TREES):
        angle = 2 * math.pi * (i + 0.5) / TREES
        tree = scenery.child(Obj("Tree%d" % (i + 1), localPosition=vec(round(13 * math.sin(angle), 3), 0,
                                                                       round(13 * math.cos(angle), 3))))
        tree.add("ItemSkin", type="Tree")
    objects.append(scenery)

    # --- page -----------------------------------------------------------------
    canvas = Obj("Canvas", ui=True)
    canvas.add("Canvas")
    canvas.add("CanvasScaler", uiScaleMode=1, referenceResolution=vec(1280, 720))
    objects.append(canvas)
    pad = canvas.child(full("TouchArea"))
    pad.add("TouchPad", horizontalAxisName="TX", verticalAxisName="TY", xSensitivity=0.2, ySensitivity=0.2)

    page = canvas.child(full("GaragePage"))
    garage = page.add("Garage")  # fields filled below
    fields = {}

    text(page, "Title", "Garage", 0, 300, 800, 80, size=54)
    _, car_name = text(page, "CarName", "", 0, 240, 600, 50, size=36, c=(1, 0.85, 0.3))
    lock, _ = text(page, "CarLock", "LOCKED", 0, 190, 300, 50, size=34, c=(1, 0.3, 0.3))
    lock.tfields["localScale"] = vec(0, 0, 1)
    scale_tween(lock, "CarLock")

    back, _ = button(page, "BackButton", "Back", 130, -60, garage, "OnBack", 200, 80, (0, 1))
    back.add("MainBackButton", backSceneName="SceneSelect")
    coins = page.child(rect("Coins", -160, -50, 260, 70, (1, 1)))
    _, coin_text = text(coins, "CoinText", "0", -39, 0, 156, 70, size=34)
    coins_id = coins.add("Coins", text=ref(coin_text))
    button(coins, "ShopButton", "+", 85, 0, coins_id, "OnShop", 90, 70)

    left, _ = button(page, "LeftButton", "<", 80, 0, garage, "OnLeft", 100, 120, (0, 0.5))
    right, _ = button(page, "RightButton", ">", -80, 0, garage, "OnRight", 100, 120, (1, 0.5))

    # The unlock panel: the coin and video controls while locked, a note
    # while owned.
    panel_o = page.child(rect("UnlockPanel", 0, 110, 520, 80))
    panel = panel_o.add("UnlockTypePanel")
    locked = panel_o.child(full("LockedGroup", active=False))
    locked.add("ShowCarCameraInfo", targetPosition=vec(*LOCKED_VIEW))
    coin_b, _ = button(locked, "BuyCoin", "", -130, 0, panel, "UnLockByCashBuy", 240, 70, c=(0.95, 0.7, 0.1))
    _, price = text(coin_b, "Price", "0", 0, 0, 240, 70, size=30)
    watch_b, _ = button(locked, "BuyVideo", "VIDEO", 130, 0, panel, "UnLockByWatchAd", 240, 70,
                        c=(0.85, 0.35, 0.1))
    gift_b, _ = button(locked, "Gift", "GIFT", 0, -80, panel, "UnLockByOnGift", 200, 60, c=(0.5, 0.3, 0.8))
    owned = panel_o.child(full("OwnedGroup", active=False))
    owned.add("ShowCarCameraInfo", targetPosition=vec(*OWNED_VIEW))
    coin_mask = owned.child(full("CoinOwned"))
    watch_mask = owned.child(full("VideoOwned"))
    gift_mask = owned.child(full("GiftOwned"))
    text(owned, "Owned", "OWNED", 0, 0, 300, 60, size=30, c=(0.5, 1, 0.5))
    panel_fields = panel_o.components[0]["fields"]
    panel_fields.update(unlockTypesRoot=ref(locked.id), unlockTypeMaskRoot=ref(owned.id), coinPriceText=ref(price),
                        coinUnlockRoot=ref(coin_b.id), coinUnlockMaskRoot=ref(coin_mask.id),
                        watchUnlockRoot=ref(watch_b.id), watchUnlockMaskRoot=ref(watch_mask.id),
                        giftUnlockRoot=ref(gift_b.id), giftUnlockMaskRoot=ref(gift_mask.id))

    # Tabs along the bottom left, banners above them.
    tabs = page.child(rect("Tabs", -90, 40, 800, 70, (0.5, 0)))
    tab_ids = {}
    dots = {}
    for i, (name, label, method) in enumerate([("PaintButton", "PAINT", "PaintClick"),
                                               ("WheelButton", "WHEELS", "WheelClick"),
                                               ("BoardButton", "BOARDS", "BoardClick"),
                                               ("UpgradeTab", "UPGRADE", "UpgardeClick")]):
        tab, _ = button(tabs, name, label, -300 + 200 * i, 0, garage, method, 180, 64)
        # Only the three-state tabs show whether they are chosen.
        selected = tab.child(rect("SelectedImage", 0, -36, 180, 8, active=name != "BoardButton"))
        selected.add("Image", color=color(1, 0.85, 0.3))
        if name != "BoardButton":
            tab_ids[name] = tab.add("ThreeStateButton", selectedObj=ref(selected.id))
        if name != "BoardButton":
            dot = tab.child(rect("Available", 80, 26, 20, 20))
            dot.add("Image", color=color(1, 0.2, 0.2))
            dots[name] = dot

    banners = page.child(rect("Banners", 0, 170, 1000, 130, (0.5, 0)))
    lists = {}
    for name, kind, key in [("PaintBanner", 1, "paints"), ("WheelBanner", 0, "wheels"),
                            ("BoardBanner", 2, "borads")]:
        banner = banners.child(full(name))
        banner.tfields["localScale"] = vec(0, 0, 1)
        banner.add("Image", color=color(0, 0, 0, 0.35))
        scale_tween(banner, name)
        lists[key] = item_list(banner, name.replace("Banner", "List"), kind)

    upgrade = banners.child(full("UpgradeBanner"))
    upgrade.tfields["localScale"] = vec(0, 0, 1)
    upgrade.add("Image", color=color(0, 0, 0, 0.35))
    scale_tween(upgrade, "UpgradeBanner")
    text(upgrade, "SpeedLabel", "SPEED", -420, 30, 140, 30, size=22)
    text(upgrade, "HandlingLabel", "HANDLING", -420, -30, 140, 30, size=22)
    bars = {
        "speedMaxLevel": slider(upgrade, "SpeedMax", -180, 30, (0.4, 0.4, 0.45)),
        "speedLevel": slider(upgrade, "Speed", -180, 30, (0.3, 0.8, 0.3)),
        "handlMaxLevel": slider(upgrade, "HandlingMax", -180, -30, (0.4, 0.4, 0.45)),
        "handlLevel": slider(upgrade, "Handling", -180, -30, (0.3, 0.6, 0.95)),
    }
    up_b, _ = button(upgrade, "UpgradeButton", "", 300, 0, garage, "OnClickUpdate", 260, 80, c=(0.2, 0.7, 0.3))
    up_b.tfields["localScale"] = vec(0, 0, 1)
    scale_tween(up_b, "UpgradeButton")
    _, up_price = text(up_b, "Price", "0", 0, 0, 260, 80, size=30)

    play, _ = button(page, "Play", "PLAY", -130, 60, garage, "Play", 220, 90, (1, 0), c=(0.2, 0.7, 0.3))

    check = page.child(rect("UnlockCheck", 0, 0, 10, 10))
    check.add("GarageUnlockCheck", targetGarage=ref(garage), paintUnlockAvailable=ref(dots["PaintButton"].id),
              tyreUnlockAvailable=ref(dots["WheelButton"].id), upgradeAvailable=ref(dots["UpgradeTab"].id))

    fields.update(carNameText=ref(car_name), unlockPanel=ref(panel), busSpace=ref(bus_space.tid),
                  rightButton=ref(right.id), leftButton=ref(left.id), paints=ref(lists["paints"]),
                  wheels=ref(lists["wheels"]), borads=ref(lists["borads"]), upDateNeedMoney=ref(up_price),
                  upgradeButton=ref(tab_ids["UpgradeTab"]), paintButton=ref(tab_ids["PaintButton"]),
                  wheelButton=ref(tab_ids["WheelButton"]), **{k: ref(v) for k, v in bars.items()})
    shop_garage_content.add(sys.modules[__name__], page, canvas, garage, fields)
    page.components[0]["fields"] = fields

    canvas.child(full("FWindow"))
    objects.append(uiscene.menu_music())
    return {"objects": [o.json() for o in objects]}


def build_popup():
    root = rect("WatchAdToUnlockItem", 0, 0, 600, 360)
    root.add("Image", sprite={"asset": "UI/Panel"}, type=1, color=color(0.12, 0.16, 0.24, 0.97))
    popup = root.add("WatchAdToUnlockItem")
    _, info = text(root, "Info", "", 0, 100, 540, 90, size=30)
    buy, _ = button(root, "Buy", "", -140, -40, popup, "OnBuy", 240, 80, c=(0.95, 0.7, 0.1))
    _, price = text(buy, "Price", "0", 0, 0, 240, 80, size=30)
    watch, image = button(root, "Watch", "", 140, -40, popup, "OnWatchAd", 240, 80, c=(1, 1, 1))
    button(root, "Close", "X", 260, 140, popup, "Close", 60, 60, c=(0.7, 0.2, 0.2))
    root.components[1]["fields"] = {"info": ref(info), "itembuyText": ref(price), "buttonimage": ref(image),
                                    "noad": {"asset": "Icon/VideoWait"}, "havead": {"asset": "Icon/VideoReady"}}
    return {"root": root.json()}


def write(path, document):
    with open(path, "w", encoding="utf-8") as f:
        f.write(json.dumps(document, indent=1) + "\n")


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    assets = os.path.join(here, "..", "assets")
    write(os.path.join(assets, "scenes", "Garage.json"), build_scene())
    reset_ids()
    write(os.path.join(assets, "resources", "WatchAdToUnlockItem.json"), build_popup())


if __name__ == "__main__":
    main()

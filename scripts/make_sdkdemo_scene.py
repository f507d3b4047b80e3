#!/usr/bin/env python3
"""Writes assets/scenes/SDKDemo.json, the development scene of the SDK layer:
a rewarded-video button in the middle of the screen paying 100 coins, the
scene panel with its progress display and scene drop-down, the test panel's
buttons (scenes, game clock, analytics, rate-me, interstitials by position,
store), the ad test panel with its switches, the banner test drop-downs, the
new-game house-ad panel and the message-box buttons. Run it again after changing the layout here; the output is the
same for the same script."""

import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from uiscene import Obj, call, color, full, rect, ref, text, vec  # noqa: E402

BUILD_SCENES = ["Splash", "Suoqu", "Cover", "Help", "Loading", "SceneSelect", "LevelSelect", "Garage", "Shop",
                "ingame", "SDKDemo"]


def plain_button(parent, name, label, x, y, calls=(), w=240, h=60, c=(0.2, 0.45, 0.8), active=True, size=26):
    o = parent.child(rect(name, x, y, w, h, active=active))
    o.add("Image", color=color(*c))
    bid = o.add("Button", onClick=list(calls))
    text(o, "Label", label, 0, 0, w, h, size=size)
    return o, bid


def drop_down(parent, name, x, y, w=220, h=40, direction=1):
    """A drop-down: its header shows the value and folds or unfolds the
    list; each entry (copied from the inactive template) is chosen by a
    click, which also folds the list. Returns the drop-down's component id."""
    o = parent.child(rect(name, x, y, w, h))
    drop_id = o.add("DropDownItem", direction=direction)
    mask = o.child(full("Mask", active=False))
    mask.add("Image", color=color(0, 0, 0, 0.3))
    mask.add("Button", onClick=[call(drop_id, "ToggleFold")])
    header = o.child(rect("Header", 0, 0, w, h))
    header.add("Image", color=color(0.25, 0.3, 0.4))
    _, header_text = text(header, "Label", "", 0, 0, w - 10, h, size=20)
    header_id = header.add("DropDownItemElement", elementText=ref(header_text))
    header.add("Button", onClick=[call(drop_id, "ToggleFold")])
    arrow = o.child(rect("Arrow", w / 2 - 14, 0, 16, 16))
    arrow.add("Image", color=color(1, 1, 1))
    items = o.child(rect("List", 0, 0, w, 0))
    entry = items.child(rect("Template", 0, 0, w, h))
    entry.add("Image", color=color(0.18, 0.22, 0.3))
    _, entry_text = text(entry, "Label", "", 0, 0, w - 10, h, size=20)
    tick = entry.child(rect("Tick", -w / 2 + 12, 0, 10, 10))
    tick_id = tick.add("Image", color=color(0.3, 0.9, 0.4))
    entry_id = entry.add("DropDownItemElement", checkImage=ref(tick_id), elementText=ref(entry_text))
    entry.components[-1]["fields"]["toggleEvent"] = [call(drop_id, "OnElementToggle", "Object", ref(entry_id))]
    entry.add("Button", onClick=[call(entry_id, "Toggle"), call(drop_id, "ToggleFold", "Bool", True)])
    o.components[0]["fields"].update(foldArrowFlag=ref(arrow.tid), selectValue=ref(header_id),
                                     itemPrefab=ref(entry_id), itemButtonRoot=ref(items.tid),
                                     menuBgMask=ref(mask.tid))
    return drop_id


def switch(parent, name, label, x, y, target, method, on=False):
    """A toggle whose changes call target.method with the new state."""
    o = parent.child(rect(name, x, y, 220, 40))
    box = o.child(rect("Box", -95, 0, 30, 30))
    box.add("Image", color=color(1, 1, 1))
    check = box.child(rect("Check", 0, 0, 20, 20))
    check_id = check.add("Image", color=color(0.2, 0.7, 0.3))
    text(o, "Label", label, 20, 0, 180, 40, size=20)
    return o.add("Toggle", isOn=on, graphic=ref(check_id),
                 onValueChanged=[{"target": ref(target), "method": method, "mode": "EventDefined"}])


def build():
    camera = Obj("Main Camera", tag="MainCamera", localPosition=vec(0, 1, -10))
    camera.add("Camera")
    camera.add("AudioListener")

    canvas = Obj("Canvas", ui=True)
    canvas.add("Canvas")
    canvas.add("CanvasScaler", uiScaleMode=1, referenceResolution=vec(1280, 720))
    canvas.child(full("Background")).add("Image", color=color(0.12, 0.14, 0.2))
    text(canvas, "Title", "SDK Demo", 0, 310, 600, 70, size=44)

    panel = Obj("SDKDemo")
    demo_id = panel.add("SDKDemoScene")
    boxes_id = panel.add("MessageBoxDemo")

    # The rewarded video: watch, wait and no-video faces on the centre.
    reward = canvas.child(rect("RewardPanel", 0, 0, 320, 110))
    watch, watch_btn = plain_button(reward, "WatchAd", "Watch a video\n+100", 0, 0, w=320, h=110,
                                    c=(0.15, 0.6, 0.3), size=30)
    wait, wait_btn = plain_button(reward, "WaitAd", "", 0, 0, w=320, h=110, c=(0.4, 0.4, 0.4), active=False)
    _, countdown = text(wait, "Countdown", "10:00", 0, -30, 300, 40, size=26)
    _, noad_btn = plain_button(reward, "NoAd", "No video yet", 0, 0, w=320, h=110, c=(0.5, 0.25, 0.25),
                               active=False, size=30)
    cash = reward.child(rect("CashAnim", 0, 80, 200, 50))
    cash_text = cash.add("Text", text="+100", fontSize=36, alignment=4, color=color(1, 0.85, 0.2))
    cash.add("GetRewardAnim", targetText=ref(cash.tid))
    pay_id = reward.add("RewardResponses", cashAnim=ref(cash.id), cashAnimText=ref(cash_text))
    reward.add("WatchAdGetReward", analyticsKeyWord="sdkdemo", keyWord="", watchAdButton=ref(watch_btn),
               waitAdButton=ref(wait_btn), noAdButton=ref(noad_btn), text=ref(countdown),
               OnReward=[call(pay_id, "CoinReward", "Int", 100)])

    # The scene panel: reload in the background with its progress shown.
    loading = Obj("SceneLoading")
    list_id = loading.add("SceneLoadingList", sceneList=BUILD_SCENES)
    progress = canvas.child(rect("LoadingProgress", 0, -300, 500, 60, active=False))
    progress.add("Image", color=color(0.1, 0.1, 0.1, 0.7))
    fill = progress.child(rect("Fill", 0, 0, 480, 20))
    fill_id = fill.add("Image", color=color(0.3, 0.7, 1), type=3, fillMethod=0, fillAmount=0)
    _, percent = text(progress, "Percent", "", 0, 20, 300, 30, size=22)
    scene_id = loading.add("SceneLoading", loadingProcessInfoRoot=ref(progress.tid), loadingPercentText=ref(percent),
                           loadingSprite=ref(fill_id), sceneListPrefa=ref(list_id))
    scene_drop = drop_down(canvas, "SceneDropDown", -500, -325, direction=0)
    loading.components[-1]["fields"]["changeButton"] = [ref(scene_drop)]

    left = [("Title screen", "LoadCoverScene"), ("Reload", None), ("Freeze time", "SetTimeScaleFreeze"),
            ("Normal time", "SetTimeScaleNormal"), ("Test analytics", "TestAnalytics"), ("Rate me", "ShowRateme"),
            ("Level done", "TriggerComplete"), ("Clear store", "DeleteAllPlayerPrefs")]
    for i, (label, method) in enumerate(left):
        target, name = (demo_id, method) if method else (scene_id, "Reload")
        plain_button(canvas, label.replace(" ", ""), label, -500, 230 - i * 70, [call(target, name)])
    right = [("Tip", boxes_id, "ShowOkTip"), ("Yes / No", boxes_id, "ShowYesNo"), ("Options", boxes_id, "ShowOption"),
             ("Interstitial", demo_id, "ShowAdByPosition")]
    for i, (label, target, method) in enumerate(right):
        plain_button(canvas, label.replace(" ", "").replace("/", ""), label, 500, 230 - i * 70, [call(target, method)])

    # The ad test panel and its console.
    ads = Obj("AdsTest")
    console = canvas.child(rect("Console", 240, 190, 380, 200))
    console.add("Image", color=color(0, 0, 0, 0.5))
    _, console_text = text(console, "Text", "", 0, 0, 370, 190, size=16)
    console_id = console.add("ScrollableText", textCompoment=ref(console_text))
    ads_id = ads.add("AdsTestDemo", console=ref(console_id))
    for i, (label, method) in enumerate((("Show banner", "ShowBannerAd"), ("Hide banner", "HideBannerAd"),
                                         ("Fetch ads", "FetchAds"), ("Interstitial ad", "ShowInterstitialAd"),
                                         ("House interstitial", "ShowInterstitialHouseAd"),
                                         ("Video to console", "ShowRewardVideo"))):
        plain_button(canvas, label.replace(" ", ""), label, -270, 230 - i * 70, [call(ads_id, method)], w=200, size=22)
    switches = {}
    for i, (field, label, method) in enumerate((("ironsourceDebugLog", "Ad debug log", "ToggleIronSourceDebug"),
                                                ("autoRefetch", "Refetch on fail", "ToggleAutoFetch"),
                                                ("showHouseadWhileNoAds", "House ad if none",
                                                 "ToggleShowHouseAdsWhileNoInterstitialAd"))):
        switches[field] = ref(switch(canvas, label.replace(" ", ""), label, 250, -110 - i * 50, ads_id, method))
    ads.components[-1]["fields"].update(switches)

    # The banner test: size kind, position and promotion option of its own
    # banner component, each change reloading that banner.
    banner = Obj("BannerTest")
    banner_id = banner.add("SDKBannerAdComponent", ShowOption={"Position": "BOTTOM", "Size": "SmartBanner"})
    banner_lists = [[ref(drop_down(canvas, name, -50, 250 - i * 50, w=200))]
                    for i, name in enumerate(("BannerSize", "BannerPosition", "BannerPromotOption"))]
    banner.add("SDKBannarTest", admobBannerLoader=ref(banner_id), bannerSizeTypeItemList=banner_lists[0],
               positionTypeItemList=banner_lists[1], bannerPromotOptionTypeItemList=banner_lists[2])
    banner_test_id = banner.components[-1]["id"]
    plain_button(canvas, "BannerOff", "Banner off", -270, -190, [call(banner_test_id, "CloseBannerAd")], w=200,
                 size=22)
    plain_button(canvas, "BannerOn", "Banner on", -270, -260, [call(banner_test_id, "ShowBannerAd")], w=200,
                 size=22)

    # The new-game house-ad panel, opened by its button with its not-ready
    # face (no promoted picture is ever preloaded), closed by its own button.
    house = canvas.child(full("NewGamePanel"))
    house.add("Image", color=color(0, 0, 0, 0.75))
    card = house.child(rect("Card", 0, 0, 600, 400))
    card.add("Image", color=color(0.2, 0.25, 0.35))
    picture = card.child(rect("Picture", 0, 40, 300, 250))
    picture_id = picture.add("Image", color=color(1, 1, 1))
    ready = card.child(rect("Ready", 0, -130, 560, 50, active=False))
    no_ready = card.child(rect("NoReady", 0, 40, 560, 250))
    text(no_ready, "Label", "No new game to show yet", 0, 0, 560, 60, size=30)
    house_id = house.add("InterstitalHouseAdPanel", analyticsKeyWord="sdkdemo", itemRoot=ref(house.id),
                         newGamePanelImage=ref(picture_id), newGameReadyItems=[ref(ready.id)],
                         newGameNoReadyItems=[ref(no_ready.id)])
    plain_button(ready, "Play", "Play it", 0, 0, [call(house_id, "OnClickNewGame")], w=200, h=50)
    plain_button(card, "Close", "Close", 0, -170, [call(house_id, "CloseNewGamesPanel")], w=200, h=50)
    new_game, _ = plain_button(canvas, "NewGame", "New game", 500, -40)
    new_game.add("InterstitalHouseAdPanelButton", analyticsKeyWord="sdkdemo", showMoreGamesWhileNoReady=False)

    level_field = canvas.child(rect("LevelInput", 500, -110, 240, 50))
    level_field.add("Image", color=color(1, 1, 1, 0.9))
    _, level_text = text(level_field, "Text", "", 0, 0, 230, 50, size=26, c=(0, 0, 0))
    level_field_id = level_field.add("InputField", textComponent=ref(level_text), text="1")
    index_field = canvas.child(rect("LevelIndexInput", 500, -170, 240, 50))
    index_field.add("Image", color=color(1, 1, 1, 0.9))
    _, index_text = text(index_field, "Text", "", 0, 0, 230, 50, size=26, c=(0, 0, 0))
    index_field_id = index_field.add("InputField", textComponent=ref(index_text),
                                     onEndEdit=[call(demo_id, "LevelIndexChange")])
    _, time_scale = text(canvas, "TimeScale", "1", 500, -230, 240, 40, size=24)
    ad_position = drop_down(canvas, "AdPosition", 500, -300, direction=0)
    dot = canvas.child(rect("Dot", 0, -200, 24, 24))
    dot.add("Image", color=color(1, 0.4, 0.2))
    # The house-ad panel covers the rest while open; dialogs (FWindow) stay above it.
    canvas.children.remove(house)
    canvas.children.append(house)
    fwindow = canvas.child(full("FWindow"))

    panel.components[0]["fields"] = {
        "dot": ref(dot.tid), "coverSceneName": "Cover", "gameScenName": "ingame",
        "levelInputField": ref(level_field_id), "levelIndexInputField": ref(index_field_id),
        "timeScaleText": ref(time_scale), "adPositionDownItem": ref(ad_position),
    }
    del fwindow
    return {"objects": [o.json() for o in (camera, canvas, panel, loading, ads, banner)]}


def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    out = os.path.join(root, "assets", "scenes", "SDKDemo.json")
    with open(out, "w") as f:
        json.dump(build(), f, indent=1)
        f.write("\n")
    print("wrote", out, file=sys.stderr)


if __name__ == "__main__":
    main()

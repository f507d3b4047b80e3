#!/usr/bin/env python3
"""Writes the shop page (assets/scenes/Shop.json) and the daily bonus window
(the stored template assets/resources/DailyBonus.json, which the garage
scene places as its inactive `daily` window). Run it again after changing
the layout here; the output is the same for the same script.

    python3 scripts/make_shop_content.py

`daily_bonus_window()` gives the coins of the five tiles, which the economy
test reads back from the written template."""

import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import reward_content  # noqa: E402
from uiscene import Obj, button, color, full, menu_music, rect, ref, reset_ids, text, vec  # noqa: E402

# Coins of the five tiles of a streak; the last one is a surprise until paid.
TILE_COINS = [100, 200, 300, 400, 500]
PANEL = {"asset": "UI/Panel"}


def daily_bonus_window():
    reset_ids()
    root = full("DailyBonus")
    ctrl = root.add("DailyBonusCtrl", days=len(TILE_COINS))
    dim = root.child(full("Dim"))
    # Dims the page without taking its taps: the window is collected, not
    # answered, and the page's own controls stay usable around it.
    dim.add("Image", color=color(0, 0, 0, 0.6), raycastTarget=False)
    panel = root.child(rect("Panel", 0, 0, 1080, 480))
    panel.add("Image", sprite=PANEL, type=1, color=color(0.16, 0.26, 0.42))
    text(panel, "Title", "DAILY BONUS", 0, 180, 600, 70, size=48, c=(1, 0.92, 0.2))
    text(panel, "Hint", "Come back every day: the streak pays more each day.", 0, 120, 900, 40, size=24)
    tiles = []
    for i, coins in enumerate(TILE_COINS):
        x = (i - 2) * 200
        tile = panel.child(rect(f"Day{i + 1}", x, -20, 180, 220))
        fresh = tile.add("Image", sprite=PANEL, type=1, color=color(0.25, 0.45, 0.8))
        got = tile.child(rect("Collected", 0, 0, 180, 220))
        got_image = got.add("Image", sprite=PANEL, type=1, color=color(0.2, 0.65, 0.3))
        _, day = text(tile, "DayText", f"DAY {i + 1}", 0, 70, 170, 50, size=30)
        _, money = text(tile, "Money", f"+{coins}", 0, -40, 170, 50, size=34, c=(1, 0.92, 0.2))
        tiles.append(tile.add("DayItem", day=ref(day), image=ref(fresh), money=ref(money),
                              hasImage=ref(got_image), coins=coins, hideMoney=i == len(TILE_COINS) - 1,
                              sound={"asset": "Audio/buy"}))
    close = button(panel, "Close", "COLLECT", 0, -185, root.components[0]["id"], "Close", w=260, h=70)
    close.active = False
    ctrl_fields = root.components[0]["fields"]
    ctrl_fields["list"] = [ref(t) for t in tiles]
    ctrl_fields["closeButton"] = ref(close.id)
    del ctrl
    return {"root": root.json()}


def shop_scene():
    reset_ids()
    cam = Obj("Main Camera", tag="MainCamera", localPosition=vec(0, 1, -10))
    cam.add("Camera")
    cam.add("AudioListener")
    canvas = Obj("Canvas", ui=True)
    canvas.add("Canvas")
    canvas.add("CanvasScaler", uiScaleMode=1, referenceResolution=vec(1280, 720))
    shop = Obj("Shop")
    shop_id = shop.add("Shop")
    bg = canvas.child(full("Background"))
    bg.add("Image", color=color(0.14, 0.22, 0.32))
    text(canvas, "Title", "SHOP", 0, -70, 500, 80, size=60, anchor=(0.5, 1))
    back = button(canvas, "BackButton", "Back", 130, -60, shop_id, "Back", w=200, h=80, anchor=(0, 1))
    del back
    coins = canvas.child(rect("Coins", -160, -50, 260, 70, (1, 1)))
    coin_text = coins.child(Obj("CoinText", ui=True, anchorMin=vec(0, 0), anchorMax=vec(1, 1),
                                sizeDelta=vec(0, 0), anchoredPosition=vec(0, 0)))
    coin_label = coin_text.add("Text", text="0", fontSize=34, alignment=5, color=color(1, 0.92, 0.2))
    coins.add("Coins", text=ref(coin_label))
    offer = canvas.child(rect("FreeCoins", 0, 0, 640, 300))
    offer.add("Image", sprite=PANEL, type=1, color=color(0.2, 0.32, 0.5))
    text(offer, "Info", "Short on coins? Watch a video for free coins.", 0, 90, 600, 50, size=28)
    spot = offer.child(rect("WatchAdSpot", 0, -40, 300, 90))
    reward_content.add_shop_video(spot)
    return {"objects": [o.json() for o in (cam, canvas, shop, menu_music())]}


def write(path, doc):
    with open(path, "w") as f:
        json.dump(doc, f, indent=1)
        f.write("\n")
    print("wrote", path, file=sys.stderr)


def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    write(os.path.join(root, "assets", "resources", "DailyBonus.json"), daily_bonus_window())
    write(os.path.join(root, "assets", "scenes", "Shop.json"), shop_scene())


if __name__ == "__main__":
    main()

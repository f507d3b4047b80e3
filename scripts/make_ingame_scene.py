#!/usr/bin/env python3
"""Writes assets/scenes/ingame.json, the level scene: the level rule, the
follow camera rig with its presets, and the HUD with its panels, control
layouts and named tweens. Run it again after changing the layout here; the
output is the same for the same script."""

import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import reward_content  # noqa: E402

from uiscene import Obj, button, color, euler, full, rect, ref, scale_tween, text, vec  # noqa: E402,F401


def bar(parent, name, x, y, c):
    back = parent.child(rect(name + "Back", x, y, 260, 26, (0, 1)))
    back.add("Image", color=color(0.1, 0.1, 0.1, 0.6))
    fill = back.child(rect(name, 0, 0, 260, 26))
    cid = fill.add("Image", color=color(*c), type=3, fillMethod=0, fillAmount=1)
    return fill, cid


def build():
    objects = []

    # --- follow camera rig --------------------------------------------------
    rig = Obj("CameraRig")
    rig_cam = rig.add("Camera2d")
    rig.add("Rigidbody", isKinematic=True, useGravity=False)
    rig.add("BoxCollider", isTrigger=True, size=vec(2, 2, 2))
    ccamera = rig.child(Obj("CCamera", localPosition=vec(-14, 3, 2)))
    eye = ccamera.child(Obj("Camera", tag="MainCamera"))
    eye.add("Camera")
    eye.add("AudioListener")
    # Side view: the cameras stand off the plane x = 0 and look across it.
    presets = []
    for i, (pos, pitch) in enumerate([((-12, 2.5, 1.5), 8), ((-15, 3.5, 3), 10), ((-20, 5, 6), 12),
                                      ((-14, 3, 0), 6)]):
        p = rig.child(Obj("Cam%d" % i, localPosition=vec(*pos), localRotation=euler(pitch, 90, 0)))
        presets.append(p)
    objects.append(rig)

    # --- rule ---------------------------------------------------------------------
    rule = Obj("GameRule")
    rule_id = rule.add("CarParkGameRule")  # fields filled below
    objects.append(rule)

    # --- HUD ----------------------------------------------------------------------
    canvas = Obj("Canvas", ui=True)
    canvas.add("Canvas")
    canvas.add("CanvasScaler", uiScaleMode=1, referenceResolution=vec(1280, 720))
    hud = canvas.child(full("HUD"))
    hud_id = hud.add("CarParkUICtrl")

    _, time_text = text(hud, "TimeText", "Time:00:00", 0, -40, 360, 60, 40, (0.5, 1))
    _, need_text = text(hud, "NeedTimeText", "00:00", 0, -90, 200, 40, 28, (0.5, 1), (1, 0.85, 0.3))
    _, good_text = text(hud, "GoodText", "", -120, -40, 200, 50, 32, (1, 1))
    info, info_text = text(hud, "InfoText", "", 0, 120, 900, 70, 40)
    info.tfields["localScale"] = vec(0, 0, 1)
    scale_tween(info, "ShowInfo")
    _, gas_bar = bar(hud, "GasBar", 160, -40, (0.95, 0.75, 0.2))
    hp, hp_bar = bar(hud, "HpBar", 160, -80, (0.85, 0.2, 0.2))
    hp.add("UITween", tweenType=1, tweenName="HpEffect", showTime=0.15, hideTime=0.15,
           showStartScale=vec(1.3, 1.3, 1), showTargetScale=vec(1, 1, 1), hideScale=vec(1, 1, 1),
           ignoreTimeScale=True)
    cups = hud.child(rect("Cups", 0, -140, 240, 60, (0.5, 1)))
    for i in range(1, 4):
        cup = cups.child(rect("Cup%d" % i, -80 + 80 * (i - 1), 0, 60, 60))
        cup.add("Image", color=color(1, 0.8, 0.1))
        scale_tween(cup, "Cup%d" % i, hidden=0.0)
    light = hud.child(rect("StartLight", 0, 0, 420, 140, scale=0))
    light.add("Image", color=color(0.1, 0.1, 0.1, 0.85))
    text(light, "Ready", "READY", 0, 0, 420, 140, 64, c=(0.3, 1, 0.3))
    scale_tween(light, "StartLight")
    button(hud, "PauseButton", "II", -60, -40, rule_id, "ShowPause", 80, 70, (1, 1))
    button(hud, "CameraButton", "CAM", -160, -40, rule_id, "CameraNextChange", 100, 70, (1, 1))

    # The three control layouts; the keyboard drives the same axes.
    ctrls = []
    pedals = hud.child(full("Ctrl0"))
    for name, axis, value, x, anchor in [("Gas", "Vertical", 1, -120, (1, 0)), ("Brake", "Vertical", -1, -320, (1, 0)),
                                         ("TiltBack", "Horizontal", -1, 120, (0, 0)),
                                         ("TiltForward", "Horizontal", 1, 320, (0, 0))]:
        b = pedals.child(rect(name, x, 110, 160, 160, anchor))
        b.add("Image", color=color(1, 1, 1, 0.35))
        b.add("AxisTouchButton", axisName=axis, axisValue=value)
        text(b, "Label", name.upper(), 0, 0, 160, 160, 26)
    ctrls.append(pedals)
    throttle = hud.child(full("Ctrl1", active=False))
    gear = throttle.child(rect("Gear", -120, 300, 140, 70, (1, 0)))
    gear.add("Image", color=color(1, 1, 1, 0.35))
    gear_toggle = gear.add("Toggle", isOn=True)
    text(gear, "Label", "D / R", 0, 0, 140, 70, 26)
    pedal = throttle.child(rect("Throttle", -120, 110, 180, 180, (1, 0)))
    pedal.add("Image", color=color(1, 1, 1, 0.35))
    thr = pedal.add("ThrottleCtrl1", gears=ref(gear_toggle), Name="Vertical")
    text(pedal, "Label", "GO", 0, 0, 180, 180, 30)
    for name, value, x in [("TiltBack", -1, 120), ("TiltForward", 1, 320)]:
        b = throttle.child(rect(name, x, 110, 160, 160, (0, 0)))
        b.add("Image", color=color(1, 1, 1, 0.35))
        b.add("AxisTouchButton", axisName="Horizontal", axisValue=value)
    ctrls.append(throttle)
    tilt = hud.child(full("Ctrl2", active=False))
    tilt.add("TiltInput")
    tgas = tilt.child(rect("Gas", -120, 110, 160, 160, (1, 0)))
    tgas.add("Image", color=color(1, 1, 1, 0.35))
    tgas.add("AxisTouchButton", axisName="Vertical", axisValue=1)
    ctrls.append(tilt)

    # --- pause panel -------------------------------------------------------------
    pause = hud.child(full("PausePanel", active=False))
    pause.add("Image", color=color(0, 0, 0, 0.6))
    # The banner must not cover the pause panel.
    pause.add("BannerToggler", autoLockBanner=True, autoUnLockBanner=True)
    scale_tween(pause, "Pause")
    text(pause, "Heading", "PAUSED", 0, 250, 500, 80, 56)
    button(pause, "Resume", "RESUME", 0, 140, rule_id, "HidePause")
    button(pause, "Restart", "RESTART", 0, 50, rule_id, "OnReset")
    button(pause, "Garage", "GARAGE", 0, -40, rule_id, "OnLevelSelect")
    button(pause, "Menu", "MENU", 0, -130, rule_id, "OnMenu")
    chooser = pause.child(rect("CtrlChoose", 0, -250, 700, 90))
    chooser_id = chooser.add("CtrlChoose")
    marks = []
    for i in range(3):
        b = button(chooser, "Choose%d" % (i + 1), "LAYOUT %d" % (i + 1), -230 + 230 * i, 0, chooser_id,
                   "Choose%d" % (i + 1), 200, 70)
        mark = b.child(rect("Yes", 80, 25, 30, 30, active=(i == 0)))
        mark.add("Image", color=color(0.3, 1, 0.3))
        marks.append(mark)
    chooser.components[0]["fields"] = {"yess": [ref(m.id) for m in marks]}

    # --- fail panel --------------------------------------------------------------
    fail = hud.child(full("FailPanel", active=False))
    fail.add("Image", color=color(0.25, 0, 0, 0.75))
    scale_tween(fail, "Fail")
    text(fail, "Heading", "LEVEL FAILED", 0, 220, 700, 90, 60)
    _, reason = text(fail, "Reason", "", 0, 120, 700, 70, 44, c=(1, 0.8, 0.3))
    button(fail, "Retry", "RETRY", -250, -120, rule_id, "OnReset")
    button(fail, "Garage", "GARAGE", 0, -120, rule_id, "OnLevelSelect")
    button(fail, "Menu", "MENU", 250, -120, rule_id, "OnMenu")

    # --- win panel ---------------------------------------------------------------
    win = hud.child(full("WinPanel", active=False))
    win.add("Image", color=color(0, 0.15, 0.05, 0.75))
    scale_tween(win, "win")
    text(win, "Heading", "LEVEL COMPLETE", 0, 260, 800, 90, 60)
    for i in range(1, 4):
        star = win.child(rect("Star%d" % i, -150 + 150 * (i - 1), 150, 110, 110, scale=0))
        star.add("Image", color=color(1, 0.85, 0.1))
        scale_tween(star, "Star%d" % i, delay=0.3 * (i - 1))
    over = win.child(rect("WinOver", 0, 0, 700, 200, scale=0))
    scale_tween(over, "winOver")
    _, star_bonus = text(over, "StarBonus", "0", 250, 60, 160, 50)
    _, star_info = text(over, "StarInfo", "x0", -250, 60, 120, 50)
    _, star_info2 = text(over, "StarInfo2", "x0", -100, 60, 160, 50)
    _, time_bonus = text(over, "TimeBonus", "0", 250, 0, 160, 50)
    _, time_info = text(over, "TimeInfo", "x0", -250, 0, 120, 50)
    _, time_info2 = text(over, "TimeInfo2", "x0", -100, 0, 160, 50)
    _, total_bonus = text(over, "TotalBonus", "0", 250, -70, 160, 60, 40, c=(1, 0.85, 0.1))
    buttons = win.child(rect("WinOverButtons", 0, -230, 800, 90, scale=0))
    scale_tween(buttons, "winOverButtons")
    button(buttons, "Next", "NEXT", 250, 0, rule_id, "OnNextLevel")
    button(buttons, "Retry", "RETRY", 0, 0, rule_id, "OnReset")
    button(buttons, "Garage", "GARAGE", -250, 0, rule_id, "OnLevelSelect")
    reward_content.add_win_video(win, rule_id)

    mask = hud.child(full("BlackMask"))
    mask.add("Image", color=color(0, 0, 0, 1))
    objects.append(canvas)

    # --- references ------------------------------------------------------------
    hud.components[0]["fields"] = {
        "gameRule": ref(rule_id), "gameTimeText": ref(time_text), "goodText": ref(good_text),
        "needTimeText": ref(need_text), "infoText": ref(info_text), "hpBar": ref(hp_bar), "gasBar": ref(gas_bar),
        "pause": ref(pause.id), "win": ref(win.id), "fail": ref(fail.id), "starBonue": ref(star_bonus),
        "timeBonus": ref(time_bonus), "totalBonus": ref(total_bonus), "starInfo": ref(star_info),
        "starInfo2": ref(star_info2), "timeInfo": ref(time_info), "timeInfo2": ref(time_info2),
        "blackmask": ref(mask.id), "ctrls": [ref(c.id) for c in ctrls], "gameOverResons": ref(reason),
    }
    rule.components[0]["fields"] = {
        "followCamera": ref(rig_cam), "uiCtrl": ref(hud_id), "cameraList": ["Near", "Far"],
        "rateUsOverButton": ref(buttons.id),
    }
    # Made last, so the ids of everything above stay as they were.
    wide = rig.child(Obj("Cam4", localPosition=vec(-45, 10, 25), localRotation=euler(8, 90, 0)))
    presets.append(wide)  # held by the finales' "CAM" zones
    # Scenery (layer 8) and small props (layer 9) drop out first with distance.
    cull = [0.0] * 32
    cull[8], cull[9] = 150.0, 80.0
    names = [""] * 32
    names[:2], names[8:10] = ["Default", "TransparentFX"], ["Scenery", "Props"]
    eye.add("CameraCullByDistanceWithLayer", layerName=names, cullDistance=cull)
    rig.components[0]["fields"] = {
        "ccamera": ref(ccamera.tid), "cams": [ref(p.tid) for p in presets],
    }
    del thr
    from make_menu_scenes import theme_objects
    objects.extend(theme_objects(Obj, "Scenery", "Skin/Materials/Road", "Skin/Materials/Bottom"))
    return {"objects": [o.json() for o in objects]}


def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    out = os.path.join(root, "assets", "scenes", "ingame.json")
    with open(out, "w") as f:
        json.dump(build(), f, indent=1)
        f.write("\n")
    print("wrote", out, file=sys.stderr)


if __name__ == "__main__":
    main()

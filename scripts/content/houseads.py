#!/usr/bin/env python3
"""Writes the exit dialog's template (assets/resources/ExitGame.json), the
media development scene (assets/scenes/SDKMedia.json) and the title screen's
back-key watcher and more-games button (added to assets/scenes/Cover.json,
replacing the ones an earlier run added).

    python3 scripts/content/houseads.py [--assets DIR]
"""

import argparse
import json
import os

UI_LAYER = 5
# Ids of what this script adds to Cover start here, well clear of the
# hand-made objects.
COVER_FIRST_ID = 9000
COVER_NAMES = ("ExitWatcher", "MoreGameButton")


class Ids:
    def __init__(self, first=1):
        self.next = first

    def __call__(self):
        i = self.next
        self.next += 1
        return i


def rgba(r, g, b, a=1):
    return {"r": r, "g": g, "b": b, "a": a}


class Ui:
    """A UI object with a RectTransform; components are plain dicts."""

    def __init__(self, ids, name, anchor=(0.5, 0.5), size=(100, 100), pos=(0, 0), active=True,
                 anchor_max=None):
        self.ids = ids
        self.id = ids()
        self.tid = ids()
        self.name = name
        self.anchor_min = anchor
        self.anchor_max = anchor_max or anchor
        self.size = size
        self.pos = pos
        self.active = active
        self.components = []
        self.children = []

    def add(self, type_name, **fields):
        c = {"id": self.ids(), "type": type_name}
        if fields:
            c["fields"] = fields
        self.components.append(c)
        return c

    def child(self, name, **kw):
        o = Ui(self.ids, name, **kw)
        self.children.append(o)
        return o

    def to_json(self):
        return {
            "id": self.id,
            "name": self.name,
            "layer": UI_LAYER,
            "active": self.active,
            "transform": {"id": self.tid, "type": "RectTransform", "fields": {
                "anchorMin": {"x": self.anchor_min[0], "y": self.anchor_min[1]},
                "anchorMax": {"x": self.anchor_max[0], "y": self.anchor_max[1]},
                "sizeDelta": {"x": self.size[0], "y": self.size[1]},
                "anchoredPosition": {"x": self.pos[0], "y": self.pos[1]},
            }},
            "components": self.components,
            "children": [c.to_json() for c in self.children],
        }


def ref(x):
    return {"ref": x["id"] if isinstance(x, dict) else x.id}


def call(target, method, mode="Constant"):
    return [{"target": ref(target), "method": method, "mode": mode}]


def label(parent, text, size=28, color=rgba(1, 1, 1)):
    t = parent.child("Label", anchor=(0, 0), anchor_max=(1, 1), size=(0, 0))
    return t.add("Text", text=text, fontSize=size, color=color)


def button(parent, name, text, pos, size=(220, 70), tint=rgba(0.2, 0.45, 0.85)):
    b = parent.child(name, size=size, pos=pos)
    b.add("Image", sprite={"asset": "UI/Panel"}, type=1, color=tint)
    click = b.add("Button")
    lab = label(b, text)
    return b, click, lab


def canvas(ids, name, order):
    root = Ui(ids, name, anchor=(0, 0), anchor_max=(1, 1), size=(0, 0))
    root.add("Canvas", sortingOrder=order)
    root.add("CanvasScaler", uiScaleMode=1, referenceResolution={"x": 1280, "y": 720})
    return root


def exit_dialog():
    ids = Ids()
    root = canvas(ids, "ExitGame", 500)
    exit_game = root.add("ExitGame")
    shade = root.child("Shade", anchor=(0, 0), anchor_max=(1, 1), size=(0, 0))
    shade.add("Image", color=rgba(0, 0, 0, 0.6))
    panel = root.child("Panel", size=(720, 380))
    panel.add("Image", sprite={"asset": "UI/Panel"}, type=1, color=rgba(0.12, 0.14, 0.2, 0.96))
    title = panel.child("Title", size=(640, 90), pos=(0, 100))
    title.add("Text", text="Leave the game?", fontSize=40, color=rgba(1, 1, 1))
    _, yes, _ = button(panel, "Exit", "Exit", (-230, -80), tint=rgba(0.8, 0.3, 0.25))
    _, no, _ = button(panel, "Close", "Stay", (0, -80))
    _, more, _ = button(panel, "MoreGames", "More Games", (230, -80), tint=rgba(0.25, 0.65, 0.35))
    yes["fields"] = {"onClick": call(exit_game, "Yes")}
    no["fields"] = {"onClick": call(exit_game, "No")}
    more["fields"] = {"onClick": call(exit_game, "ShowMoreGame")}
    return {"root": root.to_json()}


def cover_objects():
    ids = Ids(COVER_FIRST_ID)
    watcher = Ui(ids, "ExitWatcher", anchor=(0, 1), size=(120, 60), pos=(80, -50))
    watcher.add("Image", sprite={"asset": "UI/Panel"}, type=1, color=rgba(0.2, 0.45, 0.85))
    watcher.add("Button")
    # No back scene: on the title screen the key only closes what is open,
    # and the watcher asks whether to leave.
    watcher.add("MainBackButton", backSceneName="", checkifNeedItem=True)
    watcher.add("CheckExitGame", exitGamePrefab={"asset": "ExitGame"})
    label(watcher, "Back", size=24)
    more = Ui(ids, "MoreGameButton", anchor=(1, 0), size=(220, 70), pos=(-150, 130))
    more.add("Image", sprite={"asset": "UI/Panel"}, type=1, color=rgba(0.25, 0.65, 0.35))
    button_comp = more.add("MoreGameButton", analyticsKeyWord="cover")
    promoted = more.child("Promoted", anchor=(0, 0), anchor_max=(1, 1), size=(0, 0), active=False)
    promoted.add("Text", text="New Games!", fontSize=28, color=rgba(1, 0.9, 0.3))
    plain = more.child("NoPromoted", anchor=(0, 0), anchor_max=(1, 1), size=(0, 0))
    plain.add("Text", text="More Games", fontSize=28, color=rgba(1, 1, 1))
    button_comp["fields"]["promotStateObject"] = ref(promoted)
    button_comp["fields"]["unPromotStateObject"] = ref(plain)
    return [watcher.to_json(), more.to_json()]


def media_scene():
    ids = Ids()
    camera = {"id": ids(), "name": "Main Camera", "tag": "MainCamera",
              "transform": {"id": ids(), "type": "Transform", "fields": {"localPosition": {"x": 0, "y": 1, "z": -10}}},
              "components": [{"id": ids(), "type": "Camera"}, {"id": ids(), "type": "AudioListener"}],
              "children": []}
    root = canvas(ids, "Canvas", 0)
    bg = root.child("Background", anchor=(0, 0), anchor_max=(1, 1), size=(0, 0))
    bg.add("Image", color=rgba(0.1, 0.12, 0.16))

    video = root.child("Video", anchor=(1, 1), size=(480, 270), pos=(-260, -160))
    raw = video.add("RawImage")
    video.add("AudioSource", playOnAwake=False)
    media = video.add("VideoPlayer", source=1, playOnAwake=False, isLooping=True, audioOutputMode=1,
                      renderMode=4)
    player = video.add("PromotVideoPlayer", videoRawImage=ref(raw), videoCtrl=ref(media))

    paths = root.add("LogApplicationPath", ItemPaths=["promo_sample.mp4", "promo_logo.png"])
    time_text = root.child("Time", anchor=(0, 1), size=(300, 40), pos=(170, -30))
    tt = time_text.add("Text", text="0", fontSize=24, color=rgba(1, 1, 1))
    info_box = root.child("PathInfo", anchor=(0, 0), size=(700, 300), pos=(370, 170))
    info_box.add("Image", color=rgba(0, 0, 0, 0.5))
    info_text = info_box.child("Text", anchor=(0, 0), anchor_max=(1, 1), size=(-20, -20))
    it = info_text.add("Text", text="", fontSize=16, color=rgba(0.8, 1, 0.8))
    info_field = info_box.add("InputField", textComponent=ref(it), lineType=2)
    paths["fields"].update(timeText=ref(tt), infoText=ref(info_field))

    demo = root.add("MedaiPlayerTestDemo")
    state = root.child("State", anchor=(1, 1), size=(620, 90), pos=(-320, -340))
    st = state.add("Text", text="", fontSize=16, color=rgba(1, 1, 1))
    mute_info = root.child("MuteInfo", anchor=(1, 1), size=(300, 30), pos=(-160, -400))
    mt = mute_info.add("Text", text="", fontSize=16, color=rgba(1, 1, 1))

    def field(name, pos):
        f = root.child(name, anchor=(0, 1), size=(560, 40), pos=(300, pos))
        f.add("Image", color=rgba(1, 1, 1, 0.9))
        text = f.child("Text", anchor=(0, 0), anchor_max=(1, 1), size=(-10, 0))
        t = text.add("Text", text="", fontSize=18, color=rgba(0, 0, 0))
        return f.add("InputField", textComponent=ref(t))

    folder = field("FolderField", -90)
    file_field = field("VideoFileField", -140)
    toggle_obj = root.child("MuteToggle", anchor=(1, 1), size=(160, 40), pos=(-100, -440))
    toggle_obj.add("Image", color=rgba(0.3, 0.3, 0.35))
    toggle = toggle_obj.add("Toggle")
    label(toggle_obj, "Mute", size=20)

    buttons = []
    for i in range(6):
        b, click, _ = button(root, f"Video{i}", str(i), (-520 + 130 * (i % 3), 60 - 80 * (i // 3)),
                             size=(120, 60))
        buttons.append(click)
    actions = [("Cache folder", demo, "ChangeToCacheDir"), ("Streaming", demo, "ChangeToStreamFolder"),
               ("Play", demo, "Play"), ("Pause", demo, "Pause"), ("Stop", demo, "Stop"),
               ("Speed", demo, "NextSpeed"), ("Loop", demo, "ToggleInverseLoop"),
               ("Paths", paths, "LogApplicationPathInfo"), ("To cache", paths, "TryToCacheItem"),
               ("Reload", paths, "Reload")]
    for n, (text, target, method) in enumerate(actions):
        _, click, _ = button(root, text.replace(" ", ""), text, (-560 + 125 * (n % 5), -300 + 80 * (n // 5)),
                             size=(118, 60))
        click["fields"] = {"onClick": call(target, method)}
    demo["fields"] = {
        "folderInputField": ref(folder), "videoFileInputField": ref(file_field),
        "buttons": [ref(b) for b in buttons], "stateInfoText": ref(st), "infoText": ref(mt),
        "videoSoundMute": ref(toggle), "videoPlayer": ref(player), "scrMedia": ref(media),
    }

    # A house-ad banner: in a run against a local house-ad server it shows
    # what the banner sends.
    banner = root.child("HouseAd", anchor=(0.5, 0), size=(300, 250), pos=(0, 140))
    banner.add("Image", color=rgba(1, 1, 1, 0))
    banner.add("houseadnew", analyticsKeyWord="sdkmedia")
    return {"objects": [camera, root.to_json()]}


def write(path, doc, indent):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        f.write(json.dumps(doc, indent=indent, ensure_ascii=False) + "\n")


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    ap = argparse.ArgumentParser()
    ap.add_argument("--assets", default=os.path.join(here, "..", "..", "assets"))
    args = ap.parse_args()
    assets = os.path.abspath(args.assets)
    write(os.path.join(assets, "resources", "ExitGame.json"), exit_dialog(), 2)
    write(os.path.join(assets, "scenes", "SDKMedia.json"), media_scene(), 1)
    cover_path = os.path.join(assets, "scenes", "Cover.json")
    with open(cover_path, encoding="utf-8") as f:
        cover = json.load(f)
    cover["objects"] = [o for o in cover["objects"] if o.get("name") not in COVER_NAMES]
    canvas_obj = next(o for o in cover["objects"] if o.get("name") == "Canvas")
    canvas_obj["children"] = [c for c in canvas_obj["children"] if c.get("name") not in COVER_NAMES]
    canvas_obj["children"].extend(cover_objects())
    write(cover_path, cover, 1)


if __name__ == "__main__":
    main()

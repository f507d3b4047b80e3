"""The map theming content: the map pictures and the menus' lock and star
pictures under "Icon/", each map record's road and ground textures, the
scenery skin templates "Skin/<type>" with one entry per skin index 0-3, and
the skin views that `MapSkin` loads as "View/" + holder name + "Map" +
skin index: the level's scenery ("View/SceneryMap<k>") and the level page's
backdrop ("View/BackdropMap<k>")."""

import json
import os

from common import Palette, drawn
from pictures import Picture, rgb255
from scenefile import Asset, Doc, write_json

# record key: name, sky, ground, road, accent
MAPS = {
    "scene1": ("City", (0.55, 0.75, 0.95), (0.35, 0.55, 0.3), (0.3, 0.3, 0.33), (0.95, 0.8, 0.2)),
    "scene2": ("Harbour", (0.6, 0.8, 0.95), (0.2, 0.45, 0.65), (0.4, 0.38, 0.36), (0.9, 0.45, 0.2)),
    "scene3": ("Desert", (0.95, 0.8, 0.55), (0.85, 0.65, 0.35), (0.55, 0.45, 0.35), (0.8, 0.3, 0.15)),
    "scene4": ("Snow", (0.75, 0.82, 0.92), (0.92, 0.94, 0.98), (0.45, 0.5, 0.58), (0.3, 0.55, 0.85)),
}

# Per skin index: the tree variants (name, crown colour, crown mesh, crown
# scale, trunk colour) and the density of the skin.
TREE_SKINS = [
    ("Park", 1.0, [("Oak", (0.2, 0.55, 0.2), "Sphere", (2.4, 2.4, 2.4)), ("Lime", (0.35, 0.65, 0.25), "Sphere", (2, 2.8, 2))]),
    ("Palm", 0.8, [("Palm", (0.15, 0.6, 0.35), "Box", (3, 0.3, 3))]),
    ("Cactus", 0.5, [("Cactus", (0.3, 0.55, 0.3), "Box", (0.6, 2.6, 0.6)), ("Shrub", (0.55, 0.5, 0.3), "Sphere", (1.4, 0.8, 1.4))]),
    ("Pine", 0.9, [("Pine", (0.9, 0.95, 1.0), "Box", (1.8, 3.0, 1.8), ), ("Fir", (0.2, 0.4, 0.3), "Box", (1.4, 3.4, 1.4))]),
]


def diamond(p, cx, cy, r, rgb):
    for dy in range(-r, r + 1):
        half = r - abs(dy)
        p.rect(cx - half, cy + dy, cx + half + 1, cy + dy + 1, rgb)


def write_pictures(res, data):
    icon = os.path.join(res, "Icon")
    for key, (name, sky, ground, road, accent) in MAPS.items():
        record = data.get(key, {})
        p = Picture(192, 108, rgb255(sky))
        p.rect(0, 70, 192, 108, rgb255(ground)).rect(0, 84, 192, 96, rgb255(road))
        for x in range(6, 192, 24):
            p.rect(x, 89, x + 12, 91, (255, 255, 255))
        p.disc(160, 22, 12, rgb255(accent))
        p.text(name, (25, 25, 40), 3, 40)
        p.write(os.path.join(icon, record.get("viewImage", "map" + key[-1]) + ".png"))
        # The road and ground textures the level's surfaces are drawn with.
        t = Picture(64, 64, rgb255(road))
        t.rect(30, 0, 34, 64, (240, 240, 240)).text(name[:4], (215, 215, 215), 1, 14)
        t.write(os.path.join(res, record.get("roadTexture", "road_" + name.lower()) + ".png"))
        b = Picture(64, 64, rgb255(ground))
        for y in range(0, 64, 16):
            b.rect(0, y, 64, y + 2, rgb255(tuple(v * 0.85 for v in ground)))
        b.text(name[:4], rgb255(tuple(v * 0.6 for v in ground)), 1, 40)
        b.write(os.path.join(res, record.get("bottomTexture", "bottom_" + name.lower()) + ".png"))
    lock = Picture(64, 64, (60, 60, 70))
    lock.disc(32, 24, 14, (215, 215, 230)).disc(32, 24, 8, (60, 60, 70))
    lock.rect(14, 28, 50, 58, (240, 190, 50)).rect(30, 36, 34, 50, (75, 50, 12))
    lock.write(os.path.join(icon, "lock.png"))
    for won in range(4):
        s = Picture(150, 50, (40, 50, 80))
        for i in range(3):
            diamond(s, 25 + 50 * i, 25, 20, (255, 215, 25) if i < won else (90, 90, 100))
        s.write(os.path.join(icon, "star%d.png" % won))


def build_tree_variant(pal, variant, trunk=(0.45, 0.3, 0.15)):
    name, crown, mesh, scale = variant
    doc = Doc()
    root = doc.obj("Tree" + name)
    drawn(root, "Trunk", "Cylinder", pal.material("Trunk", trunk), (0, 1, 0), (0.4, 1, 0.4))
    drawn(root, "Crown", mesh, pal.material("Crown" + name, crown), (0, 2 + scale[1] / 2, 0), scale)
    return doc


def build_skin_template(names):
    doc = Doc()
    root = doc.obj("Tree")
    root.add("ItemSkin", type="Tree", skinList=[
        {"skinName": skin, "density": density, "skinList": [Asset("Skin/Tree/" + v) for v in variants]}
        for (skin, density, _), variants in zip(TREE_SKINS, names)])
    return doc


def build_scenery_view(k, pal):
    """The level's side scenery for skin k: a verge of ground and a side road
    along the course, far side from the camera, with a row of the skin's
    trees. The verge and road use the materials the level's SceneChanger
    textures with the chosen map's road and ground."""
    doc = Doc()
    view = doc.obj("SceneryMap%d" % k)
    drawn(view, "Verge", "Box", Asset("Skin/Materials/Bottom"), (26, -0.6, 120), (30, 1, 320))
    drawn(view, "SideRoad", "Box", Asset("Skin/Materials/Road"), (20, -0.05, 120), (6, 0.1, 320))
    _, _, variants = TREE_SKINS[k]
    for i in range(16):
        variant = variants[i % len(variants)]
        name, crown, mesh, scale = variant
        tree = view.child("Tree%d" % i, (30 + (i % 2) * 5, 0, -30 + i * 20))
        drawn(tree, "Trunk", "Cylinder", pal.material("Trunk", (0.45, 0.3, 0.15)), (0, 1, 0), (0.4, 1, 0.4))
        drawn(tree, "Crown", mesh, pal.material("Crown" + name, crown), (0, 2 + scale[1] / 2, 0), scale)
    return doc


def backdrop_view(k):
    """The level page's themed band behind the grid: the map's ground and
    road colours with its skin's name."""
    skin, _, _ = TREE_SKINS[k]
    ground = list(MAPS)[k]
    _, sky, earth, road, accent = MAPS[ground]

    def ui(i, name, x, y, w, h, comps, children=()):
        return {"id": i, "name": name, "layer": 5,
                "transform": {"id": i + 1, "type": "RectTransform", "fields": {
                    "anchorMin": {"x": 0.5, "y": 0.5}, "anchorMax": {"x": 0.5, "y": 0.5},
                    "sizeDelta": {"x": w, "y": h}, "anchoredPosition": {"x": x, "y": y}}},
                "components": comps, "children": list(children)}

    def img(i, c):
        r, g, b = c
        return {"id": i, "type": "Image", "fields": {"color": {"r": r, "g": g, "b": b, "a": 1}, "raycastTarget": False}}

    band = ui(10, "Road", 0, -250, 1280, 60, [img(12, road)])
    label = ui(20, "Skin", 0, -250, 600, 50, [{"id": 22, "type": "Text", "fields": {
        "text": skin.upper(), "fontSize": 36, "alignment": 4, "raycastTarget": False,
        "color": {"r": accent[0], "g": accent[1], "b": accent[2], "a": 1}}}])
    return {"root": ui(1, "BackdropMap%d" % k, 0, 0, 1280, 720, [img(3, earth)], [band, label])}


def write_skins(res, data, wanted):
    """Everything above, unless the run asks only for other content."""
    if not wanted("Skins"):
        return
    pal = Palette(res, "Skin")
    write_pictures(res, data)
    names = []
    for skin, _, variants in TREE_SKINS:
        names.append([])
        for variant in variants:
            write_json(os.path.join(res, "Skin", "Tree", variant[0] + ".json"), build_tree_variant(pal, variant).template())
            names[-1].append(variant[0])
    write_json(os.path.join(res, "Skin", "Tree.json"), build_skin_template(names).template())
    pal.material("Road", (1, 1, 1))
    pal.material("Bottom", (1, 1, 1))
    for k in range(len(TREE_SKINS)):
        write_json(os.path.join(res, "View", "SceneryMap%d.json" % k), build_scenery_view(k, pal).template())
        write_json(os.path.join(res, "View", "BackdropMap%d.json" % k), backdrop_view(k))
    pal.write()

"""The garage's showroom content: the models "ShowBus/car1" .. "ShowBus/car10"
(static copies of the vehicles' shapes, painted at run time by PartyBus from
their records), the body and wheel textures "CarTex/..." of every paint and
wheel set, and the item icons "Icon/...".
"""

import os

from common import Palette, drawn
from pictures import Picture, contrast, rgb255
from scenefile import Asset, Doc, write_json
from vehicles import CARS, car_spec

# The showroom floor holds about five metres; longer vehicles are shown smaller.
SHOW_LENGTH = 5.0


def build_show_car(key, pal):
    s = car_spec(key)
    k = min(1.0, SHOW_LENGTH / s["length"])
    L, W, H, r = s["length"] * k, s["width"] * k, s["height"] * k, s["radius"] * k
    doc = Doc()
    root = doc.obj(key, (0, 0, 0))
    body = pal.material(f"Body_{key}", (1, 1, 1))
    wheel = pal.material(f"Wheel_{key}", (1, 1, 1))
    glass = pal.material("Glass", (0.55, 0.75, 0.9))
    floor = r * 0.9
    if s["kind"] in ("bus", "truck"):
        drawn(root, "Body", "Box", body, (0, floor + H / 2, 0), (W, H, L))
        drawn(root, "Windows", "Box", glass, (0, floor + H * 0.68, 0.1), (W + 0.02, H * 0.3, L * 0.8))
    else:
        lower = H * 0.55
        drawn(root, "Body", "Box", body, (0, floor + lower / 2, 0), (W, lower, L))
        drawn(root, "Cabin", "Box", body, (0, floor + lower + H * 0.225, -L * 0.05), (W * 0.92, H * 0.45, L * 0.55))
        drawn(root, "Windows", "Box", glass, (0, floor + lower + H * 0.25, -L * 0.05),
              (W * 0.94, H * 0.27, L * 0.5))
    axle = L / 2 - r * 1.6
    for z, zn in ((axle, "F"), (-axle, "R")):
        for x, xn in ((-W / 2 + 0.15 * k, "L"), (W / 2 - 0.15 * k, "R")):
            drawn(root, f"Wheel{zn}{xn}", "Wheel", [wheel, wheel], (x, r, z), (2 * r, 2 * r, 2 * r))
    root.add("PartyBus", body=Asset(f"ShowBus/Materials/Body_{key}"),
             wheel=Asset(f"ShowBus/Materials/Wheel_{key}"), CarName=key, useBodyTex=True)
    return doc


def _number(name):
    digits = "".join(c for c in name if c.isdigit())
    return digits or name[:1]


def write_pictures(res, data):
    items = [v for k, v in data.items()
             if not k.startswith("_") and isinstance(v, dict) and v.get("_gdeSchema") == "Item"]
    done = set()
    for item in items:
        tex = item.get("resouce", "")
        if not tex or tex in done or tex.startswith("board"):
            continue
        done.add(tex)
        if tex.startswith("wheel"):
            pic = Picture(64, 64, (40, 40, 44)).disc(32, 32, 22, (150, 150, 158)).disc(32, 32, 14, (60, 60, 64))
            pic.text(_number(tex), (255, 220, 60), scale=3)
        else:
            # car3_paint2: the paint's colour with its number.
            rgb = rgb255(tuple(item["paintcolor"][c] for c in "rgb"))
            car, _, paint = tex.partition("_")
            pic = Picture(64, 64, rgb).frame(2, contrast(rgb)).text(_number(paint), contrast(rgb), scale=3, cy=24)
            pic.text(car, contrast(rgb), scale=1, cy=50)
        pic.write(os.path.join(res, "CarTex", tex + ".png"))
    icons = sorted(set(v.get("icon", "") for v in items) - {""})
    for icon in icons:
        if icon == "paint":
            # Tinted by the paint's colour on the button: drawn in light greys.
            pic = Picture(48, 48, (235, 235, 235)).frame(3, (255, 255, 255)).text("P", (170, 170, 170), scale=4)
        elif icon.startswith("wheel"):
            pic = Picture(48, 48, (230, 230, 230)).disc(24, 24, 20, (40, 40, 44)).disc(24, 24, 11, (170, 170, 178))
            pic.text(_number(icon), (255, 255, 255), scale=2)
        else:
            pic = Picture(48, 48, (120, 80, 40)).rect(4, 18, 44, 30, (200, 160, 90)).text(_number(icon), (255, 255, 255), scale=2)
        pic.write(os.path.join(res, "Icon", icon + ".png"))
    Picture(48, 48, (40, 150, 60)).frame(3, (255, 255, 255)).text("OK", (255, 255, 255), scale=3).write(
        os.path.join(res, "Icon", "Installed.png"))
    Picture(64, 40, (230, 140, 20)).text("AD >", (255, 255, 255), scale=2).write(
        os.path.join(res, "Icon", "VideoReady.png"))
    Picture(64, 40, (120, 120, 120)).text("AD -", (220, 220, 220), scale=2).write(
        os.path.join(res, "Icon", "VideoWait.png"))


def write_garage_content(res, data, wanted):
    pal = Palette(res, "ShowBus")
    pal.material("Floor", (0.3, 0.32, 0.36))  # the scene's showroom floor
    for key in CARS:
        if wanted("Show" + key):
            write_json(os.path.join(res, "ShowBus", key + ".json"), build_show_car(key, pal).template())
    pal.write()
    if wanted("Pictures"):
        write_pictures(res, data)

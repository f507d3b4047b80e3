#!/usr/bin/env python3
"""Adds the title screen's backdrop to assets/scenes/Cover.json: a street
loop of road, kerb and building boxes, a traffic car lapping it on a closed
chain of road points, and the scene camera chasing the car. The title UI is
left as it is; the objects and the camera follower this script added before
are replaced, so running it again reproduces the file.

    python3 scripts/content/cover.py [--assets DIR]
"""

import argparse
import json
import math
import os

from common import Palette, drawn
from scenefile import Doc, TransformOf, vec

# Ids of what this script adds start here, clear of the hand-made objects
# and of the house-ad objects (9000 on).
FIRST_ID = 20000
ROOT_NAMES = ("Street", "Lap")
CAMERA_NAME = "Main Camera"
FOLLOWER = "SmoothFollow"

# The loop's centre line is a rectangle of these half extents, its corners
# cut by road points CORNER metres before and after each corner.
HALF_X = 40.0
HALF_Z = 25.0
CORNER = 5.0
ROAD_WIDTH = 8.0
KERB = (0.3, 0.2)  # width, height

# The chase: metres behind and above the car, and easing rates per second.
CHASE = {"distance": 12.0, "height": 5.0, "rotationDamping": 3.0, "heightDamping": 3.0}
# Follow after every frame's updates, so the camera sees the car's pose of
# the frame.
LATE_UPDATE = 1
CAR_Y = 0.6
# The title's full-screen backdrop tints the street instead of hiding it; at
# this alpha no blend of it comes near the title's yellow.
BACKDROP = "Background"
BACKDROP_ALPHA = 0.5


def route():
    """The road points, in driving order; the last links back to the first."""
    a, b, r = HALF_X, HALF_Z, CORNER
    return [(a - r, -b), (a, -(b - r)), (a, b - r), (a - r, b),
            (-(a - r), b), (-a, b - r), (-a, -(b - r)), (-(a - r), -b)]


def _street(doc, pal):
    asphalt = pal.material("Asphalt", (0.22, 0.22, 0.24))
    kerb = pal.material("Kerb", (0.75, 0.75, 0.72))
    grass = pal.material("Grass", (0.3, 0.5, 0.25))
    walls = [pal.material(f"Building{i + 1}", c) for i, c in enumerate(
        [(0.7, 0.55, 0.45), (0.55, 0.6, 0.7), (0.8, 0.75, 0.6), (0.5, 0.5, 0.55)])]

    street = doc.obj("Street")
    # One ground body under the whole loop: the car keeps a single contact
    # the whole lap.
    ground = street.child("Ground", (0, -0.5, 0))
    ground.add("BoxCollider", center=vec(0, 0, 0), size=vec(2 * HALF_X + 60, 1, 2 * HALF_Z + 60))
    drawn(ground, "Grass", "Box", grass, (0, 0, 0), (2 * HALF_X + 60, 1, 2 * HALF_Z + 60))

    road = street.child("Road")
    w = ROAD_WIDTH
    strips = [("South", (0, -HALF_Z), (2 * HALF_X + w, w)), ("North", (0, HALF_Z), (2 * HALF_X + w, w)),
              ("West", (-HALF_X, 0), (w, 2 * HALF_Z - w)), ("East", (HALF_X, 0), (w, 2 * HALF_Z - w))]
    for name, (x, z), (sx, sz) in strips:
        drawn(road, name, "Box", asphalt, (x, 0.01, z), (sx, 0.02, sz))

    kerbs = street.child("Kerbs")
    kw, kh = KERB
    for side, half in (("Outer", w / 2 + kw / 2), ("Inner", -(w / 2 + kw / 2))):
        ox, oz = HALF_X + half, HALF_Z + half
        drawn(kerbs, f"{side}South", "Box", kerb, (0, kh / 2, -oz), (2 * ox + kw, kh, kw))
        drawn(kerbs, f"{side}North", "Box", kerb, (0, kh / 2, oz), (2 * ox + kw, kh, kw))
        drawn(kerbs, f"{side}West", "Box", kerb, (-ox, kh / 2, 0), (kw, kh, 2 * oz - kw))
        drawn(kerbs, f"{side}East", "Box", kerb, (ox, kh / 2, 0), (kw, kh, 2 * oz - kw))

    # The block inside the loop and a row outside each long side, clear of
    # the road and its kerbs.
    buildings = street.child("Buildings")
    inner_x = HALF_X - w / 2 - 4
    inner_z = HALF_Z - w / 2 - 4
    spots = [(-inner_x / 2, -inner_z / 2), (inner_x / 2, -inner_z / 2),
             (-inner_x / 2, inner_z / 2), (inner_x / 2, inner_z / 2)]
    outer_z = HALF_Z + w / 2 + 10
    spots += [(x, s * outer_z) for s in (-1, 1) for x in (-30.0, -10.0, 10.0, 30.0)]
    for i, (x, z) in enumerate(spots):
        height = 6.0 + 4.0 * (i * 7 % 5)
        drawn(buildings, f"Building{i + 1}", "Box", walls[i % len(walls)], (x, height / 2, z),
              (12.0, height, 10.0))


def _lap(doc, pal):
    body = pal.material("CarBody", (0.9, 0.75, 0.15))
    glass = pal.material("CarGlass", (0.15, 0.2, 0.25))
    tyre = pal.material("Tyre", (0.08, 0.08, 0.08))

    lap = doc.obj("Lap")
    # Laid out inactive: a road point that wakes removes itself, and these
    # serve by their positions and links alone.
    chain = lap.child("Route", active=False)
    points = []
    for i, (x, z) in enumerate(route()):
        p = chain.child(f"RoadPoint{i + 1}", (x, CAR_Y, z))
        points.append(p.add("RoadPoint"))
    for a, b in zip(points, points[1:] + points[:1]):
        a.fields["next"] = b

    x0, z0 = 0.0, -HALF_Z
    car = lap.child("LapCar", (x0, CAR_Y, z0), euler=(0, 90, 0))
    car.add("Rigidbody", mass=900, drag=0.05, angularDrag=0.5)
    car.add("BoxCollider", center=vec(0, 0, 0), size=vec(1.6, 1.2, 3.4))
    car.add("AICar", point=points[0])
    drawn(car, "Body", "Box", body, (0, 0, 0), (1.6, 0.8, 3.4))
    drawn(car, "Cabin", "Box", glass, (0, 0.65, -0.2), (1.4, 0.5, 1.8))
    for name, (wx, wz) in (("WheelFL", (-0.8, 1.1)), ("WheelFR", (0.8, 1.1)),
                           ("WheelRL", (-0.8, -1.1)), ("WheelRR", (0.8, -1.1))):
        drawn(car, name, "Cylinder", tyre, (wx, -0.35, wz), (0.6, 0.15, 0.6), euler=(0, 0, 90))
    return car


def _num(v):
    r = round(float(v), 4)
    return int(r) if r == int(r) else r


def _chase(camera, doc, car):
    """The camera follows the car, starting where its first step puts it."""
    camera["components"] = [c for c in camera.get("components", []) if c.get("type") != FOLLOWER]
    fields = {"updateType": LATE_UPDATE, "target": {"ref": TransformOf(car).o.transform_id}}
    fields.update({k: _num(v) for k, v in CHASE.items()})
    camera["components"].append({"id": doc.new_id(), "type": FOLLOWER, "fields": fields})
    yaw = math.radians(car.euler[1])
    x = car.pos[0] - math.sin(yaw) * CHASE["distance"]
    z = car.pos[2] - math.cos(yaw) * CHASE["distance"]
    tf = camera.setdefault("transform", {}).setdefault("fields", {})
    tf["localPosition"] = {"x": _num(x), "y": _num(car.pos[1] + CHASE["height"]), "z": _num(z)}


def _see_through(objects):
    """Lets the lap show through the canvas's backdrop image."""
    stack = list(objects)
    while stack:
        o = stack.pop()
        if o.get("name") == BACKDROP:
            for c in o.get("components", []):
                if c.get("type") == "Image":
                    c.setdefault("fields", {}).setdefault("color", {"r": 1, "g": 1, "b": 1})["a"] = BACKDROP_ALPHA
        stack.extend(o.get("children", []))


def write_cover_scene(assets):
    """Patches assets/scenes/Cover.json in place and writes its materials."""
    path = os.path.join(assets, "scenes", "Cover.json")
    with open(path, encoding="utf-8") as f:
        cover = json.load(f)
    pal = Palette(os.path.join(assets, "resources"), "Cover")
    doc = Doc()
    doc.next_id = FIRST_ID
    _street(doc, pal)
    car = _lap(doc, pal)
    objects = [o for o in cover["objects"] if o.get("name") not in ROOT_NAMES]
    camera = next(o for o in objects if o.get("name") == CAMERA_NAME)
    _chase(camera, doc, car)
    _see_through(objects)
    cover["objects"] = objects + [o.to_json() for o in doc.roots]
    with open(path, "w", encoding="utf-8") as f:
        f.write(json.dumps(cover, indent=1, ensure_ascii=False) + "\n")
    pal.write()


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    ap = argparse.ArgumentParser()
    ap.add_argument("--assets", default=os.path.join(here, "..", "..", "assets"))
    args = ap.parse_args()
    write_cover_scene(os.path.abspath(args.assets))


if __name__ == "__main__":
    main()

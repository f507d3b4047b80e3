"""Desert roads built from square tiles, and the minimap strip.

Desert levels (map "scene3") drive along a road of 220 m square tiles laid
along +z in x = 0: a flat start tile at the origin, road tiles (dunes, bumps,
gaps, each flagged easy, medium or hard), and a flat end tile that holds the
finish. The layout carries the road builder with the stored road; the game
rebuilds it from the tile templates "RoadTile/*" and the road tables
"RoadMapData/0Road" and "RoadMapData/90Road". Each tile is a block on the
minimap.

Desert and Snow levels show a minimap strip at the right edge: a panel on
an orthographic camera set to the HUD's design size, scrolling with the
player's marker (which every vehicle carries).
"""

import math
import os
import random

from common import Palette, drawn
from scenefile import Asset, Doc, Obj, TransformOf, color, vec, write_json

CELL = 220.0
HALF = CELL / 2
ROAD_WIDTH = 8.0
MIDDLE_FLAT = 25.0  # flat road each side of a tile's centre, where bays stand
# How far into the end tile the finish may stand: room for a bay before it
# and for running on past it.
FINISH_MIN = 20.0
FINISH_MAX = 150.0
TILE_MAPS = ("scene3",)
MINIMAP_MAPS = ("scene3", "scene4")

# Tile kinds: template name, difficulty flag, minimap colour.
KINDS = {
    "easy": ("Dune", (0.93, 0.75, 0.45)),
    "medium": ("Bumps", (0.85, 0.55, 0.3)),
    "hard": ("Gap", (0.7, 0.3, 0.2)),
}
ORDER = ("easy", "medium", "hard")
MINIMAP_SCALE = 0.25


def _hill(z0, length, height, steps):
    return [(z0 + length * s / steps, height * (1 - math.cos(2 * math.pi * s / steps)) / 2)
            for s in range(1, steps + 1)]


def profile(kind):
    """(local z, y) points of a tile's road surface from -110 to 110; a None
    y marks the start of a gap, which ends at the next point."""
    pts = [(-HALF, 0.0), (-HALF + 20.0, 0.0)]
    left, right = -HALF + 20.0, -MIDDLE_FLAT
    if kind == "Dune":
        for z0, z1, h in ((left, right, 2.4), (MIDDLE_FLAT, HALF - 20.0, 2.0)):
            pts += _hill(z0, z1 - z0, h, 6)
            if z0 == left:
                pts.append((MIDDLE_FLAT, 0.0))
    elif kind == "Bumps":
        for z0, z1 in ((left, right), (MIDDLE_FLAT, HALF - 20.0)):
            n = 3
            step = (z1 - z0) / n
            for i in range(n):
                pts += _hill(z0 + step * i, step, 0.45, 4)
            if z0 == left:
                pts.append((MIDDLE_FLAT, 0.0))
    elif kind == "Gap":
        for zc in (-55.0, 55.0):
            pts.append((zc - 0.3, 0.0))
            pts.append((zc - 0.3, None))
            pts.append((zc + 0.3, 0.0))
    pts.append((HALF - 20.0, 0.0))
    pts.append((HALF, 0.0))
    out = []
    for z, y in pts:
        if out and abs(out[-1][0] - z) < 1e-6 and y is not None and out[-1][1] is not None:
            continue
        out.append((z, y))
    return out


def _surface(tile, pts, road, earth):
    """Road boxes along the profile, with a shallow floor under each gap.
    They stand right under the tile: a rebuilt road copies every object."""
    group = tile
    k = 0
    for (za, ya), (zb, yb) in zip(pts, pts[1:]):
        if ya is None:
            floor = drawn(group, f"GapFloor{k}", "Box", earth, (0, -0.75, (za + zb) / 2),
                          (ROAD_WIDTH, 1.0, zb - za + 0.2))
            floor.add("BoxCollider", center=vec(0, 0, 0), size=vec(1, 1, 1))
            k += 1
            continue
        if yb is None:
            continue
        dz, dy = zb - za, yb - ya
        if dz <= 1e-6:
            continue
        length = math.hypot(dz, dy) + (0.0 if (ya == 0 and yb == 0) else 0.3)
        angle = -math.degrees(math.atan2(dy, dz))
        nx, ny = -dy / math.hypot(dz, dy), dz / math.hypot(dz, dy)
        cz, cy = (za + zb) / 2 - nx * 0.5, (ya + yb) / 2 - ny * 0.5
        piece = drawn(group, f"Road{k}", "Box", road, (0, cy, cz), (ROAD_WIDTH, 1.0, length), euler=(angle, 0, 0))
        piece.add("BoxCollider", center=vec(0, 0, 0), size=vec(1, 1, 1))
        k += 1
    drawn(group, "Earth", "Box", earth, (0, -3.2, 0), (ROAD_WIDTH + 0.4, 4.4, CELL))


def _tile(name, kind_flag, rgb, pal, pts):
    doc = Doc()
    tile = doc.obj(name)
    road = pal.material("DesertRoad", (0.85, 0.72, 0.5))
    earth = pal.material("DesertEarth", (0.78, 0.6, 0.38))
    _surface(tile, pts, road, earth)
    flags = {f: kind_flag == f for f in ORDER}
    tile.add("Map", outMapVec=[0, 1], **flags)
    tile.add("MiniMapKuai", size=CELL, uiColor=color(*rgb), mapSprite=Asset("Solid/white"))
    return doc


def _yaw_of(d):
    return {(0, 1): 0, (1, 0): 90, (0, -1): 180, (-1, 0): 270}[d]


def _turn(yaw, v):
    """v = (x, z) turned by yaw degrees about the vertical (y) axis."""
    a = math.radians(yaw)
    x, z = v
    return (round(x * math.cos(a) + z * math.sin(a)), round(-x * math.sin(a) + z * math.cos(a)))


def _tables():
    dirs = [(0, 1), (1, 0), (0, -1), (-1, 0)]
    straight = [{"inMap": list(d), "outRotate": [_yaw_of(d)], "outMap": [list(d)]} for d in dirs]
    corner = []
    for d in dirs:
        # A corner turned to `yaw` is entered along its local +z and left along
        # its local +x; turned a quarter more it is driven the other way round.
        a = _yaw_of(d)
        b = (a + 90) % 360
        out_a = _turn(a, (1, 0))
        back = _turn(b, (0, 1))
        corner.append({"inMap": list(d), "outRotate": [a, b], "outMap": [list(out_a), [-back[0], -back[1]]]})
    return straight, corner


def write_road_assets(res):
    pal = Palette(res, "RoadTile")
    flat = [(-HALF, 0.0), (HALF, 0.0)]
    for name, rgb in (("Start", (0.6, 0.6, 0.6)), ("End", (0.95, 0.95, 0.95))):
        write_json(os.path.join(res, "RoadTile", name + ".json"), _tile(name, None, rgb, pal, flat).template())
    for flag, (name, rgb) in KINDS.items():
        write_json(os.path.join(res, "RoadTile", name + ".json"),
                   _tile(name, flag, rgb, pal, profile(name)).template())
    pal.write()
    straight, corner = _tables()
    for name, rows in (("0Road", straight), ("90Road", corner)):
        doc = Doc()
        holder = doc.obj(name)
        holder.add("Map", mapDatas=rows)
        write_json(os.path.join(res, "RoadMapData", name + ".json"), doc.template())


def has_tiles(plan):
    return plan.scene in TILE_MAPS


def shape(plan):
    """Lays a Desert level out on tiles: the road tiles, the finish in the
    end tile, bus stops at tile centres and the road profile."""
    # As many whole tiles as fit before the finish, which then stands on the
    # end tile's flat where the level's clock wants it.
    n = max(1, int(math.floor((plan.length - HALF - FINISH_MIN) / CELL)))
    level = plan.n
    first = 0 if level <= 23 else 1
    kinds = [ORDER[min(first + i, 2)] if i < 2 else ORDER[i % 3] for i in range(n)]
    order = list(kinds)
    random.Random(104729 * level).shuffle(order)
    plan.tiles = [KINDS[k][0] for k in order]
    plan.budget = {k: kinds.count(k) for k in ORDER}
    plan.finish_z = min(max(plan.length, CELL * n + HALF + FINISH_MIN), CELL * n + HALF + FINISH_MAX)
    plan.length = plan.finish_z
    if plan.stops:
        best = min(range(1, n + 1), key=lambda k: abs(CELL * k - plan.length / 2))
        plan.stop_z = [CELL * best]
    pts = [(-HALF - 60.0, 0.0)]
    for i, name in enumerate(plan.tiles):
        zc = CELL * (i + 1)
        for z, y in profile(name):
            if y is not None:
                pts.append((zc + z, y))
    pts.append((CELL * (n + 1) + HALF, 0.0))
    plan.points = pts


def add_road(level, plan):
    n = len(plan.tiles)
    road = level.child("Road")
    road.add("RoadMapCreator",
             autoCreat=True,
             maps=[Asset("RoadTile/" + KINDS[k][0]) for k in ORDER],
             easyCount=plan.budget["easy"], mediumCount=plan.budget["medium"], hardCount=plan.budget["hard"],
             startMap=Asset("RoadTile/Start"), endMap=Asset("RoadTile/End"),
             mapsName=list(plan.tiles),
             mapsPosition=[vec(0, 0, CELL * (i + 1)) for i in range(n)],
             mapsAnlge=[vec(0, 0, 0) for _ in range(n)],
             startMapPosition=vec(0, 0, 0), startMapAngle=vec(0, 0, 0),
             endMapPosition=vec(0, 0, CELL * (n + 1)), endMapAngle=vec(0, 180, 0),
             BestTime=13 * n)


class Ui(Obj):
    """A scene object with a RectTransform."""

    def __init__(self, parent, name, anchor=(0.5, 0.5), pos=(0, 0), size=(0, 0), anchor_max=None):
        super().__init__(parent.doc, name, (0, 0, 0), None, None, None, 5, True)
        self.rect = {"anchorMin": [anchor[0], anchor[1]],
                     "anchorMax": list(anchor_max or anchor),
                     "anchoredPosition": [pos[0], pos[1]],
                     "sizeDelta": [size[0], size[1]]}
        parent.children.append(self)

    def to_json(self):
        out = super().to_json()
        out["transform"]["type"] = "RectTransform"
        out["transform"]["fields"] = dict(self.rect)
        return out


def add_minimap(level, plan):
    if plan.scene not in MINIMAP_MAPS:
        return
    cam = level.child("MiniMapCamera", (0, 0, 0))
    camera = cam.add("Camera", orthographic=True, depth=10, cullingMask=0, clearFlags=4)
    cam.add("OrthoCameraSetter", camera=camera, targetWidth=1280, targetHeight=720)
    canvas = Ui(level, "MiniMapCanvas", anchor=(0, 0))
    canvas.add("Canvas", renderMode=1, sortingOrder=5)
    canvas.add("CanvasScaler", uiScaleMode=1, referenceResolution=[1280, 720])
    strip = Ui(canvas, "MiniMap", anchor=(1, 0.5), pos=(-70, -20), size=(90, 360))
    strip.add("Image", sprite=Asset("Solid/white"), color=color(0, 0, 0, 0.35), raycastTarget=False)
    center = Ui(strip, "Center")
    content = Ui(center, "Map")
    edges = []
    for name, pos in (("Top", (0, 170)), ("Bottom", (0, -170)), ("Left", (-38, 0)), ("Right", (38, 0))):
        edges.append(Ui(strip, name, pos=pos))
    strip.add("MiniMap", limits=edges, map=TransformOf(content), center=TransformOf(center),
              scale=MINIMAP_SCALE, centeroffset=[0, 0], followPlayer=True, isAngleFollowPlayer=False)
    goal = level.child("FinishMarker", (0, plan.ground(plan.finish_z), plan.finish_z))
    goal.add("MiniMapPoint", type=1, pointSptite=Asset("Solid/white"), uiColor=color(0.2, 1, 0.3),
             alwaysShow=True, width=18, height=8)


def player_marker(car):
    """The player's marker, on every vehicle."""
    car.add("MiniMapPoint", type=0, pointSptite=Asset("Solid/white"), uiColor=color(1, 0.85, 0.1),
            alwaysShow=True, width=14, height=22)

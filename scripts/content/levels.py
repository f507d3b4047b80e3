"""Level layouts "Level/Level1" .. "Level/Level40".

A level is a side-view road along +z in the plane x = 0. The vehicle appears
where its own template stands (z = 0 on flat ground); the layout marks that
spot with "CarStartPoint". Along the road come star pick-ups, bus stops
(parking bays whose passengers board), cargo docks, and the finish: a
parking bay that reports "MissionComplete", or a finish gate. Out-of-area
triggers close the road behind the start, past the finish and below it.

The plan of each level (its road profile and where everything stands) is
computed from the level number alone, so the files are reproducible; the
route length follows the level's clock so that three cups need a good drive.
"""

import math
import random

import finales
from common import drawn
from hazards import add_pieces
import roads
from scenefile import Doc, vec

ROAD_WIDTH = 8.0
STOP_FLAT = 14.0  # flat road on each side of a bay's centre
START_FLAT = 30.0
SAMPLE = 2.0

MAP_STYLE = {
    "scene1": dict(road=(0.32, 0.32, 0.35), earth=(0.45, 0.42, 0.38), hill=1.4, slope=7.0),
    "scene2": dict(road=(0.55, 0.5, 0.45), earth=(0.35, 0.3, 0.28), hill=2.5, slope=9.0),
    "scene3": dict(road=(0.85, 0.72, 0.5), earth=(0.78, 0.6, 0.38), hill=3.0, slope=10.0),
    "scene4": dict(road=(0.88, 0.9, 0.95), earth=(0.7, 0.75, 0.82), hill=3.2, slope=11.0),
}

# Seconds a good drive loses besides cruising: the start and the stop at a
# bay (braking, the hold), and at each bus stop the boarding on top.
START_LOSS = 2.0
BAY_LOSS = 3.5
STOP_LOSS = 8.5
CRUISE = 13.5  # metres per second a good drive keeps on the road


class Plan:
    """Where everything of one level stands."""

    def __init__(self, n, record):
        self.n = n
        self.record = record
        self.scene = record["belongscene"]
        self.style = MAP_STYLE[self.scene]
        self.d = (n - 1) / 39.0
        self.rng = random.Random(7919 * n)
        k = (n - 1) % 10
        self.finish = "gate" if n % 5 == 0 else "bay"
        self.finale = finales.kind(n)
        self.stops = 0 if n == 1 else (1 if k in (2, 3, 6, 8) else 0) + (1 if n > 24 and k in (5, 9) else 0)
        self.cargo = n % 5 == 3 or n % 10 == 7
        # The bay's centre gets shorter as the levels go on: stopping gets harder.
        self.bay_length = round(2.6 - 1.2 * self.d, 2)
        budget = 0.82 * (record["Time"] - record["g3st"])
        loss = START_LOSS + self.stops * STOP_LOSS + (BAY_LOSS if self.finish == "bay" else 0.0)
        loss += finales.extra_seconds(self.finale)
        self.length = max(90.0, round((budget - loss) * CRUISE / 10.0) * 10.0)
        self.stop_z = [round(self.length * (i + 1) / (self.stops + 1) / 2.0) * 2.0 for i in range(self.stops)]
        self.finish_z = self.length
        self._profile()
        if roads.has_tiles(self):
            roads.shape(self)
        self.star_z = self._star_spots()

    def _flat_zones(self):
        zones = [(-60.0, START_FLAT)]
        for z in self.stop_z + ([self.finish_z] if self.finish == "bay" else []):
            zones.append((z - STOP_FLAT, z + STOP_FLAT))
        if self.finish == "gate":
            zones.append((self.finish_z - 6.0, self.finish_z + 6.0))
        if self.finale:
            zones.append(finales.flat_zone(self))
        zones.append((self.finish_z + 6.0, self.finish_z + 60.0))
        return sorted(zones)

    def _profile(self):
        """Samples (z, y) of the road: flats where things stand, smooth hills
        between, each gentle enough that a good drive keeps its wheels down."""
        pts = []
        zones = self._flat_zones()
        y = 0.0
        z = -60.0
        pts.append((z, y))
        for i, (a, b) in enumerate(zones):
            if a > z:
                y = self._hills(pts, z, a, y)
            z = max(z, b)
            pts.append((z, y))
        self.points = pts

    def _hills(self, pts, z0, z1, y):
        gap = z1 - z0
        if gap < 20.0:
            pts.append((z1, y))
            return y
        max_h = self.style["hill"] * (0.4 + 0.6 * self.d)
        max_slope = math.tan(math.radians(self.style["slope"] + 5.0 * self.d))
        z = z0
        while z1 - z > 20.0:
            remaining = z1 - z
            h = self.rng.uniform(0.4, 1.0) * max_h * self.rng.choice((1, 1, -1))
            # Long enough for the slope limit and so a crest does not throw the car.
            need = max(math.pi * abs(h) / max_slope, math.sqrt(800.0 * abs(h)), 18.0)
            if need > remaining:
                need = remaining
                h = math.copysign(min(abs(h), need * max_slope / math.pi, need * need / 800.0), h)
            steps = max(8, int(math.ceil(need / SAMPLE)))
            for s in range(1, steps + 1):
                t = s / steps
                pts.append((z + need * t, y + h * (1 - math.cos(2 * math.pi * t)) / 2))
            z += need
            flat = min(self.rng.uniform(4.0, 14.0), z1 - z)
            if flat > 0:
                z += flat
                pts.append((z, y))
        pts.append((z1, y))
        return y

    def ground(self, z):
        pts = self.points
        for (za, ya), (zb, yb) in zip(pts, pts[1:]):
            if za <= z <= zb and zb > za:
                return ya + (yb - ya) * (z - za) / (zb - za)
        return pts[-1][1] if z > pts[-1][0] else pts[0][1]

    def _star_spots(self):
        spots = []
        for f in (0.25, 0.5, 0.75):
            z = self.length * f
            for s in self.stop_z:
                if abs(z - s) < STOP_FLAT:
                    z = s + STOP_FLAT + 2.0 if z >= s else s - STOP_FLAT - 2.0
            spots.append(round(z, 1))
        return spots


def _ground_boxes(level, plan, road, earth):
    pts = plan.points
    merged = [pts[0]]
    for p in pts[1:]:
        if len(merged) >= 2:
            (za, ya), (zb, yb) = merged[-2], merged[-1]
            if abs(ya - yb) < 1e-6 and abs(yb - p[1]) < 1e-6:
                merged[-1] = p
                continue
        if abs(p[0] - merged[-1][0]) < 1e-6:
            continue
        merged.append(p)
    road_group = level.child("Road")
    for i, ((za, ya), (zb, yb)) in enumerate(zip(merged, merged[1:])):
        dz, dy = zb - za, yb - ya
        length = math.hypot(dz, dy) + 0.3
        angle = -math.degrees(math.atan2(dy, dz))
        # The box's top face runs along the road; its centre is half a metre below.
        nx, ny = -dy / math.hypot(dz, dy), dz / math.hypot(dz, dy)
        cz, cy = (za + zb) / 2 - nx * 0.5, (ya + yb) / 2 - ny * 0.5
        piece = drawn(road_group, f"Road{i}", "Box", road, (0, cy, cz), (ROAD_WIDTH, 1.0, length),
                      euler=(angle, 0, 0))
        piece.add("BoxCollider", center=vec(0, 0, 0), size=vec(1, 1, 1))
        drawn(road_group, f"Earth{i}", "Box", earth, (0, cy - 2.2, cz), (ROAD_WIDTH + 0.4, 3.4, length),
              euler=(angle, 0, 0))


def _trigger(parent, name, pos, size, comp, **fields):
    t = parent.child(name, pos)
    t.add("BoxCollider", isTrigger=True, center=vec(0, 0, 0), size=vec(*size))
    c = t.add(comp, **fields) if comp else None
    return t, c


def _bay(level, plan, pal, name, z, message, length, passengers=None):
    y = plan.ground(z)
    bay = level.child(name, (0, y, z), tag="MissionPoint")
    half = length / 2
    _, center = _trigger(bay, "Center", (0, 1.0, 0), (3.0, 2.4, length), "ParkTriger")
    sides = []
    for side, pos, size in (("Front", (0, 1.0, half + 1.0), (3.0, 2.4, 2.0)),
                            ("Back", (0, 1.0, -half - 1.0), (3.0, 2.4, 2.0)),
                            ("Left", (-2.5, 1.0, 0), (1.0, 2.4, length)),
                            ("Right", (2.5, 1.0, 0), (1.0, 2.4, length))):
        _, c = _trigger(bay, "Side" + side, pos, size, "ParkTriger")
        sides.append(c)
    line = pal.material("BayLine", (1.0, 0.85, 0.1))
    fill = pal.material("BayFill" if passengers is None else "StopFill",
                        (0.2, 0.7, 0.3) if passengers is None else (0.2, 0.45, 0.85))
    drawn(bay, "Mark", "Box", fill, (0, 0.02, 0), (3.0, 0.02, length))
    for sz in (-half, half):
        drawn(bay, "Line", "Box", line, (0, 0.03, sz), (3.2, 0.03, 0.15))
    bay.add("ParkArea", Sides=sides, center=center, completeTime=2, ParkCompleteSendMessge=message)
    if passengers is not None:
        roof = pal.material("Shelter", (0.25, 0.3, 0.35))
        drawn(bay, "ShelterRoof", "Box", roof, (-3.6, 2.6, 0), (1.6, 0.1, 3.0))
        drawn(bay, "ShelterPost", "Box", roof, (-4.2, 1.3, 0), (0.1, 2.6, 0.1))
        drawn(bay, "Sign", "Box", pal.material("StopSign", (0.1, 0.3, 0.9)), (-2.9, 2.2, 1.6), (0.1, 0.6, 0.6))
        bay.add("BusParkMission", list=passengers)
    return bay


def _passengers(doc, level, plan, z, count, index):
    group = level.child(f"Passengers{index}")
    people = []
    y = plan.ground(z)
    for i in range(count):
        p = doc.instance(f"Passenger/Passenger{(i + index) % 4 + 1}", f"Passenger{index}_{i + 1}",
                         (-3.4 - 0.3 * (i % 2), y, z - 1.8 + 0.6 * i), euler=(0, 90, 0), parent=group)
        people.append(p)
    return people


def _star(level, plan, pal, i, z):
    y = plan.ground(z) + 1.1
    star = level.child(f"Star{i}", (0, y, z))
    star.add("SphereCollider", isTrigger=True, center=vec(0, 0, 0), radius=0.7)
    star.add("EatStar")
    drawn(star, "Shape", "Sphere", pal.material("Star", (1.0, 0.85, 0.1)), (0, 0, 0), (0.7, 0.7, 0.2))
    return star


def _cargo(level, plan, pal, z):
    y = plan.ground(z)
    dock = level.child("CargoDock", (-3.0, y, z))
    dock.add("BoxCollider", isTrigger=True, center=vec(0, 1.0, 0), size=vec(1.8, 2.0, 3.4))
    goods = []
    crate = pal.material("Crate", (0.65, 0.45, 0.2))
    for i in range(3):
        g = dock.child("good", (0, 0.42 + 0.82 * (i // 2), -0.5 + (i % 2) * 1.0))
        g.add("Rigidbody", mass=40, drag=0.1, angularDrag=0.2)
        g.add("BoxCollider", center=vec(0, 0, 0), size=vec(0.8, 0.8, 0.8))
        drawn(g, "Shape", "Box", crate, (0, 0, 0), (0.8, 0.8, 0.8))
        goods.append(g)
    from scenefile import TransformOf
    dock.add("GoodTriger", goods=[TransformOf(g) for g in goods])
    drawn(dock, "Pallet", "Box", pal.material("Pallet", (0.5, 0.35, 0.2)), (0, 0.01, 0), (1.6, 0.02, 3.2))
    return dock


def _finish_gate(level, plan, pal, z):
    y = plan.ground(z)
    gate = level.child("Finish", (0, y, z), tag="MissionPoint")
    gate.add("BoxCollider", isTrigger=True, center=vec(0, 2.5, 0), size=vec(ROAD_WIDTH, 5.0, 1.0))
    gate.add("EndTriger")
    post = pal.material("GatePost", (0.9, 0.9, 0.9))
    drawn(gate, "PostLeft", "Box", post, (-3.8, 2.5, 0), (0.3, 5.0, 0.3))
    drawn(gate, "PostRight", "Box", post, (3.8, 2.5, 0), (0.3, 5.0, 0.3))
    dark = pal.material("Checker", (0.05, 0.05, 0.05))
    for i in range(8):
        drawn(gate, f"Banner{i}", "Box", post if i % 2 else dark, (-3.5 + i, 4.8, 0), (1.0, 0.6, 0.1))


def _borders(level, plan):
    end = plan.finish_z + 40.0
    low = min(y for _, y in plan.points) - 10.0
    for name, pos, size in (("BorderBack", (0, 5, -40), (20, 60, 2)),
                            ("BorderEnd", (0, 5, end), (20, 60, 2)),
                            ("BorderBottom", (0, low, (end - 40) / 2), (20, 2, end + 80))):
        t = level.child(name, pos)
        t.add("BoxCollider", isTrigger=True, center=vec(0, 0, 0), size=vec(*size))
        t.add("OutSideTriger")


def build_level(n, record, pal):
    plan = Plan(n, record)
    style = plan.style
    doc = Doc()
    level = doc.obj(f"Level{n}")
    road = pal.material(f"Road_{plan.scene}", style["road"])
    earth = pal.material(f"Earth_{plan.scene}", style["earth"])
    if roads.has_tiles(plan):
        roads.add_road(level, plan)
    else:
        _ground_boxes(level, plan, road, earth)
    level.child("CarStartPoint", (0, 1.0, 0))
    drawn(level, "StartLine", "Box", pal.material("StartLine", (0.95, 0.95, 0.95)), (0, 0.02, 2.5),
          (3.0, 0.03, 0.3))
    for i, z in enumerate(plan.star_z):
        _star(level, plan, pal, i + 1, z)
    for i, z in enumerate(plan.stop_z):
        count = 5 + (n + i) % 3
        people = _passengers(doc, level, plan, z, count, i + 1)
        _bay(level, plan, pal, f"BusStop{i + 1}", z, "ParkComplete", plan.bay_length + 1.0, people)
    if plan.cargo:
        _cargo(level, plan, pal, plan.length * 0.62)
    if plan.finale:
        finales.build_finale(doc, level, plan, pal, _bay, _finish_gate)
    elif plan.finish == "bay":
        _bay(level, plan, pal, "FinishBay", plan.finish_z, "MissionComplete", plan.bay_length)
    else:
        _finish_gate(level, plan, pal, plan.finish_z)
    add_pieces(doc, level, plan, pal)
    _borders(level, plan)
    roads.add_minimap(level, plan)
    return doc, plan

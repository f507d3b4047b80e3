"""The pieces around a level's road: traffic, hazards, props and scenery.

City levels (1-10) get street scenery (colour-cycling shop doors, a neon
light, a pulsing sign, lamps whose glow is off while unseen), from level 3
small traffic cars in the right lane on inactive road-point chains with lane
guides before the bays, from level 5 bins, and doors at the bus stops.
Harbour levels (11-20) knock their cargo about as crates, and carry lift
platforms from 13 and fires from 16. Desert levels (21-30) have a rival's
replay in 24, 27 and 30, crumbling rock bridges from 25, heat haze, and
spectators at the finish of 30. Snow levels (31-40) have ice bridges, ski
lifts, snowmen, snowploughs and lamps.

The driven line is x = 0; every piece the player could collide with stands
off it (props at |x| >= 5, traffic in its lane at x = +2.5), so each level
stays as winnable as before. Placement depends only on the level number.
"""

import math
import os
import random

from common import drawn
from scenefile import Asset, vec, write_json

LANE_X = 2.5
SIDE_X = -6.0
FAR_X = 8.5
SPECTATOR = "Level/Spectator"
# The level camera drops this layer out first with distance.
PROPS_LAYER = 9


def _spots(plan, rng, count, keep_clear):
    """Spots along the road, away from the start, the bays and each other."""
    out = []
    tries = 0
    while len(out) < count and tries < 200:
        tries += 1
        z = round(rng.uniform(12.0, plan.length - 8.0), 1)
        if any(abs(z - k) < 9.0 for k in keep_clear + out):
            continue
        out.append(z)
    return sorted(out)


def _bays(obj):
    """Every parking bay of the layout, however deep it stands."""
    out = [obj] if _component(obj, "ParkArea") is not None else []
    for c in obj.children:
        out += _bays(c)
    return out


def _component(obj, type_name):
    for c in obj.components:
        if c.type == type_name:
            return c
    return None


def _child(obj, name):
    for c in obj.children:
        if c.name == name:
            return c
    return None


# --- city -----------------------------------------------------------------

def _street(level, plan, pal, rng, n):
    group = level.child("Street")
    z_door, z_sign = _spots(plan, rng, 2, plan.stop_z)
    door = drawn(group, "ShopDoor", "Box", pal.material("ShopDoor", (0.8, 0.8, 0.8)),
                 (SIDE_X - 0.5, plan.ground(z_door) + 1.2, z_door), (0.2, 2.4, 1.4))
    door.add("ColorDoor")
    neon = group.child("NeonLight", (SIDE_X, plan.ground(z_door) + 3.0, z_door + 1.5))
    neon.add("Light", type=2, range=6.0, intensity=1.5)
    neon.add("LightChange")
    sign = drawn(group, "Sign", "Box", pal.material("SignBoard", (0.9, 0.3, 0.2)),
                 (SIDE_X, plan.ground(z_sign) + 3.2, z_sign), (0.2, 1.0, 2.4))
    sign.add("Pai")
    _lamps(group, plan, pal, 35.0)


def _lamps(group, plan, pal, every):
    post = pal.material("LampPost", (0.2, 0.2, 0.22))
    head = pal.material("LampHead", (1.0, 0.95, 0.7))
    z = 18.0
    i = 0
    while z < plan.length:
        y = plan.ground(z)
        i += 1
        drawn(group, f"LampPost{i}", "Cylinder", post, (-5.2, y + 2.0, z), (0.15, 2.0, 0.15))
        lamp = drawn(group, f"Lamp{i}", "Sphere", head, (-5.2, y + 4.1, z), (0.5, 0.3, 0.5))
        glow = lamp.child("Glow", (0, -0.2, 0), euler=(90, 0, 0))
        projector = glow.add("Projector", fieldOfView=70.0, farClipPlane=6.0, orthographic=False)
        lamp.add("LampCull", light=projector)
        z += every


def _traffic(doc, level, plan, pal, rng, name, color, cars):
    """Cars in the right lane, each on its own chain of road points."""
    group = level.child("Traffic")
    body = pal.material(name + "Body", color)
    glass = pal.material("TrafficGlass", (0.15, 0.2, 0.25))
    end = plan.length + 30.0
    for k in range(cars):
        start = 20.0 + k * plan.length / max(cars, 1) * 0.6
        chain = group.child(f"Road{k + 1}", active=False)
        points = []
        z = start + 15.0
        while z <= end:
            p = chain.child(f"RoadPoint{len(points) + 1}", (LANE_X, plan.ground(z) + 0.5, z))
            p.add("BoxCollider", isTrigger=True, center=vec(0, 0, 0), size=vec(2, 2, 2))
            points.append(p.add("RoadPoint"))
            z += 15.0
        for a, b in zip(points, points[1:]):
            a.fields["next"] = b
        car = group.child(f"{name}{k + 1}", (LANE_X, plan.ground(start) + 0.75, start))
        car.add("Rigidbody", mass=900, drag=0.05, angularDrag=0.5)
        car.add("BoxCollider", center=vec(0, 0, 0), size=vec(1.6, 1.2, 3.4))
        car.add("AICar", point=points[0] if points else None)
        drawn(car, "Body", "Box", body, (0, 0, 0), (1.6, 1.0, 3.4))
        drawn(car, "Cabin", "Box", glass, (0, 0.75, -0.2), (1.4, 0.5, 1.8))


def _lane_guides(level):
    for bay in _bays(level):
        front = _child(bay, "SideFront")
        trigger = _component(front, "ParkTriger") if front else None
        if trigger is None:
            continue
        guide = bay.child("LaneGuide", (LANE_X, 1.0, -12.0))
        guide.add("BoxCollider", isTrigger=True, center=vec(0, 0, 0), size=vec(2.6, 2.4, 6.0))
        guide.add("PositionFixedTrigger", keep=True, frontTrigger=trigger)


def _station_doors(level, pal):
    leaf = pal.material("StationDoor", (0.6, 0.75, 0.85))
    for bay in level.children:
        if not bay.name.startswith("BusStop"):
            continue
        frame = bay.child("DoorFrame", (-3.6, 0, -1.8))
        doors = frame.child("StationDoor", (0, 0, 0))
        doors.add("BoxCollider", isTrigger=True, center=vec(3.6, 1.0, 1.8), size=vec(3.0, 2.4, 4.0))
        tweens = []
        for side, dz in (("Left", -0.35), ("Right", 0.35)):
            d = drawn(doors, f"Door{side}", "Box", leaf, (0, 1.1, dz), (0.06, 2.2, 0.7))
            closed = vec(0, 1.1, dz)
            opened = vec(0, 1.1, dz * 2.9)
            tweens.append(d.add("UITween", tweenType=0, tweenName="StationDoor", isTransfromPosition=True,
                                showTime=0.5, hideTime=0.5, showStartPosition=closed,
                                showTargetPosition=opened, hidePosition=closed))
        doors.add("StationDoor", doors=tweens)


def _breakables(level, plan, pal, rng, name, count, whole, broken_color, shape):
    group = level.child(name + "s")
    for i, z in enumerate(_spots(plan, rng, count, plan.stop_z)):
        y = plan.ground(z)
        item = group.child(f"{name}{i + 1}", (SIDE_X + 0.8, y + 0.6, z))
        normal = drawn(item, "Whole", shape, pal.material(name + "Whole", whole), (0, 0, 0), (0.8, 1.2, 0.8))
        broken = drawn(item, "Broken", "Box", pal.material(name + "Broken", broken_color), (0, 0.3, 0),
                       (1.0, 0.25, 1.0))
        burst = item.child("Burst", (0, 0.5, 0))
        par = burst.add("ParticleSystem")
        item.add("BoxCollider", center=vec(0, 0, 0), size=vec(0.8, 1.2, 0.8))
        item.add("CarItem", normalState=normal, breakState=broken, par=par)


# --- harbour --------------------------------------------------------------

def _crates(level):
    dock = _child(level, "CargoDock")
    if dock is None:
        return
    for g in dock.children:
        if g.name == "good":
            g.add("HitedBox", soundName="Crash", isWakeWhenShow=True, addForce=True, powerScale=2.0)


def _lift(level, plan, pal, rng, name, rise, ahead):
    z = _spots(plan, rng, 1, plan.stop_z)[0]
    y = plan.ground(z)
    group = level.child(name + "Group", (FAR_X, y, z))
    stops = [group.child(f"{name}Stop{i + 1}", (0, 0.25 + i * rise, i * ahead)) for i in range(2)]
    lift = drawn(group, name, "Box", pal.material(name, (0.45, 0.45, 0.5)), (0, 0.25, 0), (3.0, 0.5, 4.0))
    lift.add("BoxCollider", center=vec(0, 0, 0), size=vec(1, 1, 1))
    lift.add("BoxCollider", isTrigger=True, center=vec(0, 2.0, 0), size=vec(1, 3, 1))
    lift.add("MovePlane", points=stops, speed=2.0)


def _fire(level, plan, pal, rng):
    for i, z in enumerate(_spots(plan, rng, 2, plan.stop_z)):
        fire = level.child(f"Fire{i + 1}", (SIDE_X, plan.ground(z), z))
        fire.add("BoxCollider", isTrigger=True, center=vec(0, 1, 0), size=vec(2, 2, 2))
        par = fire.add("ParticleSystem")
        fire.add("FireTriger", par=par, playSound=True)
        drawn(fire, "Embers", "Box", pal.material("Embers", (0.9, 0.35, 0.05)), (0, 0.1, 0), (1.6, 0.2, 1.6))


# --- desert and snow ------------------------------------------------------

def _bridge(level, plan, pal, rng, name, color):
    z = _spots(plan, rng, 1, plan.stop_z)[0]
    y = plan.ground(z)
    bridge = level.child(name, (FAR_X, y, z), layer=PROPS_LAYER)
    bridge.add("BoxCollider", center=vec(0, -0.25, 0), size=vec(3.0, 0.5, 8.0))
    bridge.add("BoxCollider", isTrigger=True, center=vec(0, 1.0, 0), size=vec(3.0, 2.0, 8.0))
    pieces = []
    stone = pal.material(name, color)
    for i in range(4):
        p = drawn(level, f"{name}Piece{i + 1}", "Box", stone, (FAR_X, y - 0.25, z - 3.0 + 2.0 * i),
                  (2.9, 0.45, 1.9))
        p.add("Rigidbody", mass=60, isKinematic=True)
        p.add("BoxCollider", center=vec(0, 0, 0), size=vec(1, 1, 1))
        pieces.append(p)
    bridge.add("BreakBridge", bodys=pieces, breakTime=2.0)


def _shadow_car(level, plan, pal):
    # Recorded at 13 m/s: one entry every half second.
    positions = []
    z = 0.0
    while z <= plan.length + 10.0:
        positions.append(vec(LANE_X, plan.ground(z) + 0.75, z))
        z += 6.5
    rival = level.child("ShadowCar", (LANE_X, 0.75, 0))
    rival.add("ShadowCar", positions=positions)
    drawn(rival, "Body", "Box", pal.material("Rival", (0.6, 0.6, 0.95, 0.5)), (0, 0, 0), (1.8, 1.1, 4.0))


def _heat_haze(level, plan):
    haze = level.child("HeatHaze", (0, plan.ground(plan.length / 2) + 1.5, plan.length / 2))
    drawn(haze, "Shimmer", "Quad", Asset("Level/Materials/HeatHaze"), (-9.5, 0, 0), (0.1, 3.0, plan.length),
          euler=(0, 90, 0))
    haze.add("Cartest", material=Asset("Level/Materials/HeatHaze"), speed=0.35)


def _spectators(level, plan, rng):
    group = level.child("Spectators")
    shirts = [Asset(f"Solid/{c}") for c in ("#D03030", "#3060D0", "#30A040", "#E0C020", "#F0F0F0")]
    z0 = plan.finish_z - 12.0
    for i in range(8):
        z = z0 + 3.0 * i
        fan = group.child(f"Spectator{i + 1}", (-7.0 - 1.2 * (i % 2), plan.ground(z), z), euler=(0, 90, 0))
        fan.add("MeshFilter", sharedMesh=Asset(SPECTATOR))
        fan.add("MeshRenderer", sharedMaterials=[Asset("Level/Materials/Spectator")])
        player = fan.add("MeshAnimator", animations=Asset(SPECTATOR))
        fan.add("Audience", animator=player, list=shirts)


def write_spectator(res):
    """A small figure (a box body on a box head) and its five baked poses."""
    body = [(x, y, z) for y in (0.0, 1.2) for z in (-0.2, 0.2) for x in (-0.3, 0.3)]
    head = [(x, y, z) for y in (1.25, 1.65) for z in (-0.2, 0.2) for x in (-0.2, 0.2)]
    verts = body + head
    faces = []
    for base in (0, 8):
        # A box's six faces, wound clockwise seen from outside.
        for a, b, c, d in ((0, 1, 3, 2), (4, 6, 7, 5), (0, 4, 5, 1), (2, 3, 7, 6), (0, 2, 6, 4), (1, 5, 7, 3)):
            faces += [base + a, base + b, base + c, base + a, base + c, base + d]
    write_json(os.path.join(res, SPECTATOR + ".mesh.json"),
               {"vertices": [list(v) for v in verts], "subMeshes": [faces]})

    def frames(motion, count):
        out = []
        for f in range(count):
            t = f / count
            out.append([[round(c, 4) for c in motion(v, i, t)] for i, v in enumerate(verts)])
        return out

    def cheer(v, i, t):
        return (v[0], v[1] + 0.25 * abs(math.sin(math.pi * t)), v[2])

    def sway(v, i, t):
        return (v[0] + 0.12 * v[1] * math.sin(2 * math.pi * t), v[1], v[2])

    def bob(v, i, t):
        return (v[0], v[1] - (0.08 * math.sin(2 * math.pi * t) if i >= 8 else 0.0), v[2])

    def lean(v, i, t):
        return (v[0], v[1], v[2] + 0.1 * v[1] * math.sin(2 * math.pi * t))

    def stretch(v, i, t):
        return (v[0], v[1] * (1.0 + 0.06 * math.sin(2 * math.pi * t)), v[2])

    animations = [{"name": name, "fps": 8, "frames": frames(m, 8)}
                  for name, m in (("Cheer", cheer), ("Sway", sway), ("Nod", bob), ("Lean", lean),
                                  ("Stretch", stretch))]
    write_json(os.path.join(res, SPECTATOR + ".meshanim.json"),
               {"vertexCount": len(verts), "animations": animations})


def _props(obj):
    """Puts a group of roadside props, with everything under it, on the props layer."""
    obj.layer = PROPS_LAYER
    for c in obj.children:
        _props(c)


def add_pieces(doc, level, plan, pal):
    """Adds this level's pieces to its layout."""
    n = plan.n
    rng = random.Random(104729 * n)
    pal.material("HeatHaze", (1.0, 0.95, 0.85, 0.12))
    pal.material("Spectator", (1.0, 1.0, 1.0))
    if n <= 10:
        _street(level, plan, pal, rng, n)
        if n >= 3:
            _traffic(doc, level, plan, pal, rng, "SmallCar", (0.85, 0.2, 0.2), 2)
            _lane_guides(level)
        if n >= 5:
            _breakables(level, plan, pal, rng, "Bin", 3, (0.2, 0.45, 0.25), (0.15, 0.3, 0.18), "Cylinder")
        _station_doors(level, pal)
    elif n <= 20:
        _crates(level)
        if n >= 13:
            _lift(level, plan, pal, rng, "LiftPlatform", 3.0, 0.0)
        if n >= 16:
            _fire(level, plan, pal, rng)
    elif n <= 30:
        if n in (24, 27, 30):
            _shadow_car(level, plan, pal)
        if n >= 25:
            _bridge(level, plan, pal, rng, "RockBridge", (0.6, 0.45, 0.3))
        _heat_haze(level, plan)
        if n == 30:
            _spectators(level, plan, rng)
    else:
        _bridge(level, plan, pal, rng, "IceBridge", (0.75, 0.9, 1.0))
        _lift(level, plan, pal, rng, "SkiLift", 4.0, 6.0)
        _breakables(level, plan, pal, rng, "Snowman", 2, (0.97, 0.97, 1.0), (0.9, 0.92, 0.95), "Sphere")
        _traffic(doc, level, plan, pal, rng, "Snowplough", (0.95, 0.6, 0.1), 1)
        group = level.child("Lamps")
        _lamps(group, plan, pal, 45.0)
    for group in level.children:
        if group.name in ("Street", "Lamps", "Bins", "Snowmans", "Spectators"):
            _props(group)

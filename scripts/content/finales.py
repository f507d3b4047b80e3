"""The three finales. Levels 10 and 40 end on foot: the car parks in a last
bay, the walker waiting ahead of it gets control, walks to a truck (10) or a
snowcat (40), boards it with V at its boarding trigger and drives it through
the finish gate. Level 20 ends in the air: past the pier bay a helicopter
waits on a pad, and holding R spools it up so it can fly into the raised
finish. Walker, vehicles and helicopter stay in the plane x = 0. One "CAM"
zone around the last bay holds the level camera on its wide preset, which
frames the bay, the walk or flight and the finish.
"""

import os

from common import drawn
from scenefile import Asset, TransformOf, vec, write_json

# Level -> what ends it.
FINALES = {10: "truck", 20: "helicopter", 40: "snowcat"}
# Metres from the last bay to the finish.
RUN = {"truck": 50.0, "snowcat": 50.0, "helicopter": 60.0}
WALKER_CONTROLLER = "Level/Walker"
# The level camera's wide preset (scripts/make_ingame_scene.py).
WIDE_PRESET = 4
FREEZE_IN_PLANE = 2 | 32 | 64  # position x, rotation y and z


# Seconds a good finale takes beyond driving the same road: parking in the
# last bay, then walking and boarding, or spooling up and flying.
EXTRA_SECONDS = {"truck": 10.0, "snowcat": 10.0, "helicopter": 12.0}


def kind(n):
    return FINALES.get(n)


def extra_seconds(what):
    return EXTRA_SECONDS.get(what, 0.0)


def last_bay_z(plan):
    return plan.finish_z - RUN[plan.finale]


def flat_zone(plan):
    """The road from the last bay to the finish stays flat."""
    return (last_bay_z(plan) - 14.0, plan.finish_z + 6.0)


def walker_controller():
    return {
        "parameters": [{"name": "Walk", "type": "Trigger"}, {"name": "Stand", "type": "Trigger"}],
        "layers": [{
            "name": "Base Layer",
            "defaultState": "stand",
            "states": [{"name": "stand", "length": 2.0, "loop": True, "speed": 1},
                       {"name": "walk", "length": 0.8, "loop": True, "speed": 1}],
            "transitions": [
                {"from": "Any", "to": "walk", "duration": 0.1,
                 "conditions": [{"parameter": "Walk", "mode": "If"}]},
                {"from": "Any", "to": "stand", "duration": 0.1,
                 "conditions": [{"parameter": "Stand", "mode": "If"}]},
            ],
        }],
    }


def write_finale_assets(res):
    write_json(os.path.join(res, WALKER_CONTROLLER + ".controller.json"), walker_controller())


def _cam_zone(level, plan, z0):
    y = plan.ground(z0)
    zone = level.child("FinaleCam", (0, y + 2.0, z0), tag="CAM")
    zone.add("BoxCollider", isTrigger=True, center=vec(0, 0, 0), size=vec(12, 12, 24))
    zone.add("CameraTriggerInfo", index=WIDE_PRESET)


def _walker(level, plan, pal, z, bay_area):
    y = plan.ground(z)
    walker = level.child("Walker", (0, y + 0.05, z), tag="Walker")
    cc = walker.add("CharacterController", center=vec(0, 0.9, 0), radius=0.3, height=1.8, stepOffset=0.3)
    model = walker.child("Model")
    anim = model.add("Animator", runtimeAnimatorController=Asset(WALKER_CONTROLLER))
    drawn(model, "Legs", "Box", pal.material("WalkerTrousers", (0.2, 0.22, 0.35)), (0, 0.4, 0), (0.32, 0.8, 0.22))
    drawn(model, "Torso", "Box", pal.material("WalkerJacket", (0.95, 0.45, 0.1)), (0, 1.12, 0),
          (0.42, 0.64, 0.26))
    drawn(model, "Head", "Sphere", pal.material("WalkerSkin", (0.92, 0.76, 0.62)), (0, 1.6, 0),
          (0.26, 0.26, 0.26))
    walker.add("Player", animator=anim, controller=cc, body=TransformOf(model), controlBay=bay_area)
    return walker


def _wheeled(level, plan, pal, name, z, size, mass, radius, torque, paint, tracks):
    """A boardable vehicle run by a VehicleController with an engine sound."""
    L, W, H = size
    spawn = radius + 0.25
    y = plan.ground(z)
    car = level.child(name, (0, y + spawn, z), tag="Player")
    car.add("Rigidbody", mass=mass, drag=0.05, angularDrag=0.5, maxAngularVelocity=7,
            constraints=FREEZE_IN_PLANE, centerOfMass=vec(0, 0.1, 0))
    car.add("BoxCollider", center=vec(0, 0.3 + H / 2, 0), size=vec(W, H, L))
    tyre = pal.material("Tyre", (0.08, 0.08, 0.08))
    wheels = []
    for axle, wz in (("F", L / 2 - radius - 0.2), ("R", -L / 2 + radius + 0.2)):
        for side, x in (("L", -W / 2 + 0.2), ("R", W / 2 - 0.2)):
            w = car.child(f"Wheel{axle}{side}", (x, 0, wz), tag="Player")
            wc = w.add("WheelCollider", radius=radius, suspensionDistance=0.3,
                       suspensionSpring={"spring": mass * 80.0, "damper": mass * 6.0, "targetPosition": 0.5},
                       mass=20 + mass / 200)
            vis = drawn(car, f"Wheel{axle}{side}Mesh", "Wheel", tyre, (x, 0, wz), (2 * radius,) * 3)
            wheels.append({"Collider": wc, "Transform": TransformOf(vis), "Torque": torque if axle == "R" else 0,
                           "HasTorque": axle == "R", "HasSteering": False, "HasEBrake": False,
                           "SteerAngle": 0, "Rotation": 0})
    car.add("VehicleController", ThrottleAxisName="Vertical", SteeringAxisName="", EBrakeButtonName="",
            isCanUse=False, NumWheels=4, Wheels=wheels, NotCtrlGrag=2, CenterOfMass=vec(0, 0.1, 0))
    car.add("AudioCtrl", lowClip=Asset("Audio/engine_idle"), hightClip=Asset("Audio/engine_run"))
    body_mat = pal.material(f"Paint{name}", paint)
    drawn(car, "Body", "Box", body_mat, (0, 0.3 + H / 2, 0), (W, H, L))
    drawn(car, "Cab", "Box", pal.material("Glass", (0.55, 0.75, 0.9)), (0, 0.3 + H + 0.35, L / 2 - 0.9),
          (W * 0.9, 0.7, 1.4))
    if tracks:
        trim = pal.material("Track", (0.15, 0.15, 0.16))
        for side, x in (("L", -W / 2 - 0.05), ("R", W / 2 + 0.05)):
            drawn(car, "Track" + side, "Box", trim, (x, 0, 0), (0.25, 2 * radius + 0.1, L - 0.2))
    return car


def _boarding(car, trigger_type, size):
    L, W, H = size
    t = car.child("Boarding", (0, 1.0, -L / 2 - 1.0))
    t.add("BoxCollider", isTrigger=True, center=vec(0, 0, 0), size=vec(W + 1.0, 2.4, 2.6))
    t.add(trigger_type, car=car)
    return t


def _helicopter(level, plan, pal, z):
    y = plan.ground(z)
    pad = level.child("HeliPad", (0, y, z))
    drawn(pad, "Deck", "Box", pal.material("HeliPad", (0.3, 0.32, 0.36)), (0, 0.1, 0), (5.0, 0.2, 6.0))
    drawn(pad, "Mark", "Box", pal.material("HeliMark", (0.95, 0.95, 0.95)), (0, 0.21, 0), (0.5, 0.02, 3.0))
    heli = level.child("Helicopter", (0, y + 0.95, z), tag="Player")
    heli.add("Rigidbody", mass=1500, drag=1.0, angularDrag=3.0, maxAngularVelocity=4,
             constraints=FREEZE_IN_PLANE)
    heli.add("BoxCollider", center=vec(0, 0, 0), size=vec(1.8, 1.5, 4.2))
    body = heli.child("Body")
    paint = pal.material("HeliPaint", (0.9, 0.2, 0.15))
    drawn(body, "Cabin", "Sphere", paint, (0, 0.1, 0.6), (1.8, 1.6, 2.6))
    drawn(body, "Tail", "Box", paint, (0, 0.3, -1.9), (0.3, 0.3, 2.6))
    drawn(body, "Skids", "Box", pal.material("HeliSkid", (0.2, 0.2, 0.22)), (0, -0.7, 0.3), (1.6, 0.08, 2.6))
    blade = pal.material("HeliBlade", (0.1, 0.1, 0.1))
    rotor = drawn(body, "Rotor", "Box", blade, (0, 0.95, 0.4), (5.6, 0.3, 0.05), euler=(-90, 0, 0))
    rotor.add("Airscrew")
    tail = drawn(body, "TailRotor", "Box", blade, (0.2, 0.4, -3.1), (0.05, 1.0, 0.15), euler=(0, 90, 0))
    tail.add("Airscrew", maxSpeed=3000)
    heli.add("Helicopter", isCanUse=True, powerSpeed=0.5, maxSpeed=10, landDetectDistance=1.2,
             body=TransformOf(body))
    heli.add("HelicopterAudioCtrl", audioClip=Asset("Audio/rotor"))
    return heli


def _raised_finish(level, plan, pal, z):
    """A finish only a flying vehicle reaches: the volume starts 4 m up."""
    y = plan.ground(z)
    gate = level.child("Finish", (0, y, z), tag="MissionPoint")
    gate.add("BoxCollider", isTrigger=True, center=vec(0, 22.0, 0), size=vec(12, 36, 4))
    gate.add("EndTriger")
    post = pal.material("GatePost", (0.9, 0.9, 0.9))
    for x in (-5.5, 5.5):
        drawn(gate, "Post", "Box", post, (x, 7.5, 0), (0.4, 15.0, 0.4))
    drawn(gate, "Banner", "Box", pal.material("Checker", (0.05, 0.05, 0.05)), (0, 15.0, 0), (11.4, 0.6, 0.2))


def build_finale(doc, level, plan, pal, bay, finish_gate):
    """`bay` and `finish_gate` are the layout's own builders."""
    z0 = last_bay_z(plan)
    what = plan.finale
    area_obj = bay(level, plan, pal, "LastBay", z0, "ParkComplete", plan.bay_length)
    area = area_obj.components[-1]
    _cam_zone(level, plan, z0 + 4.0)
    if what == "helicopter":
        _helicopter(level, plan, pal, z0 + 14.0)
        _raised_finish(level, plan, pal, plan.finish_z)
        return
    _walker(level, plan, pal, z0 + 6.0, area)
    if what == "truck":
        size = (6.0, 2.2, 1.8)
        car = _wheeled(level, plan, pal, "Truck", z0 + 16.0, size, 3000, 0.45, 1600, (0.2, 0.45, 0.75), False)
        _boarding(car, "RideTriger", size)
    else:
        size = (4.6, 2.4, 1.6)
        car = _wheeled(level, plan, pal, "Snowcat", z0 + 16.0, size, 2500, 0.4, 1400, (0.95, 0.55, 0.1), True)
        _boarding(car, "GoUpTriger", size)
    finish_gate(level, plan, pal, plan.finish_z)

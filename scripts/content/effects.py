"""The small effects every player vehicle carries: two side lights that
light up while it is driven and steered their way, exhaust smoke that only
shows while the vehicle crawls, a driver figure whose animation follows the
steering, and a wheel-contact reporter on each wheel. Also the driver's
animation controller "Bus/Driver" with its three drive states.
"""

import os

from common import drawn
from scenefile import Asset, color, vec, write_json

DRIVER_CONTROLLER = "Bus/Driver"
DRIVE_STATES = ("IdleDrive", "DriveTurnLeft", "DriveTurnRight")


def driver_controller():
    return {
        "parameters": [],
        "layers": [{
            "name": "Base Layer",
            "defaultState": DRIVE_STATES[0],
            "states": [{"name": s, "length": 1.0, "loop": True, "speed": 1} for s in DRIVE_STATES],
            "transitions": [],
        }],
    }


def write_effect_assets(res):
    write_json(os.path.join(res, DRIVER_CONTROLLER + ".controller.json"), driver_controller())


def add_effects(car, dims, pal, wheels, floor):
    """`wheels`: the objects carrying the wheel colliders."""
    L, W, H = dims["length"], dims["width"], dims["height"]
    for side, x, right in (("Left", -W / 2 - 0.03, False), ("Right", W / 2 + 0.03, True)):
        light = car.child("SideLight" + side, (x, floor + 0.45, -L / 2 + 0.2))
        light.add("SpriteRenderer", color=color(1.0, 0.6, 0.1, 0.0))
        light.add("BackLight", isRight=right)
    pipe = car.child("Exhaust", (W / 2 - 0.35, floor + 0.05, -L / 2 - 0.05))
    pipe.add("ParticleSystem")
    smoke = pipe.components[-1]
    pipe.add("SmokePar", smoke=smoke)
    seat_z = L / 2 - 1.0 if dims["kind"] in ("bus", "truck") else 0.1
    driver = car.child("Driver", (-W / 4, floor + H * 0.45, seat_z))
    driver.add("Animator", runtimeAnimatorController=Asset(DRIVER_CONTROLLER))
    driver.add("DriverMan")
    drawn(driver, "Head", "Sphere", pal.material("DriverSkin", (0.9, 0.72, 0.58)), (0, 0.25, 0),
          (0.24, 0.24, 0.24))
    drawn(driver, "Shirt", "Box", pal.material("DriverShirt", (0.2, 0.3, 0.6)), (0, 0, 0), (0.36, 0.34, 0.22))
    for w in wheels:
        w.add("WheelColiiderEnter")

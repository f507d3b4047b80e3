"""Passenger templates "Passenger/Passenger1" .. "Passenger/Passenger4" and
their animation controller "Passenger/Passenger" with the states "stand",
"IdleWalk" and "UphillWalk". A passenger's origin is at its feet."""

import os

from common import drawn
from scenefile import Asset, Doc, write_json

CONTROLLER = "Passenger/Passenger"

# shirt, trousers, skin, height
LOOKS = [
    ((0.2, 0.5, 0.9), (0.15, 0.15, 0.3), (0.95, 0.8, 0.65), 1.75),
    ((0.9, 0.3, 0.3), (0.3, 0.25, 0.2), (0.75, 0.55, 0.4), 1.65),
    ((0.3, 0.75, 0.35), (0.2, 0.2, 0.2), (0.55, 0.38, 0.25), 1.8),
    ((0.95, 0.75, 0.2), (0.35, 0.3, 0.5), (0.9, 0.72, 0.6), 1.55),
]


def controller():
    return {
        "parameters": [],
        "layers": [{
            "name": "Base Layer",
            "defaultState": "stand",
            "states": [
                {"name": "stand", "length": 2.0, "loop": True, "speed": 1},
                {"name": "IdleWalk", "length": 1.0, "loop": True, "speed": 1},
                {"name": "UphillWalk", "length": 1.2, "loop": True, "speed": 1},
            ],
            "transitions": [],
        }],
    }


def build_passenger(index, pal):
    shirt, trousers, skin, height = LOOKS[index]
    doc = Doc()
    p = doc.obj(f"Passenger{index + 1}")
    p.add("Animator", runtimeAnimatorController=Asset(CONTROLLER))
    p.add("DancePeople", danceArray=["stand"])
    legs = height * 0.45
    torso = height * 0.38
    head = height * 0.15
    drawn(p, "Legs", "Box", pal.material(f"Trousers{index + 1}", trousers), (0, legs / 2, 0), (0.34, legs, 0.22))
    drawn(p, "Torso", "Box", pal.material(f"Shirt{index + 1}", shirt), (0, legs + torso / 2, 0), (0.42, torso, 0.26))
    drawn(p, "Head", "Sphere", pal.material(f"Skin{index + 1}", skin), (0, legs + torso + head / 2, 0),
          (head, head, head))
    return doc


def write_people(root, pal):
    write_json(os.path.join(root, CONTROLLER + ".controller.json"), controller())
    for i in range(len(LOOKS)):
        write_json(os.path.join(root, "Passenger", f"Passenger{i + 1}.json"), build_passenger(i, pal).template())

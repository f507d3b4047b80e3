"""The player's vehicles, "Bus/car1" .. "Bus/car10".

Each is a side-view vehicle: a rigid body with a chassis box, the vehicle
physics controller on four main wheel colliders (long buses add an extra rear
axle), a blackboard and the shared vehicle graph "Graphs/Car", one "ParkCube"
marker under the body carrying the boarding path, and a sliding door named by
the "OpenBusDoor" tween. Top speed, handling, fuel and hit points come from
the car records through the graph; the template sets size, mass and drive.
"""

from common import Palette, drawn
from effects import add_effects
from roads import player_marker
from scenefile import Doc, TransformOf, color, vec

# The vehicles face +z; the road runs along z in the plane x = 0.
# key: (length, width, body height, mass kg, wheel radius, wheelbase,
#       engine torque per driven wheel, paint, kind)
CARS = {
    "car1": (3.8, 1.7, 1.35, 1100, 0.33, 2.4, 700, (0.85, 0.15, 0.12), "car"),
    "car2": (4.4, 1.8, 1.4, 1250, 0.34, 2.7, 820, (0.98, 0.8, 0.1), "car"),
    "car3": (5.0, 1.9, 1.5, 1600, 0.38, 3.1, 1100, (0.2, 0.4, 0.8), "pickup"),
    "car4": (4.8, 1.85, 1.45, 1500, 0.35, 2.9, 1100, (0.95, 0.95, 0.97), "car"),
    "car5": (9.0, 2.4, 2.6, 6500, 0.5, 5.2, 5000, (0.98, 0.72, 0.05), "bus"),
    "car6": (10.0, 2.5, 2.8, 7200, 0.5, 5.8, 5800, (0.55, 0.2, 0.7), "bus"),
    "car7": (8.0, 2.4, 2.7, 8000, 0.55, 4.6, 6400, (0.8, 0.08, 0.08), "truck"),
    "car8": (4.6, 2.3, 1.6, 2400, 0.8, 3.0, 3000, (0.1, 0.6, 0.2), "monster"),
    "car9": (6.6, 1.9, 1.4, 2200, 0.36, 4.4, 1800, (0.08, 0.08, 0.1), "car"),
    "car10": (11.5, 2.5, 3.0, 9000, 0.52, 6.4, 7600, (0.15, 0.45, 0.85), "bus"),
}

GRAPH = "Graphs/Car"
# Metres per second per second the four brakes give. The vehicles brake by
# themselves whenever no throttle is given, so letting go of the pedal stops
# the vehicle in a bay and holds it still while passengers board.
BRAKING = 6.0


def car_spec(key):
    length, width, height, mass, radius, wheelbase, torque, paint, kind = CARS[key]
    return dict(length=length, width=width, height=height, mass=mass, radius=radius,
                wheelbase=wheelbase, torque=torque, paint=paint, kind=kind)


def build_car(key, pal):
    s = car_spec(key)
    L, W, H, m, r = s["length"], s["width"], s["height"], s["mass"], s["radius"]
    travel = 0.35
    # The origin sits at wheel-centre height; the chassis floor clears the axles.
    floor = 0.25 if s["kind"] != "monster" else 0.45
    spawn_y = r + travel * 0.5 + 0.1

    doc = Doc()
    car = doc.obj(key, (0, spawn_y, 0), tag="Player")
    body = car.add("Rigidbody", mass=m, drag=0.05, angularDrag=0.5, maxAngularVelocity=7,
                   constraints=2 | 32 | 64, centerOfMass=vec(0, floor, 0))
    car.add("BoxCollider", center=vec(0, floor + H / 2, 0), size=vec(W, H, L))
    player_marker(car)

    wheel_comps = {}
    wheel_objects = []
    wheel_x = W / 2 - 0.2
    axles = [("F", s["wheelbase"] / 2), ("R", -s["wheelbase"] / 2)]
    if s["kind"] in ("bus", "truck") and L >= 8:
        axles.append(("X", -s["wheelbase"] / 2 - 1.3))
    spring = m * 80.0
    damper = m * 6.0
    tyre = pal.material("Tyre", (0.08, 0.08, 0.08))
    hub = pal.material("Hub", (0.75, 0.75, 0.78))
    for axle, z in axles:
        for side, x in (("L", -wheel_x), ("R", wheel_x)):
            name = f"Wheel{axle}{side}"
            w = car.child(name, (x, 0, z), tag="Player")
            wc = w.add("WheelCollider", radius=r, suspensionDistance=travel,
                       suspensionSpring={"spring": spring, "damper": damper, "targetPosition": 0.5},
                       mass=20 + m / 200)
            wheel_comps[name] = wc
            wheel_objects.append(w)
            vis = drawn(car, name + "Mesh", "Wheel", [tyre, hub], (x, 0, z), (2 * r, 2 * r, 2 * r))
            vis.add("WheelFollow", wheel=wc)

    car.add("CarController",
            FrontLeftWheelCollider=wheel_comps["WheelFL"], FrontRightWheelCollider=wheel_comps["WheelFR"],
            RearLeftWheelCollider=wheel_comps["WheelRL"], RearRightWheelCollider=wheel_comps["WheelRR"],
            ExtraRearWheelsCollider=[wheel_comps[n] for n in ("WheelXL", "WheelXR") if n in wheel_comps],
            wheelDrive=1, engineTorque=s["torque"], brakeTorque=round(BRAKING * m * r / 4),
            handbrakeTorque=round(2 * BRAKING * m * r / 4), maxSteerAngle=0, maxspeed=60, maxReverseSpeed=20,
            canControl=True, autoBrake=True)
    car.add("Blackboard", variables=[
        {"name": "CarName", "type": "string", "string": key},
        {"name": "Gas", "type": "float", "float": 0},
        {"name": "MaxGas", "type": "float", "float": 0},
        {"name": "Hp", "type": "float", "float": 0},
        {"name": "MaxHp", "type": "float", "float": 0},
        {"name": "OldSpeed", "type": "float", "float": 0},
        {"name": "RotateForce", "type": "float", "float": 0},
        {"name": "Throttle", "type": "float", "float": 0},
        {"name": "Pitch", "type": "float", "float": 0},
        {"name": "Boost", "type": "bool", "bool": False},
    ])
    car.add("GraphOwner", graph=GRAPH)

    paint = pal.material(f"Paint_{key}", s["paint"])
    glass = pal.material("Glass", (0.55, 0.75, 0.9))
    trim = pal.material("Trim", (0.2, 0.2, 0.22))
    light = pal.material("Headlight", (1.0, 0.95, 0.7))
    rear = pal.material("Taillight", (0.9, 0.1, 0.1))
    base_y = floor + 0.2
    kind = s["kind"]
    if kind in ("bus",):
        drawn(car, "Body", "Box", paint, (0, floor + H / 2, 0), (W, H, L))
        drawn(car, "Windows", "Box", glass, (0, floor + H * 0.68, 0.3), (W + 0.02, H * 0.3, L - 1.6))
        drawn(car, "Stripe", "Box", trim, (0, floor + H * 0.35, 0), (W + 0.03, 0.12, L))
    elif kind == "truck":
        drawn(car, "Body", "Box", paint, (0, floor + H * 0.45, -0.6), (W, H * 0.9, L - 2.2))
        drawn(car, "Cab", "Box", paint, (0, floor + H / 2, L / 2 - 1.1), (W, H, 2.2))
        drawn(car, "Windows", "Box", glass, (0, floor + H * 0.72, L / 2 - 0.6), (W + 0.02, H * 0.3, 1.0))
        drawn(car, "Ladder", "Box", hub, (0, floor + H + 0.1, -0.6), (0.6, 0.12, L - 2.6))
    else:
        cabin_h = H * 0.45
        lower_h = H - cabin_h
        drawn(car, "Body", "Box", paint, (0, floor + lower_h / 2, 0), (W, lower_h, L))
        cab_len = L * (0.35 if kind == "pickup" else 0.55)
        cab_z = L * 0.08 if kind == "pickup" else -L * 0.05
        drawn(car, "Cabin", "Box", paint, (0, floor + lower_h + cabin_h / 2, cab_z), (W * 0.92, cabin_h, cab_len))
        drawn(car, "Windows", "Box", glass, (0, floor + lower_h + cabin_h * 0.55, cab_z),
              (W * 0.94, cabin_h * 0.6, cab_len * 0.9))
        if kind == "pickup":
            drawn(car, "Bed", "Box", trim, (0, floor + lower_h + 0.15, -L * 0.28), (W * 0.9, 0.3, L * 0.38))
        if key == "car2":
            drawn(car, "TaxiSign", "Box", pal.material("TaxiSign", (1, 1, 1)), (0, floor + H + 0.1, cab_z),
                  (0.6, 0.2, 0.3))
        if key == "car4":
            drawn(car, "Siren", "Box", pal.material("Siren", (0.15, 0.3, 1.0)), (0, floor + H + 0.08, cab_z),
                  (0.9, 0.15, 0.3))
    drawn(car, "Headlight", "Box", light, (0, base_y + 0.15, L / 2), (W * 0.7, 0.15, 0.05))
    drawn(car, "Taillight", "Box", rear, (0, base_y + 0.15, -L / 2), (W * 0.7, 0.15, 0.05))

    # The door slides back along the left flank while passengers get in.
    door_z = L / 2 - 1.2 if kind in ("bus", "truck") else 0.25
    door_h = min(H * 0.8, 2.1)
    door_pos = (-W / 2 - 0.02, floor + door_h / 2 + 0.05, door_z)
    door = drawn(car, "Door", "Box", trim, door_pos, (0.05, door_h, 0.9))
    closed = vec(*door_pos)
    opened = vec(door_pos[0] - 0.06, door_pos[1], door_pos[2] - 0.95)
    door.add("UITween", tweenType=0, tweenName="OpenBusDoor", isTransfromPosition=True,
             showTime=0.4, hideTime=0.4, showStartPosition=closed, showTargetPosition=opened,
             hidePosition=closed)

    # The parking marker sits at the body's centre; the boarding path runs
    # from beside the door to inside the cabin, on the ground under the car.
    cube = car.child("ParkCube", (0, floor + 0.3, 0), tag="Player")
    cube.add("BoxCollider", isTrigger=True, center=vec(0, 0, 0), size=vec(0.2, 0.2, 0.2))
    ground = -(floor + 0.3) - spawn_y + 0.02
    p0 = cube.child("BoardPoint1", (-W / 2 - 1.6, ground, door_z))
    p1 = cube.child("BoardPoint2", (-W / 2 - 0.3, ground, door_z))
    p2 = cube.child("BoardPoint3", (0, ground + 0.4, door_z))
    cube.add("BusRoadInfo", list=[TransformOf(p0), TransformOf(p1), TransformOf(p2)])
    add_effects(car, s, pal, wheel_objects, floor)
    return doc

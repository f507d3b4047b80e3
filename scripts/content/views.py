"""Map backdrops "View/1" .. "View/4", one per map record's viewId. The level
puts the backdrop under the follow-camera rig, which jumps to the vehicle
every frame without turning, so these offsets are from the vehicle in world
axes: the road runs along z, the camera looks across it, and the scenery
stands well behind the road on the far side from the camera (positive x), so it never hides the vehicle."""

import random

from common import drawn
from scenefile import Doc

# sky, far silhouettes, near silhouettes, sun, silhouette style
MAPS = {
    1: ("City", (0.55, 0.75, 0.95), (0.45, 0.5, 0.6), (0.3, 0.33, 0.4), (1.0, 0.95, 0.75), "towers"),
    2: ("Harbour", (0.6, 0.8, 0.95), (0.2, 0.45, 0.65), (0.6, 0.35, 0.25), (1.0, 0.9, 0.7), "cranes"),
    3: ("Desert", (0.95, 0.8, 0.55), (0.85, 0.6, 0.35), (0.75, 0.5, 0.28), (1.0, 0.85, 0.4), "dunes"),
    4: ("Snow", (0.75, 0.82, 0.92), (0.85, 0.9, 0.97), (0.6, 0.7, 0.8), (0.95, 0.95, 1.0), "peaks"),
}

FAR_X = 70.0
NEAR_X = 45.0


def build_view(view_id, pal):
    name, sky, far, near, sun, style = MAPS[view_id]
    rng = random.Random(1000 + view_id)
    doc = Doc()
    view = doc.obj(str(view_id))
    drawn(view, "Sky", "Quad", pal.material(f"Sky{view_id}", sky), (90, 10, 0), (320, 120, 1),
          euler=(0, 90, 0))
    drawn(view, "Sun", "Sphere", pal.material(f"Sun{view_id}", sun), (85, 28, 30), (8, 8, 8))
    far_mat = pal.material(f"Far{view_id}", far)
    near_mat = pal.material(f"Near{view_id}", near)
    for row, (x, mat, count) in enumerate(((FAR_X, far_mat, 14), (NEAR_X, near_mat, 10))):
        span = 260.0
        for i in range(count):
            z = -span / 2 + (i + rng.random() * 0.6) * span / count
            if style == "towers":
                w, h = rng.uniform(6, 14), rng.uniform(12, 40) * (1.0 if row == 0 else 0.6)
                drawn(view, f"Tower{row}_{i}", "Box", mat, (x, h / 2 - 6, z), (6, h, w))
            elif style == "cranes":
                h = rng.uniform(14, 26)
                drawn(view, f"Crane{row}_{i}", "Box", mat, (x, h / 2 - 6, z), (1.5, h, 1.5))
                drawn(view, f"Jib{row}_{i}", "Box", mat, (x, h - 6, z + 4), (1.2, 1.2, 12))
            elif style == "dunes":
                r = rng.uniform(14, 30)
                drawn(view, f"Dune{row}_{i}", "Sphere", mat, (x, -r * 0.7 - 4, z), (8, r * 1.1, r * 2.4))
            else:
                h = rng.uniform(18, 40)
                drawn(view, f"Peak{row}_{i}", "Box", mat, (x, h * 0.2 - 8, z), (6, h, h),
                      euler=(45, 0, 0))
    if style == "cranes":
        drawn(view, "Sea", "Box", pal.material("Sea2", (0.15, 0.4, 0.6)), (40, -7, 0), (50, 1, 320))
    return doc

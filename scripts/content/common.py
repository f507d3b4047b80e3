"""Shared pieces of the content: materials by colour and drawn parts.

A drawn part is a child object with a MeshFilter naming a built-in mesh
("Box", "Cylinder", "Sphere", "Wheel", "Quad") and a MeshRenderer naming its
materials. Materials are written once per folder as
resources/<folder>/Materials/<Name>.material.json.
"""

import os

from scenefile import Asset, write_json

# The engine's MeshFilter and Renderer take mesh and material fields.
RENDER_FIELDS = True


class Palette:
    def __init__(self, root, folder):
        self.root = root
        self.folder = folder
        self.colors = {}

    def material(self, name, rgba):
        rgba = tuple(float(c) for c in rgba)
        if len(rgba) == 3:
            rgba = rgba + (1.0,)
        known = self.colors.get(name)
        assert known is None or known == rgba, f"material {name} has two colours"
        self.colors[name] = rgba
        return Asset(f"{self.folder}/Materials/{name}")

    def write(self):
        for name, rgba in sorted(self.colors.items()):
            path = os.path.join(self.root, self.folder, "Materials", name + ".material.json")
            write_json(path, {"shader": "Standard", "colors": {"_Color": [round(c, 4) for c in rgba]}})


def drawn(parent, name, mesh, materials, pos=(0, 0, 0), scale=(1, 1, 1), euler=None, **kw):
    """A child that draws `mesh` with `materials` (one per sub-mesh)."""
    o = parent.child(name, pos, scale=scale, euler=euler, **kw)
    if not isinstance(materials, (list, tuple)):
        materials = [materials]
    if RENDER_FIELDS:
        o.add("MeshFilter", sharedMesh=Asset(mesh))
        o.add("MeshRenderer", sharedMaterials=list(materials))
    else:
        o.add("MeshFilter")
        o.add("MeshRenderer")
    return o

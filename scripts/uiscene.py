"""Builders the scene scripts share: object ids, references, vectors,
colours and the object tree with its transform, and the common UI pieces
(rects, full-screen rects, texts, scale tweens, buttons). Ids count up from
1 per document; a script that writes several documents calls reset_ids()
before each, so every file's ids stay the same for the same script."""

import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "content"))
from scenefile import component_json, object_json  # noqa: E402

next_id = [0]


def reset_ids():
    next_id[0] = 0


def nid():
    next_id[0] += 1
    return next_id[0]


def ref(i):
    return {"ref": i}


def vec(x, y, z=None):
    return {"x": x, "y": y} if z is None else {"x": x, "y": y, "z": z}


def euler(x, y, z):
    """The rotation of Euler angles in degrees, applied Z, then X, then Y."""
    def axis(angle, ax):
        h = math.radians(angle) / 2
        q = [0.0, 0.0, 0.0, math.cos(h)]
        q[ax] = math.sin(h)
        return q

    def mul(a, b):
        ax, ay, az, aw = a
        bx, by, bz, bw = b
        return [aw * bx + ax * bw + ay * bz - az * by, aw * by - ax * bz + ay * bw + az * bx,
                aw * bz + ax * by - ay * bx + az * bw, aw * bw - ax * bx - ay * by - az * bz]

    q = mul(mul(axis(y, 1), axis(x, 0)), axis(z, 2))
    return {"x": round(q[0], 6), "y": round(q[1], 6), "z": round(q[2], 6), "w": round(q[3], 6)}


def color(r, g, b, a=1.0):
    return {"r": r, "g": g, "b": b, "a": a}


def call(target, method, arg_type=None, arg=None):
    """A constant-mode listener entry of a button or event."""
    c = {"target": ref(target), "method": method, "mode": "Constant"}
    if arg_type:
        c["argType"] = arg_type
        c["arg"] = arg
    return c


class Obj:
    """One scene object: its transform fields, components and children.
    UI objects get a RectTransform and layer 5 unless told otherwise."""

    def __init__(self, name, ui=False, tag=None, layer=None, active=True, template=None, **tfields):
        self.id = nid()
        self.tid = nid()
        self.name = name
        self.ui = ui
        self.tag = tag
        self.layer = 5 if ui and layer is None else layer
        self.active = active
        self.template = template
        self.tfields = tfields
        self.components = []
        self.children = []

    def add(self, type_, **fields):
        cid = nid()
        self.components.append({"id": cid, "type": type_, "fields": fields})
        return cid

    def child(self, o):
        self.children.append(o)
        return o

    def json(self):
        return object_json(
            self.id, self.name,
            component_json(self.tid, "RectTransform" if self.ui else "Transform", self.tfields),
            [component_json(c["id"], c["type"], c["fields"]) for c in self.components],
            [c.json() for c in self.children],
            template=self.template, tag=self.tag, layer=self.layer, active=self.active,
            empty_lists=True)


def rect(name, x=0, y=0, w=100, h=40, anchor=(0.5, 0.5), active=True, scale=None):
    fields = {
        "anchorMin": vec(*anchor),
        "anchorMax": vec(*anchor),
        "sizeDelta": vec(w, h),
        "anchoredPosition": vec(x, y),
    }
    if scale is not None:
        fields["localScale"] = vec(scale, scale, 1)
    return Obj(name, ui=True, active=active, **fields)


def full(name, active=True):
    return Obj(name, ui=True, active=active, anchorMin=vec(0, 0), anchorMax=vec(1, 1), sizeDelta=vec(0, 0),
               anchoredPosition=vec(0, 0))


def text(parent, name, value, x=0, y=0, w=300, h=50, size=32, anchor=(0.5, 0.5), c=(1, 1, 1)):
    o = parent.child(rect(name, x, y, w, h, anchor))
    return o, o.add("Text", text=value, fontSize=size, alignment=4, color=color(*c))


def scale_tween(o, name, shown=1.0, hidden=0.0, show_time=0.3, hide_time=0.2, delay=0.0):
    """A named scale tween shown on the unscaled clock; delay None leaves the
    show delay at its default."""
    fields = {"tweenType": 1, "tweenName": name, "showTime": show_time, "hideTime": hide_time}
    if delay is not None:
        fields["showDelayTime"] = delay
    fields.update(showStartScale=vec(hidden, hidden, 1), showTargetScale=vec(shown, shown, 1),
                  hideScale=vec(hidden, hidden, 1), ignoreTimeScale=True)
    return o.add("UITween", **fields)


def button(parent, name, label, x, y, target, method, w=220, h=70, anchor=(0.5, 0.5), arg=None):
    o = parent.child(rect(name, x, y, w, h, anchor))
    o.add("Image", color=color(0.2, 0.45, 0.8))
    o.add("Button", onClick=[call(target, method, "Object" if arg is not None else None,
                                  ref(arg) if arg is not None else None)])
    text(o, "Label", label, 0, 0, w, h, size=28)
    return o


def menu_music():
    """The menus' music: every menu scene names the title playlist, so it
    plays on across them and starts again after a level's own music."""
    o = Obj("BGM")
    o.add("BGMStayCtrl", MusicName="Cover")
    return o

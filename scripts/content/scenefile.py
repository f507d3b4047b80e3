"""Builds scene and template documents in the engine's file form.

Objects and components get file-local ids as they are made; a reference to
another object or component of the same file is written as {"ref": id}, one
to an asset as {"asset": name}. Numbers are rounded so regenerated files only
change where the layout did.
"""

import json
import os


def _num(v):
    if isinstance(v, float):
        r = round(v, 4)
        return int(r) if r == int(r) else r
    return v


def vec(x, y, z):
    return [_num(float(x)), _num(float(y)), _num(float(z))]


def color(r, g, b, a=1.0):
    return {"r": _num(float(r)), "g": _num(float(g)), "b": _num(float(b)), "a": _num(float(a))}


class Asset:
    def __init__(self, name):
        self.name = name


class Doc:
    """One file: hands out ids and holds the root objects."""

    def __init__(self):
        self.next_id = 1
        self.roots = []

    def new_id(self):
        i = self.next_id
        self.next_id += 1
        return i

    def obj(self, name, pos=(0, 0, 0), euler=None, scale=None, parent=None, tag=None, layer=None,
            active=True):
        o = Obj(self, name, pos, euler, scale, tag, layer, active)
        if parent is None:
            self.roots.append(o)
        else:
            parent.children.append(o)
        return o

    def instance(self, template_name, name, pos=(0, 0, 0), euler=None, parent=None):
        """A copy of a stored template; refs to it reach its components."""
        o = Obj(self, name, pos, euler, None, None, None, True)
        o.template_name = template_name
        (self.roots if parent is None else parent.children).append(o)
        return o

    def template(self):
        assert len(self.roots) == 1, "a template has exactly one root"
        return {"root": self.roots[0].to_json()}

    def scene(self):
        return {"objects": [o.to_json() for o in self.roots]}


class Comp:
    def __init__(self, doc, type_name, fields):
        self.id = doc.new_id()
        self.type = type_name
        self.fields = fields


class Obj:
    def __init__(self, doc, name, pos, euler, scale, tag, layer, active):
        self.doc = doc
        self.id = doc.new_id()
        self.transform_id = doc.new_id()
        self.name = name
        self.pos = pos
        self.euler = euler
        self.scale = scale
        self.tag = tag
        self.layer = layer
        self.active = active
        self.components = []
        self.children = []
        self.template_name = None

    def add(self, type_name, **fields):
        c = Comp(self.doc, type_name, fields)
        self.components.append(c)
        return c

    def child(self, name, pos=(0, 0, 0), **kw):
        return self.doc.obj(name, pos, parent=self, **kw)

    def to_json(self):
        tf = {"localPosition": vec(*self.pos)}
        if self.euler is not None:
            tf["localEulerAngles"] = vec(*self.euler)
        if self.scale is not None:
            tf["localScale"] = vec(*self.scale)
        return object_json(
            self.id, self.name, component_json(self.transform_id, "Transform", tf),
            [component_json(c.id, c.type, {k: _value(v) for k, v in c.fields.items()})
             for c in self.components],
            [ch.to_json() for ch in self.children],
            template=self.template_name, tag=self.tag, layer=self.layer, active=self.active)


def component_json(id_, type_name, fields):
    """One component in the file form; no fields keeps every default."""
    if not fields:
        return {"id": id_, "type": type_name}
    return {"id": id_, "type": type_name, "fields": fields}


def object_json(id_, name, transform, components, children, template=None, tag=None, layer=None,
                active=True, empty_lists=False):
    """One object in the file form, its transform, components and children
    already in it. What is left at its default is left out: no tag, no
    layer, active, and (unless `empty_lists`) no components or children."""
    out = {"id": id_}
    if template:
        out["template"] = template
    out["name"] = name
    if tag:
        out["tag"] = tag
    if layer is not None:
        out["layer"] = layer
    if not active:
        out["active"] = False
    out["transform"] = transform
    if components or empty_lists:
        out["components"] = components
    if children or empty_lists:
        out["children"] = children
    return out


class TransformOf:
    """A reference to an object's transform rather than the object."""

    def __init__(self, o):
        self.o = o


def _value(v):
    if isinstance(v, Obj):
        return {"ref": v.id}
    if isinstance(v, TransformOf):
        return {"ref": v.o.transform_id}
    if isinstance(v, Comp):
        return {"ref": v.id}
    if isinstance(v, Asset):
        return {"asset": v.name}
    if isinstance(v, (list, tuple)):
        return [_value(x) for x in v]
    if isinstance(v, dict):
        return {k: _value(x) for k, x in v.items()}
    return _num(v)


def write_json(path, document):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    text = json.dumps(document, indent=1, sort_keys=False) + "\n"
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)

#!/usr/bin/env python3
"""Writes the star face of the message box's rate-me prompt: the star
pictures assets/resources/UI/StarOn.png and StarOff.png, and, inside the
stored template assets/resources/MessageBox.json, the StarHandler on
"StarRoot", five stars under "StarBar" and the never and maybe-later
buttons. Running it again rebuilds the same face.

    python3 scripts/make_rateme_content.py
"""

import json
import math
import os
import struct
import zlib

STARS = 5
SIZE = 64


def png(path, pixels, w, h):
    raw = b"".join(b"\x00" + bytes(pixels[y * w * 4:(y + 1) * w * 4]) for y in range(h))

    def chunk(tag, data):
        return struct.pack(">I", len(data)) + tag + data + struct.pack(">I", zlib.crc32(tag + data) & 0xFFFFFFFF)

    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n")
        f.write(chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 6, 0, 0, 0)))
        f.write(chunk(b"IDAT", zlib.compress(raw, 9)))
        f.write(chunk(b"IEND", b""))


def star_polygon(cx, cy, outer, inner):
    pts = []
    for i in range(10):
        r = outer if i % 2 == 0 else inner
        a = -math.pi / 2 + i * math.pi / 5
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def inside(x, y, poly):
    hit = False
    j = len(poly) - 1
    for i in range(len(poly)):
        xi, yi = poly[i]
        xj, yj = poly[j]
        if (yi > y) != (yj > y) and x < (xj - xi) * (y - yi) / (yj - yi) + xi:
            hit = not hit
        j = i
    return hit


def star_picture(fill, edge):
    outer = star_polygon(SIZE / 2, SIZE / 2 + 2, SIZE / 2 - 1, SIZE / 5)
    core = star_polygon(SIZE / 2, SIZE / 2 + 2, SIZE / 2 - 6, SIZE / 5 - 3)
    px = []
    for y in range(SIZE):
        for x in range(SIZE):
            p = (x + 0.5, y + 0.5)
            if inside(*p, core):
                px += fill
            elif inside(*p, outer):
                px += edge
            else:
                px += [0, 0, 0, 0]
    return px


def rect(x, y, w, h):
    return {"anchorMin": {"x": 0.5, "y": 0.5}, "anchorMax": {"x": 0.5, "y": 0.5},
            "sizeDelta": {"x": w, "y": h}, "anchoredPosition": {"x": x, "y": y}}


def find(node, name):
    if node["name"] == name:
        return node
    for c in node.get("children", []):
        r = find(c, name)
        if r:
            return r
    return None


def max_id(node):
    best = node["id"]
    best = max(best, node["transform"]["id"])
    for c in node.get("components", []):
        best = max(best, c["id"])
    for c in node.get("children", []):
        best = max(best, max_id(c))
    return best


def main():
    res = os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), "assets", "resources")
    png(os.path.join(res, "UI", "StarOn.png"), star_picture([255, 200, 40, 255], [150, 95, 10, 255]), SIZE, SIZE)
    png(os.path.join(res, "UI", "StarOff.png"), star_picture([200, 200, 205, 255], [110, 110, 120, 255]), SIZE,
        SIZE)

    path = os.path.join(res, "MessageBox.json")
    with open(path, encoding="utf-8") as f:
        doc = json.load(f)
    root = find(doc["root"], "StarRoot")
    bar = find(root, "StarBar")
    # Rebuild what an earlier run added.
    root["components"] = [c for c in root["components"] if c["type"] != "StarHandler"]
    root["children"] = [c for c in root["children"] if c["name"] not in ("NeverButton", "LaterButton")]
    bar["children"] = []
    next_id = [max_id(doc["root"])]

    def nid():
        next_id[0] += 1
        return next_id[0]

    handler_id = nid()
    root["components"].append({"id": handler_id, "type": "StarHandler", "fields": {
        "menuAnalyticsName": "rating", "StarRoot": {"ref": bar["id"]},
        "SelectedSprite": {"asset": "UI/StarOn"}, "UnselectedSprite": {"asset": "UI/StarOff"}}})
    for i in range(STARS):
        bar["children"].append({
            "id": nid(), "name": f"Star{i + 1}", "layer": 5, "active": True,
            "transform": {"id": nid(), "type": "RectTransform", "fields": rect((i - (STARS - 1) / 2) * 96, 0, 80, 80)},
            "components": [{"id": nid(), "type": "Image", "fields": {"sprite": {"asset": "UI/StarOff"}}},
                           {"id": nid(), "type": "StarButton"}],
            "children": []})

    def answer(name, label, x, method):
        image = nid()
        return {
            "id": nid(), "name": name, "layer": 5, "active": True,
            "transform": {"id": nid(), "type": "RectTransform", "fields": rect(x, -160, 220, 70)},
            "components": [
                {"id": image, "type": "Image", "fields": {"color": {"r": 0.85, "g": 0.85, "b": 0.88, "a": 1}}},
                {"id": nid(), "type": "Button", "fields": {"targetGraphic": {"ref": image}, "onClick": [
                    {"target": {"ref": handler_id}, "method": method, "mode": "Constant"}]}}],
            "children": [{
                "id": nid(), "name": "Text", "layer": 5, "active": True,
                "transform": {"id": nid(), "type": "RectTransform", "fields": {
                    "anchorMin": {"x": 0, "y": 0}, "anchorMax": {"x": 1, "y": 1},
                    "sizeDelta": {"x": 0, "y": 0}, "anchoredPosition": {"x": 0, "y": 0}}},
                "components": [{"id": nid(), "type": "Text", "fields": {
                    "text": label, "fontSize": 26, "alignment": 4,
                    "color": {"r": 0.1, "g": 0.1, "b": 0.1, "a": 1}, "raycastTarget": False}}],
                "children": []}]}

    root["children"].append(answer("NeverButton", "Never", -130, "NeverClicked"))
    root["children"].append(answer("LaterButton", "Maybe later", 130, "MaybeClicked"))
    with open(path, "w", encoding="utf-8") as f:
        json.dump(doc, f, indent=2)
        f.write("\n")


if __name__ == "__main__":
    main()

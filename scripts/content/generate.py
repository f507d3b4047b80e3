#!/usr/bin/env python3
"""Writes the level content under assets/resources/: the vehicles "Bus/car1"
.. "Bus/car10", the passengers, the map backdrops "View/1" .. "View/4" and
the layouts "Level/Level1" .. "Level/Level40", with their materials, and the
title screen's street loop in "Cover".

    python3 scripts/content/generate.py [--assets DIR] [--only car1,View1,Level1]

The output depends only on this script and the game data's level records
(belongscene, Time, g3st), so running it again reproduces the files.
"""

import argparse
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from common import Palette  # noqa: E402
from cover import write_cover_scene  # noqa: E402
from effects import write_effect_assets  # noqa: E402
from finales import write_finale_assets  # noqa: E402
from hazards import write_spectator  # noqa: E402
from levels import build_level  # noqa: E402
from people import write_people  # noqa: E402
from roads import write_road_assets  # noqa: E402
from scenefile import write_json  # noqa: E402
from showbus import write_garage_content  # noqa: E402
from skins import write_skins  # noqa: E402
from vehicles import CARS, build_car  # noqa: E402
from views import MAPS, build_view  # noqa: E402


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    ap = argparse.ArgumentParser()
    ap.add_argument("--assets", default=os.path.join(here, "..", "..", "assets"))
    ap.add_argument("--only", default="", help="comma-separated car keys, View<N>, Level<N>")
    args = ap.parse_args()
    res = os.path.join(os.path.abspath(args.assets), "resources")
    only = set(x for x in args.only.split(",") if x)

    def wanted(name):
        return not only or name in only

    with open(os.path.join(res, "gde_data.json"), encoding="utf-8") as f:
        data = json.load(f)
    levels = {int(k[5:]): v for k, v in data.items()
              if isinstance(v, dict) and v.get("_gdeSchema") == "LevelData" and k.startswith("level")}

    bus = Palette(res, "Bus")
    for key in CARS:
        if wanted(key):
            write_json(os.path.join(res, "Bus", key + ".json"), build_car(key, bus).template())
    bus.write()
    write_effect_assets(res)

    people = Palette(res, "Passenger")
    if wanted("Passenger"):
        write_people(res, people)
        people.write()

    view = Palette(res, "View")
    for vid in MAPS:
        if wanted(f"View{vid}"):
            write_json(os.path.join(res, "View", f"{vid}.json"), build_view(vid, view).template())
    view.write()

    if wanted("Road"):
        write_road_assets(res)

    level = Palette(res, "Level")
    write_finale_assets(res)
    if wanted("Spectator") or not only:
        write_spectator(res)
    summary = []
    for n in sorted(levels):
        if not wanted(f"Level{n}"):
            continue
        doc, plan = build_level(n, levels[n], level)
        write_json(os.path.join(res, "Level", f"Level{n}.json"), doc.template())
        summary.append(f"Level{n}: {plan.scene} length {plan.length:.0f} m, stops {len(plan.stop_z)}, "
                       f"finish {plan.finish}, bay {plan.bay_length} m, cargo {plan.cargo}")
    level.write()
    write_garage_content(res, data, wanted)
    write_skins(res, data, wanted)
    if wanted("Cover"):
        write_cover_scene(os.path.dirname(res))
    for line in summary:
        print(line)


if __name__ == "__main__":
    main()

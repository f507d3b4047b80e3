"""The rewarded-video pieces placed on the game's own screens, kept apart from
the screen builders so each screen only calls one function here."""

import uiscene as build


def add_win_video(win, rule_id):
    """A video button on the level's win panel: a paid video adds the rule's
    bonus through GetVideoRew, under the shared cooldown (empty key word)."""
    panel = win.child(build.rect("WinVideo", 0, -140, 360, 70))
    faces = []
    for name, label, c, active in (("WatchVideo", "VIDEO +1000", (0.15, 0.6, 0.3), True),
                                   ("WaitVideo", "", (0.4, 0.4, 0.4), False),
                                   ("NoVideo", "NO VIDEO", (0.45, 0.25, 0.25), False)):
        o = panel.child(build.rect(name, 0, 0, 360, 70, active=active))
        o.add("Image", color=build.color(*c))
        faces.append((o, o.add("Button", onClick=[])))
        if label:
            build.text(o, "Label", label, 0, 0, 360, 70, size=28)
    _, countdown = build.text(faces[1][0], "Countdown", "10:00", 0, 0, 340, 60, size=28)
    panel.add("WatchAdGetReward", analyticsKeyWord="win", keyWord="", watchAdButton=build.ref(faces[0][1]),
              waitAdButton=build.ref(faces[1][1]), noAdButton=build.ref(faces[2][1]), text=build.ref(countdown),
              OnReward=[{"target": build.ref(rule_id), "method": "GetVideoRew", "mode": "Constant",
                         "argType": "Int", "arg": 1000}])
    return panel


def add_shop_video(spot):
    """The shop's free-coins panel in `spot`: its faces "WatchAd" (the watch
    button), "NoAdToWatch" and "Wait" (with the minutes left) are named scale
    tweens that ShopWacthAd jumps between."""
    faces = {}
    for name, label, c in (("WatchAd", "Watch a video: +1000 coins", (0.15, 0.6, 0.3)),
                           ("NoAdToWatch", "No video right now", (0.45, 0.25, 0.25)),
                           ("Wait", "Next free coins in minutes:", (0.4, 0.4, 0.4))):
        o = spot.child(build.rect(name, 0, 0, 420, 120))
        o.add("Image", color=build.color(*c))
        build.scale_tween(o, name, show_time=0.2, hide_time=0.2)
        faces[name] = o
        if name == "Wait":
            build.text(o, "Label", label, 0, 25, 400, 50, size=26)
        else:
            build.text(o, "Label", label, 0, 0, 400, 110, size=30)
    _, minutes = build.text(faces["Wait"], "Minutes", "10", 0, -25, 400, 50, size=28)
    # On an object after the faces: it jumps them at its start, which finds
    # only tweens that have started.
    shop = spot.child(build.rect("Cooldown", 0, 0, 0, 0)).add("ShopWacthAd", text=build.ref(minutes))
    faces["WatchAd"].add("Button", onClick=[{"target": build.ref(shop), "method": "OnWatchVideo",
                                             "mode": "Constant"}])
    return shop

"""The garage scene's share of the shop content: the unlock-all offer of the
vehicles (its own unlock panel, priced below the vehicles one by one) and
the daily bonus window, a copy of the stored template "DailyBonus" that the
garage opens while today's bonus is not collected. Called by
make_garage_scene.py with its own builders."""

# Every locked vehicle at once, for less than they cost one by one.
ALL_VEHICLES_PRICE = 24000


def add(g, page, canvas, garage, garage_fields):
    offer_o = page.child(g.rect("UnlockAllCars", 180, -170, 320, 130, (0, 1)))
    offer_o.add("Image", sprite={"asset": "UI/Panel"}, type=1, color=g.color(0.12, 0.16, 0.24, 0.9))
    offer = offer_o.add("UnlockAllItems_Cars", analyticsKeyWord="AllVehicles")
    g.text(offer_o, "Title", "ALL VEHICLES", 0, 35, 300, 40, size=26, c=(1, 0.85, 0.3))
    panel_o = offer_o.child(g.full("OfferPanel"))
    panel = panel_o.add("UnlockTypePanel", coin=ALL_VEHICLES_PRICE)
    locked = panel_o.child(g.full("LockedGroup"))
    buy, _ = g.button(locked, "BuyAll", "", 0, -22, panel, "UnLockByCashBuy", 240, 60, c=(0.95, 0.7, 0.1))
    _, price = g.text(buy, "Price", str(ALL_VEHICLES_PRICE), 0, 0, 240, 60, size=28)
    panel_o.components[0]["fields"].update(unlockTypesRoot=g.ref(locked.id), coinPriceText=g.ref(price),
                                           coinUnlockRoot=g.ref(buy.id))
    offer_o.components[1]["fields"].update(unlockTypePanel=g.ref(panel), targetGarage=g.ref(garage))

    window = canvas.child(g.Obj("DailyBonus", ui=True, active=False, template="DailyBonus"))
    garage_fields.update(daily=g.ref(window.id), unlockAllCars=g.ref(offer))

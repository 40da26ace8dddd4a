"""The interface's icons, rank badges and touch stick. An icon is about 64 across."""

from kit import (
    BLUE, CREAM, GREEN, INK, NIGHT, ORANGE, PINK, PURPLE, RED, SNOW, STEEL, TEAL, WHITE,
    YELLOW, Sheet, ellipse, fill, line, moved, original, placed, polygon, recoloured, rect,
    rounded, shape, solid, star, tube, union,
)

HAND_DRAWN = (
    "fist sandal whirl up jump bolt med emo voice exit info zoom gear coin gem cup misi spin pod "
    "tv heart"
).split()
SKY = ("#7FD0F2", "#55AEE0")
BRONZE = ("#E0954A", "#B86A2E")
ARMY = ("#4C9256", "#367047")
CROSS = rect(-24, -7.5, 48, 15, 4) | rect(-7.5, -24, 15, 48, 4)


def inked(area, colours, over="", outline=4):
    return solid(area, colours, outline, shade=(3, -4), over=over)


def mirrored(area):
    return area | moved(area, scale=(-1, 1))


def pointer(facing):
    return inked(moved(rounded(shape("M-15,-26 L25,0 L-15,26Z"), 3), scale=(facing, 1)), SNOW)


def prison_coin():
    window = ellipse(0, 0, 17)
    bars = union(rect(x - 2.2, -20, 4.4, 40) for x in (-9, 0, 9)) | rect(-20, 3, 40, 4)
    face = fill(window, PURPLE[1]) + fill(bars & window, SNOW[0]) + line(window, 2.5)
    return inked(ellipse(0, 0, 25), STEEL, face)


def lock():
    keyhole = ellipse(0, 7, 5) | shape("M-2,8 H2 L4,20 H-4Z")
    shackle = tube("M-13,0 V-13 A13,13 0 0 1 13,-13 V0", 9)
    return inked(shackle, STEEL) + inked(rect(-23, -7, 46, 36, 8), YELLOW, fill(keyhole, INK))


def clock():
    crown = inked(rect(-8, -30, 16, 12, 3), YELLOW, outline=3.5)
    return crown + inked(ellipse(0, 5, 24), CREAM, line("M0,-9 V6 L10,12", 4.5))


def magnifier(sign):
    handle = inked(tube("M8,8 L24,24", 10), CREAM)
    return handle + inked(ellipse(-7, -7, 20), CREAM, line(sign, 5))


def camera():
    lens = inked(rounded(shape("M6,0 L30,-18 V18Z"), 2), NIGHT)
    light = fill(ellipse(-18, -8, 3.5), RED[0])
    return lens + inked(rect(-29, -19, 43, 38, 8), NIGHT, light)


def bubble(colours, dots):
    area = rect(-28, -25, 56, 41, 14) | shape("M-15,10 L-19,28 L5,12Z")
    return inked(area, colours, fill(union(ellipse(x, -5, 4) for x in (-13, 0, 13)), dots))


def send():
    keel = inked(shape("M-9,6 L-7,25 L10,8Z"), SKY, outline=3.5)
    return keel + inked(shape("M-29,-2 L28,-25 L17,23Z"), SNOW, line("M-9,8 L26,-23", 3))


def refresh():
    arrow = tube("M17,11 A20,20 0 1 1 13,-15", 11) | rounded(shape("M28,-29 V0 H-1Z"), 1.5)
    return inked(arrow, SNOW)


def pencil():
    point = shape("M-9,17 H9 L0,35Z")
    drawing = (
        inked(rect(-9, -33, 18, 18, 5), PINK)
        + inked(point, CREAM, fill(point & rect(-9, 27, 18, 9), INK))
        + inked(rect(-9, -20, 18, 37), YELLOW, line("M1,-20 V17", 2, YELLOW[1]))
    )
    return placed(drawing, angle=45)


def photo():
    view = rect(-22, -17, 44, 34, 2)
    hills = shape("M-26,20 L-8,-5 L3,8 L11,1 L28,20Z") & view
    scene = fill(view, SKY[0]) + fill(hills, GREEN[0]) + fill(ellipse(12, -8, 5), YELLOW[0])
    return inked(rect(-29, -24, 58, 48, 6), SNOW, scene + line(view, 2.5))


def folder():
    back = inked(rect(-28, -24, 24, 20, 5) | rect(-28, -17, 54, 41, 5), ORANGE)
    return back + inked(rounded(shape("M-22,-7 H32 L26,24 H-29Z"), 4), YELLOW)


def globe():
    ball = ellipse(0, 0, 27)
    land = shape(
        "M-28,-14 L-12,-24 L-3,-17 L-9,-8 L-15,-4 L-4,3 L-4,12 L-12,22 L-16,8 L-28,-2Z"
        "M8,-28 L30,-12 V6 L21,3 L17,17 L9,9 L10,0 L3,-6 L11,-13Z"
    )
    return inked(ball, BLUE, fill(rounded(land, 2) & ball, GREEN[0]))


def map_pin():
    pin = (ellipse(0, -9, 21) | ellipse(0, 28, 2)).convex_hull
    return inked(pin, RED) + inked(ellipse(0, -9, 8.5), (WHITE, WHITE), outline=3)


def skull():
    holes = mirrored(ellipse(11, -2, 7, 8)) | shape("M0,5 L4,13 H-4Z")
    face = fill(holes, INK) + line("M-5,20 V27 M5,20 V27", 3)
    return inked(ellipse(0, -6, 26, 22) | rect(-15, 5, 30, 23, 5), SNOW, face)


def swords():
    sword = (
        inked(rect(-4, 16, 8, 20, 3), RED, outline=3.5)
        + inked(shape("M-6,16 V-28 L0,-39 L6,-28 V16Z"), SNOW, outline=3.5)
        + inked(rect(-13, 14, 26, 8, 4), YELLOW, outline=3.5)
    )
    return placed(sword, angle=-43) + placed(sword, angle=43)


def dice():
    pips = fill(union(ellipse(x, y, 4.5) for x in (-12, 12) for y in (-12, 12)), INK)
    pips += fill(ellipse(0, 0, 5), RED[0])
    return placed(inked(rect(-24, -24, 48, 48, 10), SNOW, pips), angle=12)


def server():
    lights = fill(ellipse(-16, 0, 3.6), GREEN[1]) + line("M0,-1 H17", 3)
    unit = inked(rect(-27, -9, 54, 18, 5), STEEL, lights)
    return "".join(placed(unit, y=y) for y in (-18, 0, 18))


def wifi_off():
    waves = tube("M-26,-10 Q0,-34 26,-10 M-15,5 Q0,-9 15,5", 9) | ellipse(0, 20, 7)
    return inked(waves, SNOW, outline=3.5) + inked(tube("M-21,-25 L22,24", 8), RED, outline=3.5)


def download():
    tray = inked(tube("M-23,12 V24 H23 V12", 9), SNOW)
    return tray + inked(shape("M-8,-28 H8 V-10 H19 L0,12 L-19,-10 H-8Z"), GREEN)


def gift():
    bow = inked(mirrored(shape("M0,-14 C4,-36 26,-30 17,-16Z")), YELLOW, outline=3.5)
    box = inked(rect(-22, -4, 44, 32, 4), RED) + inked(rect(-27, -15, 54, 15, 4), RED)
    return bow + box + inked(rect(-6, -15, 12, 43), YELLOW, outline=3)


def shirt():
    cloth = mirrored(shape("M0,-16 Q8,-16 10,-25 L20,-22 L31,-7 L21,2 L16,-3 V26 H0Z"))
    return inked(cloth, TEAL, fill(star(1, 4, 10, 4.5), WHITE))


def trash():
    handle = line("M-8,-20 V-27 H8 V-20", 4.5)
    grooves = line("M-9,-3 L-8,19 M0,-3 V19 M9,-3 L8,19", 3)
    can = inked(rounded(shape("M-21,-16 H21 L17,28 H-17Z"), 4), SNOW, grooves)
    return handle + can + inked(rect(-25, -21, 50, 10, 4), SNOW)


def link(colours, sign):
    return inked(rect(-28, -28, 56, 56, 14), colours) + sign


def links():
    note = ellipse(-10, 11, 7, 6) | ellipse(9, 8, 7, 6) | tube("M-5,10 V-12 M14,7 V-15", 4)
    note |= shape("M-7,-15 L16,-19 V-9 L-7,-5Z")
    body = (rect(-19, -11, 38, 27, 5) | rect(-8, -17, 16, 10, 3)) - ellipse(0, 2, 9)
    film = rect(-19, -16, 38, 32, 3) - shape("M-4,-8 L7,0 L-4,8Z")
    film -= union(rect(x, y, 4, 5, 1) for x in (-16, 12) for y in (-11.5, -2.5, 6.5))
    return {
        "link-video": link(RED, fill(film, WHITE)),
        "link-photo": link(ORANGE, fill(body | ellipse(0, 2, 5), WHITE)),
        "link-music": link(PURPLE, fill(note, WHITE)),
        "link-chat": link(TEAL, placed(bubble(SNOW, TEAL[1]), scale=0.68)),
    }


def chevrons(*heights):
    stripe = shape("M0,-7 L12,2 V9 L0,0 L-12,9 V2Z")
    return "".join(
        fill(moved(stripe, y=y), YELLOW[0]) + line(moved(stripe, y=y), 1.4) for y in heights
    )


def pip(x, y, size, colours=YELLOW):
    return solid(star(x, y, size, size * 0.48), colours, 1.6, shade=(1, -1.5))


def badge(rim, field, insignia, wings=0):
    shield = mirrored(shape("M0,-30 L24,-22 V2 Q24,20 0,31Z"))
    feathers = ""
    for i in reversed(range(wings)):
        feather = tube(f"M16,{-4 + i * 10} L{33 - i * 2.5},{-17 + i * 12}", 10)
        feathers += inked(mirrored(feather), rim, outline=3)
    inner = shield.buffer(-6.5)
    face = solid(inner, field, 2, shade=(3, -3))
    return feathers + inked(shield, rim, face + insignia, 3.5)


def ranks():
    bars = "".join(solid(rect(x, 1, 7, 14, 1), SNOW, 1.4, shade=(1, -1)) for x in (-9, 2))
    crown = inked(shape("M-14,-22 L-18,-38 L-7,-31 L0,-41 L7,-31 L18,-38 L14,-22Z"), YELLOW, "", 3)
    return [
        badge(BRONZE, ARMY, chevrons(-6) + fill(ellipse(0, 10, 3.6), YELLOW[0])),
        badge(BRONZE, TEAL, chevrons(-8, 3)),
        badge(STEEL, BLUE, chevrons(-11, -2, 7), 1),
        badge(STEEL, NIGHT, pip(0, -8, 10) + bars, 2),
        badge(YELLOW, RED, pip(-8, -8, 8) + pip(8, -8, 8) + pip(0, 8, 9), 3),
        placed(badge(YELLOW, PURPLE, pip(0, 0, 15, SNOW), 3) + crown, y=4),
    ]


def stick_base():
    arrow = rounded(polygon((66, -12), (81, 0), (66, 12)), 1)
    arrows = union(moved(arrow, angle=angle) for angle in range(0, 360, 90))
    return (
        fill(ellipse(0, 0, 88), INK, 0.4)
        + line(ellipse(0, 0, 88), 4, CREAM[0], 0.85)
        + line(ellipse(0, 0, 58), 2, CREAM[0], 0.25)
        + fill(arrows, CREAM[0], 0.7)
    )


def stick_knob():
    ring = line(ellipse(0, -2, 19), 3, CREAM[1])
    shadow = fill(ellipse(0, 4, 42), INK, 0.35)
    return shadow + solid(ellipse(0, 0, 40), CREAM, 4, shade=(0, -6), over=ring)


def draw():
    icons = {name: original("icons", name) for name in HAND_DRAWN}
    ruby = {"#3CC4F5": "#F5455C", "#94DFFA": "#FA9AA6", "#3992CB": "#C52B4B"}
    icons |= {
        "gem-red": recoloured(icons["gem"], ruby),
        "prison-coin": prison_coin(),
        "plus": inked(CROSS, SNOW),
        "close": inked(moved(CROSS, angle=45, scale=1.12), SNOW),
        "left": pointer(-1),
        "right": pointer(1),
        "check": inked(tube("M-20,2 L-7,16 L21,-16", 14), GREEN),
        "lock": lock(),
        "star": inked(rounded(star(0, 2, 33, 16), 2), YELLOW),
        "clock": clock(),
        "zoom-in": magnifier("M-16,-7 H2 M-7,-16 V2"),
        "zoom-out": magnifier("M-16,-7 H2"),
        "camera": camera(),
        "chat": bubble(SNOW, INK),
        "send": send(),
        "refresh": refresh(),
        "pencil": pencil(),
        "photo": photo(),
        "folder": folder(),
        "globe": globe(),
        "map-pin": map_pin(),
        "skull": skull(),
        "swords": swords(),
        "dice": dice(),
        "server": server(),
        "wifi-off": wifi_off(),
        "download": download(),
        "gift": gift(),
        "shirt": shirt(),
        "trash": trash(),
        "play": inked(rounded(shape("M-19,-30 L31,0 L-19,30Z"), 5), GREEN),
        **links(),
        **{f"rank-{level}": drawing for level, drawing in enumerate(ranks())},
        "stick-base": stick_base(),
        "stick-knob": stick_knob(),
        "punch-burst": fill(star(0, 0, 55, 39, 12), "#FF8A50", 0.85),
    }
    sheet = Sheet("icons", 1000)
    for name, drawing in icons.items():
        sheet.add(name, drawing)
    sheet.save()

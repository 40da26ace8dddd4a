"""Pak Holmer, the village guard; also wrapped up for the night round and on parade."""

import limbs
from face import DARK_HAIR, JAWED, Brows, Eyes, Face, Mouth, hair
from figure import Build, Figure, Pose, save_fighter
from kit import CREAM, GREEN, NIGHT, ORANGE, PURPLE, RED, SKIN2, SNOW, STEEL, WHITE, WOOD, YELLOW
from kit import ellipse, fill, gradient, line, moved, rect, shape, solid, star
from tailor import belt, buttons, collar, plaid, rod, stripes, trim

BUILD = Build(torso=82, shoulder=40, hip=21, leg=(31, 31))
UNIFORM = ("#6FA844", "#4E8438")
TUNIC = limbs.trunk(BUILD, belly=8, hem=47, drop=14)
BRIM = shape("M-18,-88 Q34,-98 58,-90 Q76,-82 80,-72 Q36,-72 -18,-88Z")


def peaked_cap(colours, band):
    top = shape("M-48,-96 L-66,-116 Q-50,-132 10,-142 Q62,-152 72,-134 L54,-98Z")
    ribbon = shape("M-50,-80 L-50,-100 Q4,-112 56,-104 L56,-86 Q4,-94 -50,-80Z")
    cap = solid(top, colours) + solid(ribbon, band, 5) + solid(BRIM, NIGHT, 5, shade=(0, -4))
    badge = shape("M20,-132 L33,-136 L46,-132 Q46,-112 33,-106 Q20,-112 20,-132Z")
    return cap + trim(badge, YELLOW) + fill(ellipse(33, -122, 5.5, 7), band[0])


def baton(colours):
    stick = solid(shape("M-6,24 L-10,-92 Q0,-108 10,-92 L6,24Z"), colours, 5.5, shade=(5, 0),
                  over=line("M3,-88 V-56", 3, WHITE, 0.5))
    return stick + trim(rect(-13, -30, 26, 9, 4), YELLOW) + trim(rect(-11, -82, 22, 9, 2), SNOW)


def uniform(colours, trousers, strap):
    pocket = trim(rect(-20, -52, 21, 19, 3), colours) + line("M-20,-45 H1", 2.6)
    torso = solid(TUNIC, colours, over=line("M10,-66 Q18,-30 13,18", 3)) + pocket
    torso += buttons(21, (-28,)) + belt(TUNIC, -8, strap, 15, YELLOW) + collar(BUILD, colours)
    torso += line("M32,-74 Q42,-62 38,-50", 3, WHITE)
    torso += trim(ellipse(37, -42, 8) | rect(37, -50, 17, 8, 2), STEEL)
    epaulette = trim(rect(-13, -16, 26, 9, 4), YELLOW)
    return {
        "torso": torso,
        "upper_arm": limbs.upper_arm(BUILD, SKIN2, colours, 0.72, 13, strap) + epaulette,
        "upper_leg": limbs.upper_leg(BUILD, SKIN2, trousers, 1, 15),
        "lower_leg": limbs.lower_leg(
            BUILD, SKIN2, limbs.shoe(NIGHT, WOOD, 14, 18), trousers, width=15),
    }


def character():
    curl = shape("M0,-5 C12,-11 22,2 31,-3 Q37,-7 34,-17 C48,-8 44,12 24,12 Q8,12 0,4Z")
    handlebar = moved(curl | moved(curl, scale=(-1, 1)), 26, -29)
    face = Face(
        skin=SKIN2,
        skull=JAWED,
        eyes=Eyes(size=(12, 12), near=(2, -57), far=(38, -57), pupil=0.52),
        brows=Brows(weight=8, tilt=7, lift=3),
        mouth=Mouth("frown", (26, -16), 0.8),
        nose="bulb",
        ear=(-48, -47),
        blush=False,
        fringe=BRIM,
        whiskers=solid(handlebar, DARK_HAIR, 3.5, shade=(0, -3)),
        hair=hair(shape("M-50,-86 H-30 L-29,-44 H-38 L-50,-56Z")),
        hat=peaked_cap(UNIFORM, ("#38672F", "#2B5228")),
    )
    return Figure(
        BUILD, face, **uniform(UNIFORM, UNIFORM, SNOW),
        lower_arm=limbs.lower_arm(BUILD, SKIN2, width=13, hand=1.05),
        prop=baton(NIGHT),
        pose=Pose(near_arm=(-40, 14), far_arm=(54, 110), near_leg=(-11, 0), far_leg=(11, 0)),
    )


def night_round():
    wool = shape("M-52,-88 C-58,-152 54,-156 56,-92Z")
    turn_up = shape("M-55,-74 L-56,-97 Q2,-112 59,-102 L59,-82 Q2,-92 -55,-74Z")
    beanie = solid(star(-4, -146, 17, 13, 10), CREAM, 4.5)
    beanie += solid(wool, RED, over=stripes(wool, CREAM[0], 20, 7, 86))
    beanie += solid(turn_up, RED, 5, over=stripes(turn_up, RED[1], 10, 3))
    sash = shape("M18,-88 L46,-76 C40,-36 0,2 -48,12 L-54,-20 C-16,-28 10,-54 18,-88Z")
    beam = gradient(shape("M-15,-66 L-32,-128 H32 L15,-66Z"), "beam",
                    [(0, CREAM[0], 0.95), (1, YELLOW[0], 0)], (0, -66), (0, -128))
    torch = solid(shape("M-8,24 V-40 L-18,-54 V-66 H18 V-54 L8,-40 V24Z"), STEEL, 5, shade=(5, 0))
    torch += trim(rect(-20, -71, 40, 10, 4), YELLOW) + trim(rect(-3, -36, 6, 10, 2), RED)
    wrapped = character().but(
        **uniform(NIGHT, UNIFORM, WOOD), hat=beanie, fringe=turn_up, prop=beam + torch)
    return wrapped.plus(torso=solid(sash, PURPLE, 4.5, over=plaid(sash, ORANGE[0], 14, 4)))


def parade():
    plume = shape("M22,-134 C0,-150 4,-178 -16,-184 C24,-190 48,-166 40,-134Z")
    braid = rod("M-26,-72 Q-14,-22 12,-52", 2, YELLOW[0])
    medals = "".join(trim(rect(x - 4, -38, 8, 10), ribbon) + trim(ellipse(x, -24, 5), YELLOW)
                     for x, ribbon in ((32, RED), (46, GREEN)))
    return character().but(
        **uniform(SNOW, RED, RED),
        lower_arm=limbs.lower_arm(BUILD, SKIN2, SNOW, YELLOW, SNOW, 13, 1.05),
        hat=solid(plume, RED, 5) + peaked_cap(SNOW, RED),
        prop=baton(YELLOW) + trim(star(0, -104, 17, 9), YELLOW),
    ).plus(torso=braid + medals)


def draw():
    save_fighter("pak-holmer", character(), night_round(), parade())

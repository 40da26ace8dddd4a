"""The mad general: more cap than man."""

import limbs
from face import CHUBBY, Brows, Eyes, Face, Mouth
from figure import Build, Figure, Pose
from kit import (BLUE, GREEN, NIGHT, RED, SNOW, STEEL, TEAL, WHITE, YELLOW, ellipse, fill, line,
                 moved, rect, shape, solid, star, tube)
from motifs import WATER, cord, shine
from sheets.villain_props import ARMY, skull

BUILD = Build(torso=78, shoulder=34, hip=18, leg=(28, 32), arm=(33, 30))
RUDDY = ("#F7AE8C", "#DE8670")


def cap():
    top = shape("M-50,-92 C-70,-104 -94,-112 -90,-126 C-60,-146 10,-182 62,-180 "
                "C104,-176 84,-128 58,-98Z")
    piping = line("M-84,-122 C-50,-134 20,-170 78,-166", 5, RED[0])
    wings = shape("M0,2 L34,-14 Q32,-2 24,0 Q22,8 14,8 L0,14 L-14,8 Q-22,8 -24,0 Q-32,-2 -34,-14Z")
    band = shape("M-53,-78 V-102 Q4,-116 60,-106 L58,-84 Q4,-92 -53,-78Z")
    peak = shape("M-16,-88 Q40,-102 66,-92 Q84,-84 84,-76 Q40,-88 -16,-82Z")
    return (solid(top, ARMY, shade=(8, -9), over=piping) + solid(band, RED, 5)
            + solid(moved(wings, 28, -134, -8), YELLOW, 3.5, shade=(0, -3))
            + solid(ellipse(28, -132, 13), NIGHT, 3.5, shade=(0, 0)) + skull(28, -133, 0.75)
            + solid(peak, NIGHT, 5, shade=(0, -2))
            + cord("M-24,-95 Q20,-104 56,-99", 4, YELLOW[0], 2))


def face():
    half = shape("M0,-5 C14,-12 24,2 36,-2 Q46,-6 46,-22 C62,-2 46,16 24,13 Q8,12 0,5Z")
    whiskers = moved(half | moved(half, scale=(-1, 1)), 24, -31)
    lens = ellipse(41, -54, 17)
    monocle = (line("M57,-48 Q78,-24 58,4", 2.6, YELLOW[1]) + fill(lens, WATER[0], 0.3)
               + line(lens, 8) + line(lens, 3.2, YELLOW[0]))
    return Face(
        skin=RUDDY, skull=CHUBBY, nose="bulb", fringe=rect(-70, -120, 140, 40),
        eyes=Eyes("glare", (14, 14), BLUE[0], 0.42, (-1, -53), (41, -54)),
        brows=Brows(weight=9, colour=WHITE, tilt=12, lift=2, on_top=True),
        mouth=Mouth("tense", (22, -17), 0.85, "gold"),
        whiskers=solid(whiskers, SNOW, 4, shade=(0, -4)),
        hair=solid(shape("M-32,-84 L-34,-54 L-52,-50 L-70,-54 L-62,-63 L-74,-72 L-52,-84Z"), SNOW,
                   4.5),
        hat=cap() + monocle,
    )


def medal(x, y, ribbon):
    return (solid(rect(x - 5, y - 15, 10, 11), ribbon, 2.4, shade=(0, 0))
            + solid(star(x, y + 1, 8.5, 5), YELLOW, 2.4, shade=(0, 0)))


def torso():
    body = limbs.trunk(BUILD, belly=9, hem=42, drop=10)
    sash = tube("M-30,-76 Q-14,-30 30,-8", 14) & body
    trim = solid(sash, RED, 3, shade=(0, -3)) + solid(body & rect(-70, -13, 140, 13), NIGHT, 3)
    return (solid(body, ARMY, over=trim)
            + solid(rect(6, -16, 20, 19, 4), YELLOW, 3.5, shade=(2, -2))
            + medal(6, -50, BLUE) + medal(22, -50, SNOW) + medal(37, -48, RED)
            + medal(30, -28, TEAL))


def epaulette():
    fringe = shape("M-19,-6 H19 L21,15 H-21Z")
    return (solid(fringe, YELLOW, 4, over=line("M-11,0 v14 M0,0 v14 M11,0 v14", 2.4))
            + solid(ellipse(0, -7, 22, 10), YELLOW, 4.5, shade=(3, -3)))


def remote_control():
    return (cord("M12,-60 L18,-108", 2.5, STEEL[0], 2.5)
            + solid(ellipse(18, -112, 7), RED, 4, shade=(2, -2))
            + line("M31,-122 q7,10 0,20 M40,-128 q11,16 0,32", 3.5, RED[0])
            + solid(rect(-22, -66, 44, 76, 8), STEEL, 5)
            + solid(ellipse(1, -45, 13), RED, 4, shade=(3, -3))
            + shine("M3,-52 q4,1 5,5", 3) + fill(ellipse(-9, -24, 4), GREEN[0])
            + fill(ellipse(10, -24, 4), YELLOW[1]))


def character():
    jodhpurs = shape("M-13,30 C-34,10 -20,-14 0,-14 C20,-14 32,10 13,30 Q0,38 -13,30Z")
    return Figure(
        BUILD, face(), torso(),
        upper_arm=limbs.upper_arm(BUILD, RUDDY, ARMY, 1, 12) + epaulette(),
        lower_arm=limbs.lower_arm(BUILD, RUDDY, ARMY, RED, SNOW, 12),
        upper_leg=solid(jodhpurs, ARMY, over=line("M-6,-8 Q-12,12 -4,31", 5, RED[0])),
        lower_leg=limbs.lower_leg(BUILD, RUDDY, limbs.shoe(NIGHT, STEEL, 11, 24), NIGHT, width=11),
        prop=remote_control(),
        pose=Pose(near_arm=(-44, 30), far_arm=(66, 100), prop=14, head=-3),
    )


def draw():
    character().save("villains/borvik6")

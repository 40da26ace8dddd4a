"""Vakta, the shaman puppeteer; also as a white hermit and under a tiger-and-peacock crest."""

import limbs
from face import LONG, Brows, Eyes, Face, Mouth, hair
from figure import Build, Figure, Pose, save_fighter
from kit import CREAM, GREEN, INK, ORANGE, PURPLE, RED, SKIN2, SNOW, TEAL, WOOD, YELLOW
from kit import ellipse, fill, line, moved, shape, solid, star
from tailor import across, beads, printed, trim
from things import held

BUILD = Build(torso=84, shoulder=23, hip=14, leg=(37, 36))
BLACK = ("#3A3248", "#272133")
ASH = ("#77708C", "#57506E")
MANE = shape("M-30,-96 C-72,-92 -66,-40 -84,-6 L-70,-10 Q-72,16 -84,36 L-60,26 L-56,46 L-38,22"
             "L-10,0 L50,-10 L60,4 Q70,-40 52,-90Z")


def _wrap():
    tower = shape("M-52,-76 C-58,-110 -50,-150 -30,-184 Q-20,-160 -6,-156 L10,-176"
                  "C40,-150 58,-116 57,-82 Q0,-98 -52,-76Z")
    folds = line("M-48,-118 Q0,-112 36,-144 M-42,-146 Q-20,-140 -6,-156", 3.5, ASH[0])
    band = shape("M-54,-74 Q0,-96 58,-80 L55,-98 Q0,-114 -54,-92Z")
    return (
        solid(tower, BLACK, over=folds)
        + solid(band, PURPLE, 4.5, over=printed(band, star(0, 0, 4, 2, 4), YELLOW[0], 14))
        + solid(star(22, -102, 18, 10, 4), YELLOW, 3.5) + fill(ellipse(22, -102, 5), TEAL[0])
    )


def _robe():
    robe = limbs.trunk(BUILD, hem=36, drop=26)
    batik = across(robe, -18, 70)
    return (
        solid(robe, BLACK, over=fill(robe & shape("M-6,-90 L10,-50 L24,-90Z"), SKIN2[0])
              + trim(batik, WOOD, printed(batik, star(0, 0, 7, 3, 4), CREAM[0], 17)))
        + trim(across(robe, -26, 13), PURPLE)
        + beads("M-12,-76 C-12,-30 30,-30 28,-76", 9, 5.5, RED, CREAM)
    )


def character():
    lock = shape("M-50,-84 L-24,-86 Q-34,-56 -26,-16 Q-50,-30 -50,-84Z")
    goatee = shape("M8,0 Q20,-6 32,0 Q30,18 18,30 Q10,18 8,0Z")
    face = Face(
        SKIN2, LONG, Eyes("glare", (14, 14), TEAL[0], 0.5, far=(37, -52)),
        Brows(7, tilt=10, lift=0), Mouth("teeth", (21, -21), 0.8, "gold"), "pointed", None, False,
        behind=hair(MANE, ASH, "M-56,-50 Q-58,-20 -62,4"),
        marks=fill(ellipse(0, -48, 17, 16) | ellipse(37, -48, 14, 16), PURPLE[1], 0.35)
        + solid(goatee, ASH, 4),
        hair=solid(lock, ASH, 4.5), hat=_wrap(),
    )
    return Figure(
        BUILD, face, _robe(),
        limbs.upper_arm(BUILD, SKIN2, BLACK, reach=1),
        limbs.lower_arm(BUILD, SKIN2, cuff=RED, width=10, hand=0.95),
        limbs.upper_leg(BUILD, SKIN2, BLACK, reach=1, width=11),
        limbs.lower_leg(BUILD, SKIN2, limbs.sandal(WOOD, 11), BLACK, 0.55, width=11),
        prop=held.puppet_staff(), pose=Pose(far_arm=(64, 104), prop=10),
    )


def white_hermit():
    coils = "".join(solid(moved(ellipse(0, 0, w, 19), 2, y, tilt), SNOW, 5)
                    for w, y, tilt in ((26, -146, 8), (46, -124, -8), (60, -98, -3)))
    gem = trim(shape("M22,-112 Q8,-146 34,-166 Q42,-134 22,-112Z"), TEAL) + trim(
        ellipse(22, -104, 9, 11), RED)
    return character().dyed({BLACK: CREAM, ASH: SNOW, PURPLE: TEAL, WOOD: GREEN}).but(
        hat=coils + gem)


def tiger_crest():
    leaf = shape("M-40,-70 C-110,-100 -70,-170 2,-196 C74,-170 112,-100 46,-70Z")
    eyes = printed(leaf, ellipse(0, 0, 7, 8), YELLOW[0], 28) + printed(
        leaf, ellipse(0, 1, 3.5, 4), PURPLE[1], 28)
    pelt = (shape("M-54,-74 C-62,-146 60,-150 58,-80 Q0,-96 -54,-74Z") | ellipse(-36, -126, 14)
            | ellipse(42, -128, 13))
    tiger = line("M-52,-98 l16,2 M-46,-112 l14,5 M2,-130 v10 M14,-130 v10", 4.5) + fill(
        ellipse(-4, -110, 5) | ellipse(34, -110, 5), INK)
    muzzle = trim(ellipse(16, -94, 20, 10), CREAM, fill(ellipse(16, -100, 7, 4.5), INK))
    shaman = character().dyed({BLACK: RED, PURPLE: YELLOW, WOOD: BLACK})
    return shaman.but(
        behind=solid(leaf, GREEN, over=eyes) + shaman.face.behind,
        hat=solid(pelt, ORANGE, over=tiger) + muzzle,
    )


def draw():
    save_fighter("vakta", character(), white_hermit(), tiger_crest())

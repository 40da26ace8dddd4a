"""Pak Tirup, the mango farmer; also in a durian helmet and as a rancher."""

from face import LONG, Brows, Eyes, Face, Mouth, hair
from figure import Build, Figure, Pose, original_body, save_fighter
from kit import BLUE, CREAM, ORANGE, RED, SKIN2, WOOD, YELLOW
from kit import ellipse, line, moved, placed, rect, shape, solid, star
from tailor import printed, rod, trim

BUILD = Build(torso=86, shoulder=20, hip=13, leg=(41, 41))
GREY = ("#8C8794", "#77727F")
HUSK = ("#A9C23F", "#7F9A33")
SHIRT, STRIPE = ("#8DBF3A", "#809E3D"), "#3F7A2E"


def character():
    cone = shape("M-98,-80 L2,-146 L104,-80 Q2,-70 -98,-80Z")
    ribs = "M2,-146 L-50,-78 M2,-146 L-4,-76 M2,-146 L48,-77 M-58,-105 Q2,-94 63,-105"
    goatee = shape("M8,2 Q16,24 26,22 Q24,12 30,1 Q18,-3 8,2Z")
    face = Face(
        skin=SKIN2,
        skull=LONG,
        eyes=Eyes(size=(12, 13), near=(1, -51), far=(38, -52)),
        brows=Brows(weight=4, tilt=-2, lift=4),
        mouth=Mouth(at=(20, -23), scale=0.95),
        nose="pointed",
        ear=(-45, -43),
        blush=False,
        fringe=cone,
        behind=solid(shape("M-96,-80 Q0,-46 102,-80Z"), ("#A8763A", "#A8763A")),
        marks=line("M-17,-50 L-23,-53 M-17,-44 L-22,-42", 2.5, "#8A4A2A") + trim(goatee, GREY),
        hair=hair(shape("M-46,-84 H-30 L-32,-50 H-46Z"), GREY),
        hat=solid(cone, ("#F2CB72", "#D6A04C"), shade=(12, -5), over=line(ribs, 2.6, "#B37A34")),
    )
    pose = Pose(far_arm=(52, 100), near_leg=(-12, 0), far_leg=(13, 0))
    return Figure(BUILD, face, **original_body("pak-tirup"), pose=pose)


def durian(area):
    return solid(area, HUSK, 5, over=printed(area, shape("M-4,3 L0,-5 L4,3Z"), STRIPE, 15))


def durian_grower():
    shell = moved(star(0, 0, 72, 60, 22), 3, -80, scale=(1, 0.92)) & rect(-99, -160, 198, 80)
    helmet = rod("M3,-138 q0,-12 10,-18", 6, WOOD[0]) + durian(shell)
    helmet += solid(rect(-66, -86, 138, 11, 5), CREAM, 4.5, shade=(0, -3))
    fruit = rod("M0,0 V-20", 6, WOOD[0]) + durian(star(2, -42, 33, 26, 14))
    return character().dyed({SHIRT: ORANGE, STRIPE: CREAM[0]}).but(
        behind="", hat=helmet, prop=fruit)


def rancher():
    crown = shape("M-42,-90 C-44,-126 -30,-150 -12,-144 Q4,-134 18,-144 C38,-150 50,-124 48,-90Z")
    brim = shape("M-90,-112 Q-66,-92 2,-96 Q70,-92 96,-114 C96,-80 56,-76 2,-78"
                 "C-50,-74 -90,-80 -90,-112Z")
    hat = solid(crown, WOOD) + trim(crown & rect(-60, -110, 120, 20), RED) + solid(brim, WOOD)
    hat += trim(star(18, -116, 12, 6), YELLOW)
    straw = rod("M36,-18 L68,-26", 1.5, YELLOW[0])
    straw += placed(trim(ellipse(0, 0, 10, 4), YELLOW), 74, -28, -16)
    kerchief = trim(shape("M-22,-88 Q2,-74 26,-88 Q24,-62 8,-50 Q-16,-62 -22,-88Z"), YELLOW)
    farmer = character()
    torso = farmer.dyed({SHIRT: RED, STRIPE: CREAM[0]}).torso + kerchief
    in_jeans = farmer.dyed({SHIRT: RED, WOOD: BLUE})
    return in_jeans.but(torso=torso, behind="", hat=hat, whiskers=straw)


def draw():
    save_fighter("pak-tirup", character(), durian_grower(), rancher())

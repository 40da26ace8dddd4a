"""Ayah Boran at ease in singlet and sarong; also as a motorbike-taxi driver and in best batik."""

import limbs
from face import DARK_HAIR, Brows, Eyes, Face, Mouth, hair
from figure import Build, Figure, Pose, save_fighter
from kit import BLUE, CREAM, INK, NIGHT, ORANGE, RED, SKIN, SNOW, STEEL, TEAL, WHITE, WOOD, YELLOW
from kit import ellipse, fill, line, rect, shape, solid
from tailor import batik, belt, buttons, collar, peci, plaid, trim

BUILD = Build(torso=84, shoulder=31, hip=17, leg=(37, 35))
PEAR = shape("M-46,-68 C-48,-104 -24,-120 4,-120 C34,-120 52,-102 53,-68 C56,-54 66,-44 65,-26"
             "C63,-2 38,6 10,6 C-36,6 -54,-20 -46,-68Z")
BODY = limbs.trunk(BUILD, belly=15, hem=40, drop=0)
SARONG = shape("M-41,-6 Q4,4 46,-6 L47,40 Q4,52 -46,40Z")


def sarong(colours, pattern):
    cloth = solid(SARONG, colours, over=pattern + line("M16,6 Q22,26 18,45", 3))
    roll = shape("M-43,-14 Q4,-2 48,-14 Q54,-6 48,1 Q4,14 -43,1 Q-49,-6 -43,-14Z")
    return cloth + solid(roll, colours, 4.5)


def newspaper():
    roll = shape("M-9,24 L-17,-92 Q2,-102 20,-94 L9,24Z")
    columns = "".join(f"M-7,{y} H9 " for y in (-44, -36, -28))
    news = fill(roll & rect(-30, -84, 60, 11), RED[0]) + fill(rect(-8, -68, 18, 16), STEEL[1])
    mouth = trim(ellipse(2, -95, 18, 7), SNOW) + line("M-6,-95 q8,-4 15,0", 2.4)
    return solid(roll, SNOW, 5.5, shade=(5, 0), over=news + line(columns, 2.8, NIGHT[0])) + mouth


def character():
    tufts = shape("M-34,-48 L-31,-82 L-42,-96 L-50,-90 L-64,-96 L-61,-82 L-73,-76 L-62,-66"
                  "L-66,-54 L-52,-48Z")
    strands = line("M-30,-106 Q-10,-142 26,-132 M-22,-108 Q4,-132 40,-120", 3.5)
    broom = shape("M-2,-17 Q0,-38 26,-37 Q52,-38 55,-18 L46,-21 L40,-16 L33,-21 L26,-16 L19,-21"
                  "L12,-16 L6,-21Z")
    pate = fill(shape("M18,-110 Q38,-106 43,-90 Q30,-102 18,-103Z"), WHITE, 0.7)
    face = Face(
        skull=PEAR,
        eyes=Eyes(size=(12, 13), near=(2, -58), far=(38, -58), pupil=0.56, lid=0.42),
        brows=Brows(weight=8, tilt=-2, lift=7),
        mouth=Mouth("laugh", (26, -17), 0.85),
        nose="bulb",
        ear=(-49, -45),
        marks=pate + line("M-2,-94 Q14,-99 28,-94", 2.6, SKIN[1]),
        whiskers=solid(broom, DARK_HAIR, 3.5, shade=(0, -3)),
        hair=hair(tufts) + strands,
    )
    singlet = BODY & shape("M-20,-99 H-8 Q-6,-58 8,-58 Q20,-58 20,-99 H30 Q32,-62 60,-56 L70,-38"
                           "Q10,-22 -60,-18 V-48 Q-20,-48 -20,-99Z")
    torso = solid(BODY, SKIN) + solid(singlet, SNOW, 4) + line(BODY, 6)
    torso += line("M28,-21 q4,4 8,-1 M2,-68 l3,4 m5,-5 l1,5", 2.6)
    return Figure(
        BUILD, face,
        torso=torso + sarong(TEAL, plaid(SARONG, NIGHT[0], 20, 7) + plaid(SARONG, CREAM[0], 20, 2)),
        upper_arm=limbs.upper_arm(BUILD, SKIN),
        lower_arm=limbs.lower_arm(BUILD, SKIN) + limbs.band(19, 13, WOOD, 7),
        upper_leg=limbs.upper_leg(BUILD, SKIN, width=11),
        lower_leg=limbs.lower_leg(BUILD, SKIN, limbs.sandal(BLUE, 11), width=11),
        prop=newspaper(),
        pose=Pose(
            near_arm=(-30, 0), far_arm=(64, 108), near_leg=(-11, 0), far_leg=(11, 0), prop=14),
    )


def trousers(colours, shoes):
    return {
        "upper_leg": limbs.upper_leg(BUILD, SKIN, colours, 1, 13),
        "lower_leg": limbs.lower_leg(BUILD, SKIN, limbs.shoe(shoes, NIGHT), colours, width=13),
    }


def driver():
    shell = shape("M-60,-34 C-80,-80 -58,-136 2,-136 C44,-136 62,-112 62,-88 Q10,-96 -22,-84"
                  "Q-26,-50 -34,-30Z")
    visor = shape("M-26,-92 Q10,-128 66,-122 Q78,-108 74,-94 Q24,-102 -22,-80Z")
    helmet = line("M-36,-32 Q-26,-2 2,5", 5) + solid(
        shell, ORANGE, over=line("M-62,-66 Q-56,-112 -14,-126", 7, WHITE))
    helmet += solid(visor, ("#A9E2F8", "#7FC4E8"), 4.5, over=line("M30,-112 l22,-2", 4, WHITE))
    jacket = solid(BODY, ORANGE, over=fill(BODY & rect(-70, -46, 150, 14), WHITE))
    jacket += line("M10,-72 Q26,-36 16,2", 3) + belt(BODY, 0, NIGHT) + collar(BUILD, NIGHT)
    return character().but(
        hair="",
        ear=None,
        hat=helmet + trim(ellipse(-28, -84, 7), STEEL),
        torso=jacket,
        upper_arm=limbs.upper_arm(BUILD, SKIN, ORANGE, 1, 12),
        lower_arm=limbs.lower_arm(BUILD, SKIN, ORANGE, SNOW, NIGHT),
        **trousers(BLUE, WOOD),
    )


def best_batik():
    shirt = limbs.trunk(BUILD, belly=14, hem=44, drop=14)
    torso = solid(shirt, WOOD, over=batik(shirt, YELLOW[0], 22)) + collar(BUILD, YELLOW)
    frames = line(rect(-15, -72, 33, 27, 7) | rect(25, -72, 28, 27, 7), 4, INK)
    frames += line("M18,-62 H25 M-15,-62 L-40,-58")
    sleeve = rect(-8, -6, 16, 36)
    return character().but(
        hair=hair(shape("M-33,-48 L-31,-90 H-52 Q-62,-68 -52,-48Z")) + frames,
        hat=peci(NIGHT, line("M-48,-91 Q2,-102 55,-94", 4, YELLOW[0])),
        torso=torso + buttons(20, (-50, -32, -14), CREAM),
        upper_arm=limbs.upper_arm(BUILD, SKIN, WOOD, 1, 12, over=batik(sleeve, YELLOW[0])),
        lower_arm=limbs.lower_arm(BUILD, SKIN, WOOD, YELLOW),
        **trousers(NIGHT, WOOD),
    )


def draw():
    save_fighter("ayah-boran", character(), driver(), best_batik())

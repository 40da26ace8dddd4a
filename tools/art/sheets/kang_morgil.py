"""Kang Morgil, the meatball seller; also as a master chef and under a bowl of noodles."""

import limbs
from face import CHUBBY, Brows, Eyes, Face, Mouth, hair, moustache
from figure import Build, Figure, Pose, original_body, save_fighter
from kit import BLUE, CREAM, GREEN, NIGHT, ORANGE, RED, SKIN, SNOW, TEAL, WOOD, YELLOW
from kit import ellipse, line, placed, rect, shape, solid, union
from tailor import belt, buttons, printed, rod, trim

BUILD = Build(torso=80, shoulder=38, hip=21, leg=(32, 32))
MEAT = ("#C79A78", "#AE806E")


def character():
    crown = shape("M-46,-94 L-38,-128 C-20,-140 28,-140 42,-128 L52,-94Z")
    brim = shape("M-46,-98 Q2,-108 52,-98 L68,-75 Q6,-86 -66,-70Z")
    hat = solid(crown, CREAM) + solid(crown & rect(-60, -114, 120, 30), ORANGE, 3.5)
    face = Face(
        skull=CHUBBY,
        eyes=Eyes(size=(11, 12), near=(2, -55), far=(39, -55), pupil=0.6),
        brows=Brows(weight=5, tilt=-2, lift=5),
        mouth=Mouth("laugh", (24, -21), 1.1),
        nose="bulb",
        ear=(-52, -43),
        fringe=brim,
        whiskers=moustache(),
        hair=hair(shape("M-52,-82 L-32,-80 L-34,-48 L-52,-52Z")),
        hat=placed(hat + solid(brim, CREAM), angle=-3),
    )
    pose = Pose(near_arm=(-26, 4), far_arm=(54, 108), near_leg=(-10, 0), far_leg=(10, 0))
    return Figure(BUILD, face, **original_body("kang-morgil"), pose=pose)


def chef():
    puffs = union(ellipse(x, y, 25) for x, y in ((-40, -130), (-12, -146), (20, -146), (46, -130)))
    toque = solid(puffs | rect(-44, -130, 94, 36), SNOW,
                  over=line("M-20,-104 l-4,-22 M4,-106 v-26 M28,-104 l4,-22", 3, SNOW[1]))
    toque += solid(shape("M-52,-78 L-50,-102 Q2,-112 54,-102 L57,-80 Q2,-90 -52,-78Z"), RED, 5)
    body = limbs.trunk(BUILD, belly=9, hem=46, drop=10)
    coat = solid(body, SNOW, over=line("M-6,-70 Q-12,-30 -4,14", 3)) + belt(body, 6, NIGHT, 14)
    coat += buttons(8, (-46, -30, -14)) + buttons(32, (-46, -30, -14))
    coat += trim(shape("M-26,-82 Q0,-58 14,-66 L8,-50 L22,-58 L36,-52 L28,-68 L36,-82Z"), RED)
    return character().dyed({"#C5D3E0": YELLOW[0], YELLOW: RED}).but(
        hat=toque,
        torso=coat,
        upper_arm=limbs.upper_arm(BUILD, SKIN, SNOW, 0.7, 13, RED),
    )


def noodle_bowl():
    bowl = shape("M-66,-78 C-64,-118 -36,-130 -22,-132 V-142 H28 V-132 C46,-128 68,-116 70,-84"
                 "Q2,-94 -66,-78Z")
    china = printed(bowl & rect(-70, -126, 140, 30), ellipse(0, 0, 4), BLUE[0], 16)
    china += line("M-62,-88 Q2,-103 66,-93", 5, RED[0])
    noodles = "".join(rod(f"M{x},-84 q-7,9 0,17 t0,{drop}", 4, YELLOW[0])
                      for x, drop in ((-62, 26), (-50, 14), (-38, 20), (64, 12)))
    chopsticks = rod("M-20,-120 L-72,-150 M-20,-112 L-80,-134", 3, WOOD[0])
    topping = solid(ellipse(3, -152, 15), MEAT, 5, shade=(3, -3))
    topping += trim(shape("M12,-158 Q20,-176 36,-168 Q30,-152 12,-158Z"), GREEN)
    return character().dyed({BLUE: RED, CREAM: YELLOW, RED: TEAL, MEAT: ORANGE}).but(
        hat=noodles + chopsticks + topping + solid(bowl, SNOW, over=china))


def draw():
    save_fighter("kang-morgil", character(), chef(), noodle_bowl())

"""Borvik, the villain with the hammer."""

from face import DARK_HAIR, Eyes, Face, Mouth
from figure import Build, Figure, Pose, original_body
from kit import PURPLE, ellipse, fill, original, placed, shape, solid

BUILD = Build(torso=92, shoulder=46, hip=19, leg=(34, 35), arm=(38, 32))
COMPLEXION = ("#EBB08C", "#CB927E")
EYES = Eyes(size=(14, 13), iris="#E8403A", pupil=0.42, near=(0, -57), far=(39, -57))


class HandDrawnFace(Face):
    """His two hand-drawn heads, and the first of them with other eyes and mouths."""

    def drawn(self, mood="rest"):
        if mood in ("rest", "hurt"):
            return original("borvik", "head" if mood == "rest" else "head-hurt")
        strokes = original("borvik", "head").splitlines(keepends=True)
        skull, nose_and_ear = "".join(strokes[:9]), "".join(strokes[25:])
        if mood == "down":
            brow = shape("M-20,-72 L18,-85 L54,-74 L53,-82 L18,-94 L-21,-81Z")
            bruise = fill(ellipse(0, -56, 18, 16), PURPLE[0], 0.5)
        else:
            brow, bruise = shape("M-23,-88 L20,-68 L59,-90 L58,-75 L20,-55 L-19,-73Z"), ""
        mouth = Mouth(at=(22, -27), scale=1.45, teeth="gold")
        return (skull + bruise + EYES.drawn(mood, COMPLEXION)
                + solid(brow, DARK_HAIR, 3.5, shade=(0, 0))
                + placed(mouth.drawn(mood), -3, 0, scale=(1.12, 1)) + nose_and_ear)


def character():
    return Figure(BUILD, HandDrawnFace(), **original_body("borvik"),
                  cape=original("borvik", "cape"), pose=Pose(far_arm=(30, 100), prop=8))


def draw():
    character().save("villains/borvik")

"""Heads: one description of a face gives all five expressions.

The origin is the neck and the face looks right. A skull spans about x -52..60 and y -108..3,
with the hairline near y -85, the eyes at y -52 and the mouth at y -24.
"""

from dataclasses import dataclass, field

from kit import INK, SKIN, WHITE, YELLOW
from kit import ellipse, fill, line, mix, moved, placed, polygon, rect, shape, solid, tube

MOODS = ("rest", "tense", "attack", "hurt", "down")

ROUND = shape("M-52,-58 C-52,-92 -28,-108 4,-108 C38,-108 58,-90 58,-62 C58,-52 62,-44 61,-34"
              "C59,-9 36,3 8,3 C-28,3 -52,-20 -52,-58Z")
LONG = shape("M-46,-62 C-46,-94 -24,-106 4,-106 C34,-106 53,-92 53,-62 C56,-30 46,6 14,6"
             "C-22,6 -46,-24 -46,-62Z")
CHUBBY = shape("M-50,-60 C-50,-92 -26,-104 4,-104 C36,-104 55,-90 56,-64 C72,-44 72,5 10,6"
               "C-44,6 -58,-26 -50,-60Z")
JAWED = shape("M-46,-66 C-46,-96 -26,-106 4,-106 C34,-106 52,-96 53,-68 L55,-46 C72,-40 74,-10 62,0"
              "C48,10 -14,10 -32,2 C-52,-8 -48,-40 -46,-66Z")

DARK_HAIR = ("#45303C", "#31212D")
THROAT, TONGUE, BLUSH = "#7A1F33", "#FF7F8A", "#F4756A"


def hair(area, colours=DARK_HAIR, shine="", over=""):
    """A mass of hair; `shine` is path data for its highlights."""
    gloss = line(shine, 5, mix(colours[0], "#FFE0E8", 0.24))
    return solid(area, colours, shade=(5, -8), over=gloss + over)


def moustache(colours=DARK_HAIR, x=24, y=-32, scale=1):
    wings = shape("M0,-4 C-16,-10 -22,4 -38,-3 C-34,18 -10,16 0,7 C10,16 34,17 38,-4"
                  "C24,3 16,-10 0,-4Z")
    return solid(moved(wings, x, y, scale=scale), colours, 4, shade=(0, -3))


def ear(skin, x=-50, y=-43):
    fold = line(f"M{x + 3},{y - 5} q-8,2 -2,10", 3, mix(skin[1], INK, 0.4))
    return solid(ellipse(x, y, 11, 13), skin, 5.5, shade=(3, -3), over=fold)


@dataclass(frozen=True)
class Eyes:
    rest: str = "open"  # open, wink, smile (both shut) or glare
    size: tuple = (14, 16)  # radii of the near eye; the far one is narrower
    iris: str = "#6B3522"
    pupil: float = 0.68  # the iris as a share of the eye
    near: tuple = (0, -52)
    far: tuple = (39, -52)
    lid: float = 0  # how far the lids droop at rest: 0.4 is sleepy
    lashes: bool = False

    def each(self):
        """x, y, the radii, and which way along x the nose lies."""
        rx, ry = self.size
        return [(*self.near, rx, ry, 1), (*self.far, rx * 0.82, ry * 0.94, -1)]

    def drawn(self, mood, skin):
        return "".join(self._eye(mood, skin, *eye) for eye in self.each())

    def _eye(self, mood, skin, x, y, rx, ry, inward):
        w, h = max(rx * 0.78, 8), max(ry * 0.6, 8)
        if mood == "down":
            return line(f"M{x - w},{y - h} l{2 * w},{2 * h} m0,{-2 * h} l{-2 * w},{2 * h}", 5.5)
        if mood == "hurt":
            return line(
                f"M{x - w * inward},{y - h} l{2 * w * inward},{h} l{-2 * w * inward},{h}", 5.5)
        calm = mood == "rest"
        if calm and (self.rest == "smile" or self.rest == "wink" and inward < 0):
            flick = f"M{x - w * inward},{y + 3} l{-5 * inward},-4" if self.lashes else ""
            return line(f"M{x - w},{y + 3} q{w},-13 {2 * w},0 {flick}", 5)

        white = ellipse(x, y, rx, ry)
        if not calm or self.rest == "glare":
            outer, inner = x - 1.2 * rx * inward, x + 1.2 * rx * inward
            white -= polygon((outer, y - 1.2 * ry), (inner, y - 0.42 * ry), (inner, y - 2 * ry))
        r, cx = rx * self.pupil, x + rx * 0.2
        tall = min(r * 1.2, ry * 0.75)
        drawing = fill(white, WHITE) + fill(ellipse(cx, y, r, tall) & white, self.iris)
        drawing += fill(ellipse(cx + 0.4, y - 0.6, r * 0.72, tall * 0.76) & white, INK)
        drawing += fill(ellipse(cx + r * 0.3, y - tall * 0.28, max(r * 0.32, 2)), WHITE)
        if calm and self.lid:
            lid = white & rect(x - rx, y - ry, 2 * rx, 2 * ry * self.lid)
            drawing += fill(lid, skin[1]) + line(lid, 3.5)
        if self.lashes:
            edge = x - rx * inward * 0.88
            drawing += line(f"M{edge},{y - ry * 0.42} l{-7 * inward},-4", 3.5)
        return drawing + line(white, 3.5)


@dataclass(frozen=True)
class Brows:
    weight: float = 6
    colour: str = INK  # any other colour gets an outline
    tilt: float = 2  # at rest: above 0 is stern, below is worried
    lift: float = 6  # the gap above the eye
    on_top: bool = False  # drawn over hair, hat and glasses

    def drawn(self, mood, eyes):
        if mood == "down" and self.colour == INK:
            return ""
        tilt, lift, arch = {
            "rest": (self.tilt, self.lift, 5),
            "hurt": (-7, self.lift + 1, 0),
            "down": (-4, self.lift, 2),
        }.get(mood, (12, self.weight / 2 - 4, 0))
        drawing = ""
        for x, y, rx, ry, inward in eyes.each():
            top, reach = y - ry - lift, (rx + 1) * inward
            stroke = tube(f"M{x - reach},{top - tilt / 2} Q{x},{top - arch}"
                          f" {x + reach * 0.92},{top + tilt / 2}", self.weight)
            drawing += fill(stroke, self.colour) + (line(stroke, 3) if self.colour != INK else "")
        return drawing


OPEN_MOUTHS = {
    "grin": "M-20,-1 Q0,3 21,-3 C18,20 -12,23 -20,-1Z",
    "laugh": "M-17,0 Q0,3 17,-2 C14,22 -12,22 -17,0Z",
    "attack": "M-18,-2 Q2,-6 22,-3 C24,16 12,21 0,21 C-14,21 -22,12 -18,-2Z",
    "hurt": "M-14,14 C-18,-8 16,-10 16,12 Q16,20 2,17 Q-12,21 -14,14Z",
}
CLENCHED_MOUTHS = {
    "tense": "M-18,0 Q2,2 20,-1 Q24,12 14,13 L-12,14 Q-22,12 -18,0Z",
    "teeth": "M-24,-4 Q2,4 26,-6 C25,20 -16,22 -24,-4Z",
}
SHUT_MOUTHS = {
    "smile": "M-16,2 Q2,16 18,0",
    "smirk": "M-14,7 Q6,12 19,-1 M16,-4 L22,1",
    "frown": "M-14,10 Q2,-1 17,9",
    "down": "M-16,7 Q-8,0 0,5 Q10,8 20,2",
}


@dataclass(frozen=True)
class Mouth:
    rest: str = "grin"  # grin, laugh (no teeth), teeth, smile, smirk or frown
    at: tuple = (20, -24)  # the middle of the upper lip
    scale: float = 1
    teeth: str = "even"  # even, gap, gold, buck, fangs or none
    lips: str = INK

    def drawn(self, mood):
        kind = self.rest if mood == "rest" else mood
        if kind in SHUT_MOUTHS:
            tongue = shape("M-2,5 C-4,22 14,22 13,4Z")
            drawing = fill(tongue, TONGUE) + line(tongue) if kind == "down" else ""
            drawing += line(SHUT_MOUTHS[kind], 4, self.lips)
        elif kind in CLENCHED_MOUTHS:
            area = shape(CLENCHED_MOUTHS[kind])
            odd = {"gold": YELLOW[0], "gap": THROAT}.get(self.teeth, WHITE)
            drawing = fill(area, WHITE) + fill(area & rect(5, -9, 9, 40), odd)
            drawing += fill(area & tube("M-6,-9 V30 M5,-9 V30", 2.4), INK)
            drawing += line(area, 3.8, self.lips)
        else:
            area = shape(OPEN_MOUTHS[kind])
            drawing = fill(area, THROAT) + fill(area & ellipse(-1, 19, 13, 8), TONGUE)
            drawing += self._teeth(area) if kind in ("grin", "attack") else ""
            drawing += line(area, 3.8, self.lips)
        return placed(drawing, *self.at, scale=self.scale)

    def _teeth(self, area):
        row = area - moved(area, 0, 7.5) & rect(-30, -12, 60, 21)
        if self.teeth == "buck":
            row = area & (rect(-7, -9, 8, 21, 2) | rect(2, -9, 8, 21, 2))
        elif self.teeth == "fangs":
            row |= area & shape("M-14,0 L-9,14 L-4,0Z M6,0 L11,13 L16,0Z")
        elif self.teeth == "gap":
            row -= rect(3, -9, 4.5, 30)
        gold = fill(row & rect(3, -9, 8, 30), YELLOW[0]) if self.teeth == "gold" else ""
        return fill(row, WHITE) + gold if self.teeth != "none" else ""


def _nose(kind, skin):
    if kind == "button":
        return line("M24,-41 Q32,-36 24,-32", 3.4, mix(skin[1], INK, 0.55))
    if kind == "bulb":
        return solid(ellipse(24, -40, 11, 8.5), skin, 3.5, shade=(2, -3))
    if kind == "pointed":
        ridge = "M21,-47 C40,-42 38,-28 20,-30"
        return fill(ridge, skin[0]) + line(ridge, 3.6)
    return ""


@dataclass(frozen=True)
class Face:
    """The layers, bottom to top: behind, skull, marks, eyes and mouth, whiskers, nose, hair, ear,
    hat. Any of skull, eyes, brows, mouth, nose and ear may be None.
    """

    skin: tuple = SKIN
    skull: object = field(default_factory=lambda: ROUND)
    eyes: Eyes = Eyes()
    brows: Brows = Brows()
    mouth: Mouth = Mouth()
    nose: str = "button"  # button, bulb or pointed
    ear: tuple = (-50, -43)
    blush: bool = True
    fringe: object = None  # the shape of the hair or hat, to shade the brow beneath it
    behind: str = ""  # ponytails, hoods
    marks: str = ""  # beards, masks, freckles
    whiskers: str = ""  # moustaches
    hair: str = ""
    hat: str = ""  # also glasses and earrings

    LAYERS = ("behind", "marks", "whiskers", "hair", "hat")

    def drawn(self, mood="rest"):
        brows = self.brows.drawn(mood, self.eyes or Eyes()) if self.brows else ""
        under, over = ("", brows) if brows and self.brows.on_top else (brows, "")
        return "".join([
            self.behind,
            self._skull() if self.skull else "",
            self.marks,
            self.eyes.drawn(mood, self.skin) if self.eyes else "",
            under,
            self.mouth.drawn(mood) if self.mouth else "",
            self.whiskers,
            _nose(self.nose, self.skin),
            self.hair,
            ear(self.skin, *self.ear) if self.ear else "",
            self.hat,
            over,
        ])

    def _skull(self):
        tints = fill(moved(self.fringe, 0, 7) & self.skull, self.skin[1]) if self.fringe else ""
        if self.blush:
            tints += fill((ellipse(-17, -31, 10, 6) | ellipse(52, -32, 5)) & self.skull, BLUSH, 0.5)
        return solid(self.skull, self.skin, shade=(8, -6), over=tints)

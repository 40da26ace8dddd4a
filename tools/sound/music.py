"""The tunes, in cipher notation; arranger.py says how they are read."""

from dataclasses import replace
from functools import partial

from arranger import Section, Tune, loop
from instruments import (MADENDA, MINOR, PELOG, SLENDRO, bonang, gambang, kecapi, organ, saron,
                         suling, tarompet)

LEVEL = -24  # Of the loudest moment; effects and voices must stand clear of it.


def lobby():
    """A sunny stroll through the kampung."""
    verse = Section(
        melody="""3 - 5 6 5 - 3 2 | 1 - 2 3 - - . . | 6, - 1 2 3 - 5 3 | 2 - - - - - . . |
                  3 - 5 6 1' - 6 5 | 6 - 5 3 - - 2 1 | 2 - 3 5 2 - 1 6, | 1 - - - - - . .""",
        leads={suling: 0.75}, roots="1 1 6, 5, 1 6, 5, 1",
        figure=(gambang, "1 5 1' 5 3' 5 1' 5"), bassline="1 - - 5 1' - 5 .",
        drums=("D..t u.T. .tD. u.Tt", "..x. ..x. ..x. ..xx"))
    bridge = Section(
        melody="""6 6 . 5 6 - 1' - | 5 5 . 3 5 - - - | 3 3 . 2 3 5 6 3 | 2 - 1 2 5, - - - |
                  6 6 . 5 6 1' 2' 1' | 5 - 6 5 3 - 1 - | 2 3 2 1 6, - 1 - | 2 - - - 5, 6, 1 2""",
        leads={saron: 0.7}, roots="6, 1 6, 5, 6, 1 2 5,",
        figure=(kecapi, "1 3 5 1' . 5 3 5"), bassline="1 - . 1 5 - 1' 5",
        drums=("D.tt T.u. D.Dt T.u.", "x.x. X.x. x.x. X.x."))
    reprise = replace(verse, leads={suling: 0.6, saron: 0.35}, drums=bridge.drums,
                      figure=(bonang, ". 5 . 1' . 5 3' 1'"))
    return Tune(116, 587.3, SLENDRO, "D..t u.T. uuTt DtTT", (verse, bridge, reprise))


def duel():
    """Pencak silat drumming under quick interlocking bronze."""
    theme = Section(
        melody="""1 . 1 3 5 - 4 3 | 4 5 4 3 1 - - . | 4 . 4 5 1' - 7 5 | 7 - 5 4 5 - - . |
                  1 . 1 3 5 - 7 1' | 7 5 7 5 3 - - . | 4 5 4 3 4 - 1 3 | 5 - 4 3 1 - 7, -""",
        leads={saron: 0.75}, roots="1 1 4 5 1 3 4 5",
        figure=(bonang, "1 5 1' . 5 1' . 5 1 . 1' 5 . 1' 5 1'"), bassline="1 1 . 1 . 1 5, 1",
        drums=("D.tT .tu. DtT. u.Tt", "K... S..K ..K. S...", "x.X. x.X. x.X. x.Xx"))
    answer = replace(
        theme,
        melody="""1' - - - 7 1' 5 4 | 5 - - - - - 4 5 | 7 - - - 5 7 5 4 | 3 - - - - . 1 3 |
                  4 - - 5 4 - 1' - | 7 - - 1' 7 - 5 - | 4 - 5 - 1' - 3' 1' | 7 - - - 5 - - .""",
        leads={suling: 0.8}, roots="4 1 3 1 4 3 4 5", figure=(gambang, "1 5 1' 5 " * 4),
        bassline="1 - - 1 - - 5, -")
    climax = replace(theme, leads={tarompet: 0.6, saron: 0.5})
    return Tune(144, 523.3, PELOG, "DtTt uuTt TTuu DDTT", (theme, answer, climax))


def bantai():
    """The horde closes in: a galloping bass and a reed in a dark mode."""
    theme = Section(
        melody="""1 - . 1 3 2 1 . | 5 - . 5 6 5 3 2 | 1 - . 1 3 - 6 - | 5 - - - 2 - - . |
                  1 - . 1 3 2 1 . | 5 - . 5 1' - 6 5 | 6 - 5 3 6 - 5 3 | 2 - 3 2 5, - - .""",
        leads={tarompet: 0.8}, roots="1 1 6, 5, 1 1 6, 5,",
        figure=(gambang, "1 . 1' 1' 5 . 1' 1' 3 . 1' 1' 5 . 1' 5"), bassline="1 1 1' 1 1 1' 1 5",
        drums=("D.uu T.uu D.uu T.uT", "K... K... K... K...", "..X. S.x. ..X. S.xx"))
    chase = replace(
        theme,
        melody="""1' 6 1' 6 3 6 1' 3' | 2' - 1' - 6 - - . | 1' 5 1' 5 3 5 1' 3' |
                  2' - 1' - 5 - - . | 6 3 6 1' 3' - 1' 6 | 5 3 5 1' 3' - 2' 1' |
                  6 - 1' - 3' - 1' - | 2' - - - 5 6 5 2""",
        leads={saron: 0.7}, roots="6, 6, 1 1 6, 1 6, 5,", figure=(organ, "1 - . 1 - . 1 ."))
    climax = replace(theme, leads={tarompet: 0.6, saron: 0.45}, figure=(bonang, theme.figure[1]))
    return Tune(156, 466.2, MADENDA, "DDuu TTuu DuTu TTTT", (theme, chase, climax))


def online():
    """Dangdut koplo, for a crowd."""
    verse = Section(
        melody=""". 5 5 5 5 - 4 3 | 4 5 3 2 1 - - - | . 4 4 4 4 - 5 6 | 5 - 4 3 5 - - - |
                  . 7 7 7 7 - 5 4 | 5 7 5 4 3 - - - | 4 - 3 2 7, - 2 3 | 1 - - - - - . .""",
        leads={suling: 0.8}, roots="1 1 4, 1 7, 3 7, 1",
        figure=(organ, ". 1' . 1' . 1' . 1'"), bassline="1 - - 1 . . 5 1'",
        drums=("D.Tt .tT. t.Tu U...", "K... C... K... C...", "x.Xx x.Xx x.Xx x.Xx"))
    chorus = replace(
        verse,
        melody="""1' - - 7 1' - 6 - | 7 - - 6 7 - 4 - | 5 - 7 5 3' - 2' 7 | 1' - - - 5 - - . |
                  6 - 1' 6 4 - 5 6 | 7 - 2' 7 4 - 5 6 | 5 - 4 3 2 - 3 4 | 5 - - - - - . .""",
        leads={saron: 0.55, suling: 0.4}, roots="6, 7, 3 1 4, 7, 5, 5,",
        figure=(kecapi, "1 . 5 1' . 5 3' . 1' . 5 1' . 5 3 5"),
        drums=("DtTt uTtu TtU. TtU.", *verse.drums[1:]))
    reprise = replace(verse, leads={tarompet: 0.5, bonang: 0.45}, drums=chorus.drums)
    return Tune(130, 493.9, MINOR, "TtTt U.Tt uuTT U.U.", (verse, chorus, reprise))


def penjara():
    """On tiptoe past the cells."""
    creep = Section(
        melody="""1 . 3 . 5 6 5 . | 3 . 2 . 1 - . . | 6, . 1 . 3 5 3 . | 2 - . 5, 2 - . . |
                  1 . 3 . 5 6 1' . | 6 . 5 . 3 - . . | 6 5 3 . 1 . 3 . | 2 - - - 5, - . .""",
        leads={gambang: 0.55, saron: 0.35}, roots="1 1 6, 5, 1 6, 6, 5,",
        figure=(kecapi, ". 5 . 1' . 5 . 3"), bassline="1 . 5 . 1' . 5 .",
        drums=("D... ..t. u..D ..t.", ".... w... .... w..x"))
    lament = replace(
        creep,
        melody="""5 - - - - - 6 5 | 3 - - - - - 2 1 | 3 - - - 6 - 1' - | 5 - - - - - . . |
                  1' - - - 2' 1' 6 - | 5 - - - 3 - 1 - | 3 - - 5 6 - 5 3 | 2 - - - - - . .""",
        leads={suling: 0.6}, figure=(bonang, "1 5 1' 5 3' 1' 5 3"),
        roots="1 1 6, 5, 6, 1 6, 5,", drums=(creep.drums[0], "..x. w.x. ..x. w.xx"))
    return Tune(96, 523.3, MADENDA, "D... ..t. u.ut D.tt", (creep, lament))


def iklan():
    """Six seconds of hard sell."""
    jingle = Section(
        melody="5, 1 3 5 . 3 5 - | 6 6 5 3 . 1 3 - | 2 3 5 6 5 - 2' - | 1' - 5 6 1' - . .",
        leads={saron: 0.55, suling: 0.5}, roots="1 6, 5, 1",
        figure=(kecapi, ". 1' 5 1' . 1' 3' ."), bassline="1 . 5 . 1' . 5 .",
        drums=("D.tu T.u. D.tu T.uu", "K.x. C.x. K.x. C.x."))
    return Tune(160, 659.3, SLENDRO, "D... u.T. D... ....", (jingle,))


SOUNDS = {write.__name__: (partial(loop, write()), LEVEL, True)
          for write in (lobby, duel, bantai, online, penjara, iklan)}

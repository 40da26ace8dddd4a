"""The village arena: rice fields under a volcano."""

import village
from arena import (
    FAR_BOTTOM, GROUND, LAYER, MIDDLE_BOTTOM, ROAD_BOTTOM, ROOF, banner, beam, planks, repeated,
    road, save_arena, scaffold, signboard, soil, stones, thatch,
)
from kit import ellipse, fill, line, moved, placed, rect, shape, tube, union
from landscape import (
    BAMBOO, BLEED, band, below, birds, cloud, pennants, pole, scenery, soft, strewn, swell, tinted,
    tuft,
)

STRAW = "#EBCB7E"
TIMBER = "#CF9868"


def far():
    bottom = FAR_BOTTOM + BLEED
    foothills = fill(below(LAYER, swell(LAYER, -116, [(4, 8, 1)]), bottom), "#B2D8CC")
    return village.hills(LAYER, bottom) + village.volcano(45, -102, 2.05) + foothills


def middle():
    palm, house = tinted(scenery("palm"), "#A7D8B9", 0.7), tinted(scenery("house"), "#C5E3C4", 0.35)
    palms = ((-255, 0.34), (-225, 0.27), (215, 0.33), (262, 0.28), (610, 0.3), (-640, 0.3))
    drawing = "".join(placed(palm, x, -112, scale=scale) for x, scale in palms)
    drawing += village.paddies(LAYER, MIDDLE_BOTTOM + BLEED)
    for x, scale in ((-243, 0.25), (-188, 0.22), (660, 0.22)):
        drawing += placed(house, x, -100, scale=scale)
        drawing += placed(tinted(scenery("bush"), "#A7D8B9", 0.4), x - 28, -97, scale=0.3)
    return drawing


def ground():
    turf = band(GROUND, ROAD_BOTTOM, 34) | repeated(ellipse(0, 32, 17, 11), GROUND, 32)
    verge = band(GROUND, ROAD_BOTTOM - 1, 29) | strewn(GROUND, tuft(), 11, 23, 23, 7)
    return (
        road("#F0CF94")
        + soil("#A8683C", "#6B3B2B")
        + stones("#C08A5C", 10, 11)
        + fill(moved(turf, y=5), "#7E4527", 0.6)
        + fill(turf, "#58B447")
        + fill(verge, "#8ED45A")
    )


def wall():
    flags = banner(55, -590, 190, "#F0655A", "HAI", "#FFF6E2")
    flags += banner(55, -330, 190, "#FBD560", "AYO", "#D2694C")
    return scaffold(BAMBOO, "#8A5A3C") + flags + placed(scenery("bush"), 60, 9)


def roof():
    swag = pennants(ROOF // 2, 6, 10, ("#F0655A", "#FFF6E2"))
    return placed(swag, -ROOF // 2, -2) + placed(swag, 0, -2) + beam(BAMBOO)


def watch_post():
    drum = soft(rect(30, -98, 14, 42, 6), "#E2786A", line("M37,-88 v22", 2.5, "#8A4A44"))
    return (
        planks(-62, -116, 124, 84, "#EBC98F", 14)
        + pole(-64, -120, 0, 10)
        + pole(64, -120, 0, 10)
        + soft(rect(-78, -36, 156, 12, 3), TIMBER)
        + line("M37,-116 v20", 2, "#A67C62")
        + drum
        + thatch(0, -118, 70, 196, 62, STRAW)
        + signboard("POS RONDA", 0, -136, 15, "#FFF6E2", "#D2694C")
    )


def haystack():
    stack = shape("M-48,0 C-54,-44 -26,-80 0,-84 C26,-80 54,-44 48,0Z")
    straws = "M-14,-64 l-6,14 M12,-62 l5,14 M-30,-34 l-3,16 M0,-38 v16 M28,-34 l3,16"
    return pole(0, -104, -60, 6) + soft(stack, STRAW, line(straws, 2, "#CDA468"), shade=(9, -3))


def shade_tree():
    trunk = shape(
        "M-26,0 Q-10,-20 -13,-110 L-48,-170 H-30 L0,-132 L28,-176 H44 L14,-108 Q10,-20 28,0Z"
    )
    clumps = ((-76, -182, 48), (-38, -228, 54), (30, -238, 56), (80, -188, 50), (0, -186, 50))
    crown = union(ellipse(x, y, r, r * 0.84) for x, y, r in clumps)
    spots = ((-80, -176), (-40, -222), (-14, -172), (26, -240), (48, -186), (92, -192))
    fruit = "".join(soft(ellipse(x, y, 6, 8), "#FBD560") for x, y in spots)
    shade = fill(crown - moved(crown, 10, -18), "#74C06A")
    return soft(trunk, "#C79B76") + soft(crown, "#93D673", shade + fruit, "#5C9E62")


def well():
    courses = "M-38,-28 H38 M-38,-14 H38 M0,-28 v14 M-18,-42 v14 m0,14 v14 M18,-42 v14 m0,14 v14"
    return (
        pole(-32, -112, -30, 7, TIMBER)
        + pole(32, -112, -30, 7, TIMBER)
        + line("M0,-104 V-74", 2, "#A67C62")
        + soft(shape("M-10,-74 H10 L7,-56 H-7Z"), "#9CD0F2")
        + soft(rect(-38, -42, 76, 42), "#E3A98A", line(courses, 1.5, "#C4866C"))
        + soft(rect(-43, -48, 86, 10, 4), "#DCCDB8")
        + soft(shape("M-30,-128 H30 L52,-102 H-52Z"), "#F09A72")
    )


def streamer():
    cloth = shape("M2,-30 V-170 Q4,-212 34,-226 Q22,-190 30,-150 Q38,-100 26,-70 Q20,-44 2,-30Z")
    stripes = fill(cloth & (rect(0, -190, 60, 40) | rect(0, -110, 60, 40)), "#FFF6E2")
    cane = soft(tube("M0,0 V-170 Q2,-214 36,-228", 5), BAMBOO)
    return soft(cloth, "#F5806F", stripes) + cane


def draw():
    save_arena(
        "desa",
        far(),
        middle(),
        ground(),
        roof(),
        wall=wall(),
        **{piece: scenery(piece) for piece in ("house", "palm", "banana", "bush", "fence")},
        warung=village.warung(),
        cart=village.cart(),
        watch_post=watch_post(),
        haystack=haystack(),
        tree=shade_tree(),
        well=well(),
        streamer=streamer(),
        sun=fill(ellipse(0, 0, 58), "#FFF8D0", 0.3) + fill(ellipse(0, 0, 38), "#FFF8D0"),
        cloud_1=cloud(),
        cloud_2=placed(tinted(cloud(), "#DDF1F8", 0.3), scale=(-0.62, 0.56)),
        birds=birds("#5B9BC8"),
    )

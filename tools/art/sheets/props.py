"""What skills throw, place and summon, and the bottles that drop in the arena."""

from kit import Sheet
from things import elements, food, gear

PIECES = (
    elements.pebble, gear.sandal, gear.shuttlecock, gear.bullet, gear.hook,
    gear.helmet, gear.whistle, gear.tnt, gear.gas_canister, gear.propeller, gear.toy_rocket,
    gear.bottle_health, gear.bottle_energy, gear.rolling_pin, gear.skateboard, gear.scarf,
    gear.sarong, gear.rope, food.leaf, food.herb_leaves, food.mango, food.bowl, food.broth,
    elements.snowflake, elements.frost_breath, elements.plasma_bubble, elements.lightning,
    elements.spirit_flame, elements.smoke, elements.spirit_swirl, elements.rock, elements.icicle,
    elements.ice_block, gear.sword, gear.slit_drum, food.bakso_cart, food.scarecrow,
    food.mango_tree,
)


def draw():
    sheet = Sheet("props")
    for piece in PIECES:
        sheet.add(piece.__name__.replace("_", "-"), piece())
    for number, ball in enumerate((food.meatball, food.saucy_meatball, food.noodle_meatball), 1):
        sheet.add(f"meatball-{number}", ball())
    for number, glaze in enumerate(food.GLAZES, 1):
        sheet.add(f"donut-{number}", food.donut(glaze))
    sheet.save()

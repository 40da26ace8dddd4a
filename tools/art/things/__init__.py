"""What the fighters throw, place and summon, at full size, for the props and the skill icons."""

from kit import WHITE, line


def gleam(d, width=4, opacity=0.8):
    """A white highlight along a path."""
    return line(d, width, WHITE, opacity)

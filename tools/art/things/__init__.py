"""What the fighters hold, throw, place and summon: shared by their sheets and the icons."""

#pragma once

#include "content/ui/widgets.h"
#include "game/lobby/shops/infos_skill_karakter.h"

namespace content {

// Three cards, one above the other, that describe a fighter's skills.
InfosSkillKarakter& AddSkillInfo(Object& parent, const Place& place);

}  // namespace content

#include "content/fighters/cast.h"

namespace content {

FighterDef KangMorgil() { return Boran(); }

}  // namespace content

#include "content/fighters/cast.h"

namespace content {

FighterDef Vesku() { return Boran(); }

}  // namespace content

#include "content/fighters/cast.h"

namespace content {

FighterDef Pirsa() { return Boran(); }

}  // namespace content

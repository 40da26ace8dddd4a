#include "content/fighters/cast.h"

namespace content {

FighterDef Kuswet() { return Boran(); }

}  // namespace content

#include "content/fighters/cast.h"

namespace content {

FighterDef Gosli() { return Boran(); }

}  // namespace content

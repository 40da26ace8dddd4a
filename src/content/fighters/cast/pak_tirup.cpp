#include "content/fighters/cast.h"

namespace content {

FighterDef PakTirup() { return Boran(); }

}  // namespace content

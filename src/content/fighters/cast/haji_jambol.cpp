#include "content/fighters/cast.h"

namespace content {

FighterDef HajiJambol() { return Boran(); }

}  // namespace content

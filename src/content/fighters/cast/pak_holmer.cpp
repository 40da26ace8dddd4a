#include "content/fighters/cast.h"

namespace content {

FighterDef PakHolmer() { return Boran(); }

}  // namespace content

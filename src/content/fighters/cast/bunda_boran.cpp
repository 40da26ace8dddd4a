#include "content/fighters/cast.h"

namespace content {

FighterDef BundaBoran() { return Boran(); }

}  // namespace content

#include "content/fighters/cast.h"

namespace content {

FighterDef Firla() { return Boran(); }

}  // namespace content

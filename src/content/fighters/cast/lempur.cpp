#include "content/fighters/cast.h"

namespace content {

FighterDef Lempur() { return Boran(); }

}  // namespace content

#include "content/fighters/cast.h"

namespace content {

FighterDef Vakta() { return Boran(); }

}  // namespace content

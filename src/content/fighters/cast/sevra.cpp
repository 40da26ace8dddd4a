#include "content/fighters/cast.h"

namespace content {

FighterDef Sevra() { return Boran(); }

}  // namespace content

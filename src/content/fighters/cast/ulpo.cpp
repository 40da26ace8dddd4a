#include "content/fighters/cast.h"

namespace content {

FighterDef Ulpo() { return Boran(); }

}  // namespace content

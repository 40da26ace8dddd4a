#include "content/fighters/cast.h"

namespace content {

FighterDef Gandri() { return Boran(); }

}  // namespace content

#include "content/fighters/cast.h"

namespace content {

FighterDef Tasro() { return Boran(); }

}  // namespace content

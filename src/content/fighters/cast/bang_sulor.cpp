#include "content/fighters/cast.h"

namespace content {

FighterDef BangSulor() { return Boran(); }

}  // namespace content

#include "content/fighters/cast.h"

namespace content {

FighterDef BukKerinti() { return Boran(); }

}  // namespace content

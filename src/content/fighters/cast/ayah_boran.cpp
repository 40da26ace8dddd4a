#include "content/fighters/cast.h"

namespace content {

FighterDef AyahBoran() { return Boran(); }

}  // namespace content

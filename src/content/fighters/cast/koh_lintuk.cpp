#include "content/fighters/cast.h"

namespace content {

FighterDef KohLintuk() { return Boran(); }

}  // namespace content

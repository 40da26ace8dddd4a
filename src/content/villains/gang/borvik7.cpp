#include "content/villains/gang.h"

namespace content {

VillainDef Borvik7() { return Borvik(); }

}  // namespace content

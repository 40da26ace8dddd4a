#include "content/villains/gang.h"

namespace content {

VillainDef Borvik4() { return Borvik(); }

}  // namespace content

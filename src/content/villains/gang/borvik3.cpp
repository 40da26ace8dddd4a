#include "content/villains/gang.h"

namespace content {

VillainDef Borvik3() { return Borvik(); }

}  // namespace content

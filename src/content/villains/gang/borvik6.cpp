#include "content/villains/gang.h"

namespace content {

VillainDef Borvik6() { return Borvik(); }

}  // namespace content

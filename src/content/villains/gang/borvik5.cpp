#include "content/villains/gang.h"

namespace content {

VillainDef Borvik5() { return Borvik(); }

}  // namespace content

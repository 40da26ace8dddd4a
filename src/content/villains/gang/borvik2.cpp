#include "content/villains/gang.h"

namespace content {

VillainDef Borvik2() { return Borvik(); }

}  // namespace content

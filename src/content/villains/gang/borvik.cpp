#include "content/villains/gang.h"

namespace content {

VillainDef Borvik() {
  Attack pukul = PropPunch(45, 0.35f);
  pukul.cd = 2;
  return {.color = kPurple.flat, .pukul = pukul, .s1 = pukul, .s2 = pukul, .s3 = pukul};
}

}  // namespace content

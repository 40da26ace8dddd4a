/*
 * Draws a random UUID with libuuid and returns it as lower-case text.
 */
#include "engine/web/uuid.h"

#include <uuid/uuid.h>

namespace engine {

std::string NewUuid() {
  uuid_t id;
  uuid_generate_random(id);
  char text[UUID_STR_LEN];
  uuid_unparse_lower(id, text);
  return text;
}

}  // namespace engine

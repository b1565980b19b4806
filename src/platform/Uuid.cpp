/*
 * Returns a fresh random UUID as 36 uppercase hexadecimal and hyphen characters.
 */
#include "tarvik/platform/Uuid.h"

#include <uuid/uuid.h>

namespace tarvik::platform {

std::string makeUuidString() {
  uuid_t uuid;
  uuid_generate_random(uuid);
  char text[37];
  uuid_unparse_upper(uuid, text);
  return text;
}

}  // namespace tarvik::platform

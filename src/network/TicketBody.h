#pragma once

#include <optional>
#include <string>
#include <vector>

#include "network/Json.h"
#include "tarvik/Context.h"
#include "tarvik/Enums.h"
#include "tarvik/form/Attachment.h"
#include "tarvik/form/Property.h"

namespace tarvik::network {

// Appended to a ticket's description in development mode, so the service can tell test tickets apart.
inline const std::string kDevelopmentTicketMarker = "__tarvik_magic_text_ignore_ticket";

// The body of a ticket as the transport sends it, in compact JSON text: "properties" (each answered field,
// then the initial context's values for the form's other fields), "tags" from the initial context when it
// has them, "attachments" in base64 and "captcha" only when a token is given. The attachments' encoded
// content can be megabytes: it is copied once, straight into the text, which is made in one allocation of
// its final size. Bytes of host or form text that are no UTF-8 are written as U+FFFD; it never throws for
// a value.
[[nodiscard]] std::string makeTicketBody(const std::vector<form::Property>& properties,
                                         const std::vector<std::string>& allPropertyList,
                                         const Context& initialContext,
                                         const std::vector<form::Attachment>& attachments,
                                         const std::optional<std::string>& captcha, EnvironmentMode envMode);

}  // namespace tarvik::network

#pragma once

#include <memory>

#include "tarvik/Context.h"
#include "tarvik/FormSettings.h"
#include "tarvik/TarvikSDKDelegate.h"

namespace tarvik::views {

// The contact options the host offers for the context: its answer with any empty entry dropped, or one
// e-mail option when there is no host or it does not answer.
[[nodiscard]] SupportOptions supportOptionsFor(const std::shared_ptr<TarvikSDKDelegate>& host,
                                               const Context& context);

}  // namespace tarvik::views

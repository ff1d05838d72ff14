#pragma once

#include "platform/Http.h"

namespace platform::desktop {

/// "name=value&name=value", for a form body or a query. Every byte but letters, digits and "-._~" is
/// percent-encoded, the space included.
[[nodiscard]] std::string FormEncoded(const FormFields& fields);

} // namespace platform::desktop

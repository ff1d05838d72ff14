#pragma once

namespace wickerlore::OutsideServices {

/// Builds the store links and the web user agent, and sets up advertising, analytics and sharing. A service
/// that the device lacks is marked unsupported, and the game goes on without it.
void Setup();

} // namespace wickerlore::OutsideServices

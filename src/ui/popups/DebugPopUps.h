#pragma once

namespace wickerlore::PopUps {

/// The developer's tools, offered in mode "Debug" only.
void ShowDebugSettingsPopUp();

} // namespace wickerlore::PopUps

#pragma once

namespace wickerlore {

/// Tags a particle system or an effect. Those tagged `PopUp` are cleared when the pop-up closes.
enum class EffectLocation { None, PopUp };

} // namespace wickerlore

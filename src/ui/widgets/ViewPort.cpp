#include "ui/widgets/ViewPort.h"

#include "core/Assets.h"
#include "core/Debug.h"
#include "core/display/Position.h"
#include "core/display/Scale.h"

namespace wickerlore {

namespace {

constexpr double screenCoverage = 1.1;

} // namespace

ViewPort::ViewPort() : _sceneImage(Assets::CreateImage("scenes/other/night-sky")) {
    SetName("ViewPort");
    _sceneImage->SetBlendMode(engine::BlendMode::None);
    Scale::RescaleImageToScreenSize(*_sceneImage, screenCoverage);
    Position::AnchorTo(*_sceneImage, Anchor::Center);
    AddChild(_sceneImage);
}

void ViewPort::SetSceneImage(std::string_view textureName) {
    const std::string_view name = textureName.empty() ? "scenes/missing" : textureName;
    Debug::Trace("changed current scene to: {}", name);
    const engine::TexturePtr texture = Assets::GetTexture(name);
    if (texture && texture != _sceneImage->GetTexture()) {
        // All scenes have one shape, so the image keeps its size; the small fall-back is stretched to it.
        _sceneImage->SetTexture(texture);
        Debug::Trace("scene image updated to: {}", name);
    }
}

} // namespace wickerlore

/*
 * Drives two stages through one renderer: the game's stage, which gets time and input only between
 * Start and Stop, and a native layer, which runs on regardless and is offered touches and wheel
 * turns first. Update advances them and prepares textures and GPU states; Draw validates both and
 * draws only if a revision or a redraw request calls for it. Repainted assets lead to a full
 * redraw, and newly loaded pages join a queue of uploads. A new graphics context brings a new
 * renderer.
 */
#include "engine/Engine.h"

#include "engine/display/StatsDisplay.h"
#include "engine/render/Renderer.h"
#include "engine/textures/TexturePage.h"
#include "platform/Device.h"
#include "platform/Window.h"

#include <GLES3/gl3.h>

#include <chrono>
#include <cmath>

namespace engine {
namespace {

/// How long a frame may spend on preparing what later frames will draw with.
constexpr std::chrono::milliseconds preparationBudget{2};
/// The statistics display grows by one pixel a dot for every so many pixels of screen width.
constexpr double screenWidthPerDot = 240;

Size SizeOf(const platform::Window& window) {
    return {static_cast<double>(window.Size().width), static_cast<double>(window.Size().height)};
}

// Counts the descendants without the container itself: two children, one of them a Sprite with
// three of its own, make 5.
int CountInside(const Sprite& container) {
    int count = container.ChildCount();
    for (const auto& child : container.Children()) {
        if (const auto* inner = dynamic_cast<const Sprite*>(child.get())) {
            count += CountInside(*inner);
        }
    }
    return count;
}

/// Does for a tree off the stage what a stage does every frame.
void ValidateTree(DisplayObject& object) {
    object.Validate();
    if (const auto* container = dynamic_cast<const Sprite*>(&object)) {
        // A copy, so that the loop holds if validating a child changes the list.
        for (const auto& child : std::vector(container->Children())) {
            ValidateTree(*child);
        }
        // Validating the children may have changed what the container depends on, so it takes a
        // second turn after them.
        object.Validate();
    }
}

/// Every object of a tree draws anew, and none shows a picture kept from before.
void RedrawTree(DisplayObject& object) {
    object.RequireRedraw();
    if (const auto* container = dynamic_cast<const Sprite*>(&object)) {
        for (const auto& child : container->Children()) {
            RedrawTree(*child);
        }
    }
}

} // namespace

Engine::Engine(platform::Device& device)
    : _device(device),
      _renderer(std::make_unique<Renderer>()),
      _assets(device),
      _stage(std::make_shared<Stage>(SizeOf(device.window))),
      _nativeLayer(std::make_shared<Stage>(SizeOf(device.window), Stage::Backdrop::Empty)) {
    _stage->SetClipboard(&device.clipboard);
    _stage->focusChanged.Connect([this] { _device.window.SetTextInputActive(_stage->Focus() != nullptr); });
}

Engine::~Engine() {
    _nativeLayer->Dispose();
    _stage->Dispose();
    // The listener uses this engine, and someone else may still hold the stage, so the connection
    // must not outlive the engine.
    _stage->focusChanged.DisconnectAll();
}

void Engine::Start() {
    if (!std::exchange(_started, true)) {
        RequireRedraw();
    }
}

void Engine::Stop() {
    if (std::exchange(_started, false)) {
        // A stopped engine routes no more touches to the stage, so one that is still down would
        // never see its end.
        _stage->Touches().CancelAll(_stage->Time());
    }
}

void Engine::Update(double seconds) {
    _assets.Update();
    if (_assets.TakeRepainted()) {
        _renderer->ForgetLikenesses();
        for (DisplayObject* layer : Layers()) {
            RedrawTree(*layer);
        }
    }
    // What is loaded is shown soon, as a rule: a scene's picture, the next screen's, a battle's.
    for (auto& page : _assets.TakeNewPages()) {
        _pagesToUpload.push_back(std::move(page));
    }
    if (_started) {
        _stage->AdvanceTime(seconds);
    }
    _nativeLayer->AdvanceTime(seconds);
    if (_statsDisplay && _started) {
        _statsDisplay->CountFrame(seconds, _drawCalls, TextureBytes());
    }
    _renderer->GetGpu().Context()->Collect();
    ReleaseMemory();
    if (_started) {
        UploadNextPage();
        _renderer->GetGpu().PrepareStates(_device.window.Framebuffer(), preparationBudget);
    }
}

void Engine::UploadSoon(std::span<const TexturePtr> textures) {
    for (const TexturePtr& texture : textures) {
        if (texture) {
            _pagesToUpload.emplace_back(texture->Page());
        }
    }
}

// Uploads at most one page a call, which spreads the cost over frames. The queue holds weak
// references: given a dropped page, one already uploaded and a fresh one, it passes over the first
// two and sends the third.
void Engine::UploadNextPage() {
    const std::shared_ptr<GlContext>& context = _renderer->GetGpu().Context();
    while (!_pagesToUpload.empty()) {
        const std::shared_ptr<TexturePage> page = _pagesToUpload.front().lock();
        _pagesToUpload.pop_front();
        if (page && !page->IsUploadedTo(*context)) {
            static_cast<void>(page->Upload(context));
            return;
        }
    }
}

void Engine::ReleaseMemory() {
    // Pictures are large: what they leave behind would otherwise stay with the process.
    constexpr std::size_t worthReleasing = 1 << 20;
    if (_renderer->GetGpu().Context()->TakeReleasedBytes() >= worthReleasing && _device.memory != nullptr) {
        _device.memory->ReleaseUnused();
    }
}

bool Engine::Draw() {
    // Validation can change objects and with them the revisions, which NeedsDrawing compares next.
    ValidateStages();
    if (!NeedsDrawing()) {
        return false;
    }
    _redrawRequired = false;
    // Noted before drawing, so a change made during it leads to another frame.
    _drawnStageRevision = _stage->Revision();
    _drawnNativeRevision = _nativeLayer->Revision();
    _drawCalls =
        _renderer->DrawToWindow(Layers(), SizeOf(_device.window), _device.window.Framebuffer(), _background);
    _quads = _renderer->GetGpu().TakeQuads();
    _passes = _renderer->GetGpu().TakePasses();
    // If something was drawn stretched, the next Draw goes ahead even without a change.
    _redrawRequired = _renderer->TakeStretched();
    _device.window.Present();
    return true;
}

bool Engine::NeedsDrawing() const {
    if (_nativeLayer->Revision() != _drawnNativeRevision) {
        return true;
    }
    if (_started) {
        return _redrawRequired || _stage->Revision() != _drawnStageRevision;
    }
    // While stopped, a request with an empty native layer stays set, and is met after Start or
    // once that layer has a child.
    return _redrawRequired && _nativeLayer->ChildCount() > 0;
}

void Engine::FinishDrawing() {
    _renderer->GetGpu().Finish();
}

platform::Bitmap Engine::CaptureScreen() {
    ValidateStages();
    return _renderer->DrawToBitmap(Layers(), SizeOf(_device.window), _background);
}

platform::Bitmap Engine::DrawToBitmap(DisplayObject& object, double scale) {
    // The object may be on no stage, where the validation of the stages would not reach it.
    ValidateTree(object);
    return _renderer->DrawToBitmap(object, scale);
}

void Engine::OnTouch(const platform::TouchEvent& touch) {
    // Each layer is given its own time, since the stage's stands still while the engine is
    // stopped.
    if (!_nativeLayer->Touches().Route(touch, _nativeLayer->Time()) && _started) {
        _stage->Touches().Route(touch, _stage->Time());
    }
}

void Engine::OnWheel(const platform::WheelEvent& wheel) {
    if (!_nativeLayer->Touches().Route(wheel) && _started) {
        _stage->Touches().Route(wheel);
    }
}

void Engine::OnKey(platform::Key key) {
    if (_started) {
        _stage->DispatchKey(key);
    }
}

void Engine::OnText(std::string_view text) {
    if (_started) {
        _stage->DispatchText(text);
    }
}

void Engine::OnContextCreated() {
    // The old GPU objects belong to the lost context, so they are abandoned before the old
    // renderer is destroyed in the next line.
    _renderer->GetGpu().Abandon();
    _renderer = std::make_unique<Renderer>();
    RequireRedraw();
    _assets.OnContextCreated();
    // Emitted last, when listeners already find the new renderer in place and the assets informed.
    contextCreated.Emit();
}

void Engine::OnResize() {
    _stage->SetStageSize(SizeOf(_device.window));
    _nativeLayer->SetStageSize(SizeOf(_device.window));
    RequireRedraw();
}

void Engine::SetBackgroundColor(Rgb color) {
    // The exchange stores the new colour and yields the old one, so setting the same colour again
    // costs no frame.
    if (std::exchange(_background, color) != color) {
        RequireRedraw();
    }
}

bool Engine::IsSoftwareRenderer() const {
    // OpenGL gives null here on an error, and a string_view must not be built from null.
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    const std::string_view renderer = name != nullptr ? name : "";
    return renderer.starts_with("llvmpipe") || renderer.starts_with("softpipe");
}

EngineStats Engine::Stats() const {
    return {_drawCalls, CountInside(*_stage) + CountInside(*_nativeLayer), TextureBytes(),
            _quads,     _renderer->GetGpu().Context()->UploadedTextures(), _passes};
}

void Engine::ShowStats(bool show) {
    if (show && !_statsDisplay) {
        _statsDisplay = _nativeLayer->Add<StatsDisplay>();
        // On a stage 1080 wide, 1080 / 240 is 4.5, so each dot becomes 5 pixels. The scale is set
        // first because the centring below uses the resulting width.
        _statsDisplay->SetScale(std::ceil(_stage->StageWidth() / screenWidthPerDot));
        _statsDisplay->SetX(std::floor((_stage->StageWidth() - _statsDisplay->Width()) / 2));
    } else if (!show && _statsDisplay) {
        std::exchange(_statsDisplay, nullptr)->Dispose();
    }
}

void Engine::ValidateStages() {
    _stage->ValidateAll();
    _nativeLayer->ValidateAll();
}

// Counts textures already on the GPU and those still waiting in the assets, so the figure does not
// leave out what is yet to be uploaded.
std::size_t Engine::TextureBytes() const {
    return _renderer->GetGpu().Context()->TextureBytes() + _assets.PendingTextureBytes();
}

} // namespace engine

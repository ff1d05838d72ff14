#pragma once

#include "engine/assets/AssetManager.h"
#include "engine/display/Stage.h"
#include "platform/ImageCodec.h"

#include <array>
#include <deque>
#include <span>

namespace engine {

class Renderer;
class StatsDisplay;

struct EngineStats {
    /// Of the last frame that was drawn, off-screen passes included.
    int drawCalls = 0;
    /// On the stage and the native layer.
    int displayObjects = 0;
    /// Images, glyphs and cached pictures.
    std::size_t textureBytes = 0;
    /// Of the last frame that was drawn, as `drawCalls`.
    int quads = 0;
    /// Images and pages of glyphs sent to the graphics device whole, in the life of its context.
    std::size_t uploadedTextures = 0;
    /// Of the last frame that was drawn: the off-screen pictures drawn into, each a pass of its own, which a
    /// software rasteriser must finish before the next can read it.
    int passes = 0;
};

/// Ties a stage, a renderer and an asset manager to a device. The application passes its notices on to it.
class Engine {
public:
    /// The engine starts out stopped. The device must outlive it.
    explicit Engine(platform::Device& device);
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    /// Disposes everything on the stage and the native layer.
    ~Engine();

    /// The graphics context was lost and made anew. The asset manager's `texturesRestored` follows.
    Signal<> contextCreated;

    [[nodiscard]] Stage& GetStage() const { return *_stage; }
    /// Lies above the stage, gets touches first, and keeps running and drawing while the engine is stopped.
    [[nodiscard]] Stage& NativeLayer() const { return *_nativeLayer; }
    [[nodiscard]] AssetManager& Assets() { return _assets; }

    void Start();
    /// The stage gets no frames and no input, and causes no drawing. Touches that are down are cancelled.
    void Stop();
    [[nodiscard]] bool IsStarted() const { return _started; }

    /// Takes in loaded assets, then advances and lays out. Draws nothing.
    void Update(double seconds);
    /// Draws and presents the frame, unless nothing in it has changed. Tells whether it drew.
    bool Draw();
    /// Sends the textures to the graphics device before they are first drawn, one page a frame, so that the
    /// frame that first shows them need not; what is drawn first is sent then. Every image loaded is sent so.
    void UploadSoon(std::span<const TexturePtr> textures);
    /// Makes the next `Draw` draw in any case.
    void RequireRedraw() { _redrawRequired = true; }
    /// Waits until the graphics device has carried out everything drawn so far.
    void FinishDrawing();

    /// The whole frame as the window would show it.
    [[nodiscard]] platform::Bitmap CaptureScreen();
    /// An object's local bounds at `scale` pixels to a unit, on a transparent ground. It need not be on
    /// stage.
    [[nodiscard]] platform::Bitmap DrawToBitmap(DisplayObject& object, double scale = 1);

    void OnTouch(const platform::TouchEvent& touch);
    void OnWheel(const platform::WheelEvent& wheel);
    void OnKey(platform::Key key);
    void OnText(std::string_view text);
    void OnContextCreated();
    /// The window has a new size: both stages take it, and the next `Draw` draws at it.
    void OnResize();

    /// What shows where nothing is drawn; black at first.
    void SetBackgroundColor(Rgb color);
    [[nodiscard]] EngineStats Stats() const;
    /// Whether the graphics driver draws on the processor.
    [[nodiscard]] bool IsSoftwareRenderer() const;
    /// Shows frame rate, draw calls and texture memory at the top centre of the screen.
    void ShowStats(bool show);

private:
    [[nodiscard]] bool NeedsDrawing() const;
    void ValidateStages();
    /// Hands back to the system what the pictures let go of since the last frame, when that is much.
    void ReleaseMemory();
    [[nodiscard]] std::array<DisplayObject*, 2> Layers() const { return {_stage.get(), _nativeLayer.get()}; }
    [[nodiscard]] std::size_t TextureBytes() const;
    void UploadNextPage();

    platform::Device& _device;
    std::unique_ptr<Renderer> _renderer;
    AssetManager _assets;
    std::shared_ptr<Stage> _stage;
    std::shared_ptr<Stage> _nativeLayer;
    std::shared_ptr<StatsDisplay> _statsDisplay;
    Rgb _background = black;
    std::uint64_t _drawnStageRevision = 0;
    std::uint64_t _drawnNativeRevision = 0;
    std::deque<std::weak_ptr<TexturePage>> _pagesToUpload;
    int _drawCalls = 0;
    int _quads = 0;
    int _passes = 0;
    bool _started = false;
    bool _redrawRequired = true;
};

} // namespace engine

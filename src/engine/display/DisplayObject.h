#pragma once

#include "engine/Color.h"
#include "engine/Geometry.h"
#include "engine/Signal.h"
#include "engine/input/Touch.h"

#include <cstdint>
#include <optional>
#include <string>

namespace engine {

class FilterChain;
class Painter;
class Sprite;
class Stage;
struct CachedPicture;

/// Names all that the picture of a masked or filtered object shows, but where it is placed and how it is
/// tinted: objects that are alike in it share one picture, which is composed once for all of them.
struct Likeness {
    /// Tells one look from another, in its owner's terms.
    std::uint64_t look = 0;
    Size size;

    bool operator==(const Likeness&) const = default;
};

/// `Inverted` shows the object everywhere but inside the mask.
enum class MaskMode { Normal, Inverted };

/// A node of the display tree. A setter that is given the value it already has causes no redraw.
class DisplayObject : public Object {
public:
    DisplayObject();
    ~DisplayObject() override;

    /// Every phase of a touch that began on this object or inside it, innermost object first.
    Signal<const Touch&> touched;
    /// Bubbles from the object under the pointer until a listener marks it handled.
    Signal<WheelEvent&> wheeled;
    Signal<> addedToStage;
    Signal<> removedFromStage;
    /// The object was taken from its parent.
    Signal<> removed;

    /// Takes the object from its parent and disposes it with everything inside it.
    void Dispose() override;
    /// Only detaches; the object ends here unless somebody else holds it.
    void RemoveFromParent();

    [[nodiscard]] const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    [[nodiscard]] Sprite* Parent() const { return _parent; }
    /// Null while the object is not on a stage.
    [[nodiscard]] Stage* GetStage() const { return _stage; }

    [[nodiscard]] double X() const { return _position.x; }
    [[nodiscard]] double Y() const { return _position.y; }
    [[nodiscard]] Point Position() const { return _position; }
    void SetX(double x) { SetPosition({x, _position.y}); }
    void SetY(double y) { SetPosition({_position.x, y}); }
    void SetPosition(double x, double y) { SetPosition({x, y}); }
    void SetPosition(Point position);

    [[nodiscard]] double Scale() const { return _scale.x; }
    [[nodiscard]] double ScaleX() const { return _scale.x; }
    [[nodiscard]] double ScaleY() const { return _scale.y; }
    void SetScale(double scale) { SetScale(scale, scale); }
    void SetScaleX(double scale) { SetScale(scale, _scale.y); }
    void SetScaleY(double scale) { SetScale(_scale.x, scale); }
    void SetScale(double scaleX, double scaleY);

    /// Radians, clockwise.
    [[nodiscard]] double Rotation() const { return _rotation; }
    void SetRotation(double radians);

    /// The local point that sits at the object's position, and about which it scales and turns.
    [[nodiscard]] Point Pivot() const { return _pivot; }
    void SetPivot(double x, double y) { SetPivot({x, y}); }
    void SetPivot(Point pivot);
    void CenterPivot();

    /// The size as the parent sees it. Setting it scales the object, unless its class says otherwise.
    [[nodiscard]] virtual double Width() const;
    [[nodiscard]] virtual double Height() const;
    virtual void SetWidth(double width);
    virtual void SetHeight(double height);
    void SetSize(double width, double height);

    [[nodiscard]] double Alpha() const { return _alpha; }
    void SetAlpha(double alpha);
    /// Multiplies the colours of the object and of everything inside it.
    [[nodiscard]] Rgb Color() const { return _color; }
    void SetColor(Rgb color);
    [[nodiscard]] bool IsVisible() const { return _visible; }
    void SetVisible(bool visible);
    /// An untouchable object and everything inside it let touches through.
    [[nodiscard]] bool IsTouchable() const { return _touchable; }
    void SetTouchable(bool touchable) { _touchable = touchable; }
    [[nodiscard]] BlendMode GetBlendMode() const { return _blendMode; }
    void SetBlendMode(BlendMode mode);

    /// The object shows as far as the mask's alpha does, and takes touches as far as the mask's shape does.
    /// A mask with a parent lies where the tree puts it and is not drawn itself; one without lies in this
    /// object's own coordinates. A mask serves one object at a time.
    void SetMask(std::shared_ptr<DisplayObject> mask, MaskMode mode = MaskMode::Normal);
    [[nodiscard]] const std::shared_ptr<DisplayObject>& Mask() const { return _mask; }
    [[nodiscard]] bool IsMask() const { return _maskOwner != nullptr; }

    /// Confines drawing and touches to a local rectangle, at no cost. It stays upright on the screen.
    void SetClipRect(std::optional<Rect> rect);
    [[nodiscard]] const std::optional<Rect>& ClipRect() const { return _clipRect; }

    void SetFilters(std::shared_ptr<FilterChain> filters);
    [[nodiscard]] const std::shared_ptr<FilterChain>& Filters() const { return _filters; }
    /// Lets the object show the picture of a like one. Whoever sets it answers for the likeness, and sets it
    /// again whenever the object's look changes.
    void SetLikeness(std::optional<Likeness> likeness) { _likeness = likeness; }

    /// The object's extent in its own coordinates, whatever masks or clips it.
    [[nodiscard]] virtual Rect LocalBounds() const = 0;
    /// The extent in the parent's coordinates.
    [[nodiscard]] Rect Bounds() const;
    /// The extent in the coordinates of `space`; null stands for the stage's.
    [[nodiscard]] Rect BoundsIn(const DisplayObject* space) const;

    /// From local coordinates to the parent's.
    [[nodiscard]] const Matrix& Transform() const;
    /// From local coordinates to those of `space`; null stands for the stage's.
    [[nodiscard]] Matrix TransformTo(const DisplayObject* space) const;
    [[nodiscard]] Point LocalToGlobal(Point local) const;
    [[nodiscard]] Point GlobalToLocal(Point global) const;

    /// The topmost visible, touchable object at a local point, or null.
    [[nodiscard]] DisplayObject* HitTest(Point local);

    /// Asks for one call of `OnValidate` before the next frame on a stage, drawn or not.
    void Invalidate();
    /// Runs a pending `OnValidate` now, on a stage or off it.
    void Validate();
    [[nodiscard]] bool IsInvalid() const { return _invalid; }

    /// Says that `Draw` would now draw something else.
    void RequireRedraw();

protected:
    /// Draws the object in its own coordinates. Must not change the display tree.
    virtual void Draw(Painter& painter) = 0;
    /// `HitTest` once visibility, touchability, clip and mask have let the point pass.
    [[nodiscard]] virtual DisplayObject* HitTestContent(Point local);
    virtual void OnValidate() {}
    /// Whether the object is drawn from a picture of itself at the pixels it shows at, composed again only
    /// when its own look or its transform other than its position changes. Worth it where drawing the
    /// object costs much more than one quad of its size. `pixelScale` is screen pixels to one local unit.
    [[nodiscard]] virtual bool IsComposedOnce(double /*pixelScale*/) const { return false; }
    virtual void OnAddedToStage() {}
    /// `GetStage` still answers during this call and during `removedFromStage`.
    virtual void OnRemovedFromStage() {}

private:
    friend class Compositor;
    friend class Painter;
    friend class Sprite;
    friend class Stage;

    /// Brings this object, and what is inside it, onto its parent's stage.
    virtual void FollowParentStage();
    void EnterStage(Stage& stage);
    void LeaveStage();
    void OnTransformChanged();
    /// For changes that leave the object's own picture as it is: where, whether and how strongly it shows.
    void RedrawSurroundings();
    [[nodiscard]] bool IsShown() const { return _visible && _alpha > 0; }
    [[nodiscard]] bool ShowsFrozenPicture() const;
    /// Whether its colour can tint its finished picture, rather than each thing drawn into it: so it can
    /// unless a filter adds a colour of its own or mixes the channels.
    [[nodiscard]] bool TintsWholePicture() const;
    [[nodiscard]] bool PassesMask(Point local) const;
    /// From the mask's coordinates to this object's.
    [[nodiscard]] Matrix MaskTransform() const;

    Sprite* _parent = nullptr;
    Stage* _stage = nullptr;
    Point _position;
    Point _scale{1, 1};
    Point _pivot;
    double _rotation = 0;
    double _alpha = 1;
    mutable Matrix _transform;
    Rgb _color = white;
    BlendMode _blendMode = BlendMode::Inherit;
    MaskMode _maskMode = MaskMode::Normal;
    mutable bool _transformStale = false;
    bool _visible = true;
    bool _touchable = true;
    bool _invalid = false;
    bool _leavingStage = false;
    /// Counts the changes to the object's own picture.
    std::uint64_t _revision = 0;
    DisplayObject* _maskOwner = nullptr;
    std::shared_ptr<DisplayObject> _mask;
    std::shared_ptr<FilterChain> _filters;
    std::shared_ptr<CachedPicture> _cache;
    std::optional<Likeness> _likeness;
    std::optional<Rect> _clipRect;
    ScopedConnection _filtersChanged;
    std::string _name;
};

using DisplayObjectPtr = std::shared_ptr<DisplayObject>;

} // namespace engine

/*
 * Holds an object's placement, look, mask and filters, and tells whoever draws it when something
 * changed. Setters act only on a real change: one that alters the object's own picture calls
 * `RequireRedraw`, which raises revisions up the tree, while one that alters only how the picture
 * is laid down calls `RedrawSurroundings`, which starts at the parent or mask owner. The local
 * matrix is rebuilt on demand, and conversions between spaces and hit tests are built on it. Stage
 * membership follows the parent through `FollowParentStage`, and invalid objects queue on the
 * stage for `Validate`.
 */
#include "engine/display/DisplayObject.h"

#include "engine/display/Stage.h"
#include "engine/filters/FilterChain.h"

#include <algorithm>
#include <cmath>
#include <typeinfo>

namespace engine {

DisplayObject::DisplayObject() = default;

DisplayObject::~DisplayObject() {
    // The mask may be held elsewhere and outlive this object, and its pointer back is a plain one.
    if (_mask) {
        _mask->_maskOwner = nullptr;
    }
}

void DisplayObject::Dispose() {
    // Held to the end, since the steps below can let go of the object while its members are still
    // in use.
    const auto self = Pin();
    RemoveFromParent();
    Object::Dispose();
    touched.DisconnectAll();
    wheeled.DisconnectAll();
    addedToStage.DisconnectAll();
    SetMask(nullptr);
    SetFilters(nullptr);
}

void DisplayObject::RemoveFromParent() {
    if (_parent) {
        _parent->RemoveChild(*this);
    }
}

void DisplayObject::SetPosition(Point position) {
    if (std::exchange(_position, position) != position) {
        OnTransformChanged();
    }
}

void DisplayObject::SetScale(double scaleX, double scaleY) {
    const Point scale{scaleX, scaleY};
    if (std::exchange(_scale, scale) != scale) {
        OnTransformChanged();
    }
}

void DisplayObject::SetRotation(double radians) {
    if (std::exchange(_rotation, radians) != radians) {
        OnTransformChanged();
    }
}

void DisplayObject::SetPivot(Point pivot) {
    if (std::exchange(_pivot, pivot) != pivot) {
        OnTransformChanged();
    }
}

void DisplayObject::CenterPivot() {
    SetPivot(LocalBounds().Center());
}

double DisplayObject::Width() const {
    return Bounds().width;
}

double DisplayObject::Height() const {
    return Bounds().height;
}

void DisplayObject::SetWidth(double width) {
    // Measured before scale and rotation. An own width of 50 set to 100 gives a scale of 2, or -2
    // if the object was mirrored; content without width leaves the scale alone.
    if (const double own = LocalBounds().width; own > 0) {
        SetScaleX(_scale.x < 0 ? -width / own : width / own);
    }
}

void DisplayObject::SetHeight(double height) {
    if (const double own = LocalBounds().height; own > 0) {
        SetScaleY(_scale.y < 0 ? -height / own : height / own);
    }
}

void DisplayObject::SetSize(double width, double height) {
    SetWidth(width);
    SetHeight(height);
}

void DisplayObject::SetAlpha(double alpha) {
    const double clamped = std::clamp(alpha, 0.0, 1.0);
    if (std::exchange(_alpha, clamped) != clamped && _visible) {
        RedrawSurroundings();
    }
}

void DisplayObject::SetColor(Rgb color) {
    if (std::exchange(_color, color) != color) {
        // A picture of the object stays as it is when the new colour is laid over it: a button that is
        // pressed composes nothing.
        if (TintsWholePicture() && (_parent || _maskOwner)) {
            RedrawSurroundings();
        } else {
            RequireRedraw();
        }
    }
}

void DisplayObject::SetVisible(bool visible) {
    if (std::exchange(_visible, visible) != visible) {
        RedrawSurroundings();
    }
}

void DisplayObject::SetBlendMode(BlendMode mode) {
    if (std::exchange(_blendMode, mode) != mode) {
        RedrawSurroundings();
    }
}

void DisplayObject::SetMask(std::shared_ptr<DisplayObject> mask, MaskMode mode) {
    if (mask == _mask && mode == _maskMode) {
        return;
    }
    // A mask serves one owner at a time. When only the mode changes, that owner is this object,
    // which lets go of the mask and takes it again below; the `mask` parameter keeps it alive
    // meanwhile.
    if (mask && mask->_maskOwner) {
        mask->_maskOwner->SetMask(nullptr);
    }
    if (_mask) {
        // Cleared first, so that the redraw goes to the old mask's parent and not back to this
        // object.
        _mask->_maskOwner = nullptr;
        _mask->RedrawSurroundings();
    }
    _mask = std::move(mask);
    _maskMode = mode;
    if (_mask) {
        // Also called while the mask has no owner, so that the parent it was drawn in until now is
        // told.
        _mask->RedrawSurroundings();
        _mask->_maskOwner = this;
    }
    _cache.reset();
    RequireRedraw();
}

void DisplayObject::SetClipRect(std::optional<Rect> rect) {
    if (std::exchange(_clipRect, rect) != rect) {
        RequireRedraw();
    }
}

void DisplayObject::SetFilters(std::shared_ptr<FilterChain> filters) {
    if (filters == _filters) {
        return;
    }
    const auto refresh = [this] {
        _cache.reset();
        RequireRedraw();
    };
    _filters = std::move(filters);
    // A change inside the chain has the same effect as replacing it: the cached picture is dropped
    // and drawn anew.
    _filtersChanged = _filters ? _filters->changed.Connect(refresh) : Connection();
    refresh();
}

Rect DisplayObject::Bounds() const {
    return Transform().BoundsOf(LocalBounds());
}

Rect DisplayObject::BoundsIn(const DisplayObject* space) const {
    return TransformTo(space).BoundsOf(LocalBounds());
}

const Matrix& DisplayObject::Transform() const {
    if (std::exchange(_transformStale, false)) {
        const double cos = _rotation == 0 ? 1 : std::cos(_rotation);
        const double sin = _rotation == 0 ? 0 : std::sin(_rotation);
        _transform = {_scale.x * cos, _scale.x * sin, -_scale.y * sin, _scale.y * cos, 0, 0};
        // Chosen so that the pivot lands on the position. With position (100, 50), pivot (10, 10),
        // scale 2 and no rotation, the offset is (80, 30). The offset must still be zero when the
        // pivot is multiplied.
        const Point origin = _position - _transform.Apply(_pivot);
        _transform.tx = origin.x;
        _transform.ty = origin.y;
    }
    return _transform;
}

Matrix DisplayObject::TransformTo(const DisplayObject* space) const {
    // Siblings share everything above them, so their own two matrices are enough.
    if (space && space != this && _parent && space->_parent == _parent) {
        return space->Transform().Inverted() * Transform();
    }
    Matrix matrix;
    const DisplayObject* object = this;
    for (; object && object != space; object = object->_parent) {
        // The parent's matrix goes on the left, since the object's own transform applies first.
        matrix = object->Transform() * matrix;
    }
    // If the walk ended at the root without meeting `space`, the result is in root coordinates and
    // is brought down into `space` by its inverse. A null `space` means the root itself.
    return object == space ? matrix : space->TransformTo(nullptr).Inverted() * matrix;
}

Point DisplayObject::LocalToGlobal(Point local) const {
    return TransformTo(nullptr).Apply(local);
}

Point DisplayObject::GlobalToLocal(Point global) const {
    return TransformTo(nullptr).Inverted().Apply(global);
}

DisplayObject* DisplayObject::HitTest(Point local) {
    if (!_visible || !_touchable || (_clipRect && !_clipRect->Contains(local)) || !PassesMask(local)) {
        return nullptr;
    }
    return HitTestContent(local);
}

DisplayObject* DisplayObject::HitTestContent(Point local) {
    return LocalBounds().Contains(local) ? this : nullptr;
}

bool DisplayObject::PassesMask(Point local) const {
    if (!_mask) {
        return true;
    }
    const Matrix placement = MaskTransform();
    // A mask scaled to nothing has no inverse and counts as not hit, which blocks every point in
    // normal mode and lets every point through otherwise. `HitTestContent` is used so that the
    // mask's own visibility and touchability play no part.
    const bool inside =
        placement.Determinant() != 0 && _mask->HitTestContent(placement.Inverted().Apply(local));
    return inside == (_maskMode == MaskMode::Normal);
}

Matrix DisplayObject::MaskTransform() const {
    // A mask without a parent is placed as if it were a child of this object.
    return _mask->_parent ? _mask->TransformTo(this) : _mask->Transform();
}

void DisplayObject::Invalidate() {
    // The flag keeps an object from being queued twice. Off stage only the flag is set, and
    // `EnterStage` does the queueing.
    if (!std::exchange(_invalid, true) && _stage) {
        _stage->_invalidObjects.emplace_back(this);
    }
}

void DisplayObject::Validate() {
    // Cleared before `OnValidate`, so that an `Invalidate` made during it queues the object again.
    if (std::exchange(_invalid, false) && !IsDisposed()) {
        const auto self = Pin();
        OnValidate();
    }
}

void DisplayObject::RequireRedraw() {
    for (DisplayObject* object = this; object;) {
        ++object->_revision;
        // A mask passes the change to its owner even when it is hidden itself. Otherwise the climb
        // ends at an object that is not shown or shows a frozen picture, as nothing above it would
        // look different.
        if (object->_maskOwner) {
            object = object->_maskOwner;
        } else {
            object = object->IsShown() && !object->ShowsFrozenPicture() ? object->_parent : nullptr;
        }
    }
}

void DisplayObject::RedrawSurroundings() {
    if (DisplayObject* around = _maskOwner ? _maskOwner : _parent) {
        around->RequireRedraw();
    }
}

bool DisplayObject::ShowsFrozenPicture() const {
    // Without a cached picture there is nothing frozen to show yet, so changes still go up.
    return _cache && _filters && _filters->IsFrozen();
}

bool DisplayObject::TintsWholePicture() const {
    return !_filters || std::ranges::all_of(_filters->Filters(), [](const auto& filter) {
        const Filter& each = *filter;
        // Compares exact types, so a class derived from either does not count.
        return typeid(each) == typeid(Filter) || typeid(each) == typeid(BlurFilter);
    });
}

void DisplayObject::OnTransformChanged() {
    // Marked even when nothing is redrawn, or a hidden object would keep its old matrix once
    // shown.
    _transformStale = true;
    if (IsShown() || _maskOwner) {
        RedrawSurroundings();
    }
}

void DisplayObject::FollowParentStage() {
    const auto parentStage = [this] { return _parent ? _parent->_stage : nullptr; };
    // Handlers run by `LeaveStage` may move the object again; the flag keeps such a call from
    // leaving twice.
    if (_leavingStage || parentStage() == _stage) {
        return;
    }
    if (_stage) {
        LeaveStage();
    }
    // Asked afresh, because those handlers may have given the object another parent.
    if (Stage* stage = parentStage()) {
        EnterStage(*stage);
    }
}

void DisplayObject::EnterStage(Stage& stage) {
    _stage = &stage;
    // Invalidated while off stage, it was not queued then, and further `Invalidate` calls would do
    // nothing while the flag is set.
    if (_invalid) {
        stage._invalidObjects.emplace_back(this);
    }
    OnAddedToStage();
    addedToStage.Emit();
}

void DisplayObject::LeaveStage() {
    _leavingStage = true;
    // `_stage` stays set until the handlers have run, so they can still reach the stage being
    // left.
    if (_stage->Focus() == this) {
        _stage->SetFocus(nullptr);
    }
    OnRemovedFromStage();
    removedFromStage.Emit();
    _leavingStage = false;
    _stage = nullptr;
    _cache.reset();
}

Point Touch::LocationIn(const DisplayObject& space) const {
    return space.GlobalToLocal(position);
}

} // namespace engine

/*
 * Tracks an object's life for weak holders: the shared `Life` is made on first request, and the
 * destructor clears its pointer, so tokens that outlast the object read null.
 */
#include "engine/Object.h"

namespace engine {

Object::~Object() {
    if (_life) {
        _life->object = nullptr;
    }
}

void Object::Dispose() {
    _disposed = true;
}

std::shared_ptr<Object> Object::PinObject() const {
    auto* self = const_cast<Object*>(this);
    const std::weak_ptr<Object> weak = self->weak_from_this();
    if (auto pinned = weak.lock()) {
        return pinned;
    }
    const std::weak_ptr<Object> none;
    // Both a never owned object and one being destroyed fail to lock. Only the former's weak
    // pointer is equivalent to an empty one in owner order.
    const bool wasOwned = weak.owner_before(none) || none.owner_before(weak);
    // This aliasing pointer has an address but no owner, so it does not prolong the object's life.
    return wasOwned ? nullptr : std::shared_ptr<Object>(std::shared_ptr<Object>(), self);
}

const std::shared_ptr<Object::Life>& Object::LifeToken() const {
    if (!_life) {
        _life = std::make_shared<Life>(Life{this});
    }
    return _life;
}

} // namespace engine

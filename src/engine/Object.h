#pragma once

#include <concepts>
#include <memory>
#include <type_traits>
#include <utility>

namespace engine {

template <typename T>
class WeakRef;

/// The base of everything that callbacks point at. Objects live in `std::shared_ptr`.
class Object : public std::enable_shared_from_this<Object> {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    /// Ends the object's working life: its guarded callbacks, connections and tweens never run again.
    /// May be called twice. An override calls its base last, since that may drop the last reference.
    virtual void Dispose();
    [[nodiscard]] bool IsDisposed() const { return _disposed; }

    /// Wraps `function` so that it holds this object weakly, keeps it alive during the call, and does
    /// nothing (returning a default value) once it is gone or disposed. Works inside a constructor.
    template <typename Function>
    [[nodiscard]] auto Guard(Function function) const;

    /// Keeps the object alive while the result is held. Unlike `shared_from_this` it never throws: inside
    /// a constructor the result owns nothing, and inside a destructor it is null.
    template <typename T = Object>
    [[nodiscard]] std::shared_ptr<T> Pin() const {
        return std::static_pointer_cast<T>(PinObject());
    }

private:
    template <typename T>
    friend class WeakRef;

    /// Outlives the object, and is what weak references hold.
    struct Life {
        const Object* object;
    };

    [[nodiscard]] std::shared_ptr<Object> PinObject() const;
    [[nodiscard]] const std::shared_ptr<Life>& LifeToken() const;

    mutable std::shared_ptr<Life> _life;
    bool _disposed = false;
};

/// A weak reference that can be taken inside the object's constructor, and that also ends at `Dispose`.
template <typename T>
class WeakRef {
public:
    WeakRef() = default;
    WeakRef(std::nullptr_t) {}
    template <std::derived_from<T> U>
    WeakRef(U* object) : _life(object ? object->LifeToken() : nullptr) {}
    template <std::derived_from<T> U>
    WeakRef(U& object) : WeakRef(&object) {}
    template <std::derived_from<T> U>
    WeakRef(const std::shared_ptr<U>& object) : WeakRef(object.get()) {}

    [[nodiscard]] bool IsAlive() const { return _life && _life->object && !_life->object->IsDisposed(); }
    /// Null once the object is gone or disposed.
    [[nodiscard]] std::shared_ptr<T> Lock() const {
        return IsAlive() ? _life->object->template Pin<T>() : nullptr;
    }
    [[nodiscard]] bool Is(const Object* object) const { return object && _life && _life->object == object; }

private:
    std::shared_ptr<Object::Life> _life;
};

/// The object with which a callback ends: pass `this`, a reference or a `shared_ptr`.
using Owner = WeakRef<Object>;

template <typename Function>
auto Object::Guard(Function function) const {
    return [owner = Owner(this), call = std::move(function)]<typename... Args>(
               Args&&... args) -> std::invoke_result_t<const Function&, Args...> {
        if (const auto pinned = owner.Lock()) {
            return call(std::forward<Args>(args)...);
        }
        return std::invoke_result_t<const Function&, Args...>();
    };
}

} // namespace engine

#pragma once

#include <QPointer>

#include <stdexcept>

namespace Platform {

/// False for null, and for a component that has ended and only waits to be deleted.
bool IsAlive(const QObject* object);

} // namespace Platform

/// The class-wide place of a component that has one live instance. It empties when the component dies.
template <typename T>
class Slot {
public:
    Slot& operator=(T* component)
    {
        component_ = component;
        guard_ = component;
        return *this;
    }

    T* Get() const { return Platform::IsAlive(guard_) ? component_ : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }

    /// For callers that rely on the component being there; throws when it is not.
    T* operator->() const
    {
        if (!Get())
            throw std::logic_error(__PRETTY_FUNCTION__ + std::string(": the slot is empty"));
        return component_;
    }

private:
    // Two pointers, so that a slot can be declared and read where T is not defined.
    T* component_ = nullptr;
    QPointer<QObject> guard_;
};

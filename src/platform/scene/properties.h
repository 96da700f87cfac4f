#pragma once

#include <QPointer>
#include <QQmlEngine>

// The two ways in which a component meets its QML. `Name` is for C++ and `name` for QML. A type of ours is written
// with its whole namespace, which is how QML's tools find it.

/// State that the component publishes for its QML to show, or a design value that its QML sets: `Name()` and
/// `SetName(value)`. What follows `name` is the initial value.
#define PUBLISHED(Type, Name, name, ...)                                                                           \
    Q_PROPERTY(Type name READ Name WRITE Set##Name NOTIFY name##Changed FINAL)                                     \
public:                                                                                                            \
    const Type& Name() const                                                                                       \
    {                                                                                                              \
        return name##_;                                                                                            \
    }                                                                                                              \
    void Set##Name(const Type& value)                                                                              \
    {                                                                                                              \
        if (name##_ != value) {                                                                                    \
            name##_ = value;                                                                                       \
            Q_EMIT name##Changed();                                                                                \
        }                                                                                                          \
    }                                                                                                              \
    Q_SIGNAL void name##Changed();                                                                                 \
                                                                                                                   \
private:                                                                                                           \
    Type name##_{__VA_ARGS__};

/// An object that the QML hands to the component: `Name()`. A scene that forgets it fails to load, naming it.
#define REFERENCE(Type, Name, name)                                                                                \
    Q_PROPERTY(Type* name READ Name WRITE Set##Name NOTIFY name##Changed REQUIRED FINAL)                           \
    REFERENCE_MEMBERS(Type, Name, name)

/// What `REFERENCE` and `OPTIONAL_REFERENCE` share beside their property.
#define REFERENCE_MEMBERS(Type, Name, name)                                                                        \
public:                                                                                                            \
    Type* Name() const                                                                                             \
    {                                                                                                              \
        return name##_.data();                                                                                     \
    }                                                                                                              \
    void Set##Name(Type* value)                                                                                    \
    {                                                                                                              \
        name##_ = value;                                                                                           \
        Q_EMIT name##Changed();                                                                                    \
    }                                                                                                              \
    Q_SIGNAL void name##Changed();                                                                                 \
                                                                                                                   \
private:                                                                                                           \
    QPointer<Type> name##_;

#pragma once

#include "platform/scene/properties.h"

/// A `REFERENCE` that the QML may leave out. It is null then, and once its object has died.
#define OPTIONAL_REFERENCE(Type, Name, name)                                                                       \
    Q_PROPERTY(Type* name READ Name WRITE Set##Name NOTIFY name##Changed FINAL)                                    \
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

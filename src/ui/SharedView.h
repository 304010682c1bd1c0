#pragma once

#include "platform/Environment.h"

/// The process-wide view of a class, made at first use and again after the screen that held it has gone.
template <class T, class Make>
T* sharedView(Make make)
{
    struct Slot {
        ~Slot() { delete view.data(); }
        QPointer<QObject> view;
    };
    QPointer<QObject>& view = env().shared<Slot>().view;
    if (!view)
        view = make();
    return static_cast<T*>(view.data());
}

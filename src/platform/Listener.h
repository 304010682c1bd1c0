#pragma once

#include <QObject>
#include <QPointer>

#include <functional>

/// The base of every listener interface. It lets others hold the listener without owning it.
class Listener {
public:
    virtual ~Listener() = default;
    /// An object that is destroyed with the listener.
    QObject* lifetime() { return &m_lifetime; }

private:
    QObject m_lifetime;
};

/// A pointer to a listener that becomes null when the listener is destroyed.
template <class T>
class Guarded {
public:
    Guarded(T* listener = nullptr)
        : m_listener(listener)
        , m_lifetime(listener ? listener->lifetime() : nullptr)
    {
    }

    T* get() const { return m_lifetime ? m_listener : nullptr; }
    T* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }

private:
    T* m_listener;
    QPointer<QObject> m_lifetime;
};

using Action = std::function<void()>;

/// The function, made harmless once its owner is gone. For callbacks that are handed to something longer-lived.
template <class Function>
auto tiedTo(QObject* owner, Function function)
{
    return [owner = QPointer<QObject>(owner), function = std::move(function)](auto&&... arguments) {
        if (owner)
            function(std::forward<decltype(arguments)>(arguments)...);
    };
}

/// Calls a callback if it is set. It runs on a copy, so that it may replace or destroy the original.
template <class... Parameters, class... Arguments>
void notify(std::function<void(Parameters...)> callback, Arguments&&... arguments)
{
    if (callback)
        callback(std::forward<Arguments>(arguments)...);
}

#include "platform/Window.h"

#include "platform/StyledText.h"
#include "platform/TouchRouter.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QPixmapCache>
#include <QProxyStyle>
#include <QWindow>

namespace {

class AccessibleView : public QAccessibleWidget {
public:
    using QAccessibleWidget::QAccessibleWidget;

    QAccessible::Role role() const override { return view() ? view()->role() : QAccessible::Pane; }
    QString text(QAccessible::Text kind) const override
    {
        if (isUnderLock())
            return {};
        return kind == QAccessible::Name && view() ? view()->spokenName() : QAccessibleWidget::text(kind);
    }
    /// What the eye cannot see is not reported as showing: hidden or transparent views are invisible, and those that
    /// their ancestors cut away or that lie under an opaque view are off screen.
    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        if (isInvisible())
            state.invisible = true;
        else if (isOffScreen())
            state.offscreen = true;
        return state;
    }
    int childCount() const override { return int(children().size()); }
    QAccessibleInterface* child(int index) const override
    {
        const QList<QWidget*> widgets = children();
        return index >= 0 && index < widgets.size() ? QAccessible::queryAccessibleInterface(widgets[index]) : nullptr;
    }
    // Compared by address: the interface may be the web engine's.
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        const QList<QWidget*> widgets = children();
        const auto isIt = [child](QWidget* each) { return QAccessible::queryAccessibleInterface(each) == child; };
        const auto found = std::ranges::find_if(widgets, isIt);
        return found == widgets.end() ? -1 : int(found - widgets.begin());
    }
    QStringList actionNames() const override
    {
        return view() && view()->wantsTap() ? QStringList{pressAction()} : QStringList();
    }
    void doAction(const QString& action) override
    {
        auto* window = dynamic_cast<Window*>(widget()->window());
        if (action == pressAction() && window && window->reachableViews().contains(view()) && view()->isEnabled())
            view()->tapped(view()->bounds().center());
    }

private:
    View* view() const { return View::viewAt(object()); }

    bool isInvisible() const
    {
        const View* shown = view();
        // An empty text with nothing on it shows nothing.
        const bool isBlank = shown && shown->role() == QAccessible::StaticText && shown->spokenName().isEmpty()
            && shown->subviews().isEmpty();
        return shown && (!shown->isShownWithAncestors() || isBlank);
    }

    bool isOffScreen() const
    {
        const View* shown = view();
        return shown && (shown->visibleRect().isEmpty() || shown->isCovered() || isUnderLock());
    }

    /// The subviews, and the widgets inside that the view hosts. A view out of sight has none of the latter: they
    /// would not know that they cannot be seen.
    QList<QWidget*> children() const
    {
        QList<QWidget*> widgets;
        if (!view() || isUnderLock() || isInvisible())
            return widgets;
        const bool isOnScreen = !isOffScreen();
        for (QObject* child : view()->children()) {
            auto* widget = child->isWidgetType() ? static_cast<QWidget*>(child) : nullptr;
            if (widget && !widget->isWindow() && (isOnScreen || View::viewAt(widget)))
                widgets << widget;
        }
        return widgets;
    }

    /// What the lock hides from the eye is hidden from a screen reader too.
    bool isUnderLock() const
    {
        const auto* window = dynamic_cast<Window*>(widget()->window());
        return window && std::ranges::any_of(window->subviews(), [this](const View* layer) {
                   return layer->level == View::Level::Lock && layer->isVisible() && !layer->isAncestorOf(widget());
               });
    }
};

/// Qt hides a password behind "●", which in a Chinese font is as large as a character.
class AppStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* data) const override
    {
        return hint == SH_LineEdit_PasswordCharacter ? u'•' : QProxyStyle::styleHint(hint, option, widget, data);
    }
};

/// True once a modal view has been reached.
bool collectReachable(View* view, QList<View*>& found)
{
    if (view->isHidden() || view->alpha() < 0.01)
        return false;
    const QList<View*> views = view->subviews();
    const bool isCut =
        std::any_of(views.rbegin(), views.rend(), [&](View* each) { return collectReachable(each, found); });
    if (!isCut)
        found << view;
    return isCut || view->isModal;
}

} // namespace

void setUpApplication()
{
    QApplication::setApplicationName("corvenna");
    QApplication::setApplicationDisplayName("Corvenna");
    QApplication::setStyle(new AppStyle("Fusion"));
    QApplication::setPalette(QPalette(Qt::white));
    QApplication::setFont(systemFont(14));
    QPixmapCache::setCacheLimit(24 * 1024);
    QAccessible::installFactory([](const QString&, QObject* object) -> QAccessibleInterface* {
        // The web engine's own objects come without type information: they are told from ours by their address alone,
        // and answered by the engine's own factory.
        View* view = View::viewAt(object);
        // Not isWindow(): a view that is named before it is added is asked for while it has no parent.
        return view && !dynamic_cast<Window*>(view) ? new AccessibleView(view) : nullptr;
    });
}

Window::Window(QSize size)
    : View(Qt::white)
    , m_router(std::make_unique<TouchRouter>(this))
{
    setFrame({{}, size});
    setFixedSize(size);
    setFocusPolicy(Qt::StrongFocus);
}

Window::~Window()
{
    removeEverything();
}

void Window::setRootViewController(ViewController* root)
{
    removeScreen(m_root);
    m_root = root;
    addScreen(root, Level::Normal);
    root->view()->lower();
}

ViewController* Window::topViewController() const
{
    ViewController* top = m_root;
    while (top && (top->presentedViewController() || top->shownChild()))
        top = top->presentedViewController() ? top->presentedViewController() : top->shownChild();
    return top;
}

void Window::addScreen(ViewController* screen, Level level)
{
    endEditing();
    m_screens << screen;
    View* view = screen->view(bounds().size());
    view->level = level;
    view->isModal = screen != m_root;
    addSubview(view);
    screen->beginAppearance(true, false);
    screen->endAppearance();
}

void Window::removeScreen(ViewController* screen)
{
    if (!screen || !m_screens.removeOne(screen))
        return;
    screen->beginAppearance(false, false);
    screen->view()->hide();
    screen->endAppearance();
    screen->deleteLater();
}

void Window::removeEverything()
{
    endEditing();
    for (const QPointer<ViewController>& screen : std::exchange(m_screens, {}))
        delete screen.data();
    while (!subviews().isEmpty())
        delete subviews().last();
}

QList<View*> Window::reachableViews()
{
    QList<View*> found;
    collectReachable(this, found);
    return found;
}

void Window::endEditing()
{
    setFocus();
}

void Window::holdTouches(QObject* owner, bool hold)
{
    m_router->hold(owner, hold);
}

void Window::changeEvent(QEvent* event)
{
    if (event->type() != QEvent::WindowStateChange || isMinimized() == m_isInBackground)
        return;
    m_isInBackground = isMinimized();
    notify(m_isInBackground ? onEnterBackground : onEnterForeground);
}

void Window::showEvent(QShowEvent*)
{
    windowHandle()->installEventFilter(m_router.get());
}

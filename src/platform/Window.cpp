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
    int childCount() const override { return isUnderLock() ? 0 : QAccessibleWidget::childCount(); }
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
    View* view() const { return dynamic_cast<View*>(object()); }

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
        // The web engine's own objects come without type information, so Qt picks out the widgets first.
        View* view = dynamic_cast<View*>(QWidget::staticMetaObject.cast(object));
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

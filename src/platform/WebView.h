#pragma once

#include "platform/View.h"

#include <QUrl>

class QWebEngineView;

/// A web page. All web views share one private profile, whose cookies are those of the HTTP client's store.
/// The engine starts with the first of them.
class WebView : public View {
public:
    WebView();
    ~WebView() override;

    /// Sets what the engine reads from the process's environment. Call it before making the QApplication.
    static void prepareProcess();

    /// Waits until the engine has every cookie of the store.
    void load(const QUrl& url);
    /// The page gets no access to local files. It may be of any size.
    void loadHtml(const QString& html, const QUrl& baseUrl = {});
    QUrl url() const;
    bool isLoading() const { return m_isLoading; }
    /// Whether a page is loading or a script has yet to answer.
    bool isWorking() const { return m_isLoading || m_runningScripts > 0; }
    bool canGoBack() const;
    void goBack();
    /// `done` gets the script's result as text, empty when it has none or fails; not when the view is gone.
    void evaluate(const QString& script, std::function<void(const QString&)> done = {});

    /// Asked before each navigation of the page; false cancels it. A change of the fragment alone is reported here
    /// too, but has already happened, and false then steps back.
    std::function<bool(const QUrl&)> shouldStartLoad;
    Action onStartLoad;
    Action onFinishLoad;
    /// Not for a navigation that was cancelled or replaced.
    Action onFailLoad;

    QAccessible::Role role() const override { return QAccessible::Document; }
    QWidget* nativeInput() const override;
    bool acceptsDrag(const Drag& drag) override;
    void dragMoved(const Drag& drag) override;
    void dragEnded(const Drag& drag) override;

protected:
    void layoutSubviews() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    class Page;

    void watchTheWayUp();
    void placeMayHaveChanged();

    void navigate(const QUrl& url);
    bool allows(const QUrl& url);
    void urlChanged(const QUrl& url);
    void loadStopped();
    void loadEnded(bool succeeded);

    QWebEngineView* m_web;
    Page* m_page;
    /// The address that `shouldStartLoad` has last agreed to.
    QUrl m_allowed;
    bool m_isLoading = false;
    bool m_hasDocument = false;
    /// How far the drag under way has scrolled the page; nothing for a swipe.
    std::optional<int> m_scrolled;
    int m_loadNumber = 0;
    /// The last load that has reached the engine.
    int m_acceptedLoad = 0;
    int m_runningScripts = 0;
    /// The view and its ancestors, whose moves move the page on the screen.
    QList<QPointer<QWidget>> m_watched;
    bool m_isWatchingTheWayUp = false;
    bool m_isPlaceToBeTold = false;
};

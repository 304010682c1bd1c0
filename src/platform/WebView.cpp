#include "platform/WebView.h"

#include "platform/Environment.h"
#include "platform/HttpClient.h"

#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLoggingCategory>
#include <QTimer>
#include <QWebEngineCertificateError>
#include <QWebEngineCookieStore>
#include <QWebEngineHistory>
#include <QWebEngineLoadingInfo>
#include <QWebEngineNewWindowRequest>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QWebEngineView>

#include <unistd.h>

namespace {

/// The text as an expression of a script.
QString scriptText(const QString& text)
{
    return QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact) + "[0]";
}

/// The engine's profile, with its cookies kept equal to the HTTP client's.
class WebProfile : public QWebEngineProfile {
public:
    WebProfile()
    {
        setHttpUserAgent(httpUserAgent().replace(" Safari/", " Mobile Safari/"));
        settings()->setAttribute(QWebEngineSettings::ShowScrollBars, false);
        settings()->setAttribute(QWebEngineSettings::ErrorPageEnabled, false);
        settings()->setAttribute(QWebEngineSettings::FocusOnNavigationEnabled, false);
        settings()->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, false);
        settings()->setUnknownUrlSchemePolicy(QWebEngineSettings::DisallowUnknownUrlSchemes);
        settings()->setFontFamily(QWebEngineSettings::StandardFont, QApplication::font().family());

        connect(cookieStore(), &QWebEngineCookieStore::cookieAdded, this, [this](const auto& c) { heard(c, true); });
        connect(cookieStore(), &QWebEngineCookieStore::cookieRemoved, this, [this](const auto& c) { heard(c, false); });
        m_patience.setSingleShot(true);
        m_patience.callOnTimeout([this] { release(); });

        CookieStore& store = env().http->cookies();
        for (const QNetworkCookie& cookie : store.allCookies())
            tell(cookie, true);
        store.observe(this, [this](const QNetworkCookie& cookie, bool wasAdded) { tell(cookie, wasAdded); });
    }

    /// The engine's store is asynchronous: runs the action once it has confirmed every change.
    void whenInStep(Action action)
    {
        m_waiting << std::move(action);
        if (m_unconfirmed.isEmpty())
            release();
        else if (!m_patience.isActive())
            m_patience.start(5s); // the engine is silent about a cookie that it refuses
    }

private:
    using Change = std::tuple<QByteArray, QByteArray, QString, bool>;

    static Change changeOf(const QNetworkCookie& cookie, bool wasAdded)
    {
        return {cookie.name(), cookie.value(), cookie.domain(), wasAdded};
    }

    void tell(QNetworkCookie cookie, bool wasAdded)
    {
        if (m_isHearing)
            return;
        m_unconfirmed << changeOf(cookie, wasAdded);
        const QString host = cookie.domain().mid(cookie.domain().startsWith('.') ? 1 : 0);
        const QUrl origin("https://" + host + cookie.path());
        if (host == cookie.domain())
            cookie.setDomain({}); // for this host alone
        wasAdded ? cookieStore()->setCookie(cookie, origin) : cookieStore()->deleteCookie(cookie, origin);
    }

    void heard(const QNetworkCookie& cookie, bool wasAdded)
    {
        if (m_unconfirmed.removeOne(changeOf(cookie, wasAdded))) {
            if (m_unconfirmed.isEmpty())
                release();
            return;
        }
        CookieStore& store = env().http->cookies();
        const auto isHeld = [&](const QNetworkCookie& held) { return changeOf(held, true) == changeOf(cookie, true); };
        m_isHearing = true;
        if (wasAdded)
            store.insertCookie(cookie);
        else if (std::ranges::any_of(store.allCookies(), isHeld))
            store.deleteCookie(cookie);
        m_isHearing = false;
    }

    void release()
    {
        m_patience.stop();
        m_unconfirmed.clear();
        for (const Action& action : std::exchange(m_waiting, {}))
            action();
    }

    QList<Change> m_unconfirmed;
    QList<Action> m_waiting;
    QTimer m_patience;
    bool m_isHearing = false;
};

} // namespace

class WebView::Page : public QWebEnginePage {
public:
    explicit Page(WebView* view)
        : QWebEnginePage(&env().shared<WebProfile>(), view)
        , m_view(view)
    {
    }

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType, bool isMainFrame) override
    {
        return !url.isLocalFile() && (!isMainFrame || m_view->allows(url));
    }
    // A page's console may hold anything, so it is not logged.
    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel, const QString&, int, const QString&) override { }

private:
    WebView* m_view;
};

void WebView::prepareProcess()
{
    // Otherwise the first web view recreates the window, and nothing can lie over a page.
    qputenv("QT_QUICK_BACKEND", "software");
    // On Linux the engine gives screen readers nothing unless asked to; asked, it builds a page's accessible tree
    // while accessibility is active, that is while a screen reader listens.
    if (!qEnvironmentVariableIsSet("QTWEBENGINE_ENABLE_LINUX_ACCESSIBILITY"))
        qputenv("QTWEBENGINE_ENABLE_LINUX_ACCESSIBILITY", "1");
    QByteArray flags = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS") + " --disable-gpu --log-level=3";
    if (geteuid() == 0)
        flags += " --no-sandbox"; // the engine refuses to start as root without it
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", flags.trimmed());
    QLoggingCategory::setFilterRules("qt.webenginecontext.info=false");
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
}

WebView::WebView()
    : View(Qt::white)
    , m_web(new QWebEngineView(this))
    , m_page(new Page(this))
{
    m_web->setPage(m_page);
    m_web->setContextMenuPolicy(Qt::NoContextMenu);

    // The engine has its own certificate store and knows nothing of the extra authority.
    connect(m_page, &QWebEnginePage::certificateError, this, [](QWebEngineCertificateError error) {
        if (env().http->extraAuthorityVouchesFor(error.certificateChain(), error.url().host()))
            error.acceptCertificate();
        else
            error.rejectCertificate();
    });
    connect(m_page, &QWebEnginePage::newWindowRequested, this,
            [this](const QWebEngineNewWindowRequest& request) { load(request.requestedUrl()); });
    connect(m_page, &QWebEnginePage::urlChanged, this, &WebView::urlChanged);
    connect(m_page, &QWebEnginePage::loadingChanged, this, [this](const QWebEngineLoadingInfo& info) {
        constexpr int aborted = -3;
        if (info.status() == QWebEngineLoadingInfo::LoadStartedStatus)
            return;
        if (info.status() == QWebEngineLoadingInfo::LoadStoppedStatus || info.errorCode() == aborted)
            return loadStopped();
        m_hasDocument = info.status() == QWebEngineLoadingInfo::LoadSucceededStatus;
        loadEnded(m_hasDocument);
    });
    watchTheWayUp();
}

WebView::~WebView()
{
    m_page->disconnect(this);
    delete m_web;
    delete m_page;
}

QWidget* WebView::nativeInput() const
{
    return m_web;
}

void WebView::layoutSubviews()
{
    m_web->setGeometry(rect());
}

// The engine reads where its page lies on the screen, which is what it reports to a screen reader, only when its own
// widget is shown, resized or moved, or when the window moves. A screen slides in by moving an ancestor, so every move
// on the way up is passed on to that widget.
bool WebView::eventFilter(QObject*, QEvent* event)
{
    switch (event->type()) {
    case QEvent::ParentChange:
        m_isWatchingTheWayUp = false;
        [[fallthrough]];
    case QEvent::Move:
    case QEvent::Show:
        placeMayHaveChanged();
        break;
    default:
        break;
    }
    return false;
}

void WebView::watchTheWayUp()
{
    for (const QPointer<QWidget>& each : std::exchange(m_watched, {})) {
        if (each)
            each->removeEventFilter(this);
    }
    for (QWidget* each = this; each; each = each->parentWidget()) {
        each->installEventFilter(this);
        m_watched << each;
    }
    m_isWatchingTheWayUp = true;
}

// Once for all the moves of one event: a slide or a relayout moves several ancestors at a time.
void WebView::placeMayHaveChanged()
{
    if (std::exchange(m_isPlaceToBeTold, true))
        return;
    post(this, [this] {
        m_isPlaceToBeTold = false;
        if (!m_isWatchingTheWayUp)
            watchTheWayUp();
        // The widget compares its place with the one that the engine knows, and tells the engine only of a change; it
        // costs a few microseconds, and nothing is drawn again.
        QWidget* page = m_web->focusProxy();
        if (page && isVisible()) {
            QMoveEvent moved({}, {});
            QApplication::sendEvent(page, &moved);
        }
    });
}

// The engine would select text where a finger scrolls.
bool WebView::acceptsDrag(const Drag& drag)
{
    // A swipe down counts only at the top of the page; elsewhere the same move scrolls back.
    const bool isSwipe = View::acceptsDrag(drag) && (drag.isHorizontal() || m_page->scrollPosition().y() < 1);
    if (drag.isHorizontal() && !isSwipe)
        return false;
    m_scrolled = isSwipe ? std::nullopt : std::optional(0);
    // The page has had the press. Letting go outside it keeps that from becoming a click.
    if (QWidget* page = m_web->focusProxy()) {
        const QPointF outside(-1, -1);
        QMouseEvent release(QEvent::MouseButtonRelease, outside, page->mapToGlobal(outside), Qt::LeftButton, {}, {});
        QApplication::sendEvent(page, &release);
    }
    return true;
}

void WebView::dragMoved(const Drag& drag)
{
    if (!m_scrolled)
        return;
    const int offset = -qRound(drag.translation.y());
    const QPoint start = (drag.position - drag.translation).toPoint();
    evaluate(QString("{ let box = document.elementFromPoint(%1, %2);"
                     "while (box && box != document.body && (box.scrollHeight <= box.clientHeight"
                     "  || !/auto|scroll/.test(getComputedStyle(box).overflowY))) box = box.parentElement;"
                     "(box && box != document.body ? box : window).scrollBy(0, %3); getSelection().empty(); }")
                 .arg(start.x())
                 .arg(start.y())
                 .arg(offset - *std::exchange(m_scrolled, offset)));
}

void WebView::dragEnded(const Drag& drag)
{
    if (!m_scrolled)
        View::dragEnded(drag);
}

bool WebView::allows(const QUrl& url)
{
    const int load = m_loadNumber;
    if (url.scheme() != "data" && shouldStartLoad && !shouldStartLoad(url)) {
        m_isLoading = m_isLoading && (load != m_loadNumber || url != m_page->requestedUrl());
        return false;
    }
    m_allowed = url;
    m_acceptedLoad = m_loadNumber;
    m_isLoading = true;
    notify(onStartLoad);
    return true;
}

// The engine does not ask before a change of fragment.
void WebView::urlChanged(const QUrl& url)
{
    if (url == m_allowed || !url.matches(m_allowed, QUrl::RemoveFragment))
        return;
    if (!shouldStartLoad || shouldStartLoad(url))
        m_allowed = url;
    else
        goBack();
}

// Either another load has taken its place, or the address held no page: a download, or "no content".
void WebView::loadStopped()
{
    post(this, [this] {
        if (m_acceptedLoad == m_loadNumber && !m_page->isLoading())
            loadEnded(false);
    });
}

void WebView::loadEnded(bool succeeded)
{
    if (std::exchange(m_isLoading, false))
        notify(succeeded ? onFinishLoad : onFailLoad);
}

void WebView::load(const QUrl& url)
{
    m_isLoading = true;
    const int number = ++m_loadNumber;
    if (!url.isValid() || !url.scheme().startsWith("http"))
        return post(this, [this] { loadEnded(false); });
    // Posted, because a navigation must not be started while another is being decided.
    env().shared<WebProfile>().whenInStep(tiedTo(this, [=, this] {
        post(this, [=, this] {
            if (number == m_loadNumber)
                navigate(url);
        });
    }));
}

// Going to a fragment of the document that is shown would load nothing.
void WebView::navigate(const QUrl& url)
{
    if (!url.hasFragment() || !url.matches(m_page->url(), QUrl::RemoveFragment))
        m_web->load(url);
    else if (url == m_page->url())
        m_web->reload();
    else if (m_hasDocument)
        m_page->runJavaScript("history.replaceState(null, '', " + scriptText(url.toEncoded()) + "); location.reload()");
    else
        m_web->load(url);
}

// Written into an empty page, because setHtml stops at 2 MB.
void WebView::loadHtml(const QString& html, const QUrl& baseUrl)
{
    ++m_loadNumber;
    m_isLoading = true;
    const QUrl base = baseUrl.isLocalFile() ? QUrl() : baseUrl;
    if (html.size() < 200'000)
        return m_page->setHtml(html, base);
    const QString text = scriptText(html);
    const auto write = [this, text] { evaluate("document.open(); document.write(" + text + "); document.close()"); };
    connect(m_page, &QWebEnginePage::loadFinished, this, write, Qt::SingleShotConnection);
    m_page->setHtml("<html></html>", base);
}

QUrl WebView::url() const
{
    return m_page->url();
}

bool WebView::canGoBack() const
{
    return m_page->history()->canGoBack();
}

void WebView::goBack()
{
    m_page->history()->back();
}

void WebView::evaluate(const QString& script, std::function<void(const QString&)> done)
{
    // The engine also answers while the page is being destroyed, so the answer is passed on later.
    ++m_runningScripts;
    m_page->runJavaScript(script, [this, view = QPointer<QObject>(this), done](const QVariant& result) {
        if (!view)
            return;
        post(view, [this, done, result] {
            --m_runningScripts;
            notify(done, result.toString());
        });
    });
}

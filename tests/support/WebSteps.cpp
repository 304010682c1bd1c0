/*
 * Drives the web page in view by scripts and real mouse taps. Pages run outside the app's clock,
 * so the steps poll in real time with eventually instead of advancing it.
 */
#include "support/WebSteps.h"

#include "platform/WebView.h"

QString inPage(const QString& script)
{
    return runScript(onScreen<WebView>(), script);
}

testing::AssertionResult showsPage(const QString& route)
{
    // The address is read after the waiting has ended, so a failure names where the page finally
    // was.
    return eventually([&] { return inPage("document.body.dataset.page") == route; })
        << "\nThe page is at " << inPage("location.href").toStdString();
}

testing::AssertionResult showsElement(const QString& id)
{
    return eventually([&] { return inPage(QString("document.getElementById('%1').hidden").arg(id)) == "false"; });
}

void tapInPage(const QString& id)
{
    if (!showsElement(id))
        throw std::runtime_error("The page has no element " + id.toStdString());
    // The braces keep the constants local, so the script can run again in the same document. Its
    // last expression is the answer: a box at 10,20 of size 100 by 40 gives "60,40". The listener
    // captures on the window, ahead of the element's own handlers.
    const QStringList middle = inPage(QString(R"({
        const element = document.getElementById('%1');
        element.scrollIntoView({ block: 'center' });
        window.wasTapped = false;
        addEventListener('click', () => window.wasTapped = true, { once: true, capture: true });
        const box = element.getBoundingClientRect();
        [box.x + box.width / 2, box.y + box.height / 2].join();
    })")
                                          .arg(id))
                                   .split(',');
    // Becomes null if the tap closes the view, which counts as an arrival.
    const QPointer<WebView> page = onScreen<WebView>();
    const QPointF point = page->mapTo(appWindow(), QPointF(middle.value(0).toDouble(), middle.value(1).toDouble()));
    // The engine drops input until it has painted the page, and the flag goes with a document that the tap has left.
    const auto hasArrived = [&] { return !page || runScript(page, "window.wasTapped !== false") != "false"; };
    // Each round taps once and polls for up to three seconds before tapping again. The inner wait
    // also ends on the timeout, so the flag is asked once more to tell the two apart.
    const bool arrived = eventually([&] {
        tapAt(point);
        const QDeadlineTimer retry(3s);
        return eventually([&] { return hasArrived() || retry.hasExpired(); }) && hasArrived();
    });
    if (!arrived)
        throw std::runtime_error("The tap did not reach " + id.toStdString());
    settle();
}

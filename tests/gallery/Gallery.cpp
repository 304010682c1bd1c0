/*
 * Checks and photographs whatever screen a gallery test leaves open. The work is done in TearDown,
 * so a test only has to bring up its screen, and two environment variables choose the screen size
 * and the picture folder.
 */
#include "gallery/Gallery.h"

#include "gallery/ReadableText.h"
#include "platform/WebView.h"

#include <QElapsedTimer>

namespace {

void checkViews(const QString& row)
{
    for (View* view : viewsOnScreen()) {
        const bool isControl = dynamic_cast<Button*>(view) || dynamic_cast<TextInput*>(view);
        // As a screen reader asks for it.
        EXPECT_FALSE(isControl && QAccessible::queryAccessibleInterface(view)->text(QAccessible::Name).isEmpty())
            << "A control has no accessible name, at " << QDebug::toString(view->mapTo(appWindow(), QPoint()));
        EXPECT_FALSE(view->shownText().contains("(null)")) << view->shownText();
    }
    // Each finding is a separate failure, so one run lists them all.
    for (const QString& finding : unreadableTexts(appWindow()))
        ADD_FAILURE() << row << ": " << finding;
}

} // namespace

void Gallery::SetUp()
{
    // Has to precede the base SetUp, which runs with the chosen size; an unknown name leaves the
    // default.
    if (const QSize size = Device::screenNamed(qEnvironmentVariable("GALLERY_SCREEN")); size.isValid())
        screenSize = size;
    AppTest::SetUp();
}

void Gallery::TearDown()
{
    // Names the picture after the test: a_b is saved as a-b.png.
    const QString row = QString(testing::UnitTest::GetInstance()->current_test_info()->name()).replace('_', '-');
    const QString out = qEnvironmentVariable("GALLERY_OUT");
    settle();
    if (!out.isEmpty() && onScreen<WebView>()) {
        // A page is painted by another process, a little after it has loaded.
        QElapsedTimer waited;
        waited.start();
        EXPECT_TRUE(eventually([&] { return waited.hasExpired(1200); }));
    }
    // The views must be examined before the base TearDown ends the test.
    checkViews(row);
    const QImage picture = screenshot();
    if (!out.isEmpty()) {
        EXPECT_TRUE(picture.save(out + '/' + row + ".png"));
    }
    AppTest::TearDown();
}

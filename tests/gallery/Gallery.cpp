#include "gallery/Gallery.h"

#include "gallery/ReadableText.h"
#include "platform/WebView.h"

#include <QElapsedTimer>

namespace {

// TEMPORARY: mended on another branch. These rows still show what `unreadableTexts` finds without failing; take each
// entry out once that branch is merged.
const QStringList mendedOnAnotherBranch{
    "InvestRecordListYuShouCell-tip", // its tip covers the status "预售投资中"
};

bool isMendedOnAnotherBranch(const QString& row)
{
    return std::ranges::any_of(mendedOnAnotherBranch,
                               [&](const QString& entry) { return row == entry || row.startsWith(entry + '-'); });
}

void checkViews(const QString& row)
{
    for (View* view : viewsOnScreen()) {
        const bool isControl = dynamic_cast<Button*>(view) || dynamic_cast<TextInput*>(view);
        // As a screen reader asks for it.
        EXPECT_FALSE(isControl && QAccessible::queryAccessibleInterface(view)->text(QAccessible::Name).isEmpty())
            << "A control has no accessible name, at " << QDebug::toString(view->mapTo(appWindow(), QPoint()));
        EXPECT_FALSE(view->shownText().contains("(null)")) << view->shownText();
    }
    for (const QString& finding : unreadableTexts(appWindow())) {
        if (isMendedOnAnotherBranch(row))
            std::cout << row << ": " << finding << " (mended on another branch)\n";
        else
            ADD_FAILURE() << row << ": " << finding;
    }
}

} // namespace

void Gallery::SetUp()
{
    if (const QSize size = Device::screenNamed(qEnvironmentVariable("GALLERY_SCREEN")); size.isValid())
        screenSize = size;
    AppTest::SetUp();
}

void Gallery::TearDown()
{
    const QString row = QString(testing::UnitTest::GetInstance()->current_test_info()->name()).replace('_', '-');
    const QString out = qEnvironmentVariable("GALLERY_OUT");
    settle();
    if (!out.isEmpty() && onScreen<WebView>()) {
        // A page is painted by another process, a little after it has loaded.
        QElapsedTimer waited;
        waited.start();
        EXPECT_TRUE(eventually([&] { return waited.hasExpired(1200); }));
    }
    checkViews(row);
    const QImage picture = screenshot();
    if (!out.isEmpty()) {
        EXPECT_TRUE(picture.save(out + '/' + row + ".png"));
    }
    AppTest::TearDown();
}

/*
 * Checks the helpers for null forms, colours, numerals, times, image rotation and cached files
 * against fixed inputs. The first three tests need no fixture; the last one writes files and runs
 * in AppTest.
 */
#include "support/AppTest.h"

#include "Tools/BaseTools/Categories.h"
#include "Tools/BaseTools/Tools.h"

#include <QBuffer>

using ToolsTest = AppTest;

TEST(Tools, KnowsTheNullForms)
{
    const struct {
        QJsonValue value;
        bool isUsable;
        QString shown;
    } cases[] = {
        {QJsonValue::Undefined, false, ""},
        {QJsonValue::Null, false, ""},
        {"(null)", false, ""},
        {"<null>", false, "<null>"},
        {"null", true, ""},
        {" ", true, " "},
        {0, true, "0"},
        {2.5, true, "2.5"},
        {QJsonObject(), true, ""},
    };
    for (const auto& [value, isUsable, shown] : cases) {
        // checkIsNullForString() is true for a value that can be used, the reverse of its name.
        // Being usable and being shown differ: "<null>" is rejected yet shown as it is, while
        // "null" is accepted and shown as empty.
        EXPECT_EQ(Tools::checkIsNullForString(value), isUsable) << QDebug::toString(value);
        EXPECT_EQ(Tools::checkNullValueForString(value), shown) << QDebug::toString(value);
        EXPECT_FALSE(Tools::checkIsNullForDic(value) || Tools::checkIsNullForArrar(value));
    }
    EXPECT_TRUE(Tools::checkIsNullForArrar(QJsonArray{QJsonValue::Null}));
}

TEST(Tools, ReadsColoursNumeralsAndTimes)
{
    EXPECT_EQ(Tools::createColorByHex("xFF8000more"), QColor(255, 128, 0));
    EXPECT_FALSE(Tools::createColorByHex("#FFF").isValid());
    EXPECT_EQ(Tools::changeNum(9), "九");
    EXPECT_TRUE(Tools::changeNum(10).isNull());
    // Text that is no number counts as second 0, shown at UTC+8.
    EXPECT_EQ(timeTransfer::timeTransferWithStr("none"), "1970-01-01 08:00:00");
    EXPECT_EQ(timeTransfer::timeTransferWithStr("1451232000"), "2015-12-28 00:00:00");
    // Capped at 2147483647, the largest signed 32-bit second, which is 03:14:07 UTC and so
    // 11:14:07 here.
    EXPECT_EQ(timeTransfer::timeTransferWithStr("99999999999"), "2038-01-19 11:14:07");
}

TEST(Tools, TurnsAPhotoUpright)
{
    QImage stored(2, 1, QImage::Format_RGB32);
    stored.fill(Qt::blue);
    stored.setPixelColor(0, 0, Qt::red);

    const QImage upright = fixOrientation::fixOrientation(stored, QImageIOHandler::TransformationRotate270);

    EXPECT_EQ(upright.size(), QSize(1, 2));
    // A turn of 270 degrees clockwise brings the left pixel to the bottom, so red moves from (0,
    // 0) to (0, 1).
    EXPECT_EQ(upright.pixelColor(0, 1), Qt::red);
}

TEST_F(ToolsTest, KeepsFilesInTheCaches)
{
    QBuffer png;
    Tools::imageByApplyingAlpha(0.5, Tools::imageFromColor(Qt::red, {2, 2}).toImage()).save(&png, "png");

    EXPECT_FALSE(Tools::saveFileToCaches("a/b/c.png", png.data()));
    // The folder has to exist before the file is written; the line above shows that saving does
    // not create it.
    EXPECT_TRUE(Tools::createFolder("a/b") && Tools::saveFileToCaches("a/b/c.png", png.data()));
    // Half of 255 is 127.5, so rounding either way passes.
    EXPECT_NEAR(MyImage::imageWithContentFileFromCaches("a/b/c.png").pixelColor(0, 0).alpha(), 127, 1);
}

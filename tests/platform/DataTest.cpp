/*
 * Checks exact numbers, text and JSON reading, timers, stored defaults, picture caching and
 * certificate trust, with no screen flow involved. The Decimal, Text and Json tests are plain
 * calls on values, while the Platform tests run on the AppTest fixture, which supplies the clock,
 * the defaults, the service and the stage. Those tests move time by hand and queue the service's
 * answers before the code that asks for them runs. Several call quit() midway and carry on, to
 * tell what is kept on disk from what lived in memory.
 */
#include "support/AppTest.h"

#include "platform/Files.h"
#include "platform/HttpClient.h"
#include "platform/Notifications.h"
#include "platform/WebImageLoader.h"
#include "sandbox/Authority.h"

#include <QBuffer>
#include <QDir>

using namespace testing;

namespace {

using Platform = AppTest;

struct Row {
    Text id;
    JSON_FIELDS(id)
};

// Gives the JSON test one field for each case: wrong type, empty, absent, number into text, and
// optional rows.
struct Page {
    Text name, empty, missing, amount, default_;
    bool is_open = false;
    QList<Row> list;
    std::optional<Row> head, tail;
    JSON_FIELDS(name, empty, missing, amount, default_, is_open, list, head, tail)
};

// The parse result is dereferenced unchecked, so the text must be a complete number such as
// "-0.001".
Decimal number(const char* text)
{
    return *Decimal::parse(QString(text));
}

} // namespace

TEST(Decimal, IsExact)
{
    EXPECT_EQ(number("0.1") + number("0.2"), number("0.3"));
    // The product is 75,149,999,999,992.485 before the division, and the quotient
    // 2,058,904,109.589 is rounded just once, by toGrouped.
    EXPECT_EQ((number("99999999999.99") * number("8.35") * 90 / 36500).toGrouped(2), "2,058,904,109.59");
    EXPECT_EQ(number("1000.5") % 100, number("0.5"));
    // Division by zero yields 0 instead of failing, so callers get a number in either case.
    EXPECT_EQ(Decimal(1) / 0, 0);
    // Sixty nines squared and divided by 0.001 is near 10^123, far beyond 64 bits; the conversion
    // must stop at the largest value, not wrap around.
    const Decimal huge = Decimal::leading(QString(60, '9'));
    EXPECT_EQ((huge * huge / number("0.001")).toInteger(), INT64_MAX);
}

TEST(Decimal, RoundsAsPrintfDoes)
{
    // Exact ties go to the even digit: 0.125 becomes 0.12 and 0.135 becomes 0.14. A negative that
    // rounds to zero loses its sign.
    for (const auto& [text, fixed] : {std::pair{"0.125", "0.12"},
                                      {"0.135", "0.14"},
                                      {"-0.001", "0.00"},
                                      {"-999.999", "-1,000.00"},
                                      {"100", "100.00"}})
        EXPECT_EQ(number(text).toGrouped(2), fixed) << text;
    EXPECT_EQ(number("0.125").toFixed(2, Decimal::Rounding::HalfUp), "0.13");
    EXPECT_EQ(number("99.99").toFixed(0, Decimal::Rounding::Down), "99");
    EXPECT_EQ(number("100.50").toString(), "100.5");
}

TEST(Text, ReadsLeadingDigits)
{
    // Reading stops at the first character that is no digit, so "1,000" gives 1, and text without
    // leading digits gives 0. The last pair needs more than 32 bits.
    for (const auto& [text, whole] :
         {std::pair{"100.00", 100LL}, {" -7天", -7}, {"1,000", 1}, {"x1", 0}, {"", 0}, {"5000000000", 5'000'000'000}})
        EXPECT_EQ(Text(text).integer(), whole) << text;
    EXPECT_EQ(Decimal::withoutCommas("1,000.50元"), number("1000.5"));
    // Unlike the reading of leading digits, parse must consume the whole text, so a unit, an
    // exponent or a second point refuses it.
    for (const char* text : {"1000.5.5", "", ".", "1e3", "12元"})
        EXPECT_FALSE(Decimal::parse(QString(text))) << text;
}

TEST(Json, KeepsAbsentApartFromEmptyAndSkipsWrongTypes)
{
    // The value of "default" is 2^53 + 1, the first whole number that a double cannot hold; read
    // through a double it would end in 992.
    const auto json = R"({"name": ["x"], "empty": "", "amount": 1234567.5, "default": 9007199254740993, "is_open": "1",
                          "list": [{"id": 1}, null, "x", {"id": "2"}], "head": {"id": true}, "tail": []})";
    const auto page = fromJson<Page>(QJsonDocument::fromJson(json).object());

    EXPECT_FALSE(page.name.isPresent() || page.missing.isPresent() || page.tail);
    EXPECT_TRUE(page.empty.isPresent() && page.is_open);
    EXPECT_EQ(page.amount, "1234567.5");
    EXPECT_EQ(page.default_, "9007199254740993");
    EXPECT_THAT(page.list, ElementsAre(Field(&Row::id, "1"), Field(&Row::id, "2")));
    // Compares a second pass through JSON with the first, so a field lost on writing or reading
    // shows up.
    EXPECT_EQ(toJson(fromJson<Page>(toJson(page))), toJson(page));
}

TEST_F(Platform, TimersAndObserversEndWithTheirOwner)
{
    auto owner = std::make_unique<QObject>();
    auto timer = std::make_unique<Timer>();
    QStringList heard;
    timer->repeat(1s, [&] { heard << "tick"; });
    after(owner.get(), 3s, [&] { heard << "late"; });
    Notifications::observe(owner.get(), "news", [&] { heard << "news"; });

    // Ticks fall at 1 s and 2 s. The owner goes before the 3 s call is due, so "late" and the
    // second "news" must stay unheard.
    clock->advance(2s);
    Notifications::post("news");
    owner.reset();
    timer.reset();
    clock->advance(5s);
    Notifications::post("news");

    EXPECT_THAT(heard, ElementsAre("tick", "tick", "news"));
}

TEST_F(Platform, DefaultsSurviveARestartAndADamagedFileIsSetAside)
{
    const QString path = env().dataDir + "/defaults.json";
    const QString device = env().device.advertisingId;
    defaults().set("uid", "7");
    quit();
    EXPECT_EQ(defaults().text("uid"), "7");
    EXPECT_EQ(env().device.advertisingId, device);
    EXPECT_FALSE(QFile::permissions(path) & (QFile::ReadGroup | QFile::ReadOther));

    // JSON cut off in the middle must load as empty defaults, with its bytes kept beside it under
    // another name.
    writeFile(path, "{\"uid\": ");
    quit();
    launch();
    defaults().flush();
    EXPECT_FALSE(defaults().contains("uid"));
    EXPECT_EQ(readFile(path + ".damaged"), "{\"uid\": ");
}

TEST_F(Platform, OnlyPicturesThatDecodeAreCached)
{
    QBuffer png;
    Picture::filled(Qt::red, {4, 4}).toImage().save(&png, "png");
    // Answers are used in the order they are scripted: the first view gets HTML and keeps its
    // placeholder, the second gets the picture.
    service().script("/picture", Fault::body("<html>"));
    service().script("/picture", Fault::body(png.data()));
    const QString url = "http:" + world().pictureUrl + "/picture";
    const auto shown = [&] {
        auto* view = stage()->add<ImageView>();
        view->setImageUrl(url, "platform_clear");
        settle();
        return view->image();
    };

    EXPECT_EQ(shown().name(), "platform_clear");
    EXPECT_TRUE(WebImageLoader::shared().cached(url).isNull());
    EXPECT_EQ(shown().toImage().pixelColor(1, 1), Qt::red);
    quit();
    EXPECT_EQ(shown().toImage().pixelColor(1, 1), Qt::red);
    // Two requests for three views: the last one, shown after quit(), was served from the cache.
    EXPECT_EQ(sent("/picture").size(), 2);
}

TEST_F(Platform, EveryPictureOfTheCatalogueDraws)
{
    for (const QString& name : Picture::allNames())
        EXPECT_FALSE(Picture(name + "@2x.png").size().isEmpty() || Picture(name).toImage(1).isNull()) << name;
    EXPECT_TRUE(Picture("no such picture").isNull());
    EXPECT_EQ(takeWarnings("Unknown picture"), 1);
}

TEST_F(Platform, TheExtraAuthorityVouchesOnlyForItsOwnCertificatesAndTheirHosts)
{
    // Issues a certificate for the two local names from the authority kept in the given folder.
    // The three checks then vary first the host, then the authority.
    const auto chainFrom = [&](const QString& authority) {
        return sandbox::Authority(folder.filePath(authority)).issue({"localhost", "127.0.0.1"}).localCertificateChain();
    };
    EXPECT_TRUE(env().http->extraAuthorityVouchesFor(chainFrom("sandbox"), "127.0.0.1"));
    EXPECT_FALSE(env().http->extraAuthorityVouchesFor(chainFrom("sandbox"), "example.org"));
    EXPECT_FALSE(env().http->extraAuthorityVouchesFor(chainFrom("stranger"), "localhost"));
}

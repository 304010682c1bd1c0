/*
 * Checks the store of unlock patterns without any screen: hashing for each user, removal, and the
 * conversion of patterns that older data holds as plain text.
 */
#include "support/AppTest.h"

#include "core/AppLock.h"
#include "core/Keys.h"

using PatternStore = AppTest;

namespace {

QString storedEntry(const QString& uid)
{
    return defaults().value(Keys::gestureUnlock)[uid].toString();
}

} // namespace

TEST_F(PatternStore, KeepsASaltedHashForEachUser)
{
    Patterns::store("7", "1235789");
    Patterns::store("8", "1235789");
    EXPECT_TRUE(Patterns::matches("7", "1235789"));
    EXPECT_FALSE(Patterns::matches("7", "123578"));
    // A user without a pattern must not match even the empty one.
    EXPECT_FALSE(Patterns::matches("9", ""));
    EXPECT_FALSE(storedEntry("7").contains("1235789"));
    // Both users have the same pattern, so the entries can differ only through the salt.
    EXPECT_NE(storedEntry("7"), storedEntry("8"));

    Patterns::remove("7");
    EXPECT_FALSE(Patterns::has("7"));
    EXPECT_TRUE(Patterns::has("8"));
}

TEST_F(PatternStore, HashesOlderPatternsOnce)
{
    defaults().set(Keys::gestureUnlock, "14789");
    Patterns::migrate();
    EXPECT_FALSE(defaults().contains(Keys::gestureUnlock)) << "it belongs to nobody";

    defaults().set(Keys::uid, "7");
    // Older data is either a bare pattern or a pattern under its uid. The second migration must
    // leave the hash alone, since hashing it again would lock the user out.
    for (const QJsonValue& older : {QJsonValue("14789"), QJsonValue(QJsonObject{{"7", "14789"}})}) {
        defaults().set(Keys::gestureUnlock, older);
        Patterns::migrate();
        Patterns::migrate();
        EXPECT_TRUE(Patterns::matches("7", "14789"));
    }
}

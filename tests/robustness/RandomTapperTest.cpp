/*
 * Plays seeded random input against the app while a share of the sandbox's answers is dropped,
 * held back or spoiled. The fault hook hands each request to the auditor first and picks a fault
 * afterwards, so confirmations and payments are noted in the order in which they arrive. The
 * auditor holds that order against the world's ledger: a debit must follow a request that moves
 * money, and such a request needs a password check on a fresh sheet. The hook is off while a round
 * restarts and goes on again only after sign-in, so those steps run undisturbed.
 */
#include "support/AppTest.h"

#include "core/Api.h"
#include "core/Routes.h"
#include "core/network/HttpServer.h"
#include "invest/pay/PayBanViewNew.h"
#include "sandbox/Router.h"

#include <random>

// Taps, drags and types at random while the sandbox fails at random. The long run:
//     TAPPER_STEPS=25000 scripts/test -R RandomTapper
// TAPPER_SEED is added to each seed, for other runs than the usual four.

namespace {

using sandbox::LedgerEntry;

/// Holds every movement of money against the pay sheets that the user has confirmed.
class Auditor {
public:
    /// Call it for each request, before the sandbox acts on it.
    void see(const sandbox::Request& request)
    {
        // Must stay ahead of the next line: m_lastPath still names the previous request, and that
        // is the one the new ledger entries belong to.
        checkLedger();
        m_lastPath = request.path;
        if (request.path == sandbox::Router::pathOf(Api::PayPassword::checkPayPassword)) {
            auto* sheet = appWindow()->find<PayBanViewNew>();
            // A repeated check on a sheet that has not paid yet just sets the flag again. On the
            // sheet that has paid it counts for nothing, so a second payment from there fails.
            if (sheet && sheet != m_spentSheet) {
                m_sheet = sheet;
                m_isConfirmed = true;
            }
        } else if (movesMoney(request.path)) {
            // The exchange uses the confirmation up, so two payments after one check fail at the
            // second.
            EXPECT_TRUE(std::exchange(m_isConfirmed, false)) << request.path << " has no pay sheet of its own";
            m_spentSheet = m_sheet;
            ++payments;
        }
    }

    /// Whatever has left a balance since the last request must be that request's one payment.
    void checkLedger()
    {
        // One request may book several debits if they differ in kind. Two of the same kind mean
        // that it was carried out twice.
        QList<LedgerEntry::Kind> kinds;
        for (; m_checked < world().ledger.size(); ++m_checked) {
            const LedgerEntry& entry = world().ledger[m_checked];
            // Money coming in, a funded or cancelled liquidation loan's payout among it, arrives by itself.
            if (entry.amount >= 0)
                continue;
            EXPECT_TRUE(movesMoney(m_lastPath) && !kinds.contains(entry.kind))
                << entry.remark << " after " << m_lastPath;
            kinds << entry.kind;
            ++movements;
        }
    }

    int payments = 0;
    int movements = 0;

private:
    // Starts behind the entries that exist already, and moves on so that each later entry is
    // judged once.
    size_t m_checked = world().ledger.size();
    QString m_lastPath;
    QPointer<View> m_sheet;
    // Turns null when its sheet is destroyed, so a new sheet at the same address is not mistaken
    // for the spent one.
    QPointer<View> m_spentSheet;
    bool m_isConfirmed = false;
};

class RandomTapper : public AppTest, public testing::WithParamInterface<int> {
protected:
    // The limit must be above zero, so oneOf() needs a list that is not empty.
    int below(qsizetype limit) { return int(m_random() % limit); }
    bool chance(int percent) { return below(100) < percent; }
    QPointF anywhere() { return QPointF(below(int(screenWidth())), below(int(screenHeight()))); }
    template <class T>
    T oneOf(const QList<T>& choices)
    {
        return choices[below(choices.size())];
    }

    Fault randomFault(const sandbox::Request& request)
    {
        if (!request.path.startsWith("/Mobile2/") || !chance(movesMoney(request.path) ? 40 : 6))
            return {};
        // Hanging stands in the list twice, so it takes 2 of 8 faults: about 10 in 100 requests
        // that move money, as 40 of them fail.
        return oneOf<Fault>({Fault::drop(), Fault::hang(), Fault::hang(), Fault::status(500), Fault::body("{\"bool"),
                             Fault::answer(Reply::refused("系统繁忙")), Fault::answer(Reply::ok(QJsonArray())),
                             Fault::answer(Reply::signedOut())});
    }

    /// Starts the app anew, mostly signed in, and often close to a payment, which chance alone seldom reaches.
    void beginRound()
    {
        // Answers still held back are let go and settled while the old app runs, so that none is
        // left over for the new round.
        service().faultFor = {};
        service().release();
        settle();
        quit();
        // The last round may have changed these, while step() goes on typing the demo pay
        // password.
        world().demoUser().password = sandbox::demoPassword;
        world().demoUser().payPassword = sandbox::demoPayPassword;
        world().demoUser().mobile = sandbox::demoMobile;
        if (chance(12)) {
            launch();
        } else {
            signIn();
            oneOf<Action>({[] {}, [] { tap("账户"); }, [] { tap("项目"); }, [] { open(routes().liquidation()); },
                           [] { open(routes().appointments()); }, [] { open(routes().personalCentre()); },
                           [] { open(routes().productDetail(sandbox::openProjectId, {})); },
                           [] { open(routes().productDetail(sandbox::openProjectId, {})); },
                           [] {
                               tap("账户");
                               tap("提现");
                           }})();
        }
        service().faultFor = [this](const sandbox::Request& request) {
            m_auditor->see(request);
            return randomFault(request);
        };
    }

    void step()
    {
        QList<View*> controls = viewsOnScreen();
        controls.removeIf([](View* view) { return !view->wantsTap() && !dynamic_cast<TextInput*>(view); });
        // One roll serves the whole chain, and a branch whose condition fails passes it on. A roll
        // of 20 types the pay password on a sheet, uses a control elsewhere, and taps anywhere if
        // there is no control.
        const int roll = below(100);
        if (onScreen<ProgressOverlay>() && roll < 50) {
            chance(50) ? service().release() : advance(30s);
            settle();
        } else if (onScreen<PayBanViewNew>() && roll < 35) {
            typeKeys(sandbox::demoPayPassword);
        } else if (roll < 70 && !controls.isEmpty()) {
            useControl(oneOf(controls));
        } else if (roll < 76) {
            tapAt(anywhere());
        } else if (roll < 85) {
            dragThrough({anywhere(), anywhere()});
        } else if (roll < 88) {
            wheel(appWindow(), below(11) - 5);
        } else if (roll < 94) {
            pressKey(oneOf<Qt::Key>({Qt::Key_Return, Qt::Key_Escape, Qt::Key_Backspace, Qt::Key_Tab, Qt::Key_5}));
        } else {
            advance(oneOf<Duration>({300ms, 1s, 2s, 31s}));
        }
    }

    void useControl(View* control)
    {
        // Asked before the tap, which may close the screen and destroy the control.
        const bool isField = dynamic_cast<TextInput*>(control);
        chance(10) ? doubleTap(control) : tap(control);
        if (isField || chance(5)) {
            typeKeys(
                oneOf<QString>({"100", "1000", "1000", "2000", "8", "0.5.", "99999999999999999999", "文字",
                                sandbox::demoMobile, sandbox::demoPassword, world().lastSmsCode, world().lastCaptcha}));
        }
    }

    // Without TAPPER_SEED the seeds are 0 to 3; with TAPPER_SEED=4 they are 4 to 7, on the same
    // four screens.
    std::mt19937 m_random{unsigned(GetParam() + qEnvironmentVariableIntValue("TAPPER_SEED"))};
    // Built in the test body, because its construction reads the size of the ledger.
    std::optional<Auditor> m_auditor;
};

} // namespace

TEST_P(RandomTapper, NothingCrashesAndEveryPaymentWasConfirmedOnce)
{
    constexpr int stepsPerRound = 100;
    // An unset variable reads as 0 and gives 500 steps, which is five rounds. Smaller values are
    // raised to 500 too.
    const int steps = std::max(qEnvironmentVariableIntValue("TAPPER_STEPS"), 500);
    screenSize = Device::screens[GetParam()];
    world().post(world().demoUser(), LedgerEntry::Recharge, 10'000'000'00, "充值");
    m_auditor.emplace();

    for (int done = 0; done < steps && !HasFailure(); ++done) {
        if (done % stepsPerRound == 0)
            beginRound();
        step();
        EXPECT_THAT(visibleTexts().filter("(null)"), testing::IsEmpty());
    }
    service().faultFor = {};
    // No further request will come to have the last one's debits checked, so it is done here.
    m_auditor->checkLedger();
    std::cout << m_auditor->payments << " payments sent, " << m_auditor->movements << " movements of money\n";
}

INSTANTIATE_TEST_SUITE_P(Seed, RandomTapper, testing::Range(0, 4));

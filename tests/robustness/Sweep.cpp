/*
 * Walks through a screen once to record the service's answers, then again for each damage to each
 * answer, and fails if the app shows nonsense or keeps spinning. The recordings are replayed by
 * likeness, and only the answer that matches the target's step and path is damaged. A late damage
 * is held back until the walk's screens are closed and then let go, which must not change the
 * screen. The loops count in m_step, which the answering hooks read to tell which step a request
 * belongs to.
 */
#include "robustness/Sweep.h"

#include "core/AppDelegate.h"
#include "core/HomeTabBarController.h"
#include "core/Keys.h"
#include "core/LoginGate.h"
#include "platform/HttpClient.h"
#include "platform/Spinner.h"
#include "robustness/Damage.h"
#include "sandbox/Router.h"

#include <QUrlQuery>

using sandbox::Request;

namespace {

/// A damaged value may do its harm only when it is used, so the walk goes on for this many steps.
constexpr int stepsAfterDamage = 2;

/// The requests that one step sends to one path.
struct Target {
    // Counts through the approach and the steps together. Two requests to one path within a step
    // make one target, and the damage falls on both answers.
    int step;
    QString path;
    bool operator==(const Target&) const = default;
};

/// The app sends these by itself at many moments. They are swept in a walk that asks nothing else.
bool isAmbient(const Target& target)
{
    return target.path.contains("/AppStats/i") || target.path.contains("/Push/saveId");
}

// Gives a request that is still inside the client the form in which the sandbox would see it, so
// that one function can answer in both places.
Request asReceived(const HttpRequest& sent)
{
    Request request{.path = sandbox::Router::pathOf(sent.url.path())};
    // Stays encoded until queryItems() has split it; otherwise an ampersand within a value would
    // cut that value in two.
    const QUrlQuery form(sent.method == "GET" ? sent.url.query(QUrl::FullyEncoded) : QString(sent.body));
    for (const auto& [name, value] : form.queryItems(QUrl::FullyDecoded))
        request.fields[name] = value;
    return request;
}

/// Painting is off in between, for speed.
void paintOnce()
{
    // The damaged values have to go through the painting code as well, and that runs only while
    // updates are on.
    appWindow()->setUpdatesEnabled(true);
    screenshot();
    appWindow()->setUpdatesEnabled(false);
}

bool isSpinning()
{
    return std::ranges::any_of(appWindow()->findAll<Spinner>(),
                               [](const Spinner* spinner) { return !spinner->visibleRegion().isEmpty(); });
}

class Sweeper {
public:
    explicit Sweeper(const Walk& walk)
        : m_account(walk.account)
        , m_firstSwept(int(walk.approach.size()))
        , m_steps(walk.approach)
    {
        m_steps.insert(m_steps.end(), walk.steps.begin(), walk.steps.end());
    }
    // The hooks hold this object's address, so they must go with it, also when an assertion has
    // ended run() early.
    ~Sweeper() { stopAnswering(); }

    void run()
    {
        record();
        ASSERT_FALSE(m_targets.isEmpty()) << "The steps ask nothing";
        // A walk that asks for nothing but ambient requests keeps them as its targets.
        if (!std::ranges::all_of(m_targets, isAmbient))
            m_targets.removeIf(isAmbient);
        QMap<QString, QSet<QString>> knownFields;
        for (const Target& target : m_targets) {
            QList<QJsonObject> envelopes;
            for (const Exchange& exchange : m_exchanges) {
                if (exchange.target == target)
                    envelopes << exchange.envelope;
            }
            const QList<Damage> damages = damagesToTheWhole() + damagesToFields(envelopes, knownFields[target.path]);
            std::cout << target.path << ": " << damages.size() << " damages" << std::endl;
            for (const Damage& damage : damages) {
                m_case = QString("%1 in step %2: %3").arg(target.path, QString::number(target.step), damage.name);
                if (qEnvironmentVariableIsSet("SWEEP_TRACE"))
                    std::cout << m_case << std::endl;
                if (walkWith(target, damage))
                    continue;
                // What an earlier damage has left in the app can bar the way.
                AppTest::current().quit();
                // A second miss, now from a restarted app, ends the sweep. Otherwise the damage
                // would seem to have passed without having been tried.
                ASSERT_TRUE(walkWith(target, damage)) << m_case << " was never asked for. " << m_obstacle;
            }
        }
    }

private:
    struct Exchange {
        Target target;
        QMap<QString, QString> fields;
        QJsonObject envelope;
    };

    /// Pictures, the captcha among them, and web pages have no envelope.
    static bool isForService(const Request& request)
    {
        return request.path.endsWith("/uploadImg")
            || (request.path.startsWith("/Mobile2/") && !request.path.endsWith("/verify")
                && !request.path.endsWith("/protocolView"));
    }

    static void stopAnswering()
    {
        service().faultFor = nullptr;
        env().http->standIn = nullptr;
    }

    void record()
    {
        prepare();
        service().faultFor = [this](const Request& request) {
            if (!isForService(request))
                return Fault();
            // The edit changes nothing here. It is the place where the sandbox's finished envelope
            // can be seen and copied.
            return Fault::edited([this, request](QJsonObject& envelope) {
                const Target target{m_step, request.path};
                // That one says "no conflict" by refusing.
                EXPECT_TRUE(envelope.value("boolen") != 0 || request.path.endsWith("/is_trigger_tips"))
                    << request.path << " refused: " << envelope.value("message").toString();
                m_exchanges << Exchange{target, request.fields, envelope};
                // Answers to the approach are recorded, because later walks need them, but they do
                // not become targets.
                if (m_step >= m_firstSwept && !m_targets.contains(target))
                    m_targets << target;
            });
        };
        for (m_step = 0; m_step < std::ssize(m_steps); ++m_step) {
            m_steps[m_step].run();
            inspect();
        }
        // Comes before close(), so that requests sent while the screens close are not recorded.
        stopAnswering();
        close();
    }

    /// The recorded answer to the request that is most like this one.
    std::optional<Reply> replay(const Request& request) const
    {
        // Answering a later page with the first would make a list endless.
        const auto fits = [&](const Exchange& each) {
            return each.target.path == request.path && each.fields["p"] == request["p"]
                && each.fields["page"] == request["page"];
        };
        const auto likeness = [&](const Exchange& each) {
            // A fitting path and page outweighs the other two together: 4 against 2 + 1. Among
            // fitting answers the same step counts more than the same fields, and of equals the
            // first recorded wins.
            return 4 * fits(each) + 2 * (each.target.step == m_step) + (each.fields == request.fields);
        };
        // Needs at least one recording, which run() has made sure of by asserting that there are
        // targets. If even the best does not fit, the sandbox answers for itself.
        const Exchange& best = *std::ranges::max_element(m_exchanges, {}, likeness);
        return fits(best) ? std::optional(Reply::json(best.envelope)) : std::nullopt;
    }

    /// False when the damaged answer was not asked for.
    bool walkWith(const Target& target, const Damage& damage)
    {
        // Runs before the hooks are set, so launching and signing in get real answers.
        prepare();
        m_wasAsked = false;
        const auto faultFor = [this, target, damage](const Request& request) {
            Fault fault{.reply = replay(request)};
            if (fault.reply && target == Target{m_step, request.path}) {
                m_wasAsked = true;
                damage.apply(*fault.reply);
                fault.hangs = damage.isLate;
            }
            return fault;
        };
        service().faultFor = faultFor;
        // Handshakes would take most of the time, so only what must wait or was not recorded goes to the sandbox.
        env().http->standIn = [faultFor](const HttpRequest& request) -> std::optional<HttpResponse> {
            const Fault fault = faultFor(asReceived(request));
            // With no answer here the request travels to the sandbox, where the same function runs
            // again. There it holds the damaged reply back, or, if nothing was recorded, lets the
            // sandbox reply.
            if (!fault.reply || fault.hangs)
                return {};
            return HttpResponse{
                .status = fault.reply->status, .contentType = fault.reply->contentType, .body = fault.reply->body};
        };
        // With five steps and a target in step 3, the walk ends at step 4, as 3 + 2 is past the
        // end. A late damage ends it at step 3, since its answer comes only after closing.
        const int last = std::min(target.step + (damage.isLate ? 0 : stepsAfterDamage), int(m_steps.size()) - 1);
        bool goesOn = true;
        for (m_step = 0; m_step <= last && goesOn; ++m_step) {
            try {
                // A skipped step still counts in m_step, so the numbers keep matching those of the
                // recording.
                if (!m_steps[m_step].isForFirstWalk)
                    m_steps[m_step].run();
            } catch (const std::runtime_error& error) {
                // After a damaged answer the next control may rightly be missing.
                m_obstacle = error.what();
                // A missing control only ends the walk early, but an app that never comes to rest
                // is a failure of its own.
                EXPECT_FALSE(m_obstacle.startsWith("The app did not come to rest")) << m_case;
                goesOn = false;
            }
            // Steps before the target have had whole answers, and a late damage has not arrived
            // yet, so there is nothing to inspect in either case.
            if (m_step >= target.step && !damage.isLate) {
                inspect();
                paintOnce();
            }
        }
        close();
        if (damage.isLate) {
            // Taken after close() and before release(), so it is the screen that the late answer
            // finds. The QPointer turns null if that screen is destroyed.
            const QPointer<ViewController> top = topScreen();
            service().release();
            settle();
            EXPECT_TRUE(topScreen() == top) << m_case << " changed the screen to " << visibleTexts().join(" | ");
        }
        inspect();
        return m_wasAsked;
    }

    void inspect() const
    {
        // The words must stand alone: "(null)" is found, while "info" is not taken for "inf". "%1"
        // is a placeholder that was never filled.
        static const QRegularExpression nonsense(R"(\b(null|nan|inf|undefined)\b|%[1-9@]\b)",
                                                 QRegularExpression::CaseInsensitiveOption);
        for (const View* view : appWindow()->findAll()) {
            EXPECT_FALSE(view->isVisible() && view->shownText().contains(nonsense))
                << m_case << " shows " << view->shownText();
        }
        // A spinner gets three more seconds to finish before it counts as stuck.
        if (isSpinning())
            advance(3s);
        EXPECT_FALSE(isSpinning()) << m_case << " leaves a spinner on " << visibleTexts().join(" | ");
    }

    /// Closes the walk's screens.
    void close()
    {
        HomeTabBarController* shell = AppDelegate::shared().tabShell();
        if (shell->presentedViewController())
            shell->dismiss(false);
        NavigationController* stack = shell->stackAt(shell->selectedIndex());
        // The start screen may be gone or in another tab's stack. Then the walk goes back to the
        // first screen of this one.
        const bool hasStart = stack->viewControllers().contains(m_start);
        stack->popToViewController(hasStart ? m_start.data() : stack->viewControllers().first(), false);
        settle();
    }

    /// Clears the dialogs away, and brings the walk's user to the empty screen.
    void prepare()
    {
        // The old hooks would otherwise answer the launch and the sign-in with the last walk's
        // damage.
        stopAnswering();
        service().clearLog();
        launch();
        appWindow()->setUpdatesEnabled(false);
        close();
        for (View* view : appWindow()->subviews()) {
            if (view->isModal && view != appWindow()->rootViewController()->view())
                view->remove();
        }
        // The empty screen is used again from walk to walk. After quit() the pointer no longer
        // matches, and a new one is staged.
        if (topScreen() != m_start) {
            stage();
            m_start = topScreen();
        }
        if (m_account.isEmpty())
            defaults().set(Keys::accountLogin, false);
        else if (!isSignedIn())
            signIn(m_account);
    }

    const QString m_account;
    // The length of the approach: with three steps there, sweeping begins at index 3.
    const int m_firstSwept;
    std::vector<Step> m_steps;
    QList<Exchange> m_exchanges;
    QList<Target> m_targets;
    QPointer<ViewController> m_start;
    int m_step = 0;
    bool m_wasAsked = false;
    // Names the case in the failures of inspect(), which record() calls before there is a damage.
    QString m_case = "The clean walk";
    QString m_obstacle;
};

} // namespace

void sweep(const Walk& walk)
{
    Sweeper(walk).run();
}

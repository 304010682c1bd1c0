#pragma once

#include "platform/ViewController.h"

class AppLock;

/// Makes a screen of a feature that the caller cannot include. The caller pushes or presents it.
template <class... Arguments>
class Route {
public:
    template <class Maker>
    void operator=(Maker maker)
    {
        m_make = std::move(maker);
    }

    ViewController* operator()(Arguments... arguments) const
    {
        if (m_make)
            return m_make(arguments...);
        qWarning("A route leads nowhere");
        return nullptr;
    }
    explicit operator bool() const { return bool(m_make); }

private:
    std::function<ViewController*(Arguments...)> m_make;
};

/// Every way from one feature into another, and from the core into a feature. AppRoutes.cpp fills it in.
struct Routes {
    // core
    Route<> discoverTab;

    // signin
    Route<> login;
    Route<> patternSettings;
    /// The caller owns the lock manager.
    std::function<AppLock*()> makeAppLock;

    // market
    Route<> homeTab;
    Route<> projectListTab;

    // detail
    /// The project's id, and a title or nothing.
    Route<QString, QString> productDetail;
    /// The project's id.
    Route<QString> classicDetail;

    // invest
    /// Hides or shows the invest bars on the screen's navigation stack.
    std::function<void(bool hidden, ViewController* screen)> hideInvestBar = [](bool, ViewController*) {};

    // account
    Route<> accountTab;

    // records
    Route<> investSummary;
    Route<> investRecordList;
    Route<> liquidation;

    // rewards
    /// Whether it was opened from a registration.
    Route<bool> trialMoney;
    Route<> redPackets;
    Route<> financialGold;

    // register
    /// Whether it is pushed from the login screen, rather than presented.
    Route<bool> registration;
    /// The mobile number, then its status and whether it needs the captcha, as ShareBonus/loginOrRegister gave them.
    Route<QString, int, bool> phoneRegistration;
    Route<> forgottenPassword;
    /// The slide check in front of the one-screen registration, for a mobile number and its status. Present it in a
    /// stack.
    Route<QString, int> slideCheck;
    /// The web site's page for newcomers.
    Route<> newcomerPage;

    // settings
    Route<> personalCentre;
    Route<> inviteFriends;
    Route<> morePage;
    /// Whether the user must see it through. Present it in a stack.
    Route<bool> setPayPassword;

    // appoint
    Route<> appointments;

    // news
    Route<> messageCentre;
    Route<> informationCentre;
    /// The article's id, and whether a push opened it.
    Route<QString, bool> article;

    // companyplan
    Route<> companyPlanJoin;
    Route<> companyPlanProjects;
};

Routes& routes();

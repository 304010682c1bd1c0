#pragma once

#include "support/AppTest.h"

/// Something that the user does. A text is a control to tap.
struct Step {
    Step(const char* control)
        : run([control] { tap(control); })
    {
    }
    template <std::invocable Function>
    Step(Function function)
        : run([function] {
            function();
            settle();
        })
    {
    }

    std::function<void()> run;
    bool isForFirstWalk = false;
};

/// A way through a screen. It starts on an empty screen, and is walked once for each damage to each of its answers.
struct Walk {
    const char* name;
    /// Leads to the screen; its answers stay whole.
    std::vector<Step> approach;
    std::vector<Step> steps;
    /// Empty for a visitor who has not signed in.
    QString account = sandbox::demoMobile;
};

/// Walks once to learn the requests and their answers, and then again for each damage. The later walks get the first
/// one's answers, so a step that changes a password or moves money can be repeated.
///
/// It fails on an overlay or spinner that stays, on a text such as "(null)", and on a late answer that opens or closes
/// a screen.
void sweep(const Walk& walk);

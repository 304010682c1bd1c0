/*
 * Opens and closes a project's detail and pay sheet 200 times, then reports how many QObjects and
 * how much resident memory remain beyond a baseline taken after five warm-up rounds. Qt's hooks
 * keep the object count, which is atomic because objects come and go on several threads.
 */
#include "Measure.h"
#include "support/EntrySteps.h"
#include "support/Investing.h"

#include <atomic>
#include <malloc.h>

/// Qt's table of hooks for debugging tools.
extern Q_CORE_EXPORT quintptr qtHookData[];

namespace {

constexpr int objectAddedHook = 3;
constexpr int objectRemovedHook = 4;
std::atomic<int> liveObjects;

void openAndClose(int times)
{
    for (; times > 0; --times) {
        openProject(sandbox::openProjectId);
        askToInvest("1000");
        ASSERT_TRUE(seesPaySheet());
        tap("关闭");
        tap("返回");
        advance(1s);
        // Both logs grow with the rounds and would otherwise count as leaked memory.
        service().clearLog();
        AppTest::current().logLines.clear();
    }
    // Connections close, and their threads end, in real time.
    const double began = millisecondsOn(CLOCK_MONOTONIC);
    ASSERT_TRUE(eventually([began] { return millisecondsOn(CLOCK_MONOTONIC) > began + 1000; }));
    // Hands freed heap pages back to the system, so that resident memory comes closer to what is
    // still held.
    malloc_trim(0);
}

} // namespace

using Leaks = AppTest;

TEST_F(Leaks, DetailAndPaySheet)
{
    qtHookData[objectAddedHook] = quintptr(+[](QObject*) { ++liveObjects; });
    qtHookData[objectRemovedHook] = quintptr(+[](QObject*) { --liveObjects; });
    signIn();
    openAndClose(5); // fills the caches
    const int objects = liveObjects;
    const double memory = residentMiB();
    openAndClose(200);
    report("leaked_objects", liveObjects - objects);
    report("leaked_memory", residentMiB() - memory);
}

/*
 * Drives the project list against the sandbox service and checks both what is on screen and which
 * requests were sent. One journey pages to the end past a failed request and then pulls to
 * refresh; the other reaches a project through the login screen.
 */
#include "support/AppTest.h"

#include "signin/LoginVC.h"
#include "support/EntrySteps.h"
#include "ui/SwipeLoadListView.h"

using namespace sandbox;

using ProjectListJourney = AppTest;

TEST_F(ProjectListJourney, PagesThroughAFailureAndRefreshes)
{
    launch();
    service().clearLog();
    tap("项目");
    EXPECT_FALSE(onScreen<ProgressOverlay>());
    auto* list = onScreen<SwipeLoadListView>();
    const auto scrollToEnd = [list] {
        list->setContentOffset({0, list->offsetRange().bottom() - 100});
        drag(list, {0, -200});
    };
    scrollToEnd();
    EXPECT_EQ(list->numberOfRows(0), 20);
    // The third page fails once: the 20 rows stay and loading stops, so the next scroll asks for
    // page 3 again, hence the two threes below.
    service().script("Invest/plist", Fault::status(500));
    scrollToEnd();
    EXPECT_EQ(list->numberOfRows(0), 20);
    EXPECT_FALSE(list->isLoading());
    scrollToEnd();
    EXPECT_GE(list->numberOfRows(0), 25);
    // With the list at its end, this must not ask for page 4.
    scrollToEnd();

    list->setContentOffset({});
    drag(list, {0, 200});
    EXPECT_EQ(list->numberOfRows(0), 10);
    QStringList pages;
    for (const Request& request : sent("Invest/plist")) {
        pages << request["p"];
        EXPECT_EQ(request["filter"] + request["prjtype"], "");
    }
    EXPECT_THAT(pages, testing::ElementsAre("1", "2", "3", "3", "1"));
}

TEST_F(ProjectListJourney, OpensAProjectThroughTheLoginGate)
{
    openProject(newcomerProjectId);
    ASSERT_TRUE(topScreen<LoginVC>());
    signInThroughScreens();
    EXPECT_EQ(lastSent("Invest/pdetail")["prj_id"], newcomerProjectId);
    EXPECT_TRUE(topScreen()->title().contains(world().findProject(newcomerProjectId)->name));

    tap("返回");
    tap("投资");
    tap("立即投资");
    EXPECT_EQ(lastSent("Invest/pdetail")["prj_id"], openProjectId);
}

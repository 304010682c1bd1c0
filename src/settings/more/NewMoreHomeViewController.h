#pragma once

#include "core/BaseVC.h"
#include "settings/more/NewMoreHomeView.h"

/// The more page: the forum, help, invitations, news, rating, version and feedback.
class NewMoreHomeViewController : public BaseVC, private NewMoreHomeDelegate {
public:
    void viewDidLoad() override;
    void requestDidFinished(const Answer& answer) override;
    void requestFailed(const Answer& answer) override { showMessageOf(answer, "提示"); }

private:
    void newMoreViewDidSelectRow(IndexPath path) override { notify(m_actions[path]); }
    /// The action for a signed-in user, and the login gate for any other.
    Action afterLogin(Action action);
    void requestUrlData();

    std::map<IndexPath, Action> m_actions;
};

#pragma once

#include "core/BaseVC.h"

class WebView;

/// One published article, with the way to its neighbours. Whoever opens it sets the title.
class NewsInfoViewController : public BaseVC {
public:
    /// With `ifPushMsg` it is the root of a presented stack, which its back button closes.
    explicit NewsInfoViewController(const QString& newsId, bool ifPushMsg = false);

    void viewDidLoad() override;
    void backClicked() override;
    void requestDidFinished(const Answer& answer) override;
    void requestFailed(const Answer& answer) override;

private:
    /// The previous or the next article.
    struct Neighbour {
        Button* button = nullptr;
        QString id;

        void update(const QJsonValue& newId);
    };

    Button* addButton(const QString& title, const QColor& color, Action action);
    void requestData(const QString& id);
    void showArticle(const QJsonValue& article);
    void clickShareBtn();

    /// The article that is shown, and shared.
    QString news_id;
    /// The article last asked for.
    QString m_wantedId;
    bool ifPushMsg;
    Label* titleLabel = nullptr;
    WebView* contentWebView = nullptr;
    Neighbour prev;
    Neighbour next;
};

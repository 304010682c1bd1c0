#pragma once

#include "core/BaseVC.h"

/// Shows pictures one to a page. A tap enlarges the picture, and a second one fits it again.
class PhotoBrowser : public BaseVC {
public:
    struct Photo {
        QString url;
        QString caption;
    };

    PhotoBrowser(const QList<Photo>& photos, int startIndex);

    void viewDidLoad() override;

private:
    class Page;

    void buildToolbar();
    void turnTo(int index, bool animated);
    void pageChanged(int index);
    void share();

    QList<Photo> m_photos;
    int m_index;
    ScrollView* m_pager = nullptr;
    QList<Page*> m_pages;
    Label* m_caption = nullptr;
    Button* m_previous = nullptr;
    Button* m_next = nullptr;
};

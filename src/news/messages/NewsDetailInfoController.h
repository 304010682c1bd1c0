#pragma once

#include "core/BaseVC.h"
#include "news/models/NewsModle.h"

/// One message in full. A reminder of a project's opening leads on to the project.
class NewsDetailInfoController : public BaseVC {
public:
    explicit NewsDetailInfoController(const NewsModle& newsModle);

    void viewDidLoad() override;

private:
    void createMainView();
    void clickCheackProjBtn();

    NewsModle newsModle;
};

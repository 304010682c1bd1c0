#pragma once

#include "platform/View.h"

class SuccessDelegat : public Listener {
public:
    virtual void GoView() = 0;
};

/// The page that welcomes a new user and names the trial money granted.
class SuccessView : public View {
public:
    explicit SuccessView(const QString& money = {});

    Guarded<SuccessDelegat> delegat;
};

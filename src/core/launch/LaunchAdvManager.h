#pragma once

#include "platform/Clock.h"

class ScrollView;
class View;

/// The layer that covers the shell after start-up: a guide, or the advert that the last run fetched. When it leaves,
/// the app delegate takes over.
class LaunchAdvManager : public QObject {
public:
    static constexpr int guideTag = 676;
    static constexpr int advertTag = 677;

    void loadGuideView();
    void UpVersonGuideView();
    void loadAdvView();

private:
    ScrollView* showGuide(bool isUpgrade);
    void showLayer(View* layer, int tag);
    void beginToUse();
    void registerClicked();
    void removeAdScrollView();
    /// Only the first call counts.
    void removeLayer(Action then);

    QPointer<View> m_layer;
};

#pragma once

#include "platform/Button.h"
#include "platform/ImageView.h"
#include "platform/ScrollView.h"

class RootScrollView;

/// A strip of channel buttons, three or four across, that drives the RootScrollView linked to it.
class TopScrollView : public ScrollView {
public:
    /// Channel i has the id `firstChannelID + i`.
    static constexpr int firstChannelID = 100;

    /// With placeholder titles, and no buttons until they are built.
    explicit TopScrollView(const QRectF& frame);
    /// White, on the first channel.
    TopScrollView(const QRectF& frame, const QStringList& nameArray);
    /// Light grey.
    TopScrollView(const QRectF& frame, const QStringList& nameArray, int selectindex);
    static TopScrollView* shareInstance();

    void setTitleNameArray(const QRectF& frame, const QStringList& nameArray);
    QString status() const { return m_status; }
    /// "1" is the dark look with an arrow. "2" has no indicator, and arms the pager's back rule.
    void setStatus(const QString& status);
    /// Builds the buttons three across.
    void initWithNameButtons(int selectedIndex);
    /// Builds them four across, on the first channel.
    void initWithNameButtons();

    /// The channel last tapped, or reached by a finished slide of the indicator.
    int userSelectedChannelID() const { return m_userSelected; }
    /// The channel whose page is shown.
    int scrollViewSelectedChannelID() const { return m_scrollViewSelected; }
    /// Null for an id that names no channel.
    Button* buttonWithID(int channelID) const { return m_buttons.value(channelID - firstChannelID); }

    QAccessible::Role role() const override { return QAccessible::PageTabList; }

private:
    friend class RootScrollView;
    struct Look;

    void build(const Look& look, int selectedIndex);
    QRectF indicatorFrameOn(const Button* button) const;
    void selectNameButton(int channelID);
    /// The pager now shows this channel.
    void followPager(int channelID);
    void markSelected(const Button* selected);
    void adjustScrollViewContentX(const Button* button);
    void glideToX(qreal x);

    QStringList m_names;
    QString m_status;
    int m_userSelected = firstChannelID;
    int m_scrollViewSelected = firstChannelID;
    QList<Button*> m_buttons;
    ImageView* m_shadowImageView = nullptr;
    QPointer<QObject> m_rootScrollView;
};

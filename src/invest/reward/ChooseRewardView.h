#pragma once

#include "invest/models/InvestRewardInfoModel.h"
#include "platform/Views.h"

class ChooseReDelegat : public Listener {
public:
    /// After every tap. Tapping the marked row chooses no reward.
    virtual void passid(const RewardChoice& choice) = 0;
};

/// One reward on offer.
class ChooseRewardCell : public TableCell {
public:
    struct Model {
        RewardChoice choice;
        /// The red packet has neither a name nor an expiry.
        QString name;
        StyledText amount;
        QString expiry;
    };

    ChooseRewardCell();
    void setModel(const Model& model, bool isChosen);

private:
    Label* oneLabel;
    Label* tooLabel;
    Label* thrLabel;
    ImageView* chooseView;
};

/// The offered rewards, a section for each kind, with a mark on the chosen one.
class ChooseRewardView : public TableView {
public:
    explicit ChooseRewardView(const InvestRewardInfoModel& offer);

    Guarded<ChooseReDelegat> deleagte;

private:
    struct Section {
        QString title;
        Picture icon;
        QList<ChooseRewardCell::Model> rows;
    };

    static QList<Section> sectionsOf(const InvestRewardInfoModel& offer);
    static View* makeHeader(const Section& section);

    QList<Section> m_sections;
    RewardChoice m_choice;
};

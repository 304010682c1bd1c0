#pragma once

#include "market/models/ListedProject.h"
#include "platform/TableView.h"

class Button;
class CircleProgressView;
class CountDownTimeView;

/// A white card with a project's name, rate, term, progress and status; a countdown's end opens the project.
class ProjectCard : public View {
public:
    static constexpr qreal rowHeight = 136;

    /// The featured card is taller, with its rate inside a large ring and a button.
    enum class Style { Row, Featured };
    explicit ProjectCard(Style style);

    void fill(const ListedProject& project);
    const ListedProject& project() const { return m_project; }
    void replayRing();

private:
    void addHeading();
    void layOutRow();
    void layOutFeatured();
    Label* addCaption(const QString& text);
    void showHeading();
    void showStage();

    Style m_style;
    ListedProject m_project;
    Label* m_series;
    Label* m_name;
    Label* m_marks;
    CircleProgressView* m_ring;
    Label* m_percent;
    Label* m_rate;
    Label* m_term;
    Label* m_minimum;
    Label* m_amount;
    Label* m_status;
    CountDownTimeView* m_countdown;
    Button* m_button = nullptr;
};

class ProductListCell : public TableCell {
public:
    ProductListCell();

    void setPressed(bool pressed) override;

    ProjectCard* const card;
};

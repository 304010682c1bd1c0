#include "platform/TabBarController.h"

#include "platform/Button.h"
#include "platform/Environment.h"
#include "platform/Label.h"
#include "platform/Window.h"

void TabBarController::viewDidLoad()
{
    m_bar = view()->add(Qt::white);
    m_bar->pin().fillX().height(barHeight).bottom();
    m_bar->addLine(QColor("#D0D0D0"));
}

void TabBarController::addTab(ViewController* root, const TabBarItem& item, const QColor& tint)
{
    const int index = int(m_tabs.size());
    Tab tab{new NavigationController(root), item};
    tab.stack->setParent(this);

    tab.button = m_bar->add<Button>(item.title, 10, QColor("#8A8A8A"));
    tab.button->setTitleColor(tint, Button::Selected);
    tab.button->setImage(item.image);
    tab.button->setImage(item.selectedImage, Button::Selected);
    tab.button->setImageSize({23, 23});
    tab.button->setImagePosition(Button::ImagePosition::Top, 8 - item.titleLift);
    tab.button->setContentAlignment(Qt::AlignHCenter | Qt::AlignTop);
    tab.button->setContentInsets({0, 6, 0, 0});
    tab.button->onTap = [this, index] { tabTapped(index); };

    tab.badge = tab.button->add<Label>("", 11, Qt::white, Qt::AlignHCenter);
    tab.badge->setBackgroundColor(QColor("#FF3B30"));
    tab.badge->setCornerRadius(8);
    tab.badge->setPadding(4.5);
    tab.badge->pin().left(tab.button->centerXAnchor() + 7).top(2).height(16);
    tab.badge->hide();

    m_tabs << tab;
    const qreal width = view()->frame().width() / m_tabs.size();
    for (int each = 0; each <= index; ++each)
        m_tabs[each].button->setFrame(each * width, 0, width, barHeight);
}

void TabBarController::setItem(int index, const QString& title, const Picture& image)
{
    Tab& tab = m_tabs[index];
    tab.item.title = title;
    tab.item.image = image;
    tab.button->setTitle(title);
    tab.button->setImage(image);
}

void TabBarController::tabTapped(int index)
{
    if (!shouldSelect(index))
        return;
    if (index == m_selected)
        stackAt(index)->viewControllers().first()->popToRoot();
    setSelectedIndex(index);
    didSelect(index);
}

void TabBarController::setSelectedIndex(int index)
{
    if (index == m_selected || !stackAt(index))
        return;
    NavigationController* old = stackAt(std::exchange(m_selected, index));
    NavigationController* stack = stackAt(index);
    for (const Tab& tab : m_tabs)
        tab.button->setSelected(tab.stack == stack);
    if (old) {
        appWindow()->endEditing();
        old->beginAppearance(false, false);
        old->view()->hide();
        old->endAppearance();
    }

    view()->addSubview(stack->view(view()->bounds().size()));
    stack->view()->lower();
    // A screen may select another tab while it loads or appears.
    stack->view()->setVisible(m_selected == index);
    updateTabBar();
    if (isShown() && m_selected == index) {
        stack->beginAppearance(true, false);
        stack->endAppearance();
    }
}

void TabBarController::updateTabBar()
{
    m_bar->setTranslation({});
    m_bar->clearMask();
    if (const NavigationController* stack = stackAt(m_selected))
        m_bar->setVisible(stack->showsTabBar());
}

void TabBarController::slideTabBar(qreal shift, qreal coveredFrom)
{
    m_bar->setTranslation({shift, 0});
    m_bar->setMask(QRect(0, 0, qRound(coveredFrom) - qRound(shift), m_bar->height()));
    m_bar->show();
}

QString TabBarController::badge(int index) const
{
    return m_tabs.at(index).badge->text();
}

void TabBarController::setBadge(int index, const QString& text)
{
    m_tabs.at(index).badge->setText(text);
    m_tabs.at(index).badge->setVisible(!text.isEmpty());
}

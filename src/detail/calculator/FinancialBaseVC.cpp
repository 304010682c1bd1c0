/*
 * Sets up the two-line title and the calculator button on load, docks the invest bar when the
 * screen appears and parks it when it leaves. The calculator and its dimming lie on the navigation
 * controller's view, not on this screen's own, so they have to be cleared away when the screen
 * goes.
 */
#include "detail/calculator/FinancialBaseVC.h"

#include "invest/InvestOperateShareView.h"
#include "ui/NavCustomTitleView.h"

FinancialBaseVC::FinancialBaseVC(const ClassicProject& project)
    : m_project(project)
{
}

void FinancialBaseVC::viewDidLoad()
{
    BaseVC::viewDidLoad();
    showTitle();
    navigationBar()->setRightButton("matchlogo", "收益计算器", [this] { macbtnAction(); });
}

void FinancialBaseVC::showTitle()
{
    navigationBar()->setTitleView(new NavCustomTitleView(m_project.titleArry.value(0), m_project.titleArry.value(1)));
}

void FinancialBaseVC::viewWillAppear(bool animated)
{
    BaseVC::viewWillAppear(animated);
    m_project.investBar.dock();
}

void FinancialBaseVC::viewWillDisappear(bool)
{
    if (m_calculator) {
        // disMissKeyboard() does not call the delegate, so the clean-up is called by hand;
        // otherwise the dimming would stay behind.
        m_calculator->disMissKeyboard();
        calculatorViewDidDismiss(m_calculator);
    }
    m_project.investBar.park();
}

void FinancialBaseVC::macbtnAction()
{
    View* stack = navigationController()->view();
    InvestOperateShareView::hiddenOperateShareView(true, this);
    // The dimming goes in before the calculator, so that it lies beneath it.
    m_dimming = stack->add(Colors::black(0.5));
    m_dimming->pin().fill();

    const FinancialDetailModel& model = m_project.model;
    m_calculator = new CalculatorView;
    m_calculator->delegate = this;
    m_calculator->reloadCalcuatorView({model.year_rate, model.time_limit_num, model.time_limit_unit, model.prj_id});
    m_calculator->showFromView(stack);
}

void FinancialBaseVC::calculatorViewDidDismiss(CalculatorView*)
{
    m_calculator = nullptr;
    m_dimming->remove();
    InvestOperateShareView::hiddenOperateShareView(false, this);
}

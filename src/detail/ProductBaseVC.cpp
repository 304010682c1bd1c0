#include "detail/ProductBaseVC.h"

#include "detail/ProjectRequest.h"
#include "detail/floating/FloatingRatePopups.h"
#include "detail/product/ProductDetailVC.h"
#include "detail/product/RecommedUserBuyStateVC.h"
#include "invest/InvestOperateShareView.h"

namespace {

constexpr qreal barHeight = InvestOperateShareView::barHeight;

} // namespace

ProductBaseVC::ProductBaseVC(const QString& prjId, const QString& prjName)
    : prjId(prjId)
    , prjName(prjName)
{
}

void ProductBaseVC::viewDidLoad()
{
    BaseVC::viewDidLoad();
    m_upperPage = view()->add<ProductBaseInfoView>();
    m_upperPage->delegate = this;
    m_upperPage->pin().fillX().top().bottom(barHeight);
    m_upperPage->hide();
    ScrollView* scroll = m_upperPage->contentScrollView();
    scroll->onEndDragging = [this, scroll] {
        if (scroll->contentOffset().y() - scroll->offsetRange().bottom() > 1)
            scrollTopViewAndBottomView();
    };

    ProjectRequest{prjId, this}.send(Api::Invest::pdetail);
    ProjectRequest{prjId, this, false}.send(Api::Index::guaranteeIcons);
}

void ProductBaseVC::viewWillAppear(bool)
{
    m_investBar.dock();
}

void ProductBaseVC::viewWillDisappear(bool)
{
    m_investBar.park();
    if (m_popups)
        m_popups->remove();
}

void ProductBaseVC::requestDidFinished(const Answer& answer)
{
    if (answer.busineCode == Api::Index::guaranteeIcons)
        return m_upperPage->initDataDetailLalbel(fromJson<QList<GuaranteeMark>>(answer.backData));
    m_upperPage->show();
    if (const auto model = fromJson<std::optional<FinancialDetailModel>>(answer.backData))
        showProject(*model);
}

void ProductBaseVC::requestFailed(const Answer& answer)
{
    const bool canRead = Text::from(answer.backData["can_read"]).integer() != 0;
    if (answer.busineCode != Api::Invest::pdetail || !answer.wasReceived || canRead)
        return;
    setTitle(prjName);
    view()->add<RecommedUserBuyStateVC>(answer.MSG, Text::from(answer.backData["can_read_msg"]))->pin().fill();
}

void ProductBaseVC::showProject(const FinancialDetailModel& model)
{
    QStringList title{model.prj_type_display, model.prj_name};
    title.removeAll(QString());
    setTitle(title.join('-'));
    m_upperPage->initDataDetailViewithModel(model);
    m_guaranteedRate = model.rate;
    addLowerPage();
    m_investBar.create(this);
    m_investBar.configure(model);
}

void ProductBaseVC::addLowerPage()
{
    m_lowerPage = view()->add();
    m_lowerPage->pin().fillX().matchY(m_upperPage);
    m_lowerPage->setTranslation({0, m_upperPage->frame().height()});
    m_lowerPage->hide();
    m_detailVC = new ProductDetailVC(prjId, [this] { returnToUpperPage(); });
    addChild(m_detailVC, m_lowerPage);
}

void ProductBaseVC::scrollTopViewAndBottomView()
{
    if (!m_detailVC || m_showsLowerPage)
        return;
    slide(true, 700ms);
    m_detailVC->requestProductMessage();
}

void ProductBaseVC::returnToUpperPage()
{
    if (!m_showsLowerPage)
        return;
    m_upperPage->contentScrollView()->setContentOffset({});
    slide(false, 500ms);
}

void ProductBaseVC::slide(bool toLowerPage, Duration duration)
{
    m_showsLowerPage = toLowerPage;
    const qreal height = m_upperPage->frame().height();
    m_upperPage->show();
    m_lowerPage->show();
    m_upperPage->animateTranslation({0, toLowerPage ? -height : 0}, duration);
    m_lowerPage->animateTranslation({0, toLowerPage ? 0 : height}, duration,
                                    [this] { (m_showsLowerPage ? m_upperPage : m_lowerPage)->hide(); });
}

void ProductBaseVC::clickedFloatBtn()
{
    defaults().set(SuperEarnExplainView::guaranteedRateKey, m_guaranteedRate);
    m_popups = navigationController()->view()->add<FloatingRatePopups>();
}

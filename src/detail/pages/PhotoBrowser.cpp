/*
 * Shows a list of photos side by side in a paging scroll view, with a toolbar for the caption and
 * the arrows. Arrows and the starting position go through turnTo, while a finished swipe calls
 * pageChanged directly; both end in pageChanged, which sets the index, title, caption and arrow
 * states. It also loads the current photo and its neighbours, so pictures are fetched as the
 * reader comes near them. The toolbar must be built before the first turnTo, because pageChanged
 * writes to its views.
 */
#include "detail/pages/PhotoBrowser.h"

#include "platform/OutsideServices.h"
#include "platform/Spinner.h"
#include "platform/WebImageLoader.h"

namespace {

constexpr qreal toolbarHeight = 49;
constexpr qreal enlargement = 2.5;

} // namespace

// One photo with its own loading, failure and zoom state. A content size of zero means that the
// picture is fitted; a larger one means that it is enlarged.
class PhotoBrowser::Page : public ScrollView {
public:
    explicit Page(const QString& url)
        : m_url(url)
        , m_picture(add<ImageView>(Picture(), ContentMode::AspectFit))
        , m_spinner(add<Spinner>(Qt::white, 30))
        , m_failure(add<Label>("图片加载失败，点击重试", 14, Colors::greyAA))
    {
        bounces = false;
        showsScrollIndicator = false;
        m_picture->pin().fill();
        m_spinner->pin().center();
        m_spinner->hide();
        m_failure->pin().center();
        m_failure->hide();
    }

    void load()
    {
        // The visible spinner doubles as the sign that a load is running. Pages are asked to load
        // again on each nearby turn, and this keeps them from starting twice.
        if (hasPicture() || !m_spinner->isHidden())
            return;
        m_failure->hide();
        m_spinner->show();
        WebImageLoader::shared().load(m_url, this, [this](const QImage& image) {
            m_spinner->hide();
            // A null image means failure. It leaves hasPicture() false, so the next tap runs
            // load() again.
            m_failure->setVisible(image.isNull());
            m_picture->setImage(image);
        });
    }

    void fit()
    {
        m_picture->pin().fill();
        setContentSize({0, 0});
    }

    bool wantsTap() const override { return true; }
    void tapped(QPointF point) override
    {
        if (!hasPicture())
            load();
        else if (contentSize().isEmpty())
            enlargeAround(point);
        else
            fit();
    }

private:
    bool hasPicture() const { return !m_picture->image().isNull(); }

    void enlargeAround(QPointF point)
    {
        const QSizeF room = frame().size();
        // The fitted size is enlarged but never made smaller than the page. In a 400 x 600 page,
        // an 800 x 400 image fits at 400 x 200, grows to 1000 x 500 and gets a frame of 1000 x
        // 600.
        const QSizeF size =
            (m_picture->image().size().scaled(room, Qt::KeepAspectRatio) * enlargement).expandedTo(room);
        m_picture->setFrame({{}, size});
        setContentSize(size);
        const QRectF range = offsetRange();
        // Scrolls in proportion to the tap: a tap at a quarter of the page's width moves to a
        // quarter of the horizontal range, so the edges can be reached from the edges.
        setContentOffset({range.width() * point.x() / room.width(), range.height() * point.y() / room.height()});
    }

    QString m_url;
    ImageView* m_picture;
    View* m_spinner;
    View* m_failure;
};

PhotoBrowser::PhotoBrowser(const QList<Photo>& photos, int startIndex)
    : m_photos(photos)
    , m_index(startIndex)
{
}

void PhotoBrowser::viewDidLoad()
{
    BaseVC::viewDidLoad();
    view()->setBackgroundColor(Qt::black);
    // Without photos there is no valid index, and everything below relies on one.
    if (m_photos.isEmpty())
        return;
    navigationBar()->setRightButton("photo_action", "分享", [this] { share(); });

    m_pager = view()->add<ScrollView>();
    m_pager->isPagingEnabled = true;
    m_pager->pin().fillX().top().bottom(toolbarHeight);
    for (const Photo& photo : m_photos) {
        auto* page = m_pager->add<Page>(photo.url);
        // The number of pages added so far is this page's position, so the page must be pinned
        // before it is appended.
        page->pin().left(screenWidth() * qreal(m_pages.size())).width(screenWidth()).fillY();
        m_pages << page;
    }
    m_pager->setContentSize({screenWidth() * qreal(m_pages.size()), 0});
    m_pager->onEndScrolling = [this] { pageChanged(m_pager->currentPage()); };

    buildToolbar();
    turnTo(m_index, false);
}

void PhotoBrowser::buildToolbar()
{
    View* toolbar = view()->add(Colors::grey(0x1C));
    toolbar->pin().fillX().bottom().height(toolbarHeight);
    const auto addArrow = [&](const char* picture, const QString& name, int step) {
        Button* arrow = Button::withImage(picture, name);
        toolbar->addSubview(arrow);
        arrow->pin().fillY().width(60);
        arrow->onTap = [this, step] { turnTo(m_index + step, true); };
        return arrow;
    };
    m_previous = addArrow("photo_previous", "上一张", -1);
    m_previous->pin().left();
    m_next = addArrow("photo_next", "下一张", 1);
    m_next->pin().right();
    m_caption = toolbar->add<Label>("", 15, Qt::white, Qt::AlignHCenter);
    m_caption->setNumberOfLines(2);
    m_caption->pin().after(m_previous).before(m_next).fillY();
}

void PhotoBrowser::turnTo(int index, bool animated)
{
    pageChanged(index);
    // Uses m_index rather than the argument, because pageChanged has just limited it to the
    // existing photos.
    m_pager->setContentOffset({screenWidth() * m_index, 0}, animated);
}

void PhotoBrowser::pageChanged(int index)
{
    const int last = int(m_photos.size()) - 1;
    m_index = std::clamp(index, 0, last);
    setTitle(QString("%1 / %2").arg(m_index + 1).arg(last + 1));
    m_caption->setText(m_photos[m_index].caption);
    m_previous->setEnabled(m_index > 0);
    m_next->setEnabled(m_index < last);
    // At index 0 of 5 this covers pages 0 and 1. Neighbours are fitted again, so a photo left
    // enlarged is whole when the reader returns.
    for (int each = std::max(m_index - 1, 0); each <= std::min(m_index + 1, last); ++each) {
        m_pages[each]->load();
        if (each != m_index)
            m_pages[each]->fit();
    }
}

void PhotoBrowser::share()
{
    const Photo& photo = m_photos[m_index];
    outside().share->showMenu({ShareService::WeChatSession, ShareService::QQ, ShareService::Sms},
                              {.text = photo.caption, .imageSource = photo.url, .url = photo.url}, {});
}

/*
 * Shows a sheet that slides up over the window and lets the user pick a photo source or cancel.
 * The constructor builds the panel and its buttons; selectViewShow() attaches the view to the
 * window and raises the panel. Button taps and Escape all end in finish(), which lowers the panel,
 * removes the view and then tells the delegate.
 */
#include "ui/YCCustomSelectImageView.h"

#include "Tools/Colors.h"
#include "platform/Views.h"

#include <QKeyEvent>

namespace {

constexpr qreal panelHeight = 176;
constexpr qreal itemWidth = 65;
constexpr Duration slide = 300ms;

} // namespace

YCCustomSelectImageView::YCCustomSelectImageView(int selectViewType)
    : View(Colors::black(0.2f))
    , m_viewType(selectViewType)
    , m_bottomView(add(Qt::white))
{
    isModal = true;
    setFrame(appWindow()->bounds());
    m_bottomView->pin().fillX().bottom().height(panelHeight);

    const bool hasCamera = selectViewType == AlbumAndCamera;
    // On a screen 325 wide the gap is (325 - 130) / 3 = 65, where the album item starts if there
    // is a camera; alone it is centred at (325 - 65) / 2 = 130.
    const qreal gap = (screenWidth() - 2 * itemWidth) / 3;
    addItem(Album, "本地图片", "photo_album", hasCamera ? gap : (screenWidth() - itemWidth) / 2);
    if (hasCamera)
        addItem(Camera, "拍摄照片", "photo_camera", 60 + 2 * gap);

    auto* cancel = m_bottomView->add<Button>("取消", 17);
    cancel->setBackgroundColor({191, 194, 199});
    cancel->setCornerRadius(5);
    cancel->pin().fillX(15).top(113).height(44);
    cancel->onTap = [this] { finish({}); };
}

void YCCustomSelectImageView::addItem(Source source, const QString& title, const QString& picture, qreal x)
{
    auto* button = m_bottomView->add<Button>(title, 15, Colors::grey(143));
    button->setImage(picture);
    button->setImagePosition(Button::ImagePosition::Top, 8);
    button->setFrame(x, 20, itemWidth, 84);
    button->onTap = [this, source] { finish(source); };
}

void YCCustomSelectImageView::selectViewShow()
{
    appWindow()->endEditing();
    appWindow()->addSubview(this);
    if (selectImageDelegate)
        endWith(selectImageDelegate->lifetime());
    m_bottomView->setTranslation({0, panelHeight});
    m_bottomView->animateTranslation({}, slide);
}

void YCCustomSelectImageView::finish(std::optional<Source> source)
{
    // Sets the flag and reads its old value in one step, so a second tap during the 300 ms slide
    // returns here and the delegate hears once.
    if (std::exchange(m_isClosing, true))
        return;
    m_bottomView->animateTranslation({0, panelHeight}, slide, [this, source] {
        remove();
        if (selectImageDelegate && source)
            selectImageDelegate->customSelectImageViewSelectWithViewType(m_viewType, *source);
        else if (selectImageDelegate)
            selectImageDelegate->customSelectImageViewCancel();
    });
}

// Claims each key, so none is passed on from the modal sheet.
bool YCCustomSelectImageView::keyPressed(const QKeyEvent& event)
{
    if (event.key() == Qt::Key_Escape)
        finish({});
    return true;
}

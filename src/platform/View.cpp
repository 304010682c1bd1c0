#include "platform/View.h"

#include <QGraphicsEffect>
#include <QHash>
#include <QPainter>
#include <QPixmapCache>

#include <cmath>

namespace {

/// Makes a picture's corners clear. Filling a rounded shape anew costs many times as much: Qt hands each such fill to
/// other threads and waits for them.
void roundCorners(QPaintDevice& picture, qreal radius)
{
    const qreal ratio = picture.devicePixelRatioF();
    const qreal pixels = std::min({radius * ratio, picture.width() / 2.0, picture.height() / 2.0});
    const int side = int(std::ceil(pixels));
    const QString key = "corners:" + QString::number(pixels);
    QPixmap mask;
    if (!QPixmapCache::find(key, &mask)) {
        mask = QPixmap(2 * side, 2 * side);
        mask.fill(Qt::transparent);
        QPainter painter(&mask);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::black);
        painter.drawRoundedRect(mask.rect(), pixels, pixels);
        painter.end();
        QPixmapCache::insert(key, mask);
    }

    QPainter painter(&picture);
    painter.scale(1 / ratio, 1 / ratio);
    painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
    for (const int column : {0, 1}) {
        for (const int row : {0, 1}) {
            const QPoint corner(column * (picture.width() - side), row * (picture.height() - side));
            painter.drawPixmap(corner, mask, QRect(column * side, row * side, side, side));
        }
    }
}

} // namespace

/// Draws a view with its subviews as one picture, to fade, scale, turn or round it.
class ViewEffect : public QGraphicsEffect {
public:
    void set(qreal alpha, qreal scale, qreal rotation, qreal radius)
    {
        m_alpha = alpha;
        m_radius = radius;
        m_transform = QTransform().scale(scale, scale).rotate(rotation);
        setEnabled(alpha < 1 || radius > 0 || !m_transform.isIdentity());
        updateBoundingRect();
        update();
    }

protected:
    QRectF boundingRectFor(const QRectF& rect) const override { return aboutCenterOf(rect).mapRect(rect) | rect; }

    void draw(QPainter* painter) override
    {
        if (m_alpha <= 0)
            return;
        QPoint offset;
        QPixmap picture = sourcePixmap(Qt::LogicalCoordinates, &offset, NoPad);
        if (picture.isNull())
            return;
        if (m_radius > 0)
            roundCorners(picture, m_radius);
        painter->save();
        painter->setOpacity(m_alpha);
        painter->setRenderHint(QPainter::SmoothPixmapTransform, !m_transform.isIdentity());
        painter->setTransform(aboutCenterOf(sourceBoundingRect()), true);
        painter->drawPixmap(offset, picture);
        painter->restore();
    }

private:
    QTransform aboutCenterOf(const QRectF& rect) const
    {
        const QPointF center = rect.center();
        return QTransform::fromTranslate(-center.x(), -center.y()) * m_transform
            * QTransform::fromTranslate(center.x(), center.y());
    }

    qreal m_alpha = 1;
    qreal m_radius = 0;
    QTransform m_transform;
};

namespace {

qreal along(Qt::Orientation axis, QPointF point)
{
    return axis == Qt::Horizontal ? point.x() : point.y();
}

qreal along(Qt::Orientation axis, QSizeF size)
{
    return axis == Qt::Horizontal ? size.width() : size.height();
}

/// The share of a length at which a line of this kind lies.
qreal shareOf(Anchor::Kind kind)
{
    return kind == Anchor::Start ? 0 : kind == Anchor::Center ? 0.5 : 1;
}

View::Direction directionOf(const Drag& drag)
{
    if (drag.isHorizontal())
        return drag.translation.x() > 0 ? View::Direction::Right : View::Direction::Left;
    return drag.translation.y() > 0 ? View::Direction::Down : View::Direction::Up;
}

QHash<const QObject*, View*>& liveViews()
{
    static QHash<const QObject*, View*> views;
    return views;
}

/// Where the view's origin lies in the coordinates of its top-most ancestor.
QPoint originInTop(const View* view)
{
    QPoint origin;
    for (; view->superview(); view = view->superview())
        origin += view->pos();
    return origin;
}

} // namespace

View::View()
{
    setGeometry(0, 0, 0, 0);
    liveViews().insert(this, this);
}

View::~View()
{
    liveViews().remove(this);
}

View* View::viewAt(const QObject* object)
{
    return liveViews().value(object);
}

View::View(const QColor& background)
    : View()
{
    setBackgroundColor(background);
}

View* View::addLine(const QColor& color)
{
    View* line = add(color);
    line->touches = Touches::None;
    line->pin().fillX().height(0.5).top();
    return line;
}

void View::addSubview(View* view)
{
    if (view->parentWidget() != this)
        view->setParent(this);
    view->bringToFront();
    view->place();
    view->updateGeometryOnScreen();
    view->setVisible(!view->m_isHidden);
}

View* View::superview() const
{
    return dynamic_cast<View*>(parent());
}

QList<View*> View::subviews() const
{
    QList<View*> views;
    for (QObject* child : children()) {
        if (View* view = dynamic_cast<View*>(child))
            views << view;
    }
    return views;
}

void View::bringToFront()
{
    if (!superview())
        return;
    raise();
    for (View* sibling : superview()->subviews()) {
        if (sibling->level > level)
            return stackUnder(sibling);
    }
}

void View::remove()
{
    m_animations.reset();
    hide();
    setParent(nullptr);
    deleteLater();
}

void View::removeSubviews()
{
    for (View* view : subviews())
        view->remove();
}

void View::endWith(QObject* owner)
{
    connect(owner, &QObject::destroyed, this, [self = QPointer<QObject>(this)] {
        // The owner may be the parent, whose subviews are then on their way out anyhow.
        if (View* view = dynamic_cast<View*>(self.data()))
            view->remove();
    });
}

View* View::viewWithTag(int wanted) const
{
    for (View* view : findAll()) {
        if (view->tag == wanted)
            return view;
    }
    return nullptr;
}

void View::setFrame(const QRectF& frame)
{
    m_rules[0] = {Anchor{.offset = frame.x()}, {}, {}, Anchor{.offset = frame.width()}};
    m_rules[1] = {Anchor{.offset = frame.y()}, {}, {}, Anchor{.offset = frame.height()}};
    place();
}

QSizeF View::naturalSize(std::optional<qreal>) const
{
    return {};
}

void View::contentChanged()
{
    place();
    update();
}

void View::place()
{
    // Rules that lead back to this view settle within a few rounds; contradictory ones are cut off.
    if (m_placingDepth > 4)
        return;
    ++m_placingDepth;
    const std::optional<qreal> width = lengthAlong(Qt::Horizontal);
    const std::optional<qreal> height = lengthAlong(Qt::Vertical);
    const QSizeF natural = width && height ? QSizeF() : naturalSize(width);
    const QSizeF size = QSizeF(width.value_or(natural.width()), height.value_or(natural.height())).expandedTo({0, 0});
    applyFrame({{startAlong(Qt::Horizontal, size.width()), startAlong(Qt::Vertical, size.height())}, size});
    --m_placingDepth;
}

std::optional<qreal> View::lengthAlong(Qt::Orientation axis)
{
    const AxisRules& rules = rulesFor(axis);
    if (rules[Anchor::Length])
        return valueOf(axis, Anchor::Length);
    if (rules[Anchor::Start] && rules[Anchor::End])
        return valueOf(axis, Anchor::End) - valueOf(axis, Anchor::Start);
    return {};
}

qreal View::startAlong(Qt::Orientation axis, qreal length)
{
    for (const Anchor::Kind kind : {Anchor::Start, Anchor::Center, Anchor::End}) {
        if (rulesFor(axis)[kind])
            return valueOf(axis, kind) - length * shareOf(kind);
    }
    return 0;
}

qreal View::valueOf(Qt::Orientation axis, Anchor::Kind kind)
{
    const Anchor& anchor = *rulesFor(axis)[kind];
    View* other = dynamic_cast<View*>(anchor.view.data());
    if (!other) {
        const View* parent = kind == Anchor::Length || kind == Anchor::Start ? nullptr : superview();
        return anchor.offset + (parent ? along(axis, parent->m_frame.size()) * shareOf(kind) : 0);
    }

    const auto follow = [this](View* view) {
        if (view != this && !view->m_followers.contains(this))
            view->m_followers << this;
    };
    follow(other);
    qreal value = along(anchor.axis, other->m_frame.size()) * shareOf(anchor.kind);
    if (anchor.kind != Anchor::Length) {
        // Up from the other view to a common ancestor, and down again to where the value is measured.
        View* space = kind == Anchor::Length ? this : superview();
        View* common = other;
        for (; common && !(space && common->isAncestorOf(space)); common = common->superview()) {
            value += along(anchor.axis, common->m_frame.topLeft());
            follow(common);
        }
        for (; space && space != common; space = space->superview()) {
            value -= along(anchor.axis, space->m_frame.topLeft());
            follow(space);
        }
    }
    return value * anchor.factor + anchor.offset;
}

void View::applyFrame(const QRectF& frame)
{
    if (frame == m_frame)
        return;
    const bool resized = frame.size() != m_frame.size();
    m_frame = frame;
    updateGeometryOnScreen();
    if (resized) {
        for (View* view : subviews())
            view->place();
        layoutSubviews();
    }
    m_followers.removeAll(nullptr);
    for (const QPointer<View>& follower : QList(m_followers)) {
        if (follower)
            follower->place();
    }
    notify(onFrameChanged);
}

// Edges are rounded, not sizes, so that neighbours stay together. A hairline gets the one point that it lies in.
void View::updateGeometryOnScreen()
{
    const View* parent = superview();
    if (!parent)
        return resize(m_frame.size().toSize());
    const auto span = [](qreal start, qreal length, int room) {
        if (length <= 0 || length >= 1)
            return std::pair(qRound(start), qRound(start + length) - qRound(start));
        const int point = int(std::floor(start));
        return std::pair(point == room ? room - 1 : point, 1);
    };
    const auto [x, width] = span(m_frame.x(), m_frame.width(), parent->width());
    const auto [y, height] = span(m_frame.y(), m_frame.height(), parent->height());
    setGeometry(QRect(x, y, width, height).translated((m_translation - parent->m_boundsOrigin).toPoint()));
}

void View::setBoundsOrigin(QPointF origin)
{
    m_boundsOrigin = origin;
    for (View* view : subviews())
        view->updateGeometryOnScreen();
}

void View::setBackgroundColor(const QColor& color)
{
    m_background = color;
    update();
}

void View::setCornerRadius(qreal radius, bool clipsSubviews)
{
    m_cornerRadius = radius;
    m_clipsToCorners = clipsSubviews;
    updateEffect();
}

void View::setBorder(qreal width, const QColor& color)
{
    m_borderWidth = width;
    m_borderColor = color;
    update();
}

void View::setAlpha(qreal alpha)
{
    m_alpha = std::clamp(alpha, 0.0, 1.0);
    updateEffect();
}

void View::setTranslation(QPointF translation)
{
    m_translation = translation;
    updateGeometryOnScreen();
}

void View::setTransform(qreal scale, qreal rotation)
{
    m_scale = scale;
    m_rotation = rotation;
    updateEffect();
}

void View::updateEffect()
{
    const qreal radius = m_clipsToCorners ? m_cornerRadius : 0;
    if (!m_effect && (m_alpha < 1 || m_scale != 1 || m_rotation != 0 || radius > 0))
        setGraphicsEffect(m_effect = new ViewEffect);
    if (m_effect)
        m_effect->set(m_alpha, m_scale, m_rotation, radius);
    update();
}

// A view that has no parent yet only notes the wish: Qt would open a window for it.
void View::setVisible(bool visible)
{
    m_isHidden = !visible;
    if (parentWidget() || !visible)
        QWidget::setVisible(visible);
}

View::Animations& View::animations()
{
    if (!m_animations)
        m_animations = std::make_unique<Animations>();
    return *m_animations;
}

void View::animateFrame(const QRectF& to, Duration duration, Action done)
{
    const auto step = [this, from = m_frame, to](qreal t) {
        setFrame({interpolated(from.topLeft(), to.topLeft(), t), interpolated(from.size(), to.size(), t)});
    };
    animations().frame.start(duration, step, std::move(done));
}

void View::animateTranslation(QPointF to, Duration duration, Action done)
{
    const auto step = [this, from = m_translation, to](qreal t) { setTranslation(interpolated(from, to, t)); };
    animations().translation.start(duration, step, std::move(done), QEasingCurve::OutCubic);
}

void View::animateAlpha(qreal to, Duration duration, Action done)
{
    const auto step = [this, from = m_alpha, to](qreal t) { setAlpha(interpolated(from, to, t)); };
    animations().alpha.start(duration, step, std::move(done));
}

void View::animateScale(qreal to, Duration duration, Action done)
{
    const auto step = [this, from = m_scale, to](qreal t) { setTransform(interpolated(from, to, t), m_rotation); };
    animations().scale.start(duration, step, std::move(done));
}

QString View::spokenName() const
{
    return accessibleName().isEmpty() ? shownText() : accessibleName();
}

bool View::isShownWithAncestors() const
{
    for (const View* view = this; view; view = view->superview()) {
        if (view->isHidden() || view->m_alpha < 0.01)
            return false;
    }
    return true;
}

QRect View::visibleRect() const
{
    QRect rect = this->rect();
    for (const View* view = this; view->superview(); view = view->superview())
        rect = rect.translated(view->pos()) & view->superview()->rect();
    return rect;
}

bool View::isCovered() const
{
    const QRect area = visibleRect();
    if (area.isEmpty())
        return false;
    QPoint origin = originInTop(this);
    for (const View* view = this; const View* superview = view->superview(); view = superview) {
        origin -= view->pos();
        const QList<View*> siblings = superview->subviews();
        for (qsizetype front = siblings.indexOf(view) + 1; front < siblings.size(); ++front) {
            if (siblings[front]->hidesArea(area, origin + siblings[front]->pos()))
                return true;
        }
    }
    return false;
}

// Only what is opaque hides: a clear view may still let its background through between its subviews.
bool View::hidesArea(const QRect& area, QPoint origin) const
{
    if (isHidden() || m_alpha < 1 || !rect().translated(origin).contains(area))
        return false;
    if (m_background.isValid() && m_background.alpha() == 255 && m_cornerRadius == 0)
        return true;
    const QList<View*> views = subviews();
    return std::ranges::any_of(views, [&](const View* view) { return view->hidesArea(area, origin + view->pos()); });
}

View* View::hitTest(QPointF point)
{
    const QMarginsF margin(touchMargin, touchMargin, touchMargin, touchMargin);
    if (isHidden() || m_alpha < 0.01 || touches == Touches::None || !(QRectF(rect()) + margin).contains(point))
        return nullptr;
    const QList<View*> views = subviews();
    for (auto view = views.rbegin(); view != views.rend(); ++view) {
        if (View* hit = (*view)->hitTest(point - (*view)->pos()))
            return hit;
    }
    return touches == Touches::Take || wantsTap() || !m_swipes.empty() ? this : nullptr;
}

void View::tapped(QPointF)
{
    notify(onTap);
}

bool View::acceptsDrag(const Drag& drag)
{
    return m_swipes.contains(directionOf(drag));
}

void View::dragEnded(const Drag& drag)
{
    const auto swipe = m_swipes.find(directionOf(drag));
    if (swipe != m_swipes.end() && drag.translation.manhattanLength() > 40)
        notify(swipe->second);
}

void View::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QRectF box = rect();
    const qreal pixel = 1 / devicePixelRatioF();
    if (m_frame.height() < 1)
        box.setHeight(std::max(m_frame.height(), pixel));
    if (m_frame.width() < 1)
        box.setWidth(std::max(m_frame.width(), pixel));
    const qreal radius = std::min({m_cornerRadius, box.width() / 2, box.height() / 2});

    if (radius > 0) {
        // The content is drawn apart: clipping would leave the corners jagged.
        QImage content((box.size() / pixel).toSize(), QImage::Format_ARGB32_Premultiplied);
        content.setDevicePixelRatio(1 / pixel);
        content.fill(m_background.isValid() ? m_background : QColor(Qt::transparent));
        QPainter inner(&content);
        inner.setRenderHint(QPainter::Antialiasing);
        draw(inner);
        inner.end();
        roundCorners(content, radius);
        painter.drawImage(QPoint(), content);
        painter.setRenderHint(QPainter::Antialiasing);
    } else {
        if (m_background.isValid())
            painter.fillRect(box, m_background);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.save();
        draw(painter);
        painter.restore();
    }

    if (m_borderWidth > 0) {
        const qreal half = std::max(m_borderWidth, pixel) / 2;
        painter.setPen(QPen(m_borderColor, half * 2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        painter.setBrush(Qt::NoBrush);
        const qreal inner = std::max(radius - half, 0.0);
        painter.drawRoundedRect(box.adjusted(half, half, -half, -half), inner, inner);
    }
}

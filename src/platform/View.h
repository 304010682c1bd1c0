#pragma once

#include "platform/Animation.h"
#include "platform/Pin.h"

#include <QAccessible>
#include <QWidget>

class ViewEffect;

/// A finger on the move, in the coordinates of the view that follows it.
struct Drag {
    QPointF position;
    /// Since the finger went down.
    QPointF translation;
    /// In points per second.
    QPointF velocity;

    bool isHorizontal() const { return std::abs(translation.x()) > std::abs(translation.y()); }
};

/// The base of everything on screen: a widget with a frame in fractional points, placed by `pin()` or `setFrame()`.
/// Don't use QWidget's own geometry setters, layouts, style sheets or mouse events on it.
///
/// A view owns its subviews and clips them. Touches are routed by the Window; see the virtual functions below.
class View : public QWidget {
public:
    /// Siblings lie in the order of their levels, and within a level in the order added.
    enum class Level { Normal, Progress, Alert, Lock, Cover };
    /// `PassThrough` lets touches that hit no subview reach what lies behind; `None` does so for the subviews too.
    enum class Touches { Take, PassThrough, None };
    enum class Direction { Left, Right, Up, Down };

    View();
    explicit View(const QColor& background);
    ~View() override;

    /// The view at this address, or null. Found by the address alone: the web engine's own objects carry no type
    /// information, so they may be neither called nor cast.
    static View* viewAt(const QObject* object);

    /// Makes a subview: `auto* title = add<Label>("...");`
    template <class T = View, class... Arguments>
    T* add(Arguments&&... arguments)
    {
        T* view = new T(std::forward<Arguments>(arguments)...);
        addSubview(view);
        return view;
    }
    /// A hairline across the full width at the top; pin it elsewhere as needed.
    View* addLine(const QColor& color);
    void addSubview(View* view);
    View* superview() const;
    /// Back to front.
    QList<View*> subviews() const;
    void bringToFront();
    /// Takes the view off the screen and deletes it later, so it is safe inside the view's own callback.
    void remove();
    void removeSubviews();
    /// Removes the view when its owner is destroyed. For what a screen puts on the window.
    void endWith(QObject* owner);

    /// The views of a class below this one, back to front. (QObject::findChild cannot tell our classes apart.)
    template <class T = View>
    QList<T*> findAll() const
    {
        QList<T*> found;
        for (View* view : subviews()) {
            if (T* match = dynamic_cast<T*>(view))
                found << match;
            found << view->findAll<T>();
        }
        return found;
    }
    /// The front-most of them, or null.
    template <class T>
    T* find() const
    {
        const QList<T*> found = findAll<T>();
        return found.isEmpty() ? nullptr : found.last();
    }
    View* viewWithTag(int wanted) const;

    Pin pin() { return Pin(this); }
    QRectF frame() const { return m_frame; }
    QRectF bounds() const { return {{}, m_frame.size()}; }
    /// Replaces every rule.
    void setFrame(const QRectF& frame);
    void setFrame(qreal x, qreal y, qreal width, qreal height) { setFrame({x, y, width, height}); }
    /// The size that the content asks for, given the width if a rule fixes it. Invalid when it asks for none.
    virtual QSizeF naturalSize(std::optional<qreal> width = {}) const;

    Anchor leftEdge() { return {this, Qt::Horizontal, Anchor::Start}; }
    Anchor rightEdge() { return {this, Qt::Horizontal, Anchor::End}; }
    Anchor topEdge() { return {this, Qt::Vertical, Anchor::Start}; }
    Anchor bottomEdge() { return {this, Qt::Vertical, Anchor::End}; }
    Anchor centerXAnchor() { return {this, Qt::Horizontal, Anchor::Center}; }
    Anchor centerYAnchor() { return {this, Qt::Vertical, Anchor::Center}; }
    Anchor widthAnchor() { return {this, Qt::Horizontal, Anchor::Length}; }
    Anchor heightAnchor() { return {this, Qt::Vertical, Anchor::Length}; }

    QColor backgroundColor() const { return m_background; }
    void setBackgroundColor(const QColor& color);
    /// Rounds the view's own drawing; with `clipsSubviews`, which costs more, theirs too.
    void setCornerRadius(qreal radius, bool clipsSubviews = false);
    void setBorder(qreal width, const QColor& color);
    qreal alpha() const { return m_alpha; }
    void setAlpha(qreal alpha);
    /// Shifts the view on screen without changing its frame or its rules: the way to slide it.
    void setTranslation(QPointF translation);
    QPointF translation() const { return m_translation; }
    /// Scales and turns (in degrees) the view's picture about its centre.
    void setTransform(qreal scale, qreal rotation = 0);
    void setVisible(bool visible) override;

    // Each of these replaces a running animation of its own kind.
    void animateFrame(const QRectF& to, Duration duration, Action done = {});
    void animateTranslation(QPointF to, Duration duration, Action done = {});
    void animateAlpha(qreal to, Duration duration, Action done = {});
    void animateScale(qreal to, Duration duration, Action done = {});

    /// What a screen reader says and what tests look for: the accessible name, or else the view's own text.
    QString spokenName() const;
    virtual QString shownText() const { return {}; }
    virtual QAccessible::Role role() const { return onTap ? QAccessible::Button : QAccessible::Pane; }

    /// Whether the view and its ancestors are shown and not wholly transparent.
    bool isShownWithAncestors() const;
    /// The part of the view that its ancestors leave uncut, in the coordinates of the top-most of them.
    QRect visibleRect() const;
    /// Whether views in front of it hide all of that part.
    bool isCovered() const;

    /// The front-most view that takes a touch at this point of this view.
    View* hitTest(QPointF point);
    /// Whether a tap is this view's. Otherwise it goes to the nearest ancestor that wants it.
    virtual bool wantsTap() const { return bool(onTap); }
    virtual void setPressed(bool) { }
    virtual void tapped(QPointF point);
    /// A finger went down here or on a subview. True keeps it from becoming a tap.
    virtual bool touchBegan(QPointF) { return false; }
    /// That finger has lifted, however it went.
    virtual void touchEnded() { }
    /// Asked, from the touched view outwards, once the finger has moved. The first to accept gets the drag.
    virtual bool acceptsDrag(const Drag& drag);
    virtual void dragMoved(const Drag&) { }
    virtual void dragEnded(const Drag& drag);
    /// The wheel or touchpad moved the content by `delta` points. True when used.
    virtual bool wheelTurned(QPointF) { return false; }
    /// Offered front to back to the visible views. True when used.
    virtual bool keyPressed(const QKeyEvent&) { return false; }
    /// The Qt widget inside that handles the mouse and the keys itself, if there is one.
    virtual QWidget* nativeInput() const { return nullptr; }
    /// Whether an on-screen keypad hears the keys before that widget does.
    virtual bool usesKeypad() const { return false; }

    void onSwipe(Direction direction, Action action) { m_swipes[direction] = std::move(action); }

    Action onTap;
    Action onFrameChanged;
    Touches touches = Touches::Take;
    /// How far outside its frame a small control still takes touches.
    qreal touchMargin = 0;
    /// Keys reach nothing behind this view while it is visible.
    bool isModal = false;
    /// Set it before the view is added.
    Level level = Level::Normal;
    int tag = 0;

protected:
    /// Paints the content over the background; the painter is antialiased.
    virtual void draw(QPainter&) { }
    /// The size has changed.
    virtual void layoutSubviews() { }
    /// Call it when `naturalSize` may answer differently.
    void contentChanged();
    /// Shifts every subview, for scrolling.
    void setBoundsOrigin(QPointF origin);
    QPointF boundsOrigin() const { return m_boundsOrigin; }

    void paintEvent(QPaintEvent*) final;

private:
    friend class Pin;
    struct Animations {
        Animation frame, translation, alpha, scale;
    };

    AxisRules& rulesFor(Qt::Orientation axis) { return m_rules[axis == Qt::Vertical]; }
    void place();
    std::optional<qreal> lengthAlong(Qt::Orientation axis);
    qreal startAlong(Qt::Orientation axis, qreal length);
    qreal valueOf(Qt::Orientation axis, Anchor::Kind kind);
    void applyFrame(const QRectF& frame);
    void updateGeometryOnScreen();
    void updateEffect();
    Animations& animations();
    /// Whether the view, or a subview, hides all of the area; both are in the coordinates of the top-most ancestor.
    bool hidesArea(const QRect& area, QPoint origin) const;

    std::array<AxisRules, 2> m_rules;
    QList<QPointer<View>> m_followers;
    int m_placingDepth = 0;
    QRectF m_frame;
    QPointF m_translation;
    QPointF m_boundsOrigin;
    QColor m_background;
    QColor m_borderColor;
    qreal m_borderWidth = 0;
    qreal m_cornerRadius = 0;
    bool m_clipsToCorners = false;
    qreal m_alpha = 1;
    qreal m_scale = 1;
    qreal m_rotation = 0;
    bool m_isHidden = false;
    ViewEffect* m_effect = nullptr;
    std::map<Direction, Action> m_swipes;
    std::unique_ptr<Animations> m_animations;
};

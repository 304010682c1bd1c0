#pragma once

#include "platform/Pictures.h"
#include "platform/View.h"

#include <QJsonObject>

class Button;
class Label;
class StyledText;
class TextField;

class YCCustomAlertViewDelegate : public Listener {
public:
    /// The left button, whatever its title, once the card has faded.
    virtual void customAlertCancelBtnClickWithAlertTag(qint64 /*tag*/) { }
    /// The right or the only button, once the card has faded.
    virtual void customAlertSureBtnClickWithAlertTag(qint64 /*tag*/) { }
    /// After `customAlertShow1`: the listener is to bring the dialog in itself.
    virtual void customAlterComeFromRightWithAlterTag(qint64 /*tag*/) { }
    /// A tap anywhere on the information card, which stays.
    virtual void didselectedCancel() { }
    // The buttons of the login-password card, which stays.
    virtual void didselectedOkbutton(qint64 /*tag*/) { }
    virtual void didselectedcanclebutton(qint64 /*tag*/) { }
    /// "现在去充值" of the real-name card, at once. The card then closes as cancelled.
    virtual void customAlterGoName() { }
};

/// The app's own dialog: a card over a dimmed window. It is as large as the window and deletes itself when it has
/// closed, so hold it in a QPointer.
///
///     YCCustomAlertView::showError(message);
///     YCCustomAlertView::ask(this, {"余额不足", 16, YCCustomAlertView::darkText}, "再看看", "去充值", [this] { ... });
class YCCustomAlertView : public View {
public:
    enum class Kind { Compact = 1, Standard, Picture, Sleeping };
    /// The clock is the picture card's; the other kinds show the success icon for it.
    enum class Icon { None = 1, Error, Success, Notice, Clock };
    /// A card without buttons closes itself two seconds after it was made; one that is `Held` waits for its screen.
    enum class Buttons { None = 1, One, Two, Held };

    /// The greys of 0.53 and 0.27.
    static inline const QColor lightText{135, 135, 135};
    static inline const QColor darkText{69, 69, 69};

    struct Message {
        Message(const QString& text, qreal fontSize = 17, const QColor& color = lightText);
        Message(const char* text);

        QString text;
        qreal fontSize;
        QColor color;
    };

    // The standard card, made and shown in one call. One that has an owner goes, unanswered, with it.
    static YCCustomAlertView* showNotice(const Message& message) { return tell(Icon::Notice, message); }
    static YCCustomAlertView* showError(const Message& message) { return tell(Icon::Error, message); }
    static YCCustomAlertView* tell(Icon icon, const Message& message, const QString& button = "确定");
    static YCCustomAlertView* tell(QObject* owner, Icon icon, const Message& message, const QString& button,
                                   Action onButton);
    static YCCustomAlertView* ask(QObject* owner, const Message& message, const QString& left, const QString& right,
                                  Action onRight, Action onLeft = {});

    /// The generic card. Only the picture card shows a title; a single button takes `rightBtnTitle`.
    YCCustomAlertView(Kind alertType, Icon imageType, const QString& titleStr, const Message& content,
                      Buttons buttonType, const QString& leftBtnTitle = {}, const QString& rightBtnTitle = {});

    /// Registration success, from "money", "comment" and "rule". Its button reports "sure".
    static YCCustomAlertView* initWithRegister(const QJsonObject& texts);
    /// The login-password card; read `password()`, and close it with `customAlertDisappear`.
    static YCCustomAlertView* initWithLoginPassword();
    /// Earnings withdrawn. It reports nothing.
    static YCCustomAlertView* initWithFinacialGoldAlertView();
    // These read a title from "version" and a text from "iphone_remark".
    /// The information card, which its screen takes away after `didselectedCancel`.
    static YCCustomAlertView* initWithInformation(const QJsonObject& texts);
    static YCCustomAlertView* initWithUpdateAlertView(const QJsonObject& texts);
    static YCCustomAlertView* initWithRealNameAlertView(const QJsonObject& texts = realNameTexts());
    /// A card without buttons, whose backdrop waits one screen to the right for the listener to move it in.
    static YCCustomAlertView* initWithsafeensureAlertView(const QJsonObject& texts);

    /// Puts the dialog on the window. Unless it merely tells something, it goes with its listener.
    void customAlertShow();
    void customAlertShow1();
    /// Closes without a result.
    void customAlertDisappear() { closeAs(Result::None); }
    /// Lets the card spring up.
    void popIn();

    QString password() const;
    View* backdrop() const { return m_backdrop; }
    View* contentView() const { return m_card; }

    QAccessible::Role role() const override { return QAccessible::Dialog; }
    bool keyPressed(const QKeyEvent& event) override;

    Guarded<YCCustomAlertViewDelegate> customAlertDelegate;
    qint64 alertTag = 0;

protected:
    void moveEvent(QMoveEvent*) override;

private:
    enum class Result { Cancel, Sure, None };

    explicit YCCustomAlertView(qreal cardMargin);
    static QJsonObject realNameTexts();

    View* addHeading(Kind kind, Icon icon, const QString& title);
    View* addIcon(const Picture& picture, qreal size, qreal top);
    Label* addTitle(const StyledText& title, qreal fontSize, const QColor& color);
    /// As high as its text, which scrolls beyond `maxHeight`.
    View* addText(const StyledText& text, qreal fontSize, const QColor& color, qreal margin,
                  Qt::Alignment alignment = Qt::AlignHCenter, qreal maxHeight = 200, qreal lineSpacing = 2);
    Button* addButton(const QString& title, qreal fontSize, const QColor& background, Action action);
    void placeSideBySide(View* left, View* right, const Anchor& top, qreal height, qreal margin, qreal gap);
    /// Ends the card below its last view and lifts it above the middle of the window.
    void finishCard(View* last, qreal margin, qreal lift, qreal minTop = 20);

    Action closing(Result result);
    Action reporting(void (YCCustomAlertViewDelegate::*operation)(qint64));
    void closeAs(Result result);

    View* m_backdrop;
    View* m_card;
    TextField* m_password = nullptr;
    /// The button of a card that offers no choice.
    Button* m_onlyButton = nullptr;
    Timer m_countDownTimer;
    bool m_isClosing = false;
    Action m_onSure;
    Action m_onCancel;
};

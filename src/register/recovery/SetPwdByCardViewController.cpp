/*
 * Builds a proof form from a card number and an identity number, to be judged by checkBank.
 */
#include "register/recovery/SetPwdByCardViewController.h"

SetPwdByCardViewController::SetPwdByCardViewController()
    : IdentityCheckVC(Api::Password::checkBank, "bank")
{
}

void SetPwdByCardViewController::viewDidLoad()
{
    IdentityCheckVC::viewDidLoad();
    // Set after the base class has loaded, so that this colour is the one that stays.
    view()->setBackgroundColor(Qt::white);
    FormRow* card = addEntry("card_icon", "银行卡号", "account_no", "请输入银行卡号!");
    card->field()->setKeyboard(TextField::Keyboard::Digits);
    FormRow* holder = addEntry("card_user_icon", "持卡人证件号码", "person_id", "请输入持卡人证件号码!");
    holder->field()->setKeyboard(TextField::Keyboard::Ascii); // the number may end in X
    for (FormRow* row : {card, holder})
        row->pin().fillX(20);
    addVerifyButton({.gap = 35, .margin = 20});
}

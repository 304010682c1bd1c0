#include "settings/identity/ChangeNameViewController.h"

void ChangeNameViewController::viewDidLoad()
{
    FormVC::viewDidLoad();
    setTitle("修改用户名");
    FormRow* name = addRow({}, {}, 40, 10);
    name->pin().fillX(10);
    name->setCornerRadius(5, true);
    name->field()->setAccessibleName("用户名");
    auto* icon = view()->add<ImageView>("tag");
    icon->pin().size(15, 15).left(10).below(name, 7);
    view()
        ->add<Label>("用户名只能修改一次，修改后永久保留", 11, Colors::grey(150))
        ->pin()
        .after(icon, 4)
        .centerYOn(icon);
    addButton("保存", {.gap = 42, .margin = 10, .height = 40}, [=, this] {
        if (name->require("请输入昵称"))
            submit(Api::User::editUname, {{"username", name->text()}});
    });
}

void ChangeNameViewController::requestDidFinished(const Answer& answer)
{
    env().keychain->setLogin({answer.params["username"], env().keychain->login().password});
    pop();
}

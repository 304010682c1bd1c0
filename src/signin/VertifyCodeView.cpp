/*
 * Loads a captcha picture on request or on a tap, keeps at most one load alive through `m_load`,
 * and shows a spinner until the answer comes.
 */
#include "signin/VertifyCodeView.h"

#include "Tools/Colors.h"
#include "core/Api.h"
#include "core/network/FormRequestSerializer.h"
#include "platform/Environment.h"
#include "platform/Spinner.h"

#include <QRandomGenerator>

VertifyCodeView::VertifyCodeView()
    : m_spinner(add<Spinner>())
{
    setAccessibleName("换一张验证码图片");
    setBackgroundColor(Colors::greyE8);
    m_spinner->pin().center();
    m_spinner->hide();
    onTap = [this] { dynamicGetFirstCode(); };
}

void VertifyCodeView::dynamicGetFirstCode()
{
    // The service remembers only its latest code, so an older picture must not arrive after it.
    delete m_load;
    // The random `t` varies the address from load to load, so that a cached picture isn't taken
    // for a new one.
    const Params params{{"t", QString::number(QRandomGenerator::global()->generate())}};
    HttpRequest request = FormRequestSerializer().requestWithMethod("GET", Api::Public::verify, params);
    request.headers["Accept"] = "image/*";
    m_spinner->show();
    // A failed answer or a body that isn't an image leaves the old picture in place; the spinner
    // goes either way, and a tap tries again.
    m_load = env().http->send(request, this, [this](const HttpResponse& response) {
        m_spinner->hide();
        if (const QImage code = QImage::fromData(response.body); response.isOk() && !code.isNull())
            setImage(code);
    });
}

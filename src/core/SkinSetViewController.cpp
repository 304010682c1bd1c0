/*
 * Builds a still screen with one picture, which the back button or a swipe to the right closes.
 */
#include "core/SkinSetViewController.h"

#include "platform/Views.h"

void SkinSetViewController::viewDidLoad()
{
    setTitle("皮肤设置");
    view()->add<ImageView>("skin.png")->pin().top(20).centerX().size(290, 107);
    navigationBar()->setLeftButton("return.png", "返回", [this] { pop(); })->pin().size(20, 20);
    view()->onSwipe(View::Direction::Right, [this] { pop(); });
}

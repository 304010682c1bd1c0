#pragma once

#include "platform/ImageView.h"

/// Loads pictures by address through the banner cache.
namespace BrennImageLoad {

/// Called once, with a null image after a failure.
using Completion = std::function<void(const QImage&)>;

/// Looks the address up, or else downloads it; a failed connection is tried three times. Nothing happens without an
/// address, and the load ends silently with its owner.
void loadingImageWithURL(QObject* owner, const QString& url, Completion completion);

/// Shows the placeholder until the picture has arrived. Nothing happens without an address or a placeholder.
void vq_setImageWithURL(ImageView* view, const QString& url, const Picture& placeholderImage,
                        Completion completion = {});
/// The same with a placeholder that runs through its frames once in `animationDuration`.
void vq_setImageWithURL(ImageView* view, const QString& url, QList<Picture> placeholderImages,
                        Duration animationDuration, Completion completion = {});

} // namespace BrennImageLoad

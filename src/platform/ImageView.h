#pragma once

#include "platform/Pictures.h"
#include "platform/View.h"

/// Shows a picture. It lets touches through unless it has an `onTap`; its subviews still get theirs.
class ImageView : public View {
public:
    explicit ImageView(const Picture& image = {}, ContentMode mode = ContentMode::Stretch);

    const Picture& image() const { return m_image; }
    /// Also drops a load under way.
    void setImage(const Picture& image);
    /// Shows the placeholder until the picture has arrived, and keeps it when that fails.
    void setImageUrl(const QString& url, const Picture& placeholder = {});
    void setContentMode(ContentMode mode);

    QSizeF naturalSize(std::optional<qreal> width = {}) const override;
    QAccessible::Role role() const override { return onTap ? QAccessible::Button : QAccessible::Graphic; }

protected:
    void draw(QPainter& painter) override;

private:
    Picture m_image;
    ContentMode m_mode;
    QString m_url;
};

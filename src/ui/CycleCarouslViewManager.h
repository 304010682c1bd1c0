#pragma once

#include "platform/Clock.h"
#include "platform/Pictures.h"

/// The settings of a CycleCarouslView.
struct CycleCarouslViewManager {
    enum class ItemType { Pictures, Addresses, FromDelegate };
    enum class Aliment { Center, Right, Left };
    enum class PageControlStyle { Plain, Dots, None };

    qreal itemWidth = 0;
    qreal itemHeight = 0;
    /// The pictures' addresses, or one text for each cell that the listener makes.
    QStringList itemCarouslList = {};
    /// The items of `ItemType::Pictures`.
    QList<Picture> itemPictures = {};
    ItemType dataItemType = ItemType::Pictures;
    /// Stops the automatic scrolling for good.
    bool isFinishAutoScroll = false;
    /// Zero keeps the carousel's period.
    Duration autoTime = {};
    /// Shows the items ten times in a row.
    bool infiniteLoop = false;
    Aliment pageControlAliment = Aliment::Center;
    PageControlStyle pageControlStyle = PageControlStyle::Plain;
    QColor dotColor = {};
    Picture placeholderImage = {};
};

#pragma once

// What the strip assignment pages' picture tests check of a source frame:
// where its strips sit, and that a full first row paints whole inside the
// source tabs, its last column as its first.

#include "TestSupport/ColourProbes.h"
#include "ZEMQtGUIComponents/ChannelStrips/ChannelStripDragSource.h"
#include "ZEMQtGUIComponents/ChannelStrips/StripDragSourcesFrame.h"

#include <QImage>
#include <QRect>
#include <QWidget>

#include <string>

#include <gtest/gtest.h>

namespace StripSourceChecks
{
// "x,y w x h"
inline std::string Place(const QRect& r)
{
    return std::to_string(r.x()) + ',' + std::to_string(r.y()) + ' ' + std::to_string(r.width()) + " x " +
           std::to_string(r.height());
}

// Each strip's rectangle in its frame, in list order: "x,y w x h; ...".
inline std::string Places(const cStripDragSourcesFrame* frame)
{
    std::string places;
    for (const cChannelStripDragSource* source : frame->GetStrips())
        places += Place(source->geometry()) + "; ";
    return places;
}

// picture is page grabbed; clip is the widget whose area shows the frame.
// The row's last strip lies inside clip, and down the lower half of the
// strips (the same name on both), the column three quarters across paints
// in the last strip as in the first.
inline ::testing::AssertionResult FirstRowPaintsWhole(const QImage& picture, QWidget* page,
                                                      const cStripDragSourcesFrame* frame, QWidget* clip, int columns)
{
    const QList<cChannelStripDragSource*>& strips = frame->GetStrips();
    if (strips.size() < columns)
        return ::testing::AssertionFailure() << strips.size() << " strips, fewer than a row";
    const QRect first(strips.front()->mapTo(page, QPoint()), strips.front()->size());
    const QRect last(strips.at(columns - 1)->mapTo(page, QPoint()), strips.at(columns - 1)->size());
    const QRect shown(clip->mapTo(page, QPoint()), clip->size());
    if (!shown.contains(last) || !picture.rect().contains(last))
        return ::testing::AssertionFailure()
               << "the last strip (" << last.x() << ", " << last.y() << ") " << last.width() << " x " << last.height()
               << " leaves the area " << shown.right() << " wide";
    const int across = first.width() * 3 / 4;
    int differing = 0;
    int rows = 0;
    for (int y = first.height() * 55 / 100; y < first.height() * 95 / 100; ++y, ++rows)
        if (!ColourProbe::Near(picture.pixelColor(last.left() + across, last.top() + y),
                               picture.pixelColor(first.left() + across, first.top() + y), 8))
            ++differing;
    if (differing * 10 > rows)
        return ::testing::AssertionFailure() << differing << " of " << rows << " pixels differ in the last column";
    return ::testing::AssertionSuccess();
}
} // namespace StripSourceChecks

#pragma once

// Stand-ins for the managers and the channel model the overlays and
// highlights read: a channel of every kind, the selected channel, the
// logged-in user's permissions and the scene client.

#include "TestSupport/ColourProbes.h"
#include "TestSupport/UIWorldStandIns.h"
#include "ZEMQtGUIComponents/Forms/UIManagerServices.h"

#include <QColor>
#include <QImage>
#include <QObject>

#include <gtest/gtest.h>

#include <cstdlib>

#include <map>
#include <set>

namespace OverlayTest
{
using ColourProbe::Over;

// A probe of one pixel, within a tolerance on each channel.
inline ::testing::AssertionResult ColourAt(const QImage& image, QPoint point, QColor expected, int tolerance = 3)
{
    const QColor actual = image.pixelColor(point);
    if (std::abs(actual.red() - expected.red()) <= tolerance &&
        std::abs(actual.green() - expected.green()) <= tolerance &&
        std::abs(actual.blue() - expected.blue()) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "at (" << point.x() << ", " << point.y() << ") "
                                         << actual.name().toStdString() << " instead of "
                                         << expected.name().toStdString();
}

// The UI world's stand-ins, under the names the overlay tests know.
using UIWorld::cStandInChannel;
using UIWorld::cStandInPermissions;
using UIWorld::cStandInSceneClient;
using UIWorld::cStandInSelection;

// The stand-ins in one services object (mUI), which a test attaches to the
// root of the widgets it builds.
struct sStandInServices
{
    sStandInServices()
    {
        cUIServices::RegisterMetaTypes();
        mUI.SetChannelSelection(&mSelection);
        mUI.SetUserPermissions(&mPermissions);
        mUI.SetSceneClient(&mSceneClient);
    }
    cStandInSelection mSelection;
    cStandInPermissions mPermissions;
    cStandInSceneClient mSceneClient;
    cUIServices mUI;
};
} // namespace OverlayTest

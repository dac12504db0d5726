#pragma once

// Stand-ins for the managers and the channel model the overlays and
// highlights read: a channel of every kind, the selected channel, the
// logged-in user's permissions and the scene client.

#include "TestSupport/ColourProbes.h"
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

// Every predicate true by default; a test clears what its case needs.
class cStandInChannel : public iUIChannel
{
public:
    cStandInChannel(eChannelType type, sChannelStripKey key)
        : mType(type)
        , mKey(key)
    {
    }
    eChannelType GetChannelType() const override { return mType; }
    sChannelStripKey GetStripKey() const override { return mKey; }
    bool HasChannelTypeGotPreamp() const override { return mPreampKind; }
    bool HasStereoImage() const override { return mStereoImage; }
    bool HasPreampModel() const override { return mPreampModel; }
    bool HasHPF() const override { return mHPF; }
    bool HasLPF() const override { return mLPF; }
    bool HasGate() const override { return mGate; }
    bool HasPEQ() const override { return mPEQ; }
    bool HasComp() const override { return mComp; }
    bool HasFXUnitPEQ() const override { return mFXUnitPEQ; }
    bool HasValidDynamicsInsertA() const override { return mInsertA; }
    bool HasValidDynamicsInsertB() const override { return mInsertB; }
    int GetInputSourceParentType() const override { return mInputSourceParentType; }
    bool InputSourceSocketHasPreamp() const override { return mSocketPreamp; }

    eChannelType mType;
    sChannelStripKey mKey;
    bool mPreampKind = true;
    bool mStereoImage = true;
    bool mPreampModel = true;
    bool mHPF = true;
    bool mLPF = true;
    bool mGate = true;
    bool mPEQ = true;
    bool mComp = true;
    bool mFXUnitPEQ = true;
    bool mInsertA = true;
    bool mInsertB = true;
    int mInputSourceParentType = cSocketParentType;
    bool mSocketPreamp = true;
};

class cStandInSelection : public iUIChannelSelection
{
public:
    iUIChannel* GetSelectedChannel() const override { return mSelected; }
    iUIChannel* GetChannel(sChannelStripKey key) const override
    {
        for (iUIChannel* channel : mChannels)
            if (channel->GetStripKey() == key)
                return channel;
        return nullptr;
    }
    iUIChannel* mSelected = nullptr;
    std::set<iUIChannel*> mChannels;
};

class cStandInPermissions : public cUserPermissionSignals, public iUIUserPermissions
{
    Q_OBJECT
public:
    cUserPermissionSignals* SignalSource() override { return this; }
    bool GetCurrentUserPermission(eUserPermissions permission) override
    {
        ++mQueries;
        return mDenied.count(permission) == 0;
    }
    // Changes the permission and reports it as the manager does.
    void Set(eUserPermissions permission, bool granted)
    {
        if (granted)
            mDenied.erase(permission);
        else
            mDenied.insert(permission);
        emit PermissionChanged(granted, permission);
    }
    std::set<eUserPermissions> mDenied;
    int mQueries = 0;
};

class cStandInSceneClient : public iUISceneClient
{
public:
    bool GetPreviewModeStatus() const override { return mPreview; }
    UBYTE GetRemoteSceneUpdateStatus() const override { return mRemoteStatus; }
    bool mPreview = false;
    UBYTE mRemoteStatus = cNoRemoteSceneUpdate;
};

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

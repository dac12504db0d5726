#pragma once

// The user interface's test world (UIWorld.h): stand-ins for the narrow
// services a form is given in place of the UI manager holder's, one for
// each interface, for the cases that build a form without the holder or
// put one of the holder's services aside. Each keeps what it is handed and
// answers with what the case set, and says what it sends as its manager
// would; none is made at a scaling.

#include "ZEMQtGUIComponents/Forms/UIManagerServices.h"
#include "ZEMQtGUIComponents/Highlights/ListenHighlightBackEnd.h"
#include "ZEMQtGUIComponents/Highlights/TargetHighlightBackEnd.h"

#include <QHash>
#include <QPointer>
#include <QSet>
#include <QString>

#include <set>
#include <utility>
#include <vector>

namespace UIWorld
{
// The current user's permissions: every one granted but those denied.
class cStandInPermissions : public cUserPermissionSignals, public iUIUserPermissions
{
public:
    cUserPermissionSignals* SignalSource() override { return this; }
    bool GetCurrentUserPermission(eUserPermissions permission) override
    {
        ++mQueries;
        return mDenied.count(permission) == 0;
    }
    // Given or taken, and told as the user-profile manager tells it.
    void Set(eUserPermissions permission, bool granted)
    {
        if (granted)
            mDenied.erase(permission);
        else
            mDenied.insert(permission);
        emit PermissionChanged(granted, permission);
    }
    void Withhold(eUserPermissions permission) { Set(permission, false); }
    // Another user logs in: the rights change without a permission signal.
    void LogIn(std::set<eUserPermissions> denied, UWORD user)
    {
        mDenied = std::move(denied);
        emit CurrentUserChanged(user);
    }

    // Changed without a word when a case sets it itself.
    std::set<eUserPermissions> mDenied;
    // How often a permission was asked for.
    int mQueries = 0;
};

// The scene client: preview, the remote scene update and the scenes as the
// case sets them.
class cStandInSceneClient : public iUISceneClient
{
public:
    bool GetPreviewModeStatus() const override { return mPreview; }
    UBYTE GetRemoteSceneUpdateStatus() const override { return mRemoteStatus; }
    QString GetSceneName(UWORD scene) const override { return mNames.value(scene); }
    bool GetSceneExistsWithData(eSide side, UWORD scene) const override
    {
        return (side == SIDE_ENGINE ? mEngineData : mSurfaceData).contains(scene);
    }
    bool GetSceneLocked(eSide side, UWORD scene) const override
    {
        return side == SIDE_ENGINE && mLocked.contains(scene);
    }

    bool mPreview = false;
    UBYTE mRemoteStatus = cNoRemoteSceneUpdate;
    // By 0-based scene index: the engine-side names, the scenes with data on
    // each side, and the scenes locked on the engine's side.
    QHash<UWORD, QString> mNames;
    QSet<UWORD> mEngineData;
    QSet<UWORD> mSurfaceData;
    QSet<UWORD> mLocked;
};

// One channel of the model, every predicate true until a case clears it.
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

// The selected channel (null: none) among the channels the case knows.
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

// The channels of the client model: the manager and the selected channel
// the case gives (null: none), no mix or spill channel, the surface's bank
// and layer as the case sets them, the signals, and the selections asked
// for.
class cStandInChannels : public iUIChannels
{
public:
    cUIChannelSignals* ChannelSignals() override { return &mSignals; }
    cChannelManager* GetChannelManager() const override { return mManager; }
    cChannel* GetCurrentlySelectedChannel() const override { return mSelected; }
    cChannel* GetCurrentMixChannel() const override { return nullptr; }
    cChannel* GetCurrentSpillChannel() const override { return nullptr; }
    eBank GetCurrentlySelectedBank() const override { return mBank; }
    UBYTE GetCurrentlySelectedLayer() const override { return mLayer; }
    void SelectChannel(sChannelStripKey key) override { mAsked.push_back(key); }

    cChannelManager* mManager = nullptr;
    cChannel* mSelected = nullptr;
    eBank mBank = eBank(0);
    UBYTE mLayer = 0;
    cUIChannelSignals mSignals;
    std::vector<sChannelStripKey> mAsked;
};

// The copy/paste/reset manager, keeping the highlights and back ends
// handed to it; its signals are the case's to emit.
class cStandInCopyPasteReset : public iUICopyPasteResetManager
{
public:
    void ConnectCPRHighlightWidget(cCPRHighlightWidget* widget) override { mTargets.insert(widget); }
    void ConnectTargetHighlightBackEnd(cTargetHighlightBackEnd* backEnd) override { mBackEnds.push_back(backEnd); }
    cCopyPasteResetSignals* CopyPasteResetSignals() override { return &mSignals; }

    cCopyPasteResetSignals mSignals;
    std::set<const cCPRHighlightWidget*> mTargets;
    std::vector<QPointer<cTargetHighlightBackEnd>> mBackEnds;
};

// The listen manager, likewise.
class cStandInListen : public iUIListenManager
{
public:
    cListenSignals* ListenSignals() override { return &mSignals; }
    void ConnectListenHighlightWidget(cListenHighlightWidget* widget) override { mPoints.insert(widget); }
    void ConnectListenHighlightBackEnd(cListenHighlightBackEnd* backEnd) override { mBackEnds.push_back(backEnd); }

    cListenSignals mSignals;
    std::set<const cListenHighlightWidget*> mPoints;
    std::vector<QPointer<cListenHighlightBackEnd>> mBackEnds;
};
} // namespace UIWorld

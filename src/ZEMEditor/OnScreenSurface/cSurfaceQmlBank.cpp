/*
 * Holds one fader bank's strips, layer keys and peak LEDs, and keeps the strips' channels in step
 * with the bank switcher manager. The constructor builds the three lists and then connects to the
 * manager. A layer or spill announcement for this bank leads to a fresh list of strip keys, which
 * are resolved to channels and handed to the strips. Layer keys act in the other direction:
 * setting one changes no strip here, and the strips follow when the manager announces the layer.
 */
#include "ZEMEditor/OnScreenSurface/cSurfaceQmlBank.h"

#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cTrace.h"
#include "QtGUIComponents/KVNetDrivers/cQtSignalSlotDrivers.h"
#include "QtGUIComponents/qml/QQmlObjectListModel.h"
#include "ZEMCommon/Audio/sChannelStripKey.h"
#include "ZEMCommon/Discovery/cSurfaceHardwareDiscoveryBase.h"
#include "ZEMCommon/TouchScreen/UIManagers/Banks/cUIBankSwitcherManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/Channels/cChannelManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUIManagerHolder.h"
#include "ZEMEditor/OnScreenSurface/SurfaceModel.h"
#include "ZEMEditor/OnScreenSurface/cQmlAssignmentsUtility.h"
#include "ZEMEditor/OnScreenSurface/cSurfaceQmlBackEnd.h"
#include "ZEMEditor/OnScreenSurface/cSurfaceQmlStrip.h"

#include <algorithm>

// The bank number is the enum value plus 1, so value 0 becomes bank 1 in the driver names and
// links. The lists are filled before the signals are connected, so an announcement finds the
// strips in place.
cSurfaceQmlBank::cSurfaceQmlBank(eBank bank, cSurfaceQmlBackEnd* backEnd, QObject* parent)
    : QObject(parent)
    , mBackEnd(backEnd)
    , mBank(bank)
    , mBankNumber(int(bank) + 1)
    , mStrips(new QQmlObjectListModel<cSurfaceQmlStrip>(this))
    , mLayerSwitches(new QQmlObjectListModel<cQtSignalSlotSwitchDriver>(this))
    , mPeakLEDs(new QQmlObjectListModel<cQtSignalSlotSwitchDriver>(this))
{
    // The bank is still built without a back end: Holder() then gives null and no manager signal
    // is connected.
    if (!mBackEnd)
        KV_ERR("Back end should not be null");
    UpdateChannelStripList();
    UpdateLayerSwitchDrivers();
    UpdatePeakLEDDrivers();
    if (const cUIManagerHolder* holder = Holder())
        if (cUIBankSwitcherManager* banks = holder->GetUIBankSwitcherManager())
        {
            connect(banks, &cUIBankSwitcherManager::BankSwitcherLayerChange, this,
                    &cSurfaceQmlBank::BankSwitcherLayerChange);
            connect(banks, &cUIBankSwitcherManager::BankSpillConfigurationChanged, this,
                    &cSurfaceQmlBank::BankSpillConfigurationChangedSlot);
        }
}

// This is already called while the back end's constructor is creating its banks. It works because
// mHolder is set in the initialiser list, before that constructor's body runs.
cUIManagerHolder* cSurfaceQmlBank::Holder() const
{
    return mBackEnd ? mBackEnd->GetUIManagerHolder() : nullptr;
}

cSurfaceQmlBank::~cSurfaceQmlBank()
{
    // Covers the three deletions below. When the back end's destructor deletes its banks it
    // already holds such a lock, so this one is nested inside it.
    cSyscallPollLocker lock;
    DeleteChannelStripList();
    DeleteSwitchDrivers(mLayerSwitches);
    DeleteSwitchDrivers(mPeakLEDs);
}

QObject* cSurfaceQmlBank::channelStripList() const
{
    return mStrips;
}

QObject* cSurfaceQmlBank::layerSwitchDrivers() const
{
    return mLayerSwitches;
}

QObject* cSurfaceQmlBank::peakLEDDrivers() const
{
    return mPeakLEDs;
}

// Strips are numbered through the whole surface from 1, and also by their place in the bank from
// 0: with an offset of 8, the first strip gets number 9 and index 0. Without a surface model the
// list stays empty.
void cSurfaceQmlBank::UpdateChannelStripList()
{
    DeleteChannelStripList();
    const cSurfaceHardwareDiscoveryBase* model = OnScreenSurface::SurfaceModel();
    if (!model)
        return;
    const int offset = model->GetStripOffsetForBank(mBank);
    const int strips = model->GetNumberOfStripsForBank(mBank);
    for (int i = 0; i < strips; ++i)
        mStrips->append(new cSurfaceQmlStrip(offset + i + 1, mBankNumber, i, mBackEnd, this));
    emit channelStripListChanged();
}

// Layers count from 1 in the names and links, and from 0 in the list, so layer 1 is at place 0.
// The drivers are created without a parent and are removed through DeleteSwitchDrivers.
void cSurfaceQmlBank::UpdateLayerSwitchDrivers()
{
    DeleteSwitchDrivers(mLayerSwitches);
    const cQmlAssignmentsUtility& u = *cQmlAssignmentsUtility::GetInstance();
    for (int layer = 1; layer <= cNumberOfLayers; ++layer)
    {
        auto* driver = new cQtSignalSlotSwitchDriver(nullptr, OnScreenSurface::cReadDivider, true);
        driver->setNetObjectName(u.qmlControlSurfaceFaderBankLayerSwitchName(mBankNumber, layer), true);
        u.createControlSurfaceFaderBankLayerSwitchLink(mBankNumber, layer);
        mLayerSwitches->append(driver);
    }
    emit layerSwitchDriversChanged();
}

// Filled in the same order as the layer keys, so one index means the same layer in both lists.
void cSurfaceQmlBank::UpdatePeakLEDDrivers()
{
    DeleteSwitchDrivers(mPeakLEDs);
    const cQmlAssignmentsUtility& u = *cQmlAssignmentsUtility::GetInstance();
    for (int layer = 1; layer <= cNumberOfLayers; ++layer)
    {
        auto* driver = new cQtSignalSlotSwitchDriver(nullptr, OnScreenSurface::cReadDivider, true);
        driver->setNetObjectName(u.qmlControlSurfaceFaderBankLayerPeakLEDName(mBankNumber, layer), true);
        u.createControlSurfaceFaderBankLayerPeakLEDLink(mBankNumber, layer);
        mPeakLEDs->append(driver);
    }
    emit peakLEDDriversChanged();
}

int cSurfaceQmlBank::GetCurrentLayerIndex() const
{
    for (int i = 0; i < mLayerSwitches->count(); ++i)
        if (mLayerSwitches->at(i)->GetValue())
            return i;
    return -1;
}

// Up means a lower index. Adding 5 instead of subtracting 1 avoids a negative remainder: up from 0
// gives 5, up from 2 gives 7 % 6 = 1, and down from 5 gives 0.
void cSurfaceQmlBank::changeCurrentLayerToNext(bool Up)
{
    const int lit = GetCurrentLayerIndex();
    if (lit < 0)
        return;
    const int next = (lit + (Up ? cNumberOfLayers - 1 : 1)) % cNumberOfLayers;
    mLayerSwitches->at(next)->setValue(true);
}

// Every bank is connected to the same signal, so announcements for other banks are dropped here.
// The layer is stored first because the update below reads it.
void cSurfaceQmlBank::BankSwitcherLayerChange(eBank Bank, UBYTE Layer)
{
    if (Bank != mBank)
        return;
    mCurrentLayer = Layer;
    UpdateChannelStripListContents();
}

// The layer is unchanged, but whether the bank is spilt decides which keys its strips show, so
// they are fetched again.
void cSurfaceQmlBank::BankSpillConfigurationChangedSlot(eBank Bank)
{
    if (Bank == mBank)
        UpdateChannelStripListContents();
}

// Asks the manager for the spilt state each time and keeps no copy of it. A spilt bank takes its
// spill keys, any other its visible keys, both for the last announced layer.
void cSurfaceQmlBank::UpdateChannelStripListContents()
{
    const cUIManagerHolder* holder = Holder();
    cUIBankSwitcherManager* banks = holder ? holder->GetUIBankSwitcherManager() : nullptr;
    if (!banks)
        return;
    const UBYTE layer = UBYTE(mCurrentLayer);
    ShowChannelStripKeys(banks->GetBankSpilt(mBank) ? banks->GetSpillChannelStripKeys(mBank, layer)
                                                    : banks->GetVisibleChannelStripKeys(mBank, layer));
}

void cSurfaceQmlBank::ShowChannelStripKeys(const QList<sChannelStripKey>& keys)
{
    const int strips = mStrips->count();
    // A mismatch is reported but does not stop the update.
    if (keys.size() != strips)
        KV_ERR("Size mismatch: %d keys for the %d strips of bank %d", keys.size(), strips, mBankNumber);
    const cUIManagerHolder* holder = Holder();
    const cChannelManager* channels = holder ? holder->GetChannelManager() : nullptr;
    // A strip without a key shows nothing rather than a channel of before.
    const int shown = std::min(strips, int(keys.size()));
    // The index test comes first, so keys.at(i) is never reached beyond the list. With 8 strips
    // and 6 keys, strips 6 and 7 get null; with 10 keys the last two go unused. Without a channel
    // manager every strip gets null.
    for (int i = 0; i < strips; ++i)
        mStrips->at(i)->SetChannel(i < shown && channels ? channels->GetChannel(keys.at(i)) : nullptr);
}

void cSurfaceQmlBank::DeleteChannelStripList()
{
    OnScreenSurface::DeleteAll(mStrips);
}

// Serves both driver lists, in the destructor and before each refill; on the first fill the list
// is still empty.
void cSurfaceQmlBank::DeleteSwitchDrivers(QQmlObjectListModel<cQtSignalSlotSwitchDriver>* list)
{
    OnScreenSurface::DeleteAll(list);
}

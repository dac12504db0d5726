/*
 * Feeds the on-screen surface's QML with banks, soft keys, scene names, rotary texts and the
 * selected channels. The constructor builds the banks and drivers, then connects to the managers
 * behind the UI manager holder; from there, signals reach the slots, which store a value and emit
 * a change signal only if it differs. Tab handling runs the other way: it searches the bank
 * switcher manager's layers for the next channel, then sets a layer key and asks for the
 * selection. Banks and drivers are raw pointers that are deleted here, so the order of steps in
 * the destructor matters.
 */
#include "ZEMEditor/OnScreenSurface/cSurfaceQmlBackEnd.h"

#include "KVNet/Core/cSyscall.h"
#include "QtGUIComponents/KVNetDrivers/cQtSignalSlotDrivers.h"
#include "QtGUIComponents/qml/QQmlObjectListModel.h"
#include "ZEMCommon/Audio/sChannelStripKey.h"
#include "ZEMCommon/Discovery/cSurfaceHardwareDiscoveryBase.h"
#include "ZEMCommon/Surface/SceneManagement/cSceneManagerIntermediateData.h"
#include "ZEMCommon/TouchScreen/UIManagers/Banks/cUIBankSwitcherManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/Channels/cChannel.h"
#include "ZEMCommon/TouchScreen/UIManagers/Channels/cChannelManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/Clients/Scenes/cSceneManagerIntermediateClient.h"
#include "ZEMCommon/TouchScreen/UIManagers/CustomRotaries/cUICustomRotaryManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/Selection/cUISelectionListeners.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUIManagerHolder.h"
#include "ZEMEditor/OnScreenSurface/SurfaceModel.h"
#include "ZEMEditor/OnScreenSurface/cQmlAssignmentsUtility.h"
#include "ZEMEditor/OnScreenSurface/cQtSignalSlotSwitchNonPollingDriver.h"
#include "ZEMEditor/OnScreenSurface/cSurfaceQmlBank.h"
#include "ZEMEditor/OnScreenSurface/cSurfaceQmlStrip.h"
#include "ZEMQtGUIComponents/Styles/cProjectUIUtility.h"

#include <QSettings>
#include <QtQml/qqml.h>

namespace
{
// The custom rotary ids 0 to 3 are asked for, one text each.
constexpr int cNumberOfCustomRotaryTexts = 4;
// This is the place of "Send Level" in mCustomRotaryModeNames, which is indexed by the numeric
// mode. Reordering that list means changing this number too.
constexpr int cSendLevelMode = 2;

} // namespace

// The three lists are children of this object, while the rotary-function and spill-active drivers
// have no parent and are deleted in the destructor. The exit write stores the selected bank
// through the same method that the destructor calls.
cSurfaceQmlBackEnd::cSurfaceQmlBackEnd(cUIManagerHolder* holder, QObject* parent)
    : QObject(parent)
    , mHolder(holder)
    , mBanks(new QQmlObjectListModel<cSurfaceQmlBank>(this))
    , mSoftkeySwitches(new QQmlObjectListModel<cQtSignalSlotSwitchNonPollingDriver>(this))
    , mSoftkeyLeds(new QQmlObjectListModel<cQtSignalSlotSwitchDriver>(this))
    , mRotaryFunctionDriver(new cQtSignalSlotSwitchDriver(nullptr, OnScreenSurface::cReadDivider, true))
    , mCustomRotaryModeNames({QStringLiteral("Unused"), QStringLiteral("Direct Out"), QStringLiteral("Send Level"),
                              QStringLiteral("HPF Frequency"), QStringLiteral("Compressor Threshold"),
                              QStringLiteral("Channel Level")})
    , mSpillActiveDriver(new cQtSignalSlotSwitchDriver(nullptr, OnScreenSurface::cReadDivider, true))
    , mExitWrite(ExitWrites::eOrder::eSelectedBank, [this] { SaveSelectedBank(); })
{
    if (mHolder && mHolder->GetUICustomRotaryManager())
        connect(mHolder->GetUICustomRotaryManager(), &cUICustomRotaryManager::CustomRotarySettingChanged, this,
                &cSurfaceQmlBackEnd::UpdateRotaryFunctionTextList);
    // The order counts here: LoadSelectedBank turns a stored index into a bank, so UpdateBankList
    // has to have filled mBanks before it.
    UpdateRotaryFunctionTextList();
    UpdateBankList();
    LoadSelectedBank();
    CreateSoftkeyDrivers();

    const cQmlAssignmentsUtility& u = *cQmlAssignmentsUtility::GetInstance();
    mRotaryFunctionDriver->setNetObjectName(u.qmlControlSurfaceRotaryFunctionIndexSwitchName(), true);
    u.createControlSurfaceRotaryFunctionIndexSwitchLink();
    mSpillActiveDriver->setNetObjectName(u.qmlControlSurfaceSpillActiveSwitchName(), true);
    // Connected before the link is created, so that a change arriving through the link finds its
    // slot in place.
    connect(mSpillActiveDriver, qOverload<bool>(&cQtSignalSlotSwitchDriver::ValueChanged), this,
            &cSurfaceQmlBackEnd::SpillActiveChanged);
    u.createControlSurfaceSpillActiveSwitchLink();

    // What follows needs the manager holder. Without one the banks and drivers above still exist,
    // but the channels stay null and the scene names empty.
    if (!holder)
        return;
    connect(holder, &cUIManagerHolder::ChannelChanged, this, &cSurfaceQmlBackEnd::ChangeChannel);
    connect(holder, &cUIManagerHolder::MixChannelChanged, this, &cSurfaceQmlBackEnd::ChangeMixChannel);
    connect(holder, &cUIManagerHolder::SpillChannelChanged, this, &cSurfaceQmlBackEnd::ChangeSpillChannel);
    if (cSceneManagerIntermediateClient* scenes = holder->GetSceneManagerIntermediateClient())
    {
        // Forced, because both scene numbers start at 0: if the current scene were number 0, an
        // unforced call would see no change and never look up its name.
        SetCurrentSceneNumber(scenes->GetCurrentSceneNumber(SCENE_DATA_TARGET_DEDODURI), true);
        SetGoSceneNumber(scenes->GetGoSceneIndex(), true);
        // Queued, so the slot runs later from the event loop and not inside the client's emit. The
        // scene names are therefore looked up when the slot runs.
        connect(scenes, &cSceneManagerIntermediateClient::SceneIndexesChanged, this,
                &cSurfaceQmlBackEnd::SceneIndexesChanged, Qt::QueuedConnection);
        connect(scenes, qOverload<UWORD>(&cSceneManagerIntermediateClient::SceneHeaderChanged), this,
                &cSurfaceQmlBackEnd::SceneHeaderChanged, Qt::QueuedConnection);
    }
}

// The selection is saved first, since DeleteBanks clears mSelectedBank and a later save would
// store -1. The two channel properties are then set to null and announced before anything is
// deleted.
cSurfaceQmlBackEnd::~cSurfaceQmlBackEnd()
{
    SaveSelectedBank();
    ChangeChannel(nullptr);
    ChangeMixChannel(nullptr);
    // Held to the end of the destructor body, so it covers every delete below.
    cSyscallPollLocker lock;
    DeleteBanks();
    DeleteSoftkeyDrivers();
    // The member is cleared and the change announced before the delete, so a QML binding that
    // reads the property again gets null and not a deleted driver.
    cQtSignalSlotSwitchDriver* rotary = mRotaryFunctionDriver;
    mRotaryFunctionDriver = nullptr;
    emit rotaryFunctionDriverChanged();
    delete rotary;
    delete mSpillActiveDriver;
    // SetCurrentlySpilling tests this pointer, and with null it takes the key as not active.
    mSpillActiveDriver = nullptr;
}

// The resource's initialiser has to be called from the global namespace.
static void InitOnScreenSurfaceQml()
{
    Q_INIT_RESOURCE(OnScreenSurfaceQml);
}

void cSurfaceQmlBackEnd::RegisterQmlType()
{
    // The strips and panels of the "Main" tab, under "qrc:/qml/surface".
    InitOnScreenSurfaceQml();
    // QML can name the type but not create one, as the constructor needs the holder from C++.
    qmlRegisterUncreatableType<cSurfaceQmlBackEnd>("KVQml", 1, 0, "SurfaceQmlBackEnd",
                                                   "This type should not be created directly in qml");
}

// This getter and the similar ones below are defined here because the header only forward-declares
// the classes they return, and converting to QObject* needs the full type.
QObject* cSurfaceQmlBackEnd::selectedBank() const
{
    return mSelectedBank;
}

// The cast gives null for null and for an object of another type, so writing either from QML
// clears the selection.
void cSurfaceQmlBackEnd::setSelectedBank(QObject* bank)
{
    auto* typed = qobject_cast<cSurfaceQmlBank*>(bank);
    if (typed == mSelectedBank)
        return;
    mSelectedBank = typed;
    emit selectedBankChanged();
}

void cSurfaceQmlBackEnd::setSelectedBankVisible(bool visible)
{
    if (visible == mSelectedBankVisible)
        return;
    mSelectedBankVisible = visible;
    emit selectedBankVisibleChanged();
}

QObject* cSurfaceQmlBackEnd::bankList() const
{
    return mBanks;
}

QObject* cSurfaceQmlBackEnd::softkeySwitchDriverList() const
{
    return mSoftkeySwitches;
}

QObject* cSurfaceQmlBackEnd::softkeyLedDriverList() const
{
    return mSoftkeyLeds;
}

QObject* cSurfaceQmlBackEnd::selectedChannel() const
{
    return mSelectedChannel;
}

QObject* cSurfaceQmlBackEnd::selectedMixChannel() const
{
    return mSelectedMixChannel;
}

QObject* cSurfaceQmlBackEnd::rotaryFunctionDriver() const
{
    return mRotaryFunctionDriver;
}

// Without a holder or a custom rotary manager the caller gets a default-constructed definition, so
// it needs no null check of its own.
sCustomRotaryDefinition cSurfaceQmlBackEnd::RotaryCustomFunctionMode(eCustomRotaryId id) const
{
    const cUICustomRotaryManager* custom = mHolder ? mHolder->GetUICustomRotaryManager() : nullptr;
    return custom ? custom->GetCustomRotarySetting(id) : sCustomRotaryDefinition();
}

// Builds the whole list anew: two fixed texts, four custom ones and "Sends", 7 in all, the same as
// cNumberOfRotaryFunctions. It runs once in the constructor and again on each
// CustomRotarySettingChanged.
void cSurfaceQmlBackEnd::UpdateRotaryFunctionTextList()
{
    QStringList texts{QStringLiteral("Gain"), QStringLiteral("Pan")};
    for (int id = 0; id < cNumberOfCustomRotaryTexts; ++id)
    {
        const sCustomRotaryDefinition definition = RotaryCustomFunctionMode(eCustomRotaryId(id));
        const int mode = int(definition.mMode);
        // A mode outside the name list gives an empty text, which is still appended, so that the
        // texts after it keep their places.
        const QString name =
            mode >= 0 && mode < mCustomRotaryModeNames.size() ? mCustomRotaryModeNames.at(mode) : QString();
        // A send level also names its target channel. The channel number is stored from 0 and
        // shown from 1, so mNumber 4 ends the text in 5.
        if (mode == cSendLevelMode)
            texts << QStringLiteral("%1  %2 %3")
                         .arg(name, cProjectUIUtility::GetChannelTypeShortName(definition.mChannel.mType, true))
                         .arg(int(definition.mChannel.mNumber) + 1);
        else
            texts << name;
    }
    texts << QStringLiteral("Sends");
    mRotaryFunctionTexts = texts;
    emit rotaryFunctionTextListChanged();
}

// Without a surface model the list stays empty. The list object itself remains the same; the
// signal tells QML that its contents were replaced.
void cSurfaceQmlBackEnd::UpdateBankList()
{
    DeleteBanks();
    if (const cSurfaceHardwareDiscoveryBase* model = OnScreenSurface::SurfaceModel())
        for (eBank bank : model->GetBankList())
            mBanks->append(new cSurfaceQmlBank(bank, this, nullptr));
    emit bankListChanged();
}

// An index that no longer fits counts as no bank: with 3 banks, a stored 3 fails the count test
// and gives null, just like the default of -1.
void cSurfaceQmlBackEnd::LoadSelectedBank()
{
    const QSettings settings;
    const int index = settings.value(QLatin1String(cSelectedBankIndexKey), -1).toInt();
    cSurfaceQmlBank* bank = index >= 0 && index < mBanks->count() ? mBanks->at(index) : nullptr;
    // An enlarged view of no bank would show an empty page.
    mSelectedBankVisible = bank && settings.value(QLatin1String(cSelectedBankVisibleKey), false).toBool();
    setSelectedBank(bank);
}

// The bank is stored by its place in mBanks, or as -1 for none, which LoadSelectedBank reads back
// as null.
void cSurfaceQmlBackEnd::SaveSelectedBank() const
{
    ExitWrites::WriteSettings([this](QSettings& settings) {
        settings.setValue(QLatin1String(cSelectedBankIndexKey), mSelectedBank ? mBanks->indexOf(mSelectedBank) : -1);
        settings.setValue(QLatin1String(cSelectedBankVisibleKey), mSelectedBankVisible);
    });
}

// Key numbers run from 1 in the names and links but from 0 in the lists, so key n and its LED both
// sit at n - 1. A Kelt surface gets 19 keys; any other, or no model at all, gets 26.
void cSurfaceQmlBackEnd::CreateSoftkeyDrivers()
{
    const cSurfaceHardwareDiscoveryBase* model = OnScreenSurface::SurfaceModel();
    const int keys = model && model->IsKeltSurface() ? cNumberOfCompactSoftKeys : cNumberOfSoftKeys;
    const cQmlAssignmentsUtility& u = *cQmlAssignmentsUtility::GetInstance();
    for (int n = 1; n <= keys; ++n)
    {
        auto* key = new cQtSignalSlotSwitchNonPollingDriver;
        key->setNetObjectName(u.qmlControlSurfaceSoftKeySwitchName(n));
        mSoftkeySwitches->append(key);
        u.createControlSurfaceSoftKeySwitchLink(n);
        auto* led = new cQtSignalSlotSwitchDriver(nullptr, OnScreenSurface::cReadDivider, true);
        led->setNetObjectName(u.qmlControlSurfaceSoftKeyLedName(n), true);
        mSoftkeyLeds->append(led);
        u.createControlSurfaceSoftKeyLedLink(n);
    }
    emit softkeySwitchDriverListChanged();
    emit softkeyLedDriverListChanged();
}

// The selection points into this list, so it is cleared before the banks go.
void cSurfaceQmlBackEnd::DeleteBanks()
{
    mSelectedBank = nullptr;
    OnScreenSurface::DeleteAll(mBanks);
}

void cSurfaceQmlBackEnd::DeleteSoftkeyDrivers()
{
    OnScreenSurface::DeleteAll(mSoftkeySwitches);
    OnScreenSurface::DeleteAll(mSoftkeyLeds);
}

QString cSurfaceQmlBackEnd::SceneName(UWORD number) const
{
    cSceneManagerIntermediateClient* scenes = mHolder ? mHolder->GetSceneManagerIntermediateClient() : nullptr;
    return scenes ? scenes->DedodUriData().GetSceneName(number) : QString();
}

// The force flag makes the name be read again for an unchanged number, as after a rename. If the
// name turns out the same, SetCurrentSceneName emits nothing.
void cSurfaceQmlBackEnd::SetCurrentSceneNumber(UWORD number, bool force)
{
    if (!force && number == mCurrentSceneNumber)
        return;
    mCurrentSceneNumber = number;
    SetCurrentSceneName(SceneName(number));
}

void cSurfaceQmlBackEnd::SetGoSceneNumber(UWORD number, bool force)
{
    if (!force && number == mGoSceneNumber)
        return;
    mGoSceneNumber = number;
    SetGoSceneName(SceneName(number));
}

void cSurfaceQmlBackEnd::SetCurrentSceneName(const QString& name)
{
    if (name == mCurrentSceneName)
        return;
    mCurrentSceneName = name;
    emit currentSceneNameChanged();
}

void cSurfaceQmlBackEnd::SetGoSceneName(const QString& name)
{
    if (name == mGoSceneName)
        return;
    mGoSceneName = name;
    emit goSceneNameChanged();
}

// Unforced: only a moved index causes a name lookup here. A new name for the same scene comes in
// through SceneHeaderChanged.
void cSurfaceQmlBackEnd::SceneIndexesChanged(UWORD, UWORD CurrentSceneNumber, UWORD, UWORD GoSceneNumber)
{
    SetCurrentSceneNumber(CurrentSceneNumber, false);
    SetGoSceneNumber(GoSceneNumber, false);
}

// Two separate tests, since one scene can be both: with current and next at 7, a change to header
// 7 refreshes both names, while one to header 9 does nothing.
void cSurfaceQmlBackEnd::SceneHeaderChanged(UWORD SceneNumber)
{
    if (SceneNumber == mGoSceneNumber)
        SetGoSceneNumber(SceneNumber, true);
    if (SceneNumber == mCurrentSceneNumber)
        SetCurrentSceneNumber(SceneNumber, true);
}

// The channel is borrowed, not owned. The destructor passes null to announce that the property is
// empty.
void cSurfaceQmlBackEnd::ChangeChannel(cChannel* channel)
{
    if (channel == mSelectedChannel)
        return;
    mSelectedChannel = channel;
    emit selectedChannelChanged();
}

void cSurfaceQmlBackEnd::ChangeMixChannel(cChannel* channel)
{
    if (channel == mSelectedMixChannel)
        return;
    mSelectedMixChannel = channel;
    emit selectedMixChannelChanged();
}

// A null channel counts as not being a DCA, which ends the spilling state.
void cSurfaceQmlBackEnd::ChangeSpillChannel(cChannel* channel)
{
    mSpillChannelIsDCA = channel && channel->isDCA();
    SetCurrentlySpilling();
}

// The argument is ignored: SetCurrentlySpilling reads the driver itself, so this slot and
// ChangeSpillChannel share one calculation.
void cSurfaceQmlBackEnd::SpillActiveChanged(bool)
{
    SetCurrentlySpilling();
}

// Needs both a DCA as spill channel and an active key. Choosing a DCA while the key is off emits
// nothing; the key coming on then emits once.
void cSurfaceQmlBackEnd::SetCurrentlySpilling()
{
    const bool spilling = mSpillChannelIsDCA && mSpillActiveDriver && mSpillActiveDriver->GetValue();
    if (spilling == mCurrentlySpilling)
        return;
    mCurrentlySpilling = spilling;
    emit currentlySpillingChanged();
}

// With no bank selected, Tab first selects bank 0 of the list, which QML sees as a normal
// selection change. With no banks it does nothing.
void cSurfaceQmlBackEnd::PerformTab(bool forward)
{
    if (!mSelectedBank && mBanks->count() > 0)
        setSelectedBank(mBanks->at(0));
    if (!mSelectedBank)
        return;
    mTabForward = forward;
    SelectNextStrip(GetSelectedStripIndex());
}

int cSurfaceQmlBackEnd::GetSelectedStripIndex() const
{
    if (!mSelectedBank)
        return -1;
    const QQmlObjectListModel<cSurfaceQmlStrip>* strips = mSelectedBank->GetStrips();
    for (int i = 0; i < strips->count(); ++i)
        if (strips->at(i)->GetSelectSwitchDriver()->GetValue())
            return i;
    return -1;
}

// Looks for the next usable strip after start in the stored direction, on the current layer first
// and then on the others, each layer once. A start of -1 means no strip is selected. If no strip
// qualifies, the layer and the selection stay as they are.
void cSurfaceQmlBackEnd::SelectNextStrip(int start)
{
    const cUIManagerHolder* holder = mHolder;
    const cSurfaceHardwareDiscoveryBase* model = OnScreenSurface::SurfaceModel();
    if (!mSelectedBank || !holder || !model || !holder->GetUIBankSwitcherManager() || !holder->GetChannelManager())
        return;
    cUIBankSwitcherManager& banks = *holder->GetUIBankSwitcherManager();
    const eBank bank = mSelectedBank->GetBank();
    const int layers = cSurfaceQmlBank::cNumberOfLayers;
    // With no layer key lit the search starts from the layer the strips show.
    const int lit = mSelectedBank->GetCurrentLayerIndex();
    const int current = lit >= 0 ? lit : mSelectedBank->GetCurrentLayer();
    const int strips = model->GetNumberOfStripsForBank(bank);
    const int step = mTabForward ? 1 : -1;
    for (int pass = 0; pass < layers; ++pass)
    {
        // Adding layers keeps the backward sum from going negative: from layer 0, pass 1 gives (0
        // + 6 - 1) % 6 = 5. Forward from layer 5, pass 1 gives 12 % 6 = 0.
        const int layer = mTabForward ? (current + layers + pass) % layers : (current + layers - pass) % layers;
        // With 8 strips and start 7, going forward gives 8, so the inner loop is skipped and the
        // next layer begins at strip 0. Going backward without a start begins at strip 7.
        int strip = start != -1 ? start + step : (mTabForward ? 0 : strips - 1);
        for (; strip >= 0 && strip < strips; strip += step)
        {
            // The manager is asked, not the bank's strips, because those hold the channels of one
            // layer and the search covers all six.
            const sChannelStripKey key = banks.GetVisibleChannelStripKey(bank, UBYTE(layer), UBYTE(strip));
            const cChannel* channel = holder->GetChannelManager()->GetChannel(key);
            // Passes over strips with no channel, with a channel of strip type none, or with one
            // that is not the left-hand side.
            if (!channel || channel->GetChannelStripType() == eChannelStripNone || !channel->IsLeftHandSide())
                continue;
            // The layer key is set before the channel is selected, also when the strip is on the
            // current layer.
            mSelectedBank->GetLayerSwitchDrivers()->at(layer)->setValue(true);
            if (holder->GetChannelSelectListener())
                holder->GetChannelSelectListener()->SelectChannel(key);
            return;
        }
        // The start strip applies to the first layer alone; the following ones are searched from
        // their edge.
        start = -1;
    }
}

/*
 * Holds an editable copy of the selected IP controller's switch, LED and knob settings, layer by
 * layer, and links it to that controller. A new selection is only noted; ActionTick unlinks the
 * old controller, waits, then rebuilds the layers, method ranges and links. An edit is stored and
 * sent to the object's own outgoing range, from where EntrypointMessage passes it on; the
 * controller's settings arrive in separate incoming ranges and stop here. mMutex guards the layers
 * and is released before anything is sent or signalled. Strip operations use the same setters,
 * with default key functions kept in files.
 */
#include "ZEMCommon/TouchScreen/UIManagers/IPControllers/cIPCtlrUIManager.h"

#include "Common/Qt/StoredFileNames.h"
#include "Common/Qt/cFileLocations.h"
#include "DedodUri/Protocol/IPControllerProtocol.h"
#include "KVNet/Core/cKVNetMessage.h"
#include "KVNet/Core/cKVNetReader.h"
#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cSystemBuilder.h"
#include "KVNet/Core/cTrace.h"
#include "KVNet/Core/sParameterLinkingCommand.h"
#include "KVNet/Protocol/ParameterLink.h"
#include "Surface/Protocol/SurfaceIPControllerProtocol.h"
#include "ZEMCommon/Discovery/cSurfaceDiscovery.h"
#include "ZEMCommon/Discovery/cSurfaceDiscoveryObject.h"
#include "ZEMCommon/IPControllers/cIPCtlrSoftSettingFactories.h"
#include "ZEMCommon/SoftSettings/cGlobalSoftSettings.h"
#include "ZEMCommon/TouchScreen/UIManagers/UnitObjectName.h"
#include "ZEMQtGUIComponents/Forms/UIManagerServices.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutexLocker>

#include <vector>

namespace
{
// value when it lies in 0 to limit - 1; otherwise fallback, traced.
int IPCtlrDefaultInRange(int value, int limit, int fallback, const char* unknown)
{
    // The cast folds both bounds into one test, as a negative value becomes a huge unsigned one.
    // With a limit of 10, 9 is kept, while 10 and -1 give the fallback.
    if (unsigned(value) < unsigned(limit))
        return value;
    KV_ERR("%s", unknown);
    return fallback;
}
} // namespace

// Each entry starts as a real unused setting, never as null, so the getters can hand entries out
// unchecked. The vectors keep these sizes for the object's life; another model's layout needs a
// new object.
cIPCtlrUILayerData::cIPCtlrUILayerData(UWORD switches, UWORD leds, UWORD knobs, eIPControllerManagerType type)
    : mType(type)
    , mFallback(std::make_unique<cUnusedSoftSetting>(eRGBLEDOff))
    , mFallbackKnob(std::make_unique<cIPCtlrContinuousControllerSetting>())
{
    for (UWORD i = 0; i < switches; ++i)
        mSwitches.push_back(std::make_unique<cUnusedSoftSetting>(eRGBLEDOff));
    for (UWORD i = 0; i < leds; ++i)
        mLEDs.push_back(std::make_unique<cUnusedSoftSetting>(eRGBLEDOff));
    for (UWORD i = 0; i < knobs; ++i)
        mKnobs.push_back(std::make_unique<cIPCtlrContinuousControllerSetting>());
}

cIPCtlrUILayerData::~cIPCtlrUILayerData() = default;

// Stores a copy, so the caller keeps its setting. The copy is finished before reset deletes the
// old entry, so setting may even point at that entry. A null setting, another model or an index
// past the end is ignored without a trace.
void cIPCtlrUILayerData::NewSwitchSetting(const cSoftSetting* setting, UWORD index, eIPControllerManagerType type)
{
    if (setting && type == mType && index < mSwitches.size())
        mSwitches[index].reset(setting->CreateNewCopy());
}

void cIPCtlrUILayerData::NewLEDSetting(const cSoftSetting* setting, UWORD index, eIPControllerManagerType type)
{
    if (setting && type == mType && index < mLEDs.size())
        mLEDs[index].reset(setting->CreateNewCopy());
}

void cIPCtlrUILayerData::NewContinuousControllerSetting(const cIPCtlrContinuousControllerSetting* setting, UWORD index,
                                                        eIPControllerManagerType type)
{
    if (setting && type == mType && index < mKnobs.size())
        mKnobs[index].reset(setting->CreateNewCopy());
}

// Never null: another model or an index past the end yields the shared fallback, so callers
// dereference the result directly. The pointer lasts only until the entry is replaced, so the
// manager uses it under its lock and gives out copies.
const cSoftSetting* cIPCtlrUILayerData::GetSoftSwitchSetting(UWORD index, eIPControllerManagerType type) const
{
    return type == mType && index < mSwitches.size() ? mSwitches[index].get() : mFallback.get();
}

const cSoftSetting* cIPCtlrUILayerData::GetSoftLEDSetting(UWORD index, eIPControllerManagerType type) const
{
    return type == mType && index < mLEDs.size() ? mLEDs[index].get() : mFallback.get();
}

const cIPCtlrContinuousControllerSetting* cIPCtlrUILayerData::GetContinuousCtlrSetting(
    UWORD index, eIPControllerManagerType type) const
{
    return type == mType && index < mKnobs.size() ? mKnobs[index].get() : mFallbackKnob.get();
}

cIPCtlrUIManager::cIPCtlrUIManager(const char* name, bool dedodUriSide, const iUIStyles& styles,
                                   const cSystemBuilder* builder, const std::string& prefix)
    : cNetObject(name, cNumberOfParameters, true, false)
    , mDedodUriSide(dedodUriSide)
    , mStyles(styles)
    , mBuilder(builder)
    , mPrefix(prefix)
{
    // Lets the layer and index arguments of the signals travel through queued connections.
    qRegisterMetaType<UBYTE>("UBYTE");
    qRegisterMetaType<UWORD>("UWORD");
    // The factory unpacks the soft settings that arrive from the controller, so it has to match
    // the side whose controllers ControllerPath names.
    if (dedodUriSide)
        mFactory = std::make_unique<cIPCtlrDedodUriSoftSettingFactory>();
    else
        mFactory = std::make_unique<cIPCtlrSurfaceSoftSettingFactory>();
    Init();
}

cIPCtlrUIManager::~cIPCtlrUIManager()
{
    // Done while the layers and the factory that EntrypointMessage works with still exist.
    Unregister();
}

void cIPCtlrUIManager::Init()
{
    // These values have to be set before the reads at the end: each read writes the current value
    // to its file when the file is missing, and keeps it when that fails.
    mDefaultUpper = eSoftFunctionMute;
    mDefaultLower = eSoftFunctionPAFL;
    mDefaultShift = eIPCtlrCCShiftPan;
    mNumberOfLayers = 1;
    mUILayer = 0;
    mMixChannel = sChannelStripKey();
    mPAFLNumber = 0;
    // The surface side takes its number from discovery and stays at 0 without a discovery object.
    // The DedodUri side starts at 0 and is given its number through SetPAFLNumber.
    const cSurfaceDiscovery* discovery = mDedodUriSide ? nullptr : mStyles.SurfaceDiscovery();
    if (const cSurfaceDiscoveryObject* surface = discovery ? discovery->GetSurfaceDiscoveryObject() : nullptr)
        mPAFLNumber = surface->GetPAFLNumber();
    ReadDefaultUpperKeyFunctionFromFile(mDedodUriSide);
    ReadDefaultLowerKeyFunctionFromFile(mDedodUriSide);
    ReadDefaultCCShiftFunctionFromFile();
}

// Null when mCurrentType is neither model, so callers must test the result before using it.
const IPControllerProtocol::sModelLayout* cIPCtlrUIManager::Layout() const
{
    switch (mCurrentType)
    {
    case eIPControllerLumbra:
        return &IPControllerProtocol::cLumbraLayout;
    case eIPControllerFennix:
        return &IPControllerProtocol::cFennixLayout;
    }
    return nullptr;
}

bool cIPCtlrUIManager::IsLayer(UBYTE layer, const char* what)
{
    // The bound is cLayers, the number of layers held, not mNumberOfLayers, the number in use; a
    // layer out of use can still be read and edited. SetNumberOfLayers relies on this when it
    // clears keys on each held layer.
    if (layer < cLayers)
        return true;
    KV_ERR("%s: LayerIndex %d out of range", what, int(layer));
    return false;
}

void cIPCtlrUIManager::SelectedSlotChanged(eIPControllerManagerType type, UWORD slot)
{
    // Only notes the choice. Links, ranges and layers are changed by ActionTick alone, so several
    // selections between two ticks cost one change, to the last of them.
    mSelectedType.store(type);
    mSelectedSlot.store(slot);
}

void cIPCtlrUIManager::ActionTick()
{
    const bool builderBusy = mBuilder && mBuilder->IsBusy();
    // Counts down only while the builder is idle: a count of 2 drops to 1 and returns, and the
    // next tick reaches 0 and rebuilds. The return also puts off a newer selection until that
    // rebuild is done. While the builder is busy the count stands still, but a newer selection is
    // noticed below and starts it again.
    if (mRebuildCountdown > 0 && !builderBusy)
    {
        if (--mRebuildCountdown > 0)
            return;
        Rebuild();
    }
    const auto selectedType = eIPControllerManagerType(mSelectedType.load());
    const UWORD selectedSlot = UWORD(mSelectedSlot.load());
    if (selectedType == mCurrentType && selectedSlot == mCurrentSlot)
        return;
    // The old links must go before the current type and slot change. CreateAssignments works out
    // its rows from these and from the counts and bases, so with new values it would name links
    // that were never made and leave the old ones standing.
    if (mLinked)
        CreateAssignments(1);
    mCurrentType = selectedType;
    mCurrentSlot = selectedSlot;
    // Until the rebuild the layers keep the type they were made with. After a change of model the
    // getters therefore answer with the fallback, and the layers ignore new settings.
    mRebuildCountdown = cRebuildTicks;
}

void cIPCtlrUIManager::Rebuild()
{
    const IPControllerProtocol::sModelLayout* layout = Layout();
    if (!layout)
    {
        KV_ERR("Unknown Manager Type");
    }
    else
    {
        mSwitches = layout->mSwitches;
        mLEDs = layout->mLEDs;
        mKnobs = layout->mKnobs;
        // The own ranges follow the layers and the mix channel in this order.
        const UWORD sizes[eNumberOfRanges] = {UWORD(cLayers * mSwitches), UWORD(cLayers * mSwitches),
                                              UWORD(cLayers * mLEDs),     UWORD(cLayers * mLEDs),
                                              UWORD(cLayers * mKnobs),    UWORD(cLayers * mKnobs)};
        // Lays the ranges end to end. With 20 switches per layer, the first range takes cLayers *
        // 20 methods and the second starts right behind it. The size table must keep the order of
        // eRange, as the count table in EntrypointMessage does.
        UWORD base = P_FIRST_SETTING;
        for (int range = 0; range < eNumberOfRanges; ++range)
        {
            mBases[std::size_t(range)] = base;
            base = UWORD(base + sizes[range]);
        }
    }
    {
        // Replaced under the lock, since a getter may be copying from the old layers. The new ones
        // carry the current type, so settings are accepted again.
        QMutexLocker lock(&mMutex);
        for (auto& layer : mLayers)
            layer = std::make_unique<cIPCtlrUILayerData>(mSwitches, mLEDs, mKnobs, mCurrentType);
    }
    // Comes after the bases and layers are in place: a synced setting may arrive as soon as its
    // link exists, and it needs the bases to be recognised and a layer to be stored in.
    CreateAssignments(0);
    Q_EMIT SelectedUnitChanged();
    mUILayer = 0;
    Q_EMIT UILayerChanged(0);
}

std::string cIPCtlrUIManager::ControllerPath() const
{
    const char* pattern = nullptr;
    if (mCurrentType == eIPControllerLumbra)
        pattern = mDedodUriSide ? IPControllerProtocol::cLumbraManagerNamePattern
                                : SurfaceIPControllerProtocol::cLumbraManagerNamePattern;
    else if (mCurrentType == eIPControllerFennix)
        pattern = mDedodUriSide ? IPControllerProtocol::cFennixManagerNamePattern
                                : SurfaceIPControllerProtocol::cFennixManagerNamePattern;
    if (!pattern)
    {
        KV_ERR("Unknown Manager type");
        return {};
    }
    // Slots count from 0 but the names from 1, so slot 0 gets the name with number 1.
    return UnitObjectName::Make(mPrefix.c_str(), pattern, int(mCurrentSlot) + 1);
}

// Zero makes the links and any other value removes them, from the same list of rows. A removal
// matches what was made only while type, slot, counts and bases are unchanged.
void cIPCtlrUIManager::CreateAssignments(UBYTE remove)
{
    using ParameterLink::AtMethod;
    std::vector<ParameterLink::sRow> links;
    mLinked = remove == 0;
    const std::string path = ControllerPath();
    const IPControllerProtocol::sModelLayout* layout = Layout();
    // With no known model there is nothing to name, so no link is made or removed, although
    // mLinked has been set. A later removal for that same type ends here too.
    if (path.empty() || !layout)
        return;
    const char* controller = path.c_str();
    // Pairs an outgoing and an incoming range of this object with one range of the controller,
    // which uses the same methods both ways. With 20 switches per layer, switch 5 of layer 1 is
    // number 25 in each of the three ranges.
    const struct
    {
        eRange mOut;
        eRange mIn;
        UWORD mControllerBase;
        UWORD mCount;
    } ranges[] = {
        {eSwitchesOut, eSwitchesIn, layout->mSwitchSettings, UWORD(cLayers * mSwitches)},
        {eLEDsOut, eLEDsIn, layout->mLEDSettings, UWORD(cLayers * mLEDs)},
        {eKnobsOut, eKnobsIn, layout->mKnobSettings, UWORD(cLayers * mKnobs)},
    };
    for (const auto& range : ranges)
        for (UWORD n = 0; n < range.mCount; ++n)
            links.push_back({AtMethod(GetName(), UWORD(mBases[range.mOut] + n)),
                             AtMethod(controller, UWORD(range.mControllerBase + n)), false, ParameterLink::cNoSync});
    // The layer count and the mix channel have one own method each for both directions, so
    // EntrypointMessage passes on each accepted value, whoever sent it.
    links.push_back({AtMethod(controller, IPControllerProtocol::Method(IPControllerProtocol::P_NUMBER_OF_LAYERS)),
                     AtMethod(GetName(), P_NUMBER_OF_LAYERS), true, ParameterLink::cSync});
    links.push_back({AtMethod(controller, IPControllerProtocol::Method(IPControllerProtocol::P_DEFAULT_MIX_CHANNEL)),
                     AtMethod(GetName(), P_MIX_CHANNEL), true, ParameterLink::cSync});
    // The rows from the controller ask for a sync and the outgoing ones above do not: right after
    // a rebuild the layers hold only unused entries, which must not overwrite the controller's
    // settings.
    for (const auto& range : ranges)
        for (UWORD n = 0; n < range.mCount; ++n)
            links.push_back({AtMethod(controller, UWORD(range.mControllerBase + n)),
                             AtMethod(GetName(), UWORD(mBases[range.mIn] + n)), false, ParameterLink::cSync});
    ParameterLink::Make(links, remove);
}

void cIPCtlrUIManager::EntrypointMessage(cKVNetMessage& message)
{
    const UWORD method = message.mMethod;
    if (method == P_NUMBER_OF_LAYERS)
    {
        cKVNetReader in(message);
        const UBYTE layers = in.Byte();
        if (!in.Complete("IP controller number of layers"))
            return;
        // Refused before it is stored or passed on. A count of 0 is accepted.
        if (layers > cLayers)
        {
            KV_ERR("Number of layers %d above %d - refused", int(layers), cLayers);
            return;
        }
        // The signal depends on a change, but passing the message on does not. SetNumberOfLayers
        // stores its value before its own message gets here, so a count that looks unchanged may
        // be an edit the controller has yet to receive.
        if (layers != mNumberOfLayers)
        {
            mNumberOfLayers = layers;
            Q_EMIT NumberOfLayersUpdated(layers);
        }
        InformOtherObjects(message);
        return;
    }
    if (method == P_MIX_CHANNEL)
    {
        cKVNetReader in(message);
        const auto type = eChannelStripType(in.Byte());
        const UBYTE number = in.Byte();
        if (!in.Complete("IP controller mix channel"))
            return;
        // The same rule as for the layer count: SetMixChannelKey has already stored and signalled
        // its key, so its message raises no second signal but is still passed on.
        if (type != mMixChannel.mType || number != mMixChannel.mNumber)
        {
            mMixChannel = sChannelStripKey(type, number);
            Q_EMIT MixChannelChanged(mMixChannel);
        }
        InformOtherObjects(message);
        return;
    }
    const UWORD counts[eNumberOfRanges] = {mSwitches, mSwitches, mLEDs, mLEDs, mKnobs, mKnobs};
    for (int range = 0; range < eNumberOfRanges; ++range)
    {
        const UWORD count = counts[range];
        const UWORD base = mBases[std::size_t(range)];
        if (count == 0 || method < base || method >= base + cLayers * count)
            continue;
        // Undoes the sum made when sending: with 20 switches per layer, offset 25 gives layer 25 /
        // 20 = 1 and index 25 % 20 = 5.
        const UBYTE layer = UBYTE((method - base) / count);
        const UWORD index = UWORD((method - base) % count);
        switch (range)
        {
        // Incoming settings are stored and end here. Only the outgoing ranges are passed on, so a
        // setting from the controller is not sent back to it.
        case eSwitchesIn:
            SwitchSettingFromMessage(layer, index, message);
            return;
        case eLEDsIn:
            LEDSettingFromMessage(layer, index, message);
            return;
        case eKnobsIn:
            ContinuousControllerSettingFromMessage(layer, index, message);
            return;
        default:
            // The manager's own edits, on their way to the controller's manager.
            InformOtherObjects(message);
            return;
        }
    }
    cNetObject::EntrypointMessage(message);
}

void cIPCtlrUIManager::SoftSettingFromMessage(bool led, UBYTE layer, UWORD index, const cKVNetMessage& message)
{
    if (layer >= cLayers)
    {
        KV_ERR("LayerIndex %d out of bounds", int(layer));
        return;
    }
    if (index >= (led ? mLEDs : mSwitches))
    {
        KV_ERR(led ? "LEDSettingIndex %d out of bounds" : "SwitchSettingIndex %d out of bounds", int(index));
        return;
    }
    UWORD position = 0;
    // The unpacked setting is owned here and freed on return, as the layer makes its own copy.
    // When the factory gives none, the message is dropped without a signal. Unpacking before the
    // lock keeps the locked part down to the copy.
    std::unique_ptr<cSoftSetting> setting(mFactory->FromKVNetMessage(message, position));
    if (!setting)
        return;
    {
        QMutexLocker lock(&mMutex);
        if (cIPCtlrUILayerData* data = mLayers[layer].get())
        {
            if (led)
                data->NewLEDSetting(setting.get(), index, mCurrentType);
            else
                data->NewSwitchSetting(setting.get(), index, mCurrentType);
        }
    }
    // Signalled after the lock is released, so that a directly connected receiver can fetch the
    // new setting through a getter that takes the lock. LED settings raise no signal.
    if (!led)
        Q_EMIT SwitchSettingChanged(layer, index);
}

void cIPCtlrUIManager::SwitchSettingFromMessage(UBYTE layer, UWORD index, const cKVNetMessage& message)
{
    SoftSettingFromMessage(false, layer, index, message);
}

void cIPCtlrUIManager::LEDSettingFromMessage(UBYTE layer, UWORD index, const cKVNetMessage& message)
{
    SoftSettingFromMessage(true, layer, index, message);
}

void cIPCtlrUIManager::ContinuousControllerSettingFromMessage(UBYTE layer, UWORD index, const cKVNetMessage& message)
{
    if (layer >= cLayers)
    {
        KV_ERR("LayerIndex %d out of bounds", int(layer));
        return;
    }
    if (index >= mKnobs)
    {
        KV_ERR("ContCtlrSettingIndex %d out of bounds", int(index));
        return;
    }
    UWORD position = 0;
    std::unique_ptr<cIPCtlrContinuousControllerSetting> setting(
        cIPCtlrCCSettingUtility::FromKVNetMessage(message, position));
    if (!setting)
        return;
    {
        QMutexLocker lock(&mMutex);
        cIPCtlrUILayerData* data = mLayers[layer].get();
        // An equal setting is not stored again, but the signal below goes out either way.
        if (data && *data->GetContinuousCtlrSetting(index, mCurrentType) != *setting)
            data->NewContinuousControllerSetting(setting.get(), index, mCurrentType);
    }
    Q_EMIT CCSettingChanged(layer, index);
}

void cIPCtlrUIManager::SendOwnMessage(cKVNetMessage& message)
{
    // Source and destination are both this object: the edit comes back through EntrypointMessage,
    // which hands it to the linked controller. The caller must have set the method.
    message.mConnectionId = KVNet::cLocalConnection;
    message.mDestination = GetHandle();
    message.mSource = GetHandle();
    SyscallSendMessage(message);
}

void cIPCtlrUIManager::SendSoftSettingMessage(bool led, UBYTE layer, UWORD index)
{
    if (!IsLayer(layer, "Send soft setting"))
        return;
    cKVNetMessage message;
    {
        // The setting is packed while the lock is held, because its pointer may dangle once
        // another thread replaces the entry. The message is then independent of the layer and is
        // sent without the lock.
        QMutexLocker lock(&mMutex);
        const cIPCtlrUILayerData* data = mLayers[layer].get();
        if (!data)
            return;
        const cSoftSetting* setting =
            led ? data->GetSoftLEDSetting(index, mCurrentType) : data->GetSoftSwitchSetting(index, mCurrentType);
        setting->SetLengthAndPackMessage(message);
    }
    const UWORD count = led ? mLEDs : mSwitches;
    // Each layer takes count methods: with 20 switches per layer, switch 5 of layer 1 goes to the
    // outgoing base + 1 * 20 + 5.
    message.mMethod = UWORD(mBases[led ? eLEDsOut : eSwitchesOut] + layer * count + index);
    SendOwnMessage(message);
}

void cIPCtlrUIManager::SendSoftSwitchSettingMessage(UBYTE layer, UWORD index)
{
    SendSoftSettingMessage(false, layer, index);
}

void cIPCtlrUIManager::SendSoftLEDSettingMessage(UBYTE layer, UWORD index)
{
    SendSoftSettingMessage(true, layer, index);
}

void cIPCtlrUIManager::SendContinuousCtlrSettingMessage(UBYTE layer, UWORD index)
{
    if (!IsLayer(layer, "Send knob setting"))
        return;
    cKVNetMessage message;
    {
        QMutexLocker lock(&mMutex);
        const cIPCtlrUILayerData* data = mLayers[layer].get();
        if (!data)
            return;
        data->GetContinuousCtlrSetting(index, mCurrentType)->SetLengthAndPackMessage(message);
    }
    message.mMethod = UWORD(mBases[eKnobsOut] + layer * mKnobs + index);
    SendOwnMessage(message);
    // Knob edits are signalled here, which is why SetContinuousControllerSetting emits nothing
    // itself. Setting a knob to the value it already has therefore gives no signal.
    Q_EMIT CCSettingChanged(layer, index);
}

// The caller owns the copy and must delete it. Null means a layer out of range or not yet built;
// an index out of range gives a copy of the unused fallback instead.
cSoftSetting* cIPCtlrUIManager::GetSoftSwitchSettingCopy(UBYTE layer, UWORD index)
{
    QMutexLocker lock(&mMutex);
    const cIPCtlrUILayerData* data = layer < cLayers ? mLayers[layer].get() : nullptr;
    return data ? data->GetSoftSwitchSetting(index, mCurrentType)->CreateNewCopy() : nullptr;
}

cSoftSetting* cIPCtlrUIManager::GetSoftLEDSettingCopy(UBYTE layer, UWORD index)
{
    QMutexLocker lock(&mMutex);
    const cIPCtlrUILayerData* data = layer < cLayers ? mLayers[layer].get() : nullptr;
    return data ? data->GetSoftLEDSetting(index, mCurrentType)->CreateNewCopy() : nullptr;
}

// Ownership and the null result are as for the switch copy, with the fallback knob standing in for
// an index out of range.
cIPCtlrContinuousControllerSetting* cIPCtlrUIManager::GetSoftContinuousControllerSettingCopy(UBYTE layer, UWORD index)
{
    QMutexLocker lock(&mMutex);
    const cIPCtlrUILayerData* data = layer < cLayers ? mLayers[layer].get() : nullptr;
    return data ? data->GetContinuousCtlrSetting(index, mCurrentType)->CreateNewCopy() : nullptr;
}

eSoftFunction cIPCtlrUIManager::GetSoftSwitchSettingFunction(UBYTE layer, UWORD index)
{
    QMutexLocker lock(&mMutex);
    const cIPCtlrUILayerData* data = layer < cLayers ? mLayers[layer].get() : nullptr;
    // A missing layer answers as unused instead of failing, so a caller can test a key without
    // making and deleting a copy.
    return data ? data->GetSoftSwitchSetting(index, mCurrentType)->GetFunction() : eSoftFunctionUnused;
}

// Shared by switches and LEDs. The caller keeps its setting; a null one is ignored and leaves the
// entry as it was, which ChannelStripAssigned relies on when no key setting could be made.
void cIPCtlrUIManager::SetSoftSetting(bool led, UBYTE layer, UWORD index, const cSoftSetting* setting)
{
    const UWORD count = led ? mLEDs : mSwitches;
    if (index >= count)
    {
        KV_ERR(led ? "Soft LED index %d greater than total number of soft switches %d"
                   : "Soft switch index %d greater than total number of soft switches %d",
               int(index), int(count));
        return;
    }
    if (!setting || !IsLayer(layer, "Set soft setting"))
        return;
    bool changed = false;
    {
        QMutexLocker lock(&mMutex);
        cIPCtlrUILayerData* data = mLayers[layer].get();
        if (!data)
            return;
        const cSoftSetting* held =
            led ? data->GetSoftLEDSetting(index, mCurrentType) : data->GetSoftSwitchSetting(index, mCurrentType);
        // Compared by value, so writing the same setting again is neither stored nor sent to the
        // controller.
        changed = *held != *setting;
        if (changed && data->GetType() == mCurrentType)
        {
            if (led)
                data->NewLEDSetting(setting, index, mCurrentType);
            else
                data->NewSwitchSetting(setting, index, mCurrentType);
        }
    }
    // Called with the lock released, since SendSoftSettingMessage takes mMutex itself. It packs
    // what the layer holds at that moment.
    if (changed)
        SendSoftSettingMessage(led, layer, index);
    // Switches are signalled even when nothing changed, unlike knobs; LEDs never are.
    if (!led)
        Q_EMIT SwitchSettingChanged(layer, index);
}

void cIPCtlrUIManager::SetSoftSwitchSetting(UBYTE layer, UWORD index, const cSoftSetting* setting)
{
    SetSoftSetting(false, layer, index, setting);
}

void cIPCtlrUIManager::SetSoftLEDSetting(UBYTE layer, UWORD index, const cSoftSetting* setting)
{
    SetSoftSetting(true, layer, index, setting);
}

void cIPCtlrUIManager::SetContinuousControllerSetting(UBYTE layer, UWORD index,
                                                      const cIPCtlrContinuousControllerSetting* setting)
{
    if (index >= mKnobs)
    {
        KV_ERR("ContinuousCtlr index %d greater than total number of ContinuousCtlrs %d", int(index), int(mKnobs));
        return;
    }
    if (!setting || !IsLayer(layer, "Set knob setting"))
        return;
    bool changed = false;
    {
        QMutexLocker lock(&mMutex);
        cIPCtlrUILayerData* data = mLayers[layer].get();
        if (!data)
            return;
        // The comparison decides both the store and the message. Sending waits for the end of this
        // block, as it locks again.
        changed = *data->GetContinuousCtlrSetting(index, mCurrentType) != *setting;
        if (changed && data->GetType() == mCurrentType)
            data->NewContinuousControllerSetting(setting, index, mCurrentType);
    }
    if (changed)
        SendContinuousCtlrSettingMessage(layer, index);
}

namespace
{
// Exchanges entries a and b of a layer through the manager's copy and set
// operations, so that each changed entry is sent.
template<typename tSetting>
void IPCtlrSwapEntries(cIPCtlrUIManager& manager, tSetting* (cIPCtlrUIManager::*copy)(UBYTE, UWORD),
                       void (cIPCtlrUIManager::*set)(UBYTE, UWORD, const tSetting*), UBYTE layer, UWORD a, UWORD b)
{
    // Both copies are taken before either entry is written, because the first write destroys the
    // old value of a, which b still needs. When a copy is null the layer is missing and nothing is
    // written.
    std::unique_ptr<tSetting> first((manager.*copy)(layer, a));
    std::unique_ptr<tSetting> second((manager.*copy)(layer, b));
    if (!first || !second)
        return;
    (manager.*set)(layer, a, second.get());
    (manager.*set)(layer, b, first.get());
}
} // namespace

void cIPCtlrUIManager::SwapSoftSwitchSettings(UBYTE layer, UWORD a, UWORD b)
{
    IPCtlrSwapEntries(*this, &cIPCtlrUIManager::GetSoftSwitchSettingCopy, &cIPCtlrUIManager::SetSoftSwitchSetting,
                      layer, a, b);
}

void cIPCtlrUIManager::SwapSoftLEDSettings(UBYTE layer, UWORD a, UWORD b)
{
    IPCtlrSwapEntries(*this, &cIPCtlrUIManager::GetSoftLEDSettingCopy, &cIPCtlrUIManager::SetSoftLEDSetting, layer, a,
                      b);
}

void cIPCtlrUIManager::SwapCCSettings(UBYTE layer, UWORD a, UWORD b)
{
    IPCtlrSwapEntries(*this, &cIPCtlrUIManager::GetSoftContinuousControllerSettingCopy,
                      &cIPCtlrUIManager::SetContinuousControllerSetting, layer, a, b);
}

void cIPCtlrUIManager::ChannelStripsSwapped(UBYTE layer, UWORD a, UWORD b)
{
    const IPControllerProtocol::sModelLayout* layout = Layout();
    if (layer >= cLayers)
    {
        KV_ERR("LayerIndex %d out of range. mNumberOfLayers = %d", int(layer), int(mNumberOfLayers));
        return;
    }
    if (!layout)
        return;
    // A strip's entries are spread over the layout: its knob at the strip's number, its shift knob
    // mStrips further on. With 12 strips, strip 3 has its shift function on knob 15, and both must
    // move together.
    SwapCCSettings(layer, a, b);
    if (layout->mShiftKnobs)
        SwapCCSettings(layer, UWORD(a + layout->mStrips), UWORD(b + layout->mStrips));
    SwapSoftSwitchSettings(layer, a, b);
    SwapSoftLEDSettings(layer, a, b);
    // The upper key sits at the strip's number and the lower key mLowerKeyOffset further on. Each
    // key moves with its LED, or the light would stay with the other strip's function.
    const UWORD lower = layout->mLowerKeyOffset;
    SwapSoftSwitchSettings(layer, UWORD(a + lower), UWORD(b + lower));
    SwapSoftLEDSettings(layer, UWORD(a + lower), UWORD(b + lower));
}

void cIPCtlrUIManager::ChannelStripAssigned(UBYTE layer, UWORD strip, sChannelStripKey channel, sChannelStripKey mix)
{
    const IPControllerProtocol::sModelLayout* layout = Layout();
    if (layer >= cLayers)
    {
        KV_ERR("LayerIndex %d out of range. mNumberOfLayers = %d", int(layer), int(mNumberOfLayers));
        return;
    }
    if (!layout)
        return;
    // The level function follows from the channel and the mix together, and is needed again below
    // to choose the matching shift function.
    const eIPCtlrContinuousControllerFunction level = cIPCtlrUIUtility::GetChannelLevelFunctionType(channel, mix);
    const cIPCtlrContinuousControllerSetting main(level, channel, mix, 0x5800, cIPCtlrUIUtility::cLevelKeyMaximum,
                                                  true);
    SetContinuousControllerSetting(layer, strip, &main);
    if (layout->mShiftKnobs)
    {
        // Starts as a default setting and is written even when the test below fails, so a strip
        // that gets no shift function loses the one it had before.
        cIPCtlrContinuousControllerSetting shift;
        // A mix of type none with number 0 counts as the main mix, and that is how a default key
        // is treated as well if it holds these values.
        const bool isMain = mix.mType == eChannelStripMain || (mix.mType == eChannelStripNone && mix.mNumber == 0);
        const bool stereo = mix.mType == eChannelStripStereoGroup || mix.mType == eChannelStripStereoAux ||
                            mix.mType == eChannelStripStereoFXSend || mix.mType == eChannelStripStereoMatrix ||
                            mix.mType == eChannelStripStereoIEM;
        const iIPCtlrUIChannelModel* model = cIPCtlrUIUtility::GetChannelModel();
        // The main mix needs no channel model here. A stereo mix gets a shift function only when a
        // model is set and knows that mix; other mixes, and a default of unused, leave the knob
        // cleared.
        if (mDefaultShift != eIPCtlrCCShiftUnused && (isMain || (stereo && model && model->KnowsChannel(mix))))
            shift = cIPCtlrContinuousControllerSetting(
                cIPCtlrUIUtility::GetCCShiftFunctionType(channel, level, mDefaultShift), channel, mix, 0, 0x4A, false);
        SetContinuousControllerSetting(layer, UWORD(strip + layout->mStrips), &shift);
    }
    // One setting goes to both the key and its LED, so the light shows the function the key
    // performs. Each setter copies it, and the original is freed on return.
    const std::unique_ptr<cSoftSetting> upper(
        cIPCtlrUIUtility::CreateSoftSetting(mDefaultUpper, channel, mix, mPAFLNumber));
    SetSoftSwitchSetting(layer, strip, upper.get());
    SetSoftLEDSetting(layer, strip, upper.get());
    const std::unique_ptr<cSoftSetting> lower(
        cIPCtlrUIUtility::CreateSoftSetting(mDefaultLower, channel, mix, mPAFLNumber));
    SetSoftSwitchSetting(layer, UWORD(strip + layout->mLowerKeyOffset), lower.get());
    SetSoftLEDSetting(layer, UWORD(strip + layout->mLowerKeyOffset), lower.get());
}

void cIPCtlrUIManager::SetNumberOfLayers(UBYTE layers)
{
    if (layers > cLayers)
    {
        KV_ERR("Number of layers %d above %d - refused", int(layers), cLayers);
        return;
    }
    if (layers == mNumberOfLayers)
        return;
    // Stored before the message is sent, so that EntrypointMessage finds no change, raises no
    // second signal and only passes the count on.
    mNumberOfLayers = layers;
    cKVNetMessage message(1);
    message.SetDataBufferUBYTE(0, layers);
    message.mMethod = P_NUMBER_OF_LAYERS;
    SendOwnMessage(message);
    Q_EMIT NumberOfLayersUpdated(layers);
    const IPControllerProtocol::sModelLayout* layout = Layout();
    if (!layout)
    {
        KV_ERR("Invalid Manager type");
        return;
    }
    const UWORD first = layout->mFirstLayerKey;
    const cUnusedSoftSetting unused(eRGBLEDOff);
    // Takes away old layer keys on each held layer, including those going out of use. Only keys
    // with the layer function are cleared; another function placed on these keys stays. Going from
    // 2 layers to 1 so removes both keys on both layers.
    for (UBYTE layer = 0; layer < cLayers; ++layer)
        for (UWORD key = first; key < first + cLayers; ++key)
            if (GetSoftSwitchSettingFunction(layer, key) == eSoftFunctionIPCtlrLayer)
            {
                SetSoftSwitchSetting(layer, key, &unused);
                SetSoftLEDSetting(layer, key, &unused);
            }
    // With one layer or none there is nothing to switch between, so the keys stay cleared.
    if (layers <= 1)
        return;
    // Each layer in use gets a key for each layer in use, so that any of them can be left again. A
    // count of 2 writes keys first and first + 1 on layers 0 and 1: four switches and four LEDs.
    // Whatever these keys held is replaced.
    for (UBYTE target = 0; target < layers; ++target)
    {
        const cIPCtlrLayerSoftSetting key(eSoftFunctionIPCtlrLayer, target, eRGBLEDGreen);
        for (UBYTE layer = 0; layer < layers; ++layer)
        {
            SetSoftSwitchSetting(layer, UWORD(first + target), &key);
            SetSoftLEDSetting(layer, UWORD(first + target), &key);
        }
    }
}

void cIPCtlrUIManager::SetMixChannelKey(sChannelStripKey key)
{
    // Stored, signalled and sent without a comparison, so setting the same key again repeats the
    // signal and the message.
    mMixChannel = key;
    Q_EMIT MixChannelChanged(key);
    cKVNetMessage message(2);
    // Type first, then number: EntrypointMessage reads the bytes in this order.
    message.SetDataBufferUBYTE(0, UBYTE(key.mType));
    message.SetDataBufferUBYTE(1, key.mNumber);
    message.mMethod = P_MIX_CHANNEL;
    SendOwnMessage(message);
}

void cIPCtlrUIManager::UILayerChange(UBYTE layer)
{
    if (!IsLayer(layer, "UILayerChange"))
        return;
    // Only the layer on view changes; no message goes to the controller.
    mUILayer = layer;
    Q_EMIT UILayerChanged(layer);
}

void cIPCtlrUIManager::SetPAFLNumber(UBYTE number)
{
    // The surface side ignores the call and keeps the number that Init read from discovery.
    if (!mDedodUriSide)
        return;
    if (number > cMaximumPAFLNumber)
    {
        KV_ERR("PAFLNumber %d out of range", int(number));
        return;
    }
    mPAFLNumber = number;
}

void cIPCtlrUIManager::WriteDefaultToFile(const QString& path, int value)
{
    // The folder may not exist yet when a default is stored for the first time, and saving into a
    // missing folder would fail.
    QDir().mkpath(QFileInfo(path).absolutePath());
    // Whole or not at all: a full disk leaves the value stored before.
    if (!StoredFileNames::SaveWhole(path, QByteArray::number(value)))
        KV_ERR("Could not write file %s", qPrintable(path));
}

int cIPCtlrUIManager::ReadDefaultFromFile(const QString& path, int current, int limit, int fallback,
                                          const char* failure, const char* unknown)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
    {
        // A missing file is created with the current value and opened again, so the normal read
        // below then finds that value. If it still cannot be opened, the current value stays in
        // use.
        WriteDefaultToFile(path, current);
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        {
            KV_ERR("%s", failure);
            return current;
        }
    }
    // Text that is no number reads as 0, which lies within the range and is taken as the function
    // numbered 0.
    const int read = QString::fromLatin1(file.readLine(64)).trimmed().toInt();
    file.close();
    const int value = IPCtlrDefaultInRange(read, limit, fallback, unknown);
    // The file is rewritten only when its value was out of range: a stored -1 is replaced by the
    // fallback, so the error is not traced again at the next start. It has been closed first, as
    // saving replaces it.
    if (value != read)
        WriteDefaultToFile(path, value);
    return value;
}

namespace
{
QString IPCtlrUpperKeyFile(bool dedodUriSide)
{
    return dedodUriSide ? cFileLocations::IPControllerDedodUriUpperKeyFunctionFilePath()
                        : cFileLocations::IPControllerSurfaceUpperKeyFunctionFilePath();
}

QString IPCtlrLowerKeyFile(bool dedodUriSide)
{
    return dedodUriSide ? cFileLocations::IPControllerDedodUriLowerKeyFunctionFilePath()
                        : cFileLocations::IPControllerSurfaceLowerKeyFunctionFilePath();
}
} // namespace

void cIPCtlrUIManager::ReadDefaultUpperKeyFunctionFromFile(bool dedodUriSide)
{
    // The current default goes in as the value for a missing file, and mute is used for a number
    // that is no soft function. The flag picks the side's own file.
    mDefaultUpper = eSoftFunction(
        ReadDefaultFromFile(IPCtlrUpperKeyFile(dedodUriSide), mDefaultUpper, cNumberOfSoftFunctions, eSoftFunctionMute,
                            "Tried to write IP controller surface upper key function file. Still can't open it",
                            "Unknown Soft Function Type"));
}

void cIPCtlrUIManager::ReadDefaultLowerKeyFunctionFromFile(bool dedodUriSide)
{
    mDefaultLower = eSoftFunction(
        ReadDefaultFromFile(IPCtlrLowerKeyFile(dedodUriSide), mDefaultLower, cNumberOfSoftFunctions, eSoftFunctionPAFL,
                            "Tried to write IP controller surface lower key function file. Still can't open it",
                            "Unknown Soft Function Type"));
}

void cIPCtlrUIManager::ReadDefaultCCShiftFunctionFromFile()
{
    // Both sides share this one file. Pan is the highest value accepted, hence the limit of
    // eIPCtlrCCShiftPan + 1, and also the fallback.
    mDefaultShift = eIPControllerCCShiftFunction(ReadDefaultFromFile(
        cFileLocations::IPControllerDefaultCCShiftFunctionFilePath(), mDefaultShift, eIPCtlrCCShiftPan + 1,
        eIPCtlrCCShiftPan, "Tried to write IP controller default shift function file. Still can't open it",
        "Unknown CC Shift Function Type"));
}

void cIPCtlrUIManager::WriteDefaultUpperKeyFunctionToFile(bool dedodUriSide)
{
    // The member is corrected before it is written, so the file and the value in use agree even
    // when the caller set one out of range.
    mDefaultUpper = eSoftFunction(
        IPCtlrDefaultInRange(mDefaultUpper, cNumberOfSoftFunctions, eSoftFunctionMute, "Unknown Soft Function Type"));
    WriteDefaultToFile(IPCtlrUpperKeyFile(dedodUriSide), mDefaultUpper);
}

void cIPCtlrUIManager::WriteDefaultLowerKeyFunctionToFile(bool dedodUriSide)
{
    mDefaultLower = eSoftFunction(
        IPCtlrDefaultInRange(mDefaultLower, cNumberOfSoftFunctions, eSoftFunctionPAFL, "Unknown Soft Function Type"));
    WriteDefaultToFile(IPCtlrLowerKeyFile(dedodUriSide), mDefaultLower);
}

void cIPCtlrUIManager::WriteDefaultCCShiftFunctionToFile()
{
    // Checked against the same limit as when reading, so a value written here is accepted at the
    // next start.
    mDefaultShift = eIPControllerCCShiftFunction(IPCtlrDefaultInRange(
        mDefaultShift, eIPCtlrCCShiftPan + 1, eIPCtlrCCShiftPan, "Unknown CC Shift Function Type"));
    WriteDefaultToFile(cFileLocations::IPControllerDefaultCCShiftFunctionFilePath(), mDefaultShift);
}

void cIPCtlrUIManager::SetDefaultUpperSoftKeyFunction(eSoftFunction function, bool dedodUriSide)
{
    // Takes effect for strips assigned from now on; keys already assigned keep their settings.
    mDefaultUpper = function;
    WriteDefaultUpperKeyFunctionToFile(dedodUriSide);
}

void cIPCtlrUIManager::SetDefaultLowerSoftKeyFunction(eSoftFunction function, bool dedodUriSide)
{
    mDefaultLower = function;
    WriteDefaultLowerKeyFunctionToFile(dedodUriSide);
}

void cIPCtlrUIManager::SetDefaultCCShiftFunction(eIPControllerCCShiftFunction function)
{
    // As with the keys, only later strip assignments use it. The write that follows may correct
    // the value first.
    mDefaultShift = function;
    WriteDefaultCCShiftFunctionToFile();
}

/*
 * Holds one send between a row's channel and the channel selected on the screen, as controls that
 * QML reads and moves. The constructor makes the controls unlinked, and Link asks the routing
 * manager which engine parameters belong to the pair and links or unlinks each control. Values
 * from the engine come back through the drivers as the row's signals, while QML's changes go out
 * through the setters and backends. The 5.1 row adds surround controls, which belong to the source
 * channel alone. Linking and DestroyDrivers hold the dispatch lock, and the controls outlive their
 * network objects until the row is deleted.
 */
#include "TouchScreen/Forms/RoutingSend/cRoutingSendData.h"

#include "DedodUri/Protocol/FXReturnMixerProtocol.h"
#include "DedodUri/Protocol/InputMixerProtocol.h"
#include "DedodUri/Protocol/MixMixerProtocol.h"
#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cTrace.h"
#include "KVNet/Protocol/ParameterLink.h"
#include "Common/Qt/MethodConnections.h"
#include "QtGUIComponents/KVNetDrivers/cExternalControllerManagerBase.h"
#include "QtGUIComponents/KVNetDrivers/cQMLControlBackends.h"
#include "QtGUIComponents/KVNetDrivers/cQtSignalSlotDrivers.h"
#include "ZEMCommon/TouchScreen/UIManagers/Channels/cChannel.h"
#include "ZEMCommon/TouchScreen/UIManagers/Routing/cRoutingManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/Shell/cExternalControllerManager.h"

#include <QMetaMethod>
#include <QThread>
#include <QStringList>

#include <array>
#include <cstdio>
#include <cstring>
#include <utility>

// Q_INIT_RESOURCE names a global function: it cannot be used in a namespace.
void InitRoutingSendResources()
{
    Q_INIT_RESOURCE(RoutingSend);
}

namespace RoutingSendDataNames
{
// Each format takes a string, an int and a string, in that order: the tag, the routing type and
// the channel key. BackendName turns the compiler's format check off, so a new format has to keep
// to this by hand. With tag "A", routing type 2 and key "1.0", this one gives "Routing Send Level
// A 2 1.0".
constexpr char cLevel[] = "Routing Send Level %s %d %s";
constexpr char cOn[] = "Routing Send On %s %d %s";
constexpr char cPrePost[] = "Routing Pre Post %s %d %s";
constexpr char cPan[] = "Routing Pan %s %d %s";
constexpr char cSurroundX[] = "Routing Surround X %s %d %s";
constexpr char cSurroundY[] = "Routing Surround Y %s %d %s";
constexpr char cDivergence[] = "Routing Divergence %s %d %s";
constexpr char cLFE[] = "Routing LFE %s %d %s";
constexpr char cNonLFE[] = "Routing Non LFE %s %d %s";
constexpr char cSurroundMode[] = "Routing LCR Mode %s %d %s";

// The three surround modes, built once.
const QStringList& SurroundModeDescriptions()
{
    static const QStringList descriptions{QStringLiteral("LR"), QStringLiteral("LCR"), QStringLiteral("LCR+")};
    return descriptions;
}
const QList<UBYTE>& SurroundModeValues()
{
    // Paired by position with the descriptions above: LR is 0, LCR is 1 and LCR+ is 2. Both lists
    // have to change together.
    static const QList<UBYTE> values{0, 1, 2};
    return values;
}

// The surround families of a source's own mixer, by kind of source.
struct sSurroundBases
{
    // SurroundBases fills these by position, so their order here and in its return statement must
    // agree.
    ParameterLink::sFamily mX, mY, mMode, mDivergence, mLFE, mNonLFE;
};
// One template type for all six arguments means that families from two different mixers' enums
// cannot be mixed in one call: that does not compile.
template<typename tFamily>
constexpr sSurroundBases SurroundBases(tFamily x, tFamily y, tFamily mode, tFamily divergence, tFamily lfe,
                                       tFamily nonLFE)
{
    using ParameterLink::FamilyOf;
    return {FamilyOf(x), FamilyOf(y), FamilyOf(mode), FamilyOf(divergence), FamilyOf(lfe), FamilyOf(nonLFE)};
}
// A row's switch driver that tells each value the network writes to one of
// the row's signals itself, as a connection of its ValueChanged(bool) would:
// at once on the row's thread, queued from another. A screen holds hundreds
// of rows, and a connection costs each driver its connection tables.
class cRowSwitchDriver final : public cQtSignalSlotSwitchDriver
{
public:
    using tSignal = void (cRoutingSendData::*)(bool);

    // The driver keeps a plain pointer to its row and emits through it, so the row has to outlive
    // the driver. The row deletes both of its switch drivers in its destructor.
    cRowSwitchDriver(const char* name, cRoutingSendData* row, tSignal signal)
        : cQtSignalSlotSwitchDriver(name, cRoutingSendData::cSwitchDivider, true)
        , mRow(row)
        , mSignal(signal)
    {
    }
    // The network object goes first: no write reaches the driver once it is
    // no longer a row's.
    ~cRowSwitchDriver() override { DestroyDriver(); }

protected:
    // Runs on whichever thread writes the value. The value is captured now, so a queued signal
    // carries the value of its own write, even if another write follows before the GUI thread gets
    // to it. Qt drops the queued call if the row is deleted first.
    void ValueWritten(UBYTE value) override
    {
        // Any value but 0 counts as on.
        const bool on = value != 0;
        if (QThread::currentThread() == mRow->thread())
        {
            (mRow->*mSignal)(on);
            return;
        }
        // The row lets its drivers go under the dispatch lock that a write
        // from the network holds: it is there while this is posted.
        QMetaObject::invokeMethod(
            mRow, [row = mRow, signal = mSignal, on] { (row->*signal)(on); }, Qt::QueuedConnection);
    }

private:
    cRoutingSendData* mRow;
    tSignal mSignal;
};
} // namespace RoutingSendDataNames

// ---------------------------------------------------------------------------
// cRoutingSendData

cRoutingSendData::cRoutingSendData(const char* tag, cChannel* channel, eRoutingType type, QObject* parent,
                                   const sRoutingSendServices& services)
    : QObject(parent)
    , mChannel(channel)
    , mRoutingType(type)
    , mServices(services)
    , mTag(tag ? tag : "")
    , mNumber(channel ? channel->GetChannelStripTypeNumber() + 1 : 0)
{
    using namespace RoutingSendDataNames;
    // The names are built from the row's tag, routing type and channel, which the initialiser list
    // has set by now. Two rows that agree in all three would ask for the same names, so an old
    // row's network objects have to go before its replacement is made.
    mSendLevelBackend = new cQMLContinuousControllerBackend(BackendName(cLevel).c_str(), cLevelMinimum, cLevelMaximum,
                                                            true, mServices.mExternal);
    mPanBackend =
        new cQMLContinuousControllerBackend(BackendName(cPan).c_str(), 0, cPanMaximum, false, mServices.mExternal);
    mSendOnDriver = new cRowSwitchDriver(BackendName(cOn).c_str(), this, &cRoutingSendData::sendOnChanged);
    mPrePostDriver = new cRowSwitchDriver(BackendName(cPrePost).c_str(), this, &cRoutingSendData::prePostChanged);

    // Signal to signal by method, the channel's highest signal first (see
    // MethodConnections): a screen holds hundreds of rows. A switch's value
    // from the engine, told on the message-pump thread, reaches the row's
    // signal queued on the GUI thread (cRowSwitchDriver).
    using MethodConnections::sLink;
    if (mChannel)
    {
        // Built with the first row that has a channel and shared by all later ones, so the signals
        // are looked up once and not for each row. A row without a channel forwards nothing.
        static const std::array<sLink, 5> forwards{{
            {QMetaMethod::fromSignal(qOverload<QColor>(&cChannel::ColourChanged)),
             QMetaMethod::fromSignal(&cRoutingSendData::colourChanged)},
            {QMetaMethod::fromSignal(qOverload<QString>(&cChannel::NameChanged)),
             QMetaMethod::fromSignal(&cRoutingSendData::nameChanged)},
            {QMetaMethod::fromSignal(&cChannel::ShortNameChanged),
             QMetaMethod::fromSignal(&cRoutingSendData::shortNameChanged)},
            {QMetaMethod::fromSignal(&cChannel::reallyShortNameChanged),
             QMetaMethod::fromSignal(&cRoutingSendData::reallyShortNameChanged)},
            {QMetaMethod::fromSignal(&cChannel::isHiddenFXChanged),
             QMetaMethod::fromSignal(&cRoutingSendData::hiddenChanged)},
        }};
        MethodConnections::Connect(mChannel, forwards, this);
    }
}

cRoutingSendData::~cRoutingSendData()
{
    if (mServices.mExternal)
        mServices.mExternal->DisconnectThisWidget(this);
    // Each pointer is cleared before its object goes: what the row is asked
    // while they go reads no deleted driver.
    delete std::exchange(mPrePostDriver, nullptr);
    delete std::exchange(mSendOnDriver, nullptr);
    delete std::exchange(mPanBackend, nullptr);
    delete std::exchange(mSendLevelBackend, nullptr);
}

std::string cRoutingSendData::BackendName(const char* format) const
{
    // The key is the strip type and the strip number within that type, such as "3.7", or "0.0"
    // without a channel. The number is used as the channel gives it, without the 1 that mNumber
    // adds.
    char key[16];
    std::snprintf(key, sizeof key, "%d.%d", mChannel ? int(mChannel->GetChannelStripType()) : 0,
                  mChannel ? int(mChannel->GetChannelStripTypeNumber()) : 0);
    char name[cDestinationNameLength];
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
    // A name that does not fit is cut at its end, which is where the key stands, so tags have to
    // stay short for the names of different channels to remain distinct.
    std::snprintf(name, sizeof name, format, mTag.c_str(), int(mRoutingType), key);
#pragma GCC diagnostic pop
    return name;
}

QString cRoutingSendData::shortName() const
{
    return mChannel ? mChannel->ShortName() : QString();
}

QString cRoutingSendData::name() const
{
    return mChannel ? mChannel->GetName() : QString();
}

QString cRoutingSendData::reallyShortName() const
{
    return mChannel ? mChannel->reallyShortName() : QString();
}

QObject* cRoutingSendData::sendLevelBackend() const
{
    return mSendLevelBackend;
}

QObject* cRoutingSendData::panBackend() const
{
    return mPanBackend;
}

bool cRoutingSendData::prePost() const
{
    // Without a driver, as while the destructor runs, the send reads as not pre.
    return mPrePostDriver ? mPrePostDriver->GetValue() : false;
}

bool cRoutingSendData::sendOn() const
{
    // The fallback is the opposite of prePost's: a row without its driver reads as on.
    return mSendOnDriver ? mSendOnDriver->GetValue() : true;
}

bool cRoutingSendData::stereo() const
{
    // An FX return is reported as not stereo whatever its own IsStereo would say, and so is a row
    // without a channel.
    if (!mChannel || mChannel->GetChannelType() == cChannel::CHANNEL_TYPE_FX_RETURN)
        return false;
    return mChannel->IsStereo();
}

QColor cRoutingSendData::colour() const
{
    return mChannel ? mChannel->GetQColour() : QColor();
}

bool cRoutingSendData::hidden() const
{
    // This is the value cRoutingModelProxy filters on. A row without a channel is not hidden, so
    // it stays in the list.
    return mChannel && mChannel->isHiddenFX();
}

bool cRoutingSendData::isMain() const
{
    return mChannel && mChannel->IsMain();
}

void cRoutingSendData::setPrePost(bool pre)
{
    // A value the driver already holds is not written again, so a QML control that echoes the
    // value it was just told starts no loop.
    if (!mPrePostDriver || pre == mPrePostDriver->GetValue())
        return;
    mPrePostDriver->setValue(pre);
    // Tells what the driver holds after the write, which is also what prePost() returns, and not
    // the value asked for.
    emit prePostChanged(mPrePostDriver->GetValue());
}

void cRoutingSendData::setSendOn(bool on)
{
    // As in setPrePost, an unchanged value is neither written nor told.
    if (!mSendOnDriver || on == mSendOnDriver->GetValue())
        return;
    mSendOnDriver->setValue(on);
    emit sendOnChanged(mSendOnDriver->GetValue());
}

void cRoutingSendData::SetHasLevel(bool has)
{
    // Link sets these flags anew for each pair, and the check keeps QML from being told when a
    // channel change leaves the flag as it was. The two setters below work alike.
    if (mHasLevel == has)
        return;
    mHasLevel = has;
    emit hasLevelChanged(has);
}

void cRoutingSendData::SetHasPrePost(bool has)
{
    if (mHasPrePost == has)
        return;
    mHasPrePost = has;
    emit hasPrePostChanged(has);
}

void cRoutingSendData::SetHasPan(bool has)
{
    if (mHasPan == has)
        return;
    mHasPan = has;
    emit hasPanChanged(has);
}

// Makes or removes the links, as remove says, by the same path: the parameters are worked out
// afresh from the pair each time and none are remembered. A removal therefore has to name the
// selected channel the links were made with, or it addresses another pair's parameters. The
// has-flags are set on a removal too.
void cRoutingSendData::Link(cChannel* selected, UBYTE remove)
{
    if (!mServices.mRouting || !selected || !mChannel)
        return;
    // Queuing a link may wake the idle system builder, which tells its
    // listeners: under the dispatch lock.
    cSyscallPollLocker lock;
    const sRoutingParams params = mServices.mRouting->GetRoutingInfo(selected, mChannel);
    std::string object;
    // GetParamOffset takes the destination first and the source second. In an Input row the
    // selected channel is the source and the row's channel the destination. In the other types the
    // row's channel feeds the selected one, so the two change places.
    mParamOffset = mRoutingType == Input ? params.GetParamOffset(mChannel, selected, &object)
                                         : params.GetParamOffset(selected, mChannel, &object);
    // The engine object's name is bounded: an overlong one is never linked.
    if (object.size() > std::size_t(cDestinationNameLength))
    {
        KV_ERR("Routing destination name too long (%d bytes); the send is not linked", int(object.size()));
        mDestinationName[0] = 0;
        return;
    }
    std::memcpy(mDestinationName, object.c_str(), object.size() + 1);
    // With an empty object name nothing is linked, but the flags below still follow the routing
    // info, so QML shows the controls that the pair would have.
    const bool linkable = mDestinationName[0] != 0;
    // Each block's parameter of the pair, by its family in the mixer's table.
    const auto at = [this](const ParameterLink::sFamily& block) {
        return ParameterLink::AtOffset(mDestinationName, block, mParamOffset);
    };

    // A base of 0 means that the pair has no such parameter. The control is then left unlinked and
    // its flag tells QML so.
    if (params.mLevelBase != 0)
    {
        if (linkable)
            mSendLevelBackend->Link(at(params.mLevel), remove, true);
        SetHasLevel(true);
    }
    else
        SetHasLevel(false);
    // The on switch has no flag of its own: where the pair has no assign parameter, the driver
    // just keeps its value.
    if (params.mAssignBase != 0 && linkable)
        mSendOnDriver->Link(at(params.mAssign), remove, ParameterLink::cSync);
    if (params.mPrePostBase != 0)
    {
        SetHasPrePost(true);
        if (linkable)
            mPrePostDriver->Link(at(params.mPrePost), remove, ParameterLink::cSync);
    }
    else
        SetHasPrePost(false);
    if (params.mPanBase != 0)
    {
        if (linkable)
            mPanBackend->Link(at(params.mPan), remove, true);
        // Pan is linked wherever the parameter exists, but offered only where the destination is
        // stereo or a main. A mono group as destination, if not a main, gets a linked pan with
        // hasPan false.
        const cChannel* destination = mRoutingType == Input ? mChannel : selected;
        SetHasPan(destination->IsStereo() || destination->IsMain());
    }
    else
        SetHasPan(false);
}

// Takes only the network objects away. The backends and drivers stay until the destructor, so QML
// can still read the row's properties between the two.
void cRoutingSendData::DestroyDrivers()
{
    cSyscallPollLocker lock;
    mSendLevelBackend->DestroyDriver();
    mPanBackend->DestroyDriver();
    mSendOnDriver->DestroyDriver();
    mPrePostDriver->DestroyDriver();
}

// ---------------------------------------------------------------------------
// cRoutingSendData5P1

cRoutingSendData5P1::cRoutingSendData5P1(const char* tag, cChannel* channel, eRoutingType type, QObject* parent,
                                         const sRoutingSendServices& services)
    : cRoutingSendData(tag, channel, type, parent, services)
{
    using namespace RoutingSendDataNames;
    cExternalControllerManagerBase* external = Services().mExternal;
    mSurroundX = new cQMLContinuousControllerBackend(BackendName(cSurroundX).c_str(), 0, cPanMaximum, false, external);
    mSurroundY = new cQMLContinuousControllerBackend(BackendName(cSurroundY).c_str(), 0, cPanMaximum, false, external);
    mDivergence =
        new cQMLContinuousControllerBackend(BackendName(cDivergence).c_str(), 0, cPanMaximum, false, external);
    mLFE = new cQMLContinuousControllerBackend(BackendName(cLFE).c_str(), cLevelMinimum, cLevelMaximum, true, external);
    // The non-LFE level shares the minimum of the other levels but has a maximum of its own.
    mNonLFE = new cQMLContinuousControllerBackend(BackendName(cNonLFE).c_str(), cLevelMinimum, cNonLFEMaximum, true,
                                                  external);
    // Made as a child of the row, unlike the five backends above, so QObject deletes it and the
    // destructor leaves it out.
    mSurroundMode = new cQMLListBoxBackend(BackendName(cSurroundMode).c_str(), SurroundModeDescriptions(),
                                           SurroundModeValues(), external, this);
}

cRoutingSendData5P1::~cRoutingSendData5P1()
{
    delete mNonLFE;
    delete mLFE;
    delete mDivergence;
    delete mSurroundY;
    delete mSurroundX;
}

QObject* cRoutingSendData5P1::surroundPanXBackend() const
{
    return mSurroundX;
}

QObject* cRoutingSendData5P1::surroundPanYBackend() const
{
    return mSurroundY;
}

QObject* cRoutingSendData5P1::divergenceBackend() const
{
    return mDivergence;
}

QObject* cRoutingSendData5P1::lfeBackend() const
{
    return mLFE;
}

QObject* cRoutingSendData5P1::nonLFEBackend() const
{
    return mNonLFE;
}

QObject* cRoutingSendData5P1::surroundModeListBackend() const
{
    return mSurroundMode;
}

// Links the send itself through the base class, then the source channel's surround parameters.
// Those depend on the source alone and not on the pair: all Input rows linked for one selected
// channel address the same surround parameters, while rows of other types each address those of
// their own channel.
void cRoutingSendData5P1::Link(cChannel* selected, UBYTE remove)
{
    cRoutingSendData::Link(selected, remove);
    const cChannel* source = GetRoutingType() == Input ? selected : GetChannel();
    if (!source)
        return;
    using namespace RoutingSendDataNames;
    sSurroundBases bases{};
    int index = 0;
    // Picks the parameter table of the mixer that carries the source, and the source's place in
    // it. The two have to match, as each mixer counts its channels in its own way.
    switch (source->GetChannelStripType())
    {
    case eChannelStripMonoGroup:
    case eChannelStripStereoGroup:
        bases = SurroundBases(MixMixerProtocol::eImageControl1, MixMixerProtocol::eImageControl2,
                              MixMixerProtocol::eLCRModeSetting, MixMixerProtocol::eDivergence,
                              MixMixerProtocol::eLFESend, MixMixerProtocol::eNonLFELevel);
        // Groups are found by their mix output number, whereas FX returns and inputs below go by
        // channel number.
        index = source->GetMixOutputNumber();
        break;
    case eChannelStripFXReturn:
        bases = SurroundBases(FXReturnMixerProtocol::eImageControl1, FXReturnMixerProtocol::eImageControl2,
                              FXReturnMixerProtocol::eLCRModeSetting, FXReturnMixerProtocol::eDivergence,
                              FXReturnMixerProtocol::eLFESend, FXReturnMixerProtocol::eNonLFELevel);
        index = source->GetChannelNumber();
        break;
    case eChannelStripInput:
        bases = SurroundBases(InputMixerProtocol::eImageControl1, InputMixerProtocol::eImageControl2,
                              InputMixerProtocol::eLCRModeSetting, InputMixerProtocol::eDivergence,
                              InputMixerProtocol::eLFESend, InputMixerProtocol::eNonLFELevel);
        index = source->GetChannelNumber();
        break;
    default:
        // Sources of other strip types get no surround links; what the base class linked stays as
        // it is.
        return;
    }
    const char* object = source->GetMixerName();
    // Without a mixer name there is no engine object to address, so the surround controls are left
    // alone.
    if (!object || !*object)
        return;
    cSyscallPollLocker lock;
    // Each family's parameter of the source channel.
    const auto at = [object, index](const ParameterLink::sFamily& family) {
        return ParameterLink::AtOffset(object, family, index);
    };
    mSurroundX->Link(at(bases.mX), remove, true);
    mSurroundY->Link(at(bases.mY), remove, true);
    mSurroundMode->Link(at(bases.mMode), remove, ParameterLink::cSync);
    mDivergence->Link(at(bases.mDivergence), remove, true);
    mLFE->Link(at(bases.mLFE), remove, true);
    mNonLFE->Link(at(bases.mNonLFE), remove, true);
}

void cRoutingSendData5P1::DestroyDrivers()
{
    // Held across the base call, which takes the same lock again, so it has to allow nesting. In
    // this way all of the row's network objects go under one hold, with no network write between
    // them.
    cSyscallPollLocker lock;
    cRoutingSendData::DestroyDrivers();
    mSurroundX->DestroyDriver();
    mSurroundY->DestroyDriver();
    mDivergence->DestroyDriver();
    mLFE->DestroyDriver();
    mNonLFE->DestroyDriver();
    // The list box is reached through its driver, which may be absent, unlike the backends above.
    if (cQtSignalSlotListBoxDriver* driver = mSurroundMode->GetDriver())
        driver->DestroyDriver();
}

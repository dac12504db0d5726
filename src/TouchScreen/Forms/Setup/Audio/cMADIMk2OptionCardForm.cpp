/*
 * Runs the QML setup page for the MADI Mk2 option card in one port and keeps it in step with a
 * status object, mStatus. A change from the card arrives as an mStatus signal that carries an
 * index; the slot reads the value back and hands it to a link info, a list box or a signal of the
 * form. A change by the user runs the other way, into mStatus, while the sync source list is
 * linked straight to the card's object. The constructor's order matters: models and lists, then
 * the page, then mStatus and the first copy of its values.
 */
#include "TouchScreen/Forms/Setup/Audio/cMADIMk2OptionCardForm.h"

#include "DedodUri/Protocol/OptionCardProtocol.h"
#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cTrace.h"
#include "QtGUIComponents/KVNetDrivers/cQMLControlBackends.h"
#include "QtGUIComponents/Widgets/Bases/cScreenScaling.h"
#include "TouchScreen/Forms/Setup/Audio/AudioSetupParts.h"
#include "TouchScreen/Forms/Setup/Audio/cPortBPlusMADIMk2UIStatus.h"

#include <QQmlContext>
#include <QQuickItem>
#include <QtQml/qqml.h>

// Q_INIT_RESOURCE can't be expanded inside a namespace, so it has a file-scope function of its
// own. The call makes sure the compiled-in resources are registered even when they are linked from
// a static library.
static void InitSetupAudioResources()
{
    Q_INIT_RESOURCE(SetupAudio);
}

namespace MADIMk2OptionCardForm
{
// The numbers in these names count from 1, and the link pair comes before the port. Port 0 and
// pair 1 give "MADI Mk2 Option Card Rate, Link Pair 2, Port 1".
constexpr char cStatusNameFormat[] = "MADI Mk2 Option Card Status Net Object, Port %d";
constexpr char cRateNameFormat[] = "MADI Mk2 Option Card Rate, Link Pair %d, Port %d";
constexpr char cRedundantNameFormat[] = "MADI Mk2 Option Card Redundant, Link Pair %d, Port %d";
constexpr char cSyncSourceNameFormat[] = "MADI Mk2 Option Card Sync Source, Port %d";
// Links 2p and 2p + 1 form pair p throughout the form, as in LinkIndex / 2 and 2 * pair, so cLinks
// has to stay twice cLinkPairs.
constexpr int cLinks = QuorlProtocol::cLinks;
constexpr int cLinkPairs = QuorlProtocol::cLinkPairs;
constexpr int cBlocks = QuorlProtocol::cBlocks;

// Turns a flag into the value of the matching "Off"/"On" entry in the redundancy lists, which are
// built with the values 0 and 1.
UBYTE BoolToByte(bool value)
{
    return value ? 1 : 0;
}
// A local name of the form; the patterns are short enough for every port.
template<typename... tArgs>
std::string Local(const char* pattern, tArgs... args)
{
    return AudioSetupParts::LocalName(pattern, args...);
}
} // namespace MADIMk2OptionCardForm

// The function-local static runs the lambda for the first form only; later forms find it done. It
// has to come before the page is loaded, because types are looked up by these names at run time,
// so each string must match the spelling used where the type appears in a property or signal.
void cMADIMk2OptionCardForm::RegisterMetaTypes()
{
    static const bool registered = [] {
        InitSetupAudioResources();
        qRegisterMetaType<tLinkInfos*>("QQmlObjectListModel<cMADIMk2OptionCardLinkInfo>*");
        qRegisterMetaType<tListBoxes*>("QQmlObjectListModel<cQMLListBoxBackend>*");
        qRegisterMetaType<cQMLListBoxBackend*>("cQMLListBoxBackend*");
        qRegisterMetaType<UBYTE>("UBYTE");
        qRegisterMetaType<cKVNetMessage>("cKVNetMessage");
        return true;
    }();
    (void)registered;
}

// The lists and link infos are filled before the page loads, and mStatus comes after it. Until
// then mStatus is null, which SetRateMode and SetEnableRedundant test for, since their lists are
// connected earlier.
cMADIMk2OptionCardForm::cMADIMk2OptionCardForm(UBYTE port, const cTouchScreenServices* services, QWidget* parent)
    : cQQuickWidgetWithOwnContext(parent)
    , mPort(port)
{
    RegisterMetaTypes();
    setObjectName(QStringLiteral("MADIMk2OptionCardForm"));
    // Used only in the driver names; the card's object is looked up with the port as given,
    // counted from 0.
    const int number = port + 1;
    mLinkInfo = new tLinkInfos(this);
    // One entry for each link, in link order, so that a link's index is also its row in the model.
    for (int link = 0; link < MADIMk2OptionCardForm::cLinks; ++link)
        mLinkInfo->append(new cMADIMk2OptionCardLinkInfo(this));

    {
        // Held while the list box backends are made and linked, and released at the end of this
        // block, so the page below loads without this lock.
        cSyscallPollLocker lock;
        mSampleRates = new tListBoxes(this);
        mRedundancies = new tListBoxes(this);
        for (int pair = 0; pair < MADIMk2OptionCardForm::cLinkPairs; ++pair)
        {
            const std::string rateName =
                MADIMk2OptionCardForm::Local(MADIMk2OptionCardForm::cRateNameFormat, pair + 1, number);
            // Texts and values pair up by position: "96k SMux" stands for eRate96kSMux. A new rate
            // needs an entry in both lists at the same place.
            auto* rate =
                new cQMLListBoxBackend(rateName.c_str(), {tr("48k"), tr("96k SMux"), tr("96k HiS")},
                                       {cPortBPlusMADIMk2UIStatus::eRate48k, cPortBPlusMADIMk2UIStatus::eRate96kSMux,
                                        cPortBPlusMADIMk2UIStatus::eRate96kHiS},
                                       AudioSetupParts::Controllers(services), this);
            mSampleRates->append(rate);
            // The pair is captured by value, as the loop variable is gone when the signal comes.
            // The signal's own value is ignored, because SetRateMode reads the list itself.
            connect(rate, &cQMLListBoxBackend::valueChanged, this, [this, pair](UBYTE) { SetRateMode(pair); });

            const std::string redundantName =
                MADIMk2OptionCardForm::Local(MADIMk2OptionCardForm::cRedundantNameFormat, pair + 1, number);
            auto* redundant = new cQMLListBoxBackend(redundantName.c_str(), {tr("Off"), tr("On")}, {0, 1},
                                                     AudioSetupParts::Controllers(services), this);
            // Shows "On" until the real state is copied in at the end of the constructor. It is
            // set before the connection below, so this first value doesn't reach
            // SetEnableRedundant.
            redundant->setValue(1);
            mRedundancies->append(redundant);
            connect(redundant, &cQMLListBoxBackend::valueChanged, this,
                    [this, pair](UBYTE) { SetEnableRedundant(pair); });
        }

        mCardObjectName = AudioSetupParts::PortObjectName(services, port, QuorlProtocol::cNameFormat);

        QStringList syncTexts;
        QList<UBYTE> syncValues;
        for (int link = 0; link < MADIMk2OptionCardForm::cLinks; ++link)
        {
            // The user sees links counted from 1 while the value counts from 0: the entry "1"
            // carries the value 0.
            syncTexts << QString::number(link + 1);
            syncValues << UBYTE(link);
        }
        const std::string syncName = MADIMk2OptionCardForm::Local(MADIMk2OptionCardForm::cSyncSourceNameFormat, number);
        // Made without a parent, unlike the lists above, so the destructor has to delete it.
        mSyncSource = new cQMLListBoxBackend(syncName.c_str(), syncTexts, syncValues,
                                             AudioSetupParts::Controllers(services), nullptr);
        // An empty card name leaves the list unlinked; it still exists, so the page has an object
        // to show.
        if (!mCardObjectName.empty())
            mSyncSource->Link(ParameterLink::AtMethod(mCardObjectName.c_str(), QuorlProtocol::P_SYNC_SOURCE_LINK), 0,
                              1);
    }

    // The page reaches the form through "_parent" while it loads, so the models and lists it may
    // bind to have to be there already.
    SetupQML();
    const double scale = cScreenScaling::GetScalingFactor();
    // Drawn over what lies behind it: the page's QML leaves the screen's
    // background showing between its panels.
    setGeometry(0, 0, int(cDesignWidth * scale), int(cDesignHeight * scale));

    // Held to the end of the constructor, so that making the status object, connecting it and
    // copying its first values happen under one lock.
    cSyscallPollLocker lock;
    const std::string statusName = MADIMk2OptionCardForm::Local(MADIMk2OptionCardForm::cStatusNameFormat, number);
    mStatus = std::make_unique<cPortBPlusMADIMk2UIStatus>(statusName.c_str(), mCardObjectName.c_str());
    cPortBPlusMADIMk2UIStatus* status = mStatus.get();
    // These signals name only the link, pair or block that changed. The slots fetch the value from
    // mStatus, so a late signal shows the current state and not an old one.
    connect(status, &cPortBPlusMADIMk2UIStatus::StatusChannelCountChanged, this,
            &cMADIMk2OptionCardForm::StatusChannelCountChanged);
    connect(status, &cPortBPlusMADIMk2UIStatus::StatusSymbolErrorChanged, this,
            &cMADIMk2OptionCardForm::StatusSymbolErrorChanged);
    connect(status, &cPortBPlusMADIMk2UIStatus::StatusSignalOKChanged, this,
            &cMADIMk2OptionCardForm::StatusSignalOKChanged);
    connect(status, &cPortBPlusMADIMk2UIStatus::StatusClockOKChanged, this,
            &cMADIMk2OptionCardForm::StatusClockOKChanged);
    connect(status, &cPortBPlusMADIMk2UIStatus::StatusStreamLockChanged, this,
            &cMADIMk2OptionCardForm::StatusStreamLockChanged);
    connect(status, &cPortBPlusMADIMk2UIStatus::StatusStreamOKChanged, this,
            &cMADIMk2OptionCardForm::StatusStreamOKChanged);
    connect(status, &cPortBPlusMADIMk2UIStatus::StatusParityErrorChanged, this,
            &cMADIMk2OptionCardForm::StatusParityErrorChanged);
    connect(status, &cPortBPlusMADIMk2UIStatus::StatusParityInvertedChanged, this,
            &cMADIMk2OptionCardForm::StatusParityInvertedChanged);
    connect(status, &cPortBPlusMADIMk2UIStatus::StatusParityStuckLowChanged, this,
            &cMADIMk2OptionCardForm::StatusParityStuckLowChanged);
    connect(status, &cPortBPlusMADIMk2UIStatus::StatusParityStuckHighChanged, this,
            &cMADIMk2OptionCardForm::StatusParityStuckHighChanged);
    connect(status, &cPortBPlusMADIMk2UIStatus::StatusValidInvertedChanged, this,
            &cMADIMk2OptionCardForm::StatusValidInvertedChanged);
    connect(status, &cPortBPlusMADIMk2UIStatus::StatusActiveInvertedChanged, this,
            &cMADIMk2OptionCardForm::StatusActiveInvertedChanged);
    connect(status, &cPortBPlusMADIMk2UIStatus::IgnoreParityChanged, this,
            &cMADIMk2OptionCardForm::IgnoreParityChanged);
    connect(status, &cPortBPlusMADIMk2UIStatus::IgnoreValidChanged, this, &cMADIMk2OptionCardForm::IgnoreValidChanged);
    connect(status, &cPortBPlusMADIMk2UIStatus::IgnoreActiveChanged, this,
            &cMADIMk2OptionCardForm::IgnoreActiveChanged);
    connect(status, &cPortBPlusMADIMk2UIStatus::IgnoreSymbolErrorsChanged, this,
            &cMADIMk2OptionCardForm::IgnoreSymbolErrorsChanged);
    connect(status, &cPortBPlusMADIMk2UIStatus::RateModeChanged, this, &cMADIMk2OptionCardForm::RateModeChanged);
    connect(status, &cPortBPlusMADIMk2UIStatus::EnableRedundantChanged, this,
            &cMADIMk2OptionCardForm::EnableRedundantChanged);
    connect(status, &cPortBPlusMADIMk2UIStatus::InputBlockSourceLinkChanged, this,
            &cMADIMk2OptionCardForm::InputBlockSourceLinkChanged);
    connect(status, &cPortBPlusMADIMk2UIStatus::OutputStartBlockChanged, this,
            &cMADIMk2OptionCardForm::OutputStartBlockChanged);
    // The way back, from the page's flags to the card. A value copied from mStatus into a link
    // info can come round through these connections and be written to mStatus again; the circle
    // ends because a setter that is given the value it already holds has to stay silent. Keep that
    // rule when changing either class.
    for (UBYTE link = 0; link < MADIMk2OptionCardForm::cLinks; ++link)
    {
        cMADIMk2OptionCardLinkInfo* info = Info(link);
        connect(info, &cMADIMk2OptionCardLinkInfo::ignoreParityChanged, this, [this, link] { SetIgnoreParity(link); });
        connect(info, &cMADIMk2OptionCardLinkInfo::ignoreValidChanged, this, [this, link] { SetIgnoreValid(link); });
        connect(info, &cMADIMk2OptionCardLinkInfo::ignoreActiveChanged, this, [this, link] { SetIgnoreActive(link); });
        connect(info, &cMADIMk2OptionCardLinkInfo::ignoreSymbolErrorsChanged, this,
                [this, link] { SetIgnoreSymbolErrors(link); });
    }
    // Signals sent before the connections above were made would be missed, so the whole state is
    // copied once here.
    for (UBYTE link = 0; link < MADIMk2OptionCardForm::cLinks; ++link)
        CopyLink(link);
    for (UBYTE pair = 0; pair < MADIMk2OptionCardForm::cLinkPairs; ++pair)
    {
        // The rate is read by link and the pair's first link speaks for both: pair 1 reads link 2.
        // Redundancy on the next line is read by pair.
        mSampleRates->at(pair)->setValue(mStatus->GetRateMode(UBYTE(2 * pair)));
        mRedundancies->at(pair)->setValue(MADIMk2OptionCardForm::BoolToByte(mStatus->GetEnableRedundant(pair)));
    }
    // The routing grids have no model; they learn their state from signals alone. This has to
    // follow SetupQML, or nobody would be listening to the first set.
    RefreshInputRouting();
    RefreshOutputRouting();
}

cMADIMk2OptionCardForm::~cMADIMk2OptionCardForm()
{
    // Taken first, so that the status object and the sync source list are deleted under the lock.
    cSyscallPollLocker lock;
    // Reset here by hand and not left to the member's own destructor, which would run after the
    // lock is released.
    mStatus.reset();
    delete mSyncSource;
    mSyncSource = nullptr;
}

// Sets "_parent" before the source, because setSource evaluates the page's bindings as it loads
// them. The root object follows the widget's size, so the constructor can set the geometry
// afterwards.
void cMADIMk2OptionCardForm::SetupQML()
{
    GetPageContext()->setContextProperty(QStringLiteral("_parent"), this);
    setAttribute(Qt::WA_AcceptTouchEvents);
    setResizeMode(QQuickWidget::SizeRootObjectToView);
    setSource(QUrl(QStringLiteral("qrc:/Setup/Audio/MADIMk2OptionCardForm.qml")));
}

// Copies every shown value of one link from mStatus, which must exist by now. It is used for the
// first fill; later changes come one at a time through the slots below. A new per-link value needs
// a line here as well as a slot and a connection.
void cMADIMk2OptionCardForm::CopyLink(UBYTE link)
{
    cMADIMk2OptionCardLinkInfo* info = Info(link);
    info->SetChannelCount(mStatus->GetStatusChannelCount(link));
    info->SetSymbolError(mStatus->GetStatusSymbolError(link));
    info->SetSignalOK(mStatus->GetStatusSignalOK(link));
    info->SetClockOK(mStatus->GetStatusClockOK(link));
    info->SetStreamLock(mStatus->GetStatusStreamLock(link));
    info->SetStreamOK(mStatus->GetStatusStreamOK(link));
    info->SetParityError(mStatus->GetStatusParityError(link));
    info->SetParityInverted(mStatus->GetStatusParityInverted(link));
    info->SetParityStuckLow(mStatus->GetStatusParityStuckLow(link));
    info->SetParityStuckHigh(mStatus->GetStatusParityStuckHigh(link));
    info->SetValidInverted(mStatus->GetStatusValidInverted(link));
    info->SetActiveInverted(mStatus->GetStatusActiveInverted(link));
    info->SetIgnoreParity(mStatus->GetIgnoreParity(link));
    info->SetIgnoreValid(mStatus->GetIgnoreValid(link));
    info->SetIgnoreActive(mStatus->GetIgnoreActive(link));
    info->SetIgnoreSymbolErrors(mStatus->GetIgnoreSymbolErrors(link));
}

// ---------------------------------------------------------------------------
// From the status object

void cMADIMk2OptionCardForm::StatusChannelCountChanged(UBYTE LinkIndex)
{
    // The index is unsigned, so the upper bound is the only test needed. An index past the last
    // link is dropped without a trace message, here and in the other per-link slots.
    if (LinkIndex < MADIMk2OptionCardForm::cLinks)
        Info(LinkIndex)->SetChannelCount(mStatus->GetStatusChannelCount(LinkIndex));
}

void cMADIMk2OptionCardForm::StatusSymbolErrorChanged(UBYTE LinkIndex)
{
    if (LinkIndex < MADIMk2OptionCardForm::cLinks)
        Info(LinkIndex)->SetSymbolError(mStatus->GetStatusSymbolError(LinkIndex));
}

void cMADIMk2OptionCardForm::StatusSignalOKChanged(UBYTE LinkIndex)
{
    if (LinkIndex < MADIMk2OptionCardForm::cLinks)
        Info(LinkIndex)->SetSignalOK(mStatus->GetStatusSignalOK(LinkIndex));
}

void cMADIMk2OptionCardForm::StatusClockOKChanged(UBYTE LinkIndex)
{
    if (LinkIndex < MADIMk2OptionCardForm::cLinks)
        Info(LinkIndex)->SetClockOK(mStatus->GetStatusClockOK(LinkIndex));
}

void cMADIMk2OptionCardForm::StatusStreamLockChanged(UBYTE LinkIndex)
{
    if (LinkIndex < MADIMk2OptionCardForm::cLinks)
        Info(LinkIndex)->SetStreamLock(mStatus->GetStatusStreamLock(LinkIndex));
}

void cMADIMk2OptionCardForm::StatusStreamOKChanged(UBYTE LinkIndex)
{
    if (LinkIndex < MADIMk2OptionCardForm::cLinks)
        Info(LinkIndex)->SetStreamOK(mStatus->GetStatusStreamOK(LinkIndex));
}

void cMADIMk2OptionCardForm::StatusParityErrorChanged(UBYTE LinkIndex)
{
    if (LinkIndex < MADIMk2OptionCardForm::cLinks)
        Info(LinkIndex)->SetParityError(mStatus->GetStatusParityError(LinkIndex));
}

void cMADIMk2OptionCardForm::StatusParityInvertedChanged(UBYTE LinkIndex)
{
    if (LinkIndex < MADIMk2OptionCardForm::cLinks)
        Info(LinkIndex)->SetParityInverted(mStatus->GetStatusParityInverted(LinkIndex));
}

void cMADIMk2OptionCardForm::StatusParityStuckLowChanged(UBYTE LinkIndex)
{
    if (LinkIndex < MADIMk2OptionCardForm::cLinks)
        Info(LinkIndex)->SetParityStuckLow(mStatus->GetStatusParityStuckLow(LinkIndex));
}

void cMADIMk2OptionCardForm::StatusParityStuckHighChanged(UBYTE LinkIndex)
{
    if (LinkIndex < MADIMk2OptionCardForm::cLinks)
        Info(LinkIndex)->SetParityStuckHigh(mStatus->GetStatusParityStuckHigh(LinkIndex));
}

void cMADIMk2OptionCardForm::StatusValidInvertedChanged(UBYTE LinkIndex)
{
    if (LinkIndex < MADIMk2OptionCardForm::cLinks)
        Info(LinkIndex)->SetValidInverted(mStatus->GetStatusValidInverted(LinkIndex));
}

void cMADIMk2OptionCardForm::StatusActiveInvertedChanged(UBYTE LinkIndex)
{
    if (LinkIndex < MADIMk2OptionCardForm::cLinks)
        Info(LinkIndex)->SetActiveInverted(mStatus->GetStatusActiveInverted(LinkIndex));
}

// Card to page. SetIgnoreParity below is the opposite direction, and the other three ignore flags
// are paired in the same way.
void cMADIMk2OptionCardForm::IgnoreParityChanged(UBYTE LinkIndex)
{
    if (LinkIndex < MADIMk2OptionCardForm::cLinks)
        Info(LinkIndex)->SetIgnoreParity(mStatus->GetIgnoreParity(LinkIndex));
}

void cMADIMk2OptionCardForm::SetIgnoreParity(int LinkIndex)
{
    // The test has to come before the cast: as a UBYTE, 256 would turn into 0 and change the first
    // link, and -1 would turn into 255.
    if (LinkIndex >= 0 && LinkIndex < MADIMk2OptionCardForm::cLinks)
        mStatus->SetIgnoreParity(UBYTE(LinkIndex), Info(UBYTE(LinkIndex))->ignoreParity());
}

void cMADIMk2OptionCardForm::IgnoreValidChanged(UBYTE LinkIndex)
{
    if (LinkIndex < MADIMk2OptionCardForm::cLinks)
        Info(LinkIndex)->SetIgnoreValid(mStatus->GetIgnoreValid(LinkIndex));
}

void cMADIMk2OptionCardForm::SetIgnoreValid(int LinkIndex)
{
    // The new flag is already in the link info when this runs, so only the index is passed and the
    // value is picked up from there.
    if (LinkIndex >= 0 && LinkIndex < MADIMk2OptionCardForm::cLinks)
        mStatus->SetIgnoreValid(UBYTE(LinkIndex), Info(UBYTE(LinkIndex))->ignoreValid());
}

void cMADIMk2OptionCardForm::IgnoreActiveChanged(UBYTE LinkIndex)
{
    if (LinkIndex < MADIMk2OptionCardForm::cLinks)
        Info(LinkIndex)->SetIgnoreActive(mStatus->GetIgnoreActive(LinkIndex));
}

void cMADIMk2OptionCardForm::SetIgnoreActive(int LinkIndex)
{
    if (LinkIndex >= 0 && LinkIndex < MADIMk2OptionCardForm::cLinks)
        mStatus->SetIgnoreActive(UBYTE(LinkIndex), Info(UBYTE(LinkIndex))->ignoreActive());
}

// Shows the flag as mStatus holds it, so a change made elsewhere on the card also appears on the
// page.
void cMADIMk2OptionCardForm::IgnoreSymbolErrorsChanged(UBYTE LinkIndex)
{
    if (LinkIndex < MADIMk2OptionCardForm::cLinks)
        Info(LinkIndex)->SetIgnoreSymbolErrors(mStatus->GetIgnoreSymbolErrors(LinkIndex));
}

void cMADIMk2OptionCardForm::SetIgnoreSymbolErrors(int LinkIndex)
{
    if (LinkIndex >= 0 && LinkIndex < MADIMk2OptionCardForm::cLinks)
        mStatus->SetIgnoreSymbolErrors(UBYTE(LinkIndex), Info(UBYTE(LinkIndex))->ignoreSymbolErrors());
}

// The signal counts links but the list belongs to a pair, so either link of a pair updates the
// same list. Unlike the per-link slots above, a bad index is traced as an error.
void cMADIMk2OptionCardForm::RateModeChanged(UBYTE LinkIndex)
{
    if (LinkIndex >= MADIMk2OptionCardForm::cLinks)
    {
        KV_ERR("Index out of range %d", int(LinkIndex));
        return;
    }
    // Integer division gives the pair: links 2 and 3 both lead to list 1.
    mSampleRates->at(LinkIndex / 2)->setValue(mStatus->GetRateMode(LinkIndex));
    RefreshRouting();
}

// Indexed by pair, not by link. The grids are refreshed as well, because redundancy decides
// whether one or two keys light for an input block.
void cMADIMk2OptionCardForm::EnableRedundantChanged(UBYTE LinkPairIndex)
{
    if (LinkPairIndex >= MADIMk2OptionCardForm::cLinkPairs)
    {
        KV_ERR("Index out of range %d", int(LinkPairIndex));
        return;
    }
    mRedundancies->at(LinkPairIndex)
        ->setValue(MADIMk2OptionCardForm::BoolToByte(mStatus->GetEnableRedundant(LinkPairIndex)));
    RefreshRouting();
}

// Tells the page, for one input block, which link keys are lit. A redundant pair acts as one
// source, so both of its keys light.
void cMADIMk2OptionCardForm::InputBlockSourceLinkChanged(UBYTE InputBlockIndex)
{
    if (InputBlockIndex >= MADIMk2OptionCardForm::cBlocks)
        return;
    int source = mStatus->GetInputBlockSource(InputBlockIndex);
    // A source the card sent past the last link lights no key.
    const bool redundant = source < MADIMk2OptionCardForm::cLinks && mStatus->GetEnableRedundant(UBYTE(source / 2));
    // Clears the lowest bit to get the pair's first link. With source 3 and pair 1 redundant,
    // source becomes 2 and links 2 and 3 light; without redundancy only link 3 does.
    if (redundant)
        source &= ~1;
    // Sends a signal for the unlit links too, since that is what puts out the key that was lit
    // before.
    for (int link = 0; link < MADIMk2OptionCardForm::cLinks; ++link)
        emit inputBlockSourceLinkChangedSignal(InputBlockIndex, link,
                                               link == source || (redundant && link == source + 1));
}

// Lights the block at which the link's output starts and puts out the others. If the start lies
// outside the grid, no block matches and the whole row goes dark.
void cMADIMk2OptionCardForm::OutputStartBlockChanged(UBYTE LinkIndex)
{
    if (LinkIndex >= MADIMk2OptionCardForm::cLinks)
        return;
    const int start = mStatus->GetOutputBlockIndex(LinkIndex);
    for (int block = 0; block < MADIMk2OptionCardForm::cBlocks; ++block)
        emit outputStartBlockChangedSignal(LinkIndex, block, block == start);
}

// While a configuration from the card is applied every rate and redundancy
// it changes would refresh both grids: the refresh waits for the whole
// configuration and runs once.
void cMADIMk2OptionCardForm::RefreshRouting()
{
    // Outside a configuration, the grids are refreshed before this returns, so a single change
    // shows at once.
    if (!mStatus || !mStatus->IsApplyingConfiguration())
    {
        RefreshInputRouting();
        RefreshOutputRouting();
        return;
    }
    // A refresh already waiting will read the latest state, so further requests add nothing: four
    // rate changes in one configuration lead to one refresh.
    if (mRefreshQueued)
        return;
    mRefreshQueued = true;
    // Queued, so it runs from the event loop after the current handler has returned. With the form
    // as context object, the call is dropped if the form is deleted first.
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Cleared before the refresh, so a request that comes in during it can queue another
            // run and isn't lost.
            mRefreshQueued = false;
            RefreshInputRouting();
            RefreshOutputRouting();
        },
        Qt::QueuedConnection);
}

// Calls the slot directly for each block, as if the card had reported them all, which sends
// cBlocks * cLinks signals.
void cMADIMk2OptionCardForm::RefreshInputRouting()
{
    for (UBYTE block = 0; block < MADIMk2OptionCardForm::cBlocks; ++block)
        InputBlockSourceLinkChanged(block);
}

void cMADIMk2OptionCardForm::RefreshOutputRouting()
{
    // The index is a UBYTE here and in the other loops, so the link and block counts must stay
    // below 256 for the loops to end.
    for (UBYTE link = 0; link < MADIMk2OptionCardForm::cLinks; ++link)
        OutputStartBlockChanged(link);
}

// ---------------------------------------------------------------------------
// From the user

void cMADIMk2OptionCardForm::SetRateMode(int LinkPairIndex)
{
    // Reached from the pair's list box, whether the user or RateModeChanged set it. The value
    // comes from the list, so the list must hold the new rate before this is called.
    if (LinkPairIndex < 0 || LinkPairIndex >= MADIMk2OptionCardForm::cLinkPairs)
    {
        KV_ERR("Index out of range %d", LinkPairIndex);
        return;
    }
    // The lists are connected before the status object is made, so a change in between ends here.
    if (!mStatus)
        return;
    // The pair index is passed here, whereas GetRateMode is asked by link.
    mStatus->SetRateMode(UBYTE(LinkPairIndex), UBYTE(mSampleRates->at(LinkPairIndex)->value()));
    RefreshRouting();
}

void cMADIMk2OptionCardForm::SetEnableRedundant(int LinkPairIndex)
{
    if (LinkPairIndex < 0 || LinkPairIndex >= MADIMk2OptionCardForm::cLinkPairs)
    {
        KV_ERR("Index out of range %d", LinkPairIndex);
        return;
    }
    if (!mStatus)
        return;
    mStatus->SetEnableRedundant(UBYTE(LinkPairIndex), mRedundancies->at(LinkPairIndex)->value() != 0);
    // Links of a redundant pair light together, so the input grid has to be drawn again even
    // though no source has changed.
    RefreshRouting();
}

// Takes the link first, but mStatus wants the block first. The keys aren't touched here: they
// change when mStatus reports the new source through InputBlockSourceLinkChanged.
void cMADIMk2OptionCardForm::inputRoutingRadioPressed(int LinkIndex, int InputBlockIndex)
{
    // A negative index is turned away before the casts, which would make 255 out of -1.
    if (LinkIndex < 0 || InputBlockIndex < 0)
        return;
    mStatus->SetInputBlockSourceLink(UBYTE(InputBlockIndex), UBYTE(LinkIndex));
}

// The link stays first here, unlike in the input call above. The keys follow once mStatus reports
// the new start block.
void cMADIMk2OptionCardForm::outputRoutingRadioPressed(int LinkIndex, int OutputBlockIndex)
{
    if (LinkIndex < 0 || OutputBlockIndex < 0)
        return;
    mStatus->SetLinkOutputStartBlock(UBYTE(LinkIndex), UBYTE(OutputBlockIndex));
}

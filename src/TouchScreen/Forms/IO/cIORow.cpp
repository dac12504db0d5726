/*
 * Adapts channels, FX unit outputs, listen-bus sides and sockets to one row interface for the I/O
 * patch grids. The getters ask the wrapped object on each call, and the kind fixed at construction
 * decides which of its assignments count. Channel rows pass their object's signals on through
 * links that are built once and shared by all of them, while FX and listen-bus rows connect a
 * single signal each. Channel strip types become groupings and source types through three tables
 * that share one bounds rule.
 */
#include "TouchScreen/Forms/IO/cIORow.h"

#include "Common/Qt/MethodConnections.h"
#include "KVNet/Core/cTrace.h"
#include "ZEMCommon/TouchScreen/UIManagers/Channels/cChannel.h"
#include "ZEMCommon/TouchScreen/UIManagers/Channels/cPAFLObject.h"
#include "ZEMCommon/TouchScreen/UIManagers/Sockets/cSocket.h"
#include "ZEMCommon/TouchScreen/UIManagers/cAudioReceivePoint.h"
#include "ZEMCommon/TouchScreen/UIManagers/cAudioSendPoint.h"

#include <QCoreApplication>

#include <algorithm>
#include <array>

namespace
{
// By channel strip type 0..15; other types take the last column's answer.
constexpr std::array<int, 16> cInputGroupings = {3, 0, 1, 1, 1, 1, 3, 3, 1, 3, 1, 1, 3, 3, 3, 3};
constexpr std::array<int, 16> cOutputGroupings = {9, 7, 4, 4, 4, 4, 9, 9, 4, 9, 4, 4, 9, 9, 6, 6};
constexpr std::array<int, 16> cAudioSourceTypes = {20, 7, 12, 13, 14, 15, 20, 20, 16, 20, 17, 18, 20, 20, 30, 33};

// Type 0 never reaches the table: only 1 to 15 are looked up, so cAudioSourceTypes gives 7 for
// type 1, while -1, 0 and 16 give the caller's fallback.
int FromTable(const std::array<int, 16>& table, int stripType, int otherwise)
{
    return stripType > 0 && stripType < int(table.size()) ? table[std::size_t(stripType)] : otherwise;
}

// The socket behind a send point's owner, or null.
cSocket* SocketOf(const cAudioSendPoint* point)
{
    // A null parent and a parent that is no socket both give null, so callers need only one test.
    return point ? dynamic_cast<cSocket*>(point->GetParent()) : nullptr;
}
} // namespace

cIORow::cIORow(QObject* object, int kind, QObject* parent)
    : QObject(parent)
    , mObject(object)
    , mKind(kind)
{
}

cChannel* cIORow::Channel() const
{
    // Goes through the virtual raw(), so an object that is not a channel, or an FX row without an
    // object, gives null.
    return qobject_cast<cChannel*>(raw());
}

ePatchScreenGroupings cIORow::GetInputPatchDestinationType(int stripType)
{
    // A type outside 1 to 15 becomes ePatchGroupingNone here but ePatchGroupingHidden for outputs,
    // so the two fallbacks are not interchangeable.
    return ePatchScreenGroupings(FromTable(cInputGroupings, stripType, ePatchGroupingNone));
}

ePatchScreenGroupings cIORow::GetOutputPatchSourceType(int stripType)
{
    return ePatchScreenGroupings(FromTable(cOutputGroupings, stripType, ePatchGroupingHidden));
}

int cIORow::TranslateChannelStripTypeToAudioSourceType(int stripType)
{
    // 20 is also the table's entry for types 6, 7, 9, 12 and 13, so this result does not tell
    // whether the type was in range.
    return FromTable(cAudioSourceTypes, stripType, 20);
}

QString cIORow::GetChannelTypeName(int grouping)
{
    // Both listen-bus groupings share one text; a grouping without a case gives an empty title.
    switch (grouping)
    {
    case ePatchGroupingInputChannels:
        return tr("Input Channels");
    case ePatchGroupingMixExtIn:
        return tr("Mix Ext In");
    case ePatchGroupingPAFLExtIn:
    case ePatchGroupingPAFLOut:
        return tr("PAFL");
    case ePatchGroupingMixOut:
        return tr("Mix Out");
    case ePatchGroupingRackFX:
        return tr("Rack FX");
    case ePatchGroupingInputDirectOut:
        return tr("Ip Direct Out");
    case ePatchGroupingSocketSource:
        return tr("Socket Source");
    default:
        return QString();
    }
}

// Rows without a virtual input ignore the write, and the base getter keeps answering false;
// channel rows override both.
void cIORow::setVirtualInputActive(bool) {}

// Channel rows.

cChannelIORow::cChannelIORow(cChannel* channel, ePatchingMatrixType type, QObject* parent)
    : cIORow(channel, type, parent)
    , mChannel(channel)
{
    // Signal to signal by method, the channel's highest signal first (see
    // MethodConnections): the I/O screen holds a row for every channel.
    using MethodConnections::sLink;
    // Static, so the signal lookups run for the first channel row only and later rows reuse the
    // results.
    static const sLink virtualAssigned{QMetaMethod::fromSignal(&cChannel::HasVirtualInputAssignedChanged),
                                       QMetaMethod::fromSignal(&cIORow::AssignedChanged)};
    static const sLink inputAssigned{QMetaMethod::fromSignal(&cChannel::HasInputAssignedChanged),
                                     QMetaMethod::fromSignal(&cIORow::AssignedChanged)};
    // qOverload picks one signal where cChannel has several of the same name; without it the
    // address would be ambiguous.
    static const std::array<sLink, 8> forwards{{
        {QMetaMethod::fromSignal(qOverload<QString>(&cChannel::NameChanged)),
         QMetaMethod::fromSignal(&cIORow::NameChanged)},
        {QMetaMethod::fromSignal(&cChannel::ShortNameChanged), QMetaMethod::fromSignal(&cIORow::ShortNameChanged)},
        {QMetaMethod::fromSignal(&cChannel::StereoChanged), QMetaMethod::fromSignal(&cIORow::StereoChanged)},
        {QMetaMethod::fromSignal(&cChannel::LeftHandSideChanged),
         QMetaMethod::fromSignal(&cIORow::LeftHandSideChanged)},
        {QMetaMethod::fromSignal(qOverload<QColor>(&cChannel::ColourChanged)),
         QMetaMethod::fromSignal(&cIORow::ColourChanged)},
        {QMetaMethod::fromSignal(&cChannel::IsValidChanged), QMetaMethod::fromSignal(&cIORow::VisibleChanged)},
        {QMetaMethod::fromSignal(&cChannel::partChanged), QMetaMethod::fromSignal(&cIORow::partChanged)},
        {QMetaMethod::fromSignal(&cChannel::virtualInputActiveChanged),
         QMetaMethod::fromSignal(&cIORow::virtualInputActiveChanged)},
    }};
    // The assignment's signal, for the grids that show one, among the others.
    std::array<sLink, 9> links{};
    // Nine places hold the eight fixed links and at most one assignment link. Count ends at 8 for
    // an outputs grid and at 9 for inputs or virtual sound check, so one more fixed link needs a
    // larger array.
    std::copy(forwards.begin(), forwards.end(), links.begin());
    std::size_t count = forwards.size();
    if (type == ePatchingMatrixVirtualSoundCheck)
        links[count++] = virtualAssigned;
    else if (type == ePatchingMatrixInputs)
        links[count++] = inputAssigned;
    MethodConnections::Connect(channel, links.data(), count, this);
}

QString cChannelIORow::name() const
{
    return mChannel->GetName();
}

QString cChannelIORow::ShortName() const
{
    return mChannel->ShortName();
}

QString cChannelIORow::part() const
{
    return mChannel->GetPart();
}

bool cChannelIORow::Stereo() const
{
    return mChannel->IsStereo();
}

bool cChannelIORow::LeftHandSide() const
{
    return mChannel->IsLeftHandSide();
}

QColor cChannelIORow::Colour() const
{
    return mChannel->GetQColour();
}

bool cChannelIORow::Visible() const
{
    return mChannel->isVisible();
}

int cChannelIORow::SourceType() const
{
    return TranslateChannelStripTypeToAudioSourceType(mChannel->GetChannelStripType());
}

UBYTE cChannelIORow::SourceNumber() const
{
    // Input channels are numbered by channel, all other types by their mix source, so a number
    // identifies a source only together with SourceType().
    return mChannel->GetChannelType() == cChannel::CHANNEL_TYPE_INPUT ? UBYTE(mChannel->GetChannelNumber())
                                                                      : mChannel->GetMixSourceNumber();
}

bool cChannelIORow::Assigned() const
{
    // The kinds tested here match those whose assignment signal the constructor links; a kind
    // added to one place needs the other, or bindings would not refresh.
    if (mKind == ePatchingMatrixVirtualSoundCheck)
        return mChannel->HasVirtualInputAssigned();
    if (mKind == ePatchingMatrixInputs)
        return mChannel->HasInputAssigned();
    return false;
}

QObject* cChannelIORow::raw() const
{
    return mChannel;
}

ePatchScreenGroupings cChannelIORow::Grouping() const
{
    const int strip = mChannel->GetChannelStripType();
    switch (mKind)
    {
    case ePatchingMatrixVirtualSoundCheck:
        // The virtual sound check grid shows input strips alone; every other strip type is hidden
        // there.
        return strip == eChannelStripInput ? ePatchGroupingInputChannels : ePatchGroupingHidden;
    case ePatchingMatrixOutputs:
        return GetOutputPatchSourceType(strip);
    case ePatchingMatrixInputs:
        return GetInputPatchDestinationType(strip);
    default:
        return ePatchGroupingHidden;
    }
}

cSocket* cChannelIORow::lookupAssignment() const
{
    if (mKind == ePatchingMatrixVirtualSoundCheck)
    {
        // The flag is asked first, so a source is looked up only when one is assigned.
        if (!mChannel->HasVirtualInputAssigned())
            return nullptr;
        // Only logged: the lookup below still runs for an FX send.
        if (mChannel->IsFXSend())
            KV_ERR("cChannelIORow:lookupAssignment incorectly asking an FX for GetVirtualInputSource");
        return SocketOf(mChannel->GetVirtualInputSource());
    }
    if (mKind == ePatchingMatrixInputs)
    {
        if (!mChannel->HasInputAssigned())
            return nullptr;
        if (mChannel->IsFXSend())
            KV_ERR("cChannelIORow:lookupAssignment incorectly asking an FX for GetInputSource");
        return SocketOf(mChannel->GetInputSource());
    }
    return nullptr;
}

QString cChannelIORow::AssignmentString() const
{
    // Any kind but virtual sound check reads the normal input source. The text comes from the send
    // point itself, so a source whose parent is no socket still has a description while
    // lookupAssignment gives null.
    const cAudioSendPoint* source =
        mKind == ePatchingMatrixVirtualSoundCheck ? mChannel->GetVirtualInputSource() : mChannel->GetInputSource();
    return source ? source->GetDescription() : QString();
}

QString cChannelIORow::ChannelNumber() const
{
    return mChannel->GetChannelNumberString();
}

bool cChannelIORow::virtualInputActive() const
{
    return mChannel->virtualInputActive();
}

void cChannelIORow::setVirtualInputActive(bool active)
{
    // The row keeps no copy of the state; the change signal comes back from the channel through
    // the forward made in the constructor.
    mChannel->setVirtualInputActive(active);
}

// FX unit rows.

cFXUnitIORow::cFXUnitIORow(const iIOFXUnits* units, int unit, int output, QObject* parent)
    : cIORow(units ? units->Unit(unit) : nullptr, output, parent)
    , mUnits(units)
    , mUnit(unit)
{
    // Without units the row has no object and no effect signal, but its names, number and colour
    // still work, as they need only the unit and output indexes.
    if (mUnits)
        mTypeConnection = mUnits->ConnectEffectChanged(unit, this, [this] { FXUnitTypeChanged(); });
}

cFXUnitIORow::~cFXUnitIORow()
{
    // Without units this connection was never made; Qt's disconnect then just returns false.
    disconnect(mTypeConnection);
}

QString cFXUnitIORow::name() const
{
    // Both indexes count from 0 and the text from 1: unit 0 with output 1 reads "Unit1 OP2", and
    // its short name "1:2".
    return QStringLiteral("Unit%1 OP%2").arg(mUnit + 1).arg(mKind + 1);
}

QString cFXUnitIORow::ShortName() const
{
    return QStringLiteral("%1:%2").arg(mUnit + 1).arg(mKind + 1);
}

QColor cFXUnitIORow::UnitColour(int unit)
{
    // Steps the hue by about 111 and wraps it at 255, which keeps neighbouring units well apart:
    // units 0 to 3 get 0, 111, 223 and 79. From unit 16 on the hues repeat.
    return QColor::fromHsv(((unit * 1785) >> 4) % 255, 180, 180, 255);
}

QColor cFXUnitIORow::Colour() const
{
    return UnitColour(mUnit);
}

QObject* cFXUnitIORow::raw() const
{
    return mObject;
}

QString cFXUnitIORow::UnitName() const
{
    // Without units the effect name is empty, so unit 2 reads "3: ".
    return QStringLiteral("%1: %2").arg(mUnit + 1).arg(mUnits ? mUnits->EffectName(mUnit) : QString());
}

QString cFXUnitIORow::OutputName() const
{
    // arg() fills the lowest numbered marker present, so %2 takes the only argument: output 0
    // reads "OP1".
    return QStringLiteral("OP%2").arg(mKind + 1);
}

void cFXUnitIORow::FXUnitTypeChanged()
{
    // The unit's name contains the effect's name, so a new effect type means a new text for
    // bindings to UnitName.
    emit UnitNameChanged(UnitName());
}

// Listen-bus rows.

cPAFLIORow::cPAFLIORow(cPAFLObject* bus, ePatchingMatrixType type, QObject* parent)
    : cIORow(bus, type, parent)
    , mBus(bus)
{
    // Visible() reads the bus's validity, so this signal is what refreshes it. The bus must not be
    // null, as the getters use it unchecked.
    connect(bus, &cPAFLObject::IsValidChanged, this, &cIORow::VisibleChanged);
}

QString cPAFLIORow::name() const
{
    return mBus->GetName();
}

QString cPAFLIORow::ShortName() const
{
    return mBus->GetShortName();
}

QString cPAFLIORow::part() const
{
    // The part comes from the bus's side, so it is one of two letters and never empty, unlike the
    // base default.
    return mBus->IsLeftHandSide() ? QCoreApplication::translate("cPAFLIORow", "L")
                                  : QCoreApplication::translate("cPAFLIORow", "R");
}

bool cPAFLIORow::LeftHandSide() const
{
    return mBus->IsLeftHandSide();
}

QColor cPAFLIORow::Colour() const
{
    return mBus->GetColour();
}

bool cPAFLIORow::Visible() const
{
    return mBus->IsValid();
}

UBYTE cPAFLIORow::SourceNumber() const
{
    return mBus->GetIndex();
}

bool cPAFLIORow::Assigned() const
{
    if (mKind == ePatchingMatrixOutputs)
        return mBus->IsAssignedToOutput();
    if (mKind == ePatchingMatrixInputs)
        return mBus->HasExtInputAssigned();
    return false;
}

QObject* cPAFLIORow::raw() const
{
    return mBus;
}

ePatchScreenGroupings cPAFLIORow::Grouping() const
{
    if (mKind == ePatchingMatrixInputs)
        return ePatchGroupingPAFLExtIn;
    if (mKind == ePatchingMatrixOutputs)
        return ePatchGroupingPAFLOut;
    return ePatchGroupingHidden;
}

cSocket* cPAFLIORow::lookupAssignment() const
{
    // An input has one external send point, while an output can feed several receive points, of
    // which the first alone stands for the assignment.
    if (mKind == ePatchingMatrixInputs)
        return mBus->HasExtInputAssigned() ? SocketOf(mBus->GetExtInputSendPoint()) : nullptr;
    if (mKind == ePatchingMatrixOutputs && mBus->IsAssignedToOutput())
    {
        const QList<cAudioReceivePoint*> targets = mBus->GetOutputReceivePoints();
        // An empty list is tested before first(), which needs at least one element.
        return targets.isEmpty() ? nullptr : dynamic_cast<cSocket*>(targets.first()->GetParent());
    }
    return nullptr;
}

QString cPAFLIORow::AssignmentString() const
{
    // Uses the socket's name, where a channel row uses its send point's description; no socket
    // gives an empty text.
    const cSocket* socket = lookupAssignment();
    return socket ? socket->GetName() : QString();
}

// Socket rows.

cSocketIORow::cSocketIORow(cSocket* socket, QObject* parent)
    : cIORow(socket, 0, parent)
    , mSocket(socket)
{
}

QString cSocketIORow::name() const
{
    return mSocket->GetName();
}

QString cSocketIORow::ShortName() const
{
    // Shown from 1, while SourceNumber() and SocketIndex() count from 0: index 4 reads "5".
    return QStringLiteral("%1").arg(mSocket->GetSocketIndex() + 1);
}

UBYTE cSocketIORow::SourceNumber() const
{
    return UBYTE(mSocket->GetSocketIndex());
}

bool cSocketIORow::Assigned() const
{
    // For a socket row, being assigned means having a tie line, not feeding a channel.
    return mSocket->TieLineAssigned();
}

QObject* cSocketIORow::raw() const
{
    return mSocket;
}

int cSocketIORow::SocketIndex() const
{
    return mSocket->GetSocketIndex();
}

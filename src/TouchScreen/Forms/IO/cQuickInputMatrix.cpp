/*
 * Answers which socket feeds which channel, and changes it. The grid's dots and drags reach
 * AssignCrosspoint through the base class, while AssignForSquish takes plain numbers and checks
 * them itself. Both bring the request to the pair's form, compare it with the channel's present
 * source, and let Patch set the new one. The dots are not moved there: each row's AssignedChanged
 * signal leads to InputAssignedChanged, which has Place show, move or hide the row's cell.
 */
#include "TouchScreen/Forms/IO/cQuickInputMatrix.h"

#include "TouchScreen/Forms/IO/cIOCell.h"
#include "TouchScreen/Forms/IO/cIORow.h"
#include "TouchScreen/Forms/IO/cPatchingMatrixRegions.h"

#include "KVNet/Core/cTrace.h"
#include "ZEMCommon/TouchScreen/UIManagers/Channels/cChannel.h"
#include "ZEMCommon/TouchScreen/UIManagers/Channels/cChannelManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/Sockets/cSocketManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/cAudioSendPoint.h"
#include "ZEMCommon/TouchScreen/UIManagers/cAudioSendReceivePointManager.h"

namespace
{
struct sInputColumnTab
{
    int mTab;
    cSocket::eSocketLocation mLocation;
};

// The tab number is the map key, so it also sets the left-to-right order of the columns, and the
// lowest one is the tab opened when the grid is built.
constexpr sInputColumnTab cInputColumnTabs[] = {
    {0, cSocket::LOC_TARVEX_LOCAL},      {1, cSocket::LOC_TARVEX_DRAVEX_12}, {2, cSocket::LOC_TARVEX_DRAVEX_34},
    {3, cSocket::LOC_TARVEX_IO_PORT_A},  {4, cSocket::LOC_TARVEX_IO_PORT_B}, {5, cSocket::LOC_TARVEX_IO_PORT_C},
    {6, cSocket::LOC_SURFACE_LOCAL},     {7, cSocket::LOC_SURFACE_DRAVEX},   {8, cSocket::LOC_SURFACE_IO_PORT_A},
    {9, cSocket::LOC_SURFACE_IO_PORT_B}, {10, cSocket::LOC_SURFACE_USB},
};

cSocket* SocketOf(const cAudioSendPoint* point)
{
    // A source need not belong to a socket; the cast then gives null, so the lookups report such a
    // channel as having no socket.
    return point ? dynamic_cast<cSocket*>(point->GetParent()) : nullptr;
}
} // namespace

cQuickInputMatrix::cQuickInputMatrix(QQuickItem* parent)
    : cQuickMatrix(ePatchingMatrixInputs, eUserPermissionInputPatchbay, parent)
{
    setObjectName(QStringLiteral("QuickInputMatrix"));
    mRowTabs.insert(0, ePatchGroupingInputChannels);
    mRowTabs.insert(1, ePatchGroupingMixExtIn);
    for (const sInputColumnTab& tab : cInputColumnTabs)
        mColumnTabs.insert(tab.mTab, tab.mLocation);
    // The names are gathered by walking the tab maps, so their order matches the headers that the
    // base class later makes from the same maps.
    for (const ePatchScreenGroupings grouping : qAsConst(mRowTabs))
        mChannelTypeNames.append(cIORow::GetChannelTypeName(grouping));
    for (const cSocket::eSocketLocation location : qAsConst(mColumnTabs))
        mSocketLocationNames.append(cSocket::GetShortLocationName(location));
}

cQuickInputMatrix::~cQuickInputMatrix()
{
    // Has to happen here: mCells belongs to this class and is gone by the time the base destructor
    // runs. The call is qualified because virtual dispatch stops at this class anyway.
    cQuickInputMatrix::CleanupCells();
}

cQuickMatrix::eDragDirection cQuickInputMatrix::GetDirectionFromAngle(double angle) const
{
    // The angle is DragAngle's: 0 is straight down, 4 level to the right, 8 straight up, negative
    // to the left. Steps are only vertical or diagonal, never level, as a row has a single source.
    // Three rows down and one column right gives about 0.82, so eDown; two down and one right
    // gives about 1.18, so eDownRight.
    if (angle <= -7)
        return eUp;
    if (angle <= -4)
        return eUpLeft;
    if (angle <= -1)
        return eDownLeft;
    if (angle <= 1)
        return eDown;
    if (angle <= 4)
        return eDownRight;
    if (angle <= 7)
        return eUpRight;
    return eUp;
}

cSocket* cQuickInputMatrix::lookupChannelAssignment(cChannel* channel) const
{
    if (!channel || !channel->HasInputAssigned())
        return nullptr;
    if (channel->IsFXSend())
        KV_ERR("cQuickInputMatrix:lookupChannelAssignment incorectly asking an FX for GetInputSource");
    return SocketOf(channel->GetInputSource());
}

cSocket* cQuickInputMatrix::lookupRowAssignment(cIORow* row) const
{
    cChannel* channel = row ? row->Channel() : nullptr;
    if (!channel || !channel->HasInputAssigned())
        return nullptr;
    if (channel->IsFXSend())
        KV_ERR("cQuickInputMatrix:lookupRowAssignment incorectly asking an FX for GetInputSource");
    return SocketOf(channel->GetInputSource());
}

QString cQuickInputMatrix::lookupAssignmentString(cChannel* channel) const
{
    if (!channel || !channel->HasInputAssigned())
        return QString();
    if (channel->IsFXSend())
        KV_ERR("cQuickInputMatrix:lookupAssignmentString incorectly asking an FX for GetInputSource");
    const auto description = [](const cChannel* of) {
        const cAudioSendPoint* source = of ? of->GetInputSource() : nullptr;
        return source ? source->GetDescription() : QString();
    };
    if (!channel->IsStereo())
        return description(channel);
    // The two-argument arg() fills both places in one pass, so a "%1" inside a description is left
    // alone. A missing partner gives an empty right side.
    return QStringLiteral("Left: %1\nRight: %2").arg(description(channel), description(channel->GetPairedChannel()));
}

bool cQuickInputMatrix::CrosspointAssigned(cChannel* channel, cSocket* socket) const
{
    if (!channel || !socket)
        return false;
    if (channel->IsFXSend())
        KV_ERR("cQuickInputMatrix:CrosspointAssigned incorectly asking an FX for GetInputSource");
    // An exact comparison of send points, with no regard to pairs: for a stereo channel the caller
    // passes the left half and the even socket, as AssignCrosspoint does.
    return channel->GetInputSource() == socket->GetSendPoint();
}

bool cQuickInputMatrix::CrosspointAssigned(cIORow* row, cSocket* socket) const
{
    return row && CrosspointAssigned(row->Channel(), socket);
}

cSocket* cQuickInputMatrix::EvenSocketFor(cChannel* channel, cSocket* socket) const
{
    // Both arguments must be non-null. For a stereo channel an odd-numbered socket at index 5 is
    // replaced by entry 4 of its location's input list. An index outside the list gives null,
    // which the callers treat as nothing to patch.
    if (!channel->IsStereo() || socket->GetPointNumber() % 2 == 0)
        return socket;
    const cSocketManager* sockets = Model().mSockets;
    return sockets ? sockets->GetInputSockets(socket->GetLocation()).value(socket->GetSocketIndex() - 1) : nullptr;
}

cChannel* cQuickInputMatrix::LeftHalf(cChannel* channel)
{
    if (channel->IsLeftHandSide())
        return channel;
    cChannel* partner = channel->GetPairedChannel();
    return partner ? partner : channel;
}

void cQuickInputMatrix::Patch(cChannel* channel, cSocket* socket, bool assign)
{
    cAudioSendReceivePointManager* points = Model().mPoints ? Model().mPoints : channel->GetPatchManager();
    if (!points)
        return;
    // Unpatching means listening to the muted source, so a channel is given a source in either
    // case.
    cAudioSendPoint* muted = points->GetMutedSourcePoint();
    // Assign patches the socket, unassign mutes: the new source follows the request.
    channel->SetInputSource(assign ? socket->GetSendPoint() : muted, muted);
}

void cQuickInputMatrix::AssignCrosspoint(cIORow* row, cSocket* socket, bool assign)
{
    cChannel* channel = row->Channel();
    if (!channel)
        return;
    // Brought to the pair's form first, then compared.
    socket = EvenSocketFor(channel, socket);
    if (!socket)
        return;
    channel = LeftHalf(channel);
    if (channel->IsFXSend())
        KV_ERR("cQuickInputMatrix:assign incorectly asking an FX for GetInputSource");
    // Already as asked: no task is sent, so repeating a request, or dragging over a dot that is
    // set, changes nothing.
    if (CrosspointAssigned(channel, socket) == assign)
        return;
    Patch(channel, socket, assign);
}

bool cQuickInputMatrix::AssignForSquish(uint channelType, uint channelIndex, uint socketLocation, uint socketIndex,
                                        bool assign)
{
    if (!havePermission())
        return false;
    // These arguments are raw numbers, so they are range-checked before the casts to the enums and
    // to UBYTE below.
    if (channelType > 16 || (channelType == eChannelStripInput && channelIndex > 127))
        return false;
    const sIOPatchModel& model = Model();
    if (!model.mChannels || !model.mSockets)
        return false;
    cChannel* channel = model.mChannels->GetChannel(eChannelStripType(channelType), UBYTE(channelIndex));
    if (!channel)
        return false;
    if (socketLocation >= cSocket::NUMBER_OF_SOCKET_LOCATIONS || socketLocation == cSocket::LOC_TARVEX_QO)
        return false;
    // Apart from input strips, only mixes can take an external input here.
    if (channelType != eChannelStripInput && channel->GetChannelType() != cChannel::CHANNEL_TYPE_MIX)
        return false;
    const QList<cSocket*> sockets = model.mSockets->GetInputSockets(cSocket::eSocketLocation(socketLocation));
    if (socketIndex >= uint(sockets.size()))
        return false;
    cSocket* socket = EvenSocketFor(channel, sockets[int(socketIndex)]);
    if (!socket)
        return false;
    channel = LeftHalf(channel);
    // An FX send ends the request here, before its input source is read.
    if (channel->IsFXSend())
    {
        KV_ERR("cQuickInputMatrix:CrosspointAssigned incorectly asking an FX for GetInputSource");
        return false;
    }
    // Counts as success, since the crosspoint is in the wanted state.
    if (CrosspointAssigned(channel, socket) == assign)
        return true;
    Patch(channel, socket, assign);
    return true;
}

// Cells.

cIOCell* cQuickInputMatrix::CellOf(const cChannel* channel) const
{
    return CellOfChannel(mCells, channel);
}

void cQuickInputMatrix::Place(cIOCell* cell, cIORow* row, cSocket* socket)
{
    // A cell without a socket, or whose location and grouping have no region, is parked hidden
    // under the matrix. It stays in mCells, so a later assignment can place it again.
    cPatchingMatrixRegion* region = socket ? Region(socket->GetLocation(), row->Grouping()) : nullptr;
    if (!region)
    {
        cell->setParentItem(this);
        cell->setVisible(false);
        return;
    }
    // The column counts from the start of the socket's location, because the cell lies in that
    // location's region and moves with it.
    cell->setColumn(socket->GetSocketIndex());
    cell->SetStereo(row->Stereo());
    cell->setSocket(socket);
    cell->setParentItem(region);
    cell->setVisible(true);
}

void cQuickInputMatrix::CreateCells()
{
    for (const ePatchScreenGroupings grouping : qAsConst(mRowTabs))
    {
        const QList<cIORow*> rows = cPatchingMatrixRegion::GetChannelsForTab(Model(), grouping, ePatchingMatrixInputs,
                                                                             cSocket::NUMBER_OF_SOCKET_LOCATIONS);
        int number = 0;
        for (cIORow* row : rows)
        {
            // The rows handed over are this matrix's to delete. Right halves go at once and take
            // no number: if the second of three rows is a right half, the first and third become
            // rows 0 and 1.
            if (!row->LeftHandSide())
            {
                delete row;
                continue;
            }
            row->setParent(this);
            cIOCell* cell = CreateCell();
            cell->setRow(number);
            cell->setChannel(row->Channel());
            Place(cell, row, row->lookupAssignment());
            mCells.insert(row, cell);
            connect(row, &cIORow::AssignedChanged, this, &cQuickInputMatrix::InputAssignedChanged);
            ++number;
        }
    }
}

void cQuickInputMatrix::CleanupCells()
{
    ReleaseRowCells(mCells);
}

void cQuickInputMatrix::InputAssignedChanged(bool assigned)
{
    // The row is known only as the signal's sender, so a direct call finds no cell and does
    // nothing.
    auto* row = qobject_cast<cIORow*>(sender());
    cIOCell* cell = mCells.value(row);
    if (!cell)
        return;
    cSocket* socket = row->lookupAssignment();
    Place(cell, row, assigned ? socket : nullptr);
}

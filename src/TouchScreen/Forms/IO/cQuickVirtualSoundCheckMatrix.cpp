/*
 * Patches input channels to the sockets of one location by setting the channel's virtual input
 * source. Cells are keyed by row, not by socket as in the output and tie line grids, so a cell
 * keeps its row number while Place moves it between columns. requestAssign asks first if an
 * assignment would break others; AssignCrosspoint frees the sockets concerned and sets the source.
 * The dots are updated when a row signals AssignedChanged.
 */
#include "TouchScreen/Forms/IO/cQuickVirtualSoundCheckMatrix.h"

#include "TouchScreen/Forms/IO/cIOCell.h"
#include "TouchScreen/Forms/IO/cIORow.h"
#include "TouchScreen/Forms/IO/cPatchingMatrixRegions.h"

#include "KVNet/Core/cTrace.h"
#include "ZEMCommon/TouchScreen/UIManagers/Channels/cChannel.h"
#include "ZEMCommon/TouchScreen/UIManagers/Sockets/cSocketManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/cAudioSendPoint.h"
#include "ZEMCommon/TouchScreen/UIManagers/cAudioSendReceivePointManager.h"

#include <QQmlContext>

namespace VirtualSoundCheckMatrix
{
cSocket* SocketOf(const cAudioSendPoint* point)
{
    // A send point's parent need not be a socket; the cast gives null for another kind, which the
    // lookups return as no assignment.
    return point ? dynamic_cast<cSocket*>(point->GetParent()) : nullptr;
}

QString DescriptionOf(const cChannel* channel)
{
    const cAudioSendPoint* source = channel ? channel->GetVirtualInputSource() : nullptr;
    return source ? source->GetDescription() : QString();
}
} // namespace VirtualSoundCheckMatrix

cQuickVirtualSoundCheckMatrix::cQuickVirtualSoundCheckMatrix(QQuickItem* parent)
    : cQuickMatrix(ePatchingMatrixVirtualSoundCheck, eUserPermissionRozodidAvoviRuved, parent)
{
    setObjectName(QStringLiteral("cQuickVirtualSoundCheckMatrix"));
    mRowTabs.insert(0, ePatchGroupingInputChannels);
    mColumnTabs.insert(0, cSocket::LOC_VIRTUAL_SOUND_CHECK);
    mChannelTypeNames.append(cIORow::GetChannelTypeName(ePatchGroupingInputChannels));
    mSocketLocationNames.append(cSocket::GetShortLocationName(cSocket::LOC_VIRTUAL_SOUND_CHECK));
}

cQuickVirtualSoundCheckMatrix::~cQuickVirtualSoundCheckMatrix()
{
    cQuickVirtualSoundCheckMatrix::CleanupCells();
}

cQuickMatrix::eDragDirection cQuickVirtualSoundCheckMatrix::GetDirectionFromAngle(double angle) const
{
    // Diagonals only, with each bound belonging to the lower band: -4 gives eUpLeft, 0 eDownLeft,
    // 4 eDownRight, and above 4 eUpRight.
    if (angle <= -4)
        return eUpLeft;
    if (angle <= 0)
        return eDownLeft;
    if (angle <= 4)
        return eDownRight;
    return eUpRight;
}

// Lookups.

cSocket* cQuickVirtualSoundCheckMatrix::lookupChannelAssignment(cChannel* channel) const
{
    if (!channel || !channel->HasVirtualInputAssigned())
        return nullptr;
    // The message is only a trace: the lookup goes on and returns whatever the source yields.
    if (channel->IsFXSend())
        KV_ERR("cQuickVirtualSoundCheckMatrix::lookupChannelAssignment incorrectly asking an FX for GetInputSource");
    return VirtualSoundCheckMatrix::SocketOf(channel->GetVirtualInputSource());
}

cSocket* cQuickVirtualSoundCheckMatrix::lookupRowAssignment(cIORow* row) const
{
    cChannel* channel = row ? row->Channel() : nullptr;
    if (!channel || !channel->HasVirtualInputAssigned())
        return nullptr;
    if (channel->IsFXSend())
        KV_ERR("cQuickVirtualSoundCheckMatrix::lookupRowAssignment incorrectly asking an FX for GetInputSource");
    return VirtualSoundCheckMatrix::SocketOf(channel->GetVirtualInputSource());
}

QString cQuickVirtualSoundCheckMatrix::lookupAssignmentString(cChannel* channel) const
{
    if (!channel || !channel->HasVirtualInputAssigned())
        return QString();
    if (channel->IsFXSend())
        KV_ERR("cQuickVirtualSoundCheckMatrix::lookupAssignmentString incorrectly asking an FX for GetInputSource");
    using VirtualSoundCheckMatrix::DescriptionOf;
    if (!channel->IsStereo())
        return DescriptionOf(channel);
    // The two-argument arg() replaces both markers in one pass, so a description that contains %2
    // is left as it is. A missing paired channel gives an empty right side.
    return QStringLiteral("Left: %1\nRight: %2")
        .arg(DescriptionOf(channel), DescriptionOf(channel->GetPairedChannel()));
}

bool cQuickVirtualSoundCheckMatrix::CrosspointAssigned(cChannel* channel, cSocket* socket) const
{
    if (!channel || !socket)
        return false;
    if (channel->IsFXSend())
        KV_ERR("cQuickVirtualSoundCheckMatrix:CrosspointAssigned incorrectly asking an FX for GetInputSource");
    return channel->GetVirtualInputSource() == socket->GetSendPoint();
}

bool cQuickVirtualSoundCheckMatrix::CrosspointAssigned(cIORow* row, cSocket* socket) const
{
    cChannel* channel = row ? row->Channel() : nullptr;
    if (channel && channel->IsFXSend())
        KV_ERR("cQuickVirtualSoundCheckMatrix:CrosspointAssigned incorrectly asking an FX for GetInputSource");
    return CrosspointAssigned(channel, socket);
}

// Assigning.

void cQuickVirtualSoundCheckMatrix::requestAssign(cIORow* row, cSocket* socket, bool assign)
{
    if (!havePermission() || !row || !socket)
        return;
    // Unassigning, or an assignment that breaks nothing, goes straight through; only a
    // reassignment is put to the user.
    if (!assign || !Reassigning(row, socket))
    {
        this->assign(row, socket, assign);
        return;
    }
    QStringList lines;
    // Up to two ties can break: the row's present source and the channel that the socket feeds
    // now.
    if (row->Assigned())
        lines.append(row->ShortName() + QStringLiteral(" \u2194 ") + row->AssignmentString());
    if (socket->Assigned())
        if (cChannel* fed = socket->GetChannel())
            lines.append(cChannelIORow(fed, ePatchingMatrixVirtualSoundCheck).ShortName() + QStringLiteral(" \u2194 ") +
                         socket->GetName());
    const QString text =
        QStringLiteral("This assignment will break the following existing assignments:\n%1\n\nDo you want to reassign?")
            .arg(lines.join(QLatin1Char('\n')));
    QQuickItem* popup = ConfirmPopup();
    if (!popup)
    {
        KV_ERR("cQuickVirtualSoundCheckMatrix: no confirmation popup, the assignment is left alone");
        return;
    }
    // The function is found by name at run time and takes its arguments as QVariant. Nothing is
    // assigned after this call; row and socket travel with the text so that the answer can refer
    // to them.
    QMetaObject::invokeMethod(popup, "showConfirmationMessage", Q_ARG(QVariant, text),
                              Q_ARG(QVariant, QVariant::fromValue<QObject*>(row)),
                              Q_ARG(QVariant, QVariant::fromValue<QObject*>(socket)));
}

void cQuickVirtualSoundCheckMatrix::Unpatch(cSocket* socket) const
{
    cAudioSendReceivePointManager* points = Model().mPoints;
    // A null socket does nothing, so callers can pass sockets.value(i), which is null beyond
    // either end of the list.
    if (socket && points)
        points->PerformTasks(socket->CreateUnassignSendPointTasks());
}

void cQuickVirtualSoundCheckMatrix::AssignCrosspoint(cIORow* row, cSocket* socket, bool assign)
{
    // More than a shortcut: the source below is chosen by toggling the present state, so a request
    // for the state already in force would reverse it.
    if (CrosspointAssigned(row, socket) == assign)
        return;
    cChannel* channel = row->Channel();
    const sIOPatchModel& model = Model();
    cAudioSendReceivePointManager* points =
        model.mPoints ? model.mPoints : (channel ? channel->GetPatchManager() : nullptr);
    if (!channel || !points || !model.mSockets)
        return;
    const QList<cSocket*> sockets = model.mSockets->GetInputSockets(socket->GetLocation());
    int pair = socket->GetSocketIndex();
    // An odd point number marks the right half of a socket pair. A stereo channel is moved to the
    // left half, so index 5 becomes pair 4, with 5 as its right leg. A mono channel stays where it
    // is, but if the socket feeds a right-hand channel, the socket before it is freed as well.
    if (socket->GetPointNumber() % 2 == 1)
    {
        if (channel->IsStereo())
        {
            pair = socket->GetSocketIndex() - 1;
            socket = sockets.value(pair);
            if (!socket)
                return;
        }
        else if (socket->GetAudioPointParentType() == AUDIO_POINT_PARENT_CHANNEL && socket->GetChannel() &&
                 !socket->GetChannel()->IsLeftHandSide())
            Unpatch(sockets.value(socket->GetSocketIndex() - 1));
    }
    // The source is set on the left channel of a pair, so a right-hand channel gives way to its
    // partner before the sources are compared.
    if (!channel->IsLeftHandSide() && channel->GetPairedChannel())
        channel = channel->GetPairedChannel();
    if (channel->IsFXSend())
        KV_ERR("cQuickVirtualSoundCheckMatrix::assign incorrectly asking an FX for GetInputSource");
    cAudioSendPoint* muted = points->GetMutedSourcePoint();
    // Chosen before Unpatch runs, which may alter the channel's present source and so the choice
    // between muting and patching.
    cAudioSendPoint* source =
        channel->GetVirtualInputSource() == socket->GetSendPoint() ? muted : socket->GetSendPoint();
    Unpatch(socket);
    // pair is the left index, so pair + 1 is the right leg; if the list ends there, Unpatch gets
    // null and does nothing.
    if (channel->IsStereo())
        Unpatch(sockets.value(pair + 1));
    channel->SetVirtualInputSource(source, muted);
}

// Cells.

cIOCell* cQuickVirtualSoundCheckMatrix::CellOf(const cChannel* channel) const
{
    return CellOfChannel(mCells, channel);
}

void cQuickVirtualSoundCheckMatrix::Place(cIOCell* cell, cIORow* row, cSocket* socket, bool show)
{
    cPatchingMatrixRegion* region = socket ? Region(socket->GetLocation(), row->Grouping()) : nullptr;
    if (!region || !show)
    {
        cell->setParentItem(this);
        cell->setVisible(false);
        return;
    }
    cell->setColumn(socket->GetSocketIndex());
    cell->SetStereo(row->Stereo());
    cell->setSocket(socket);
    cell->setParentItem(region);
    cell->setVisible(true);
}

void cQuickVirtualSoundCheckMatrix::CreateCells()
{
    // The rows in the list belong to this method, which must delete each one or give it a parent.
    const QList<cIORow*> rows = cPatchingMatrixRegion::GetChannelsForTab(
        Model(), ePatchGroupingInputChannels, ePatchingMatrixVirtualSoundCheck, cSocket::NUMBER_OF_SOCKET_LOCATIONS);
    int number = 0;
    for (cIORow* row : rows)
    {
        // A right-hand row gets no cell and doesn't advance number, so a stereo pair fills one
        // line: left, right, left gives rows 0 and 1.
        if (!row->LeftHandSide())
        {
            delete row;
            continue;
        }
        row->setParent(this);
        cIOCell* cell = CreateCell();
        cell->setRow(number);
        Place(cell, row, row->lookupAssignment(), true);
        mCells.insert(row, cell);
        // Connected after the insert, because the slot finds the cell through mCells.
        connect(row, &cIORow::AssignedChanged, this, &cQuickVirtualSoundCheckMatrix::VirtualInputAssignedChanged);
        ++number;
    }
}

void cQuickVirtualSoundCheckMatrix::CleanupCells()
{
    ReleaseRowCells(mCells);
}

void cQuickVirtualSoundCheckMatrix::VirtualInputAssignedChanged(bool assigned)
{
    auto* row = qobject_cast<cIORow*>(sender());
    cIOCell* cell = mCells.value(row);
    if (!cell)
        return;
    cSocket* socket = row->lookupAssignment();
    // If the row reports true but yields no socket, the cell is parked rather than left in its old
    // column.
    Place(cell, row, socket, assigned && socket);
}

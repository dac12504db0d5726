/*
 * Draws the source of an output socket as a dot and changes that source through patch tasks.
 * AssignCrosspoint and the ForSquish methods find a send point and pass it to SetOutputSource,
 * which touches no cell. The dots follow separately: a socket's signal reaches a slot, which finds
 * the cell in mCells and lets Place look the source up afresh. The constructor fills the tab maps
 * that name the rows and columns.
 */
#include "TouchScreen/Forms/IO/cQuickOutputMatrix.h"

#include "TouchScreen/Forms/IO/cIOCell.h"
#include "TouchScreen/Forms/IO/cIORow.h"
#include "TouchScreen/Forms/IO/cPatchingMatrixRegions.h"

#include "KVNet/Core/cTrace.h"
#include "ZEMCommon/TouchScreen/UIManagers/Channels/cChannel.h"
#include "ZEMCommon/TouchScreen/UIManagers/Channels/cChannelManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/Channels/cPAFLObject.h"
#include "ZEMCommon/TouchScreen/UIManagers/Sockets/cSocketManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/cAudioReceivePoint.h"
#include "ZEMCommon/TouchScreen/UIManagers/cAudioSendPoint.h"
#include "ZEMCommon/TouchScreen/UIManagers/cAudioSendReceivePointManager.h"

namespace OutputMatrix
{
struct sColumnTab
{
    int mTab;
    cSocket::eSocketLocation mLocation;
};

// Tab numbers become map keys in FillOutputColumnTabs, so they must be unique: a repeated number
// would replace the earlier location and lose a column.
constexpr sColumnTab cColumnTabs[] = {
    {0, cSocket::LOC_TARVEX_LOCAL},      {1, cSocket::LOC_TARVEX_DRAVEX_12},   {2, cSocket::LOC_TARVEX_DRAVEX_34},
    {3, cSocket::LOC_TARVEX_QO},         {4, cSocket::LOC_TARVEX_IO_PORT_A},   {5, cSocket::LOC_TARVEX_IO_PORT_B},
    {6, cSocket::LOC_TARVEX_IO_PORT_C},  {7, cSocket::LOC_SURFACE_LOCAL},      {8, cSocket::LOC_SURFACE_DRAVEX},
    {9, cSocket::LOC_SURFACE_IO_PORT_A}, {10, cSocket::LOC_SURFACE_IO_PORT_B}, {11, cSocket::LOC_SURFACE_USB},
};

// Strip types whose outputs no output socket takes.
bool IsRefusedStrip(uint stripType)
{
    // Types 1 to 5, 8 to 11, 14 and 15 remain. Refusing 16 and above also keeps larger numbers
    // from reaching the cast to eChannelStripType.
    return stripType == 0 || stripType == 6 || stripType == 7 || stripType == 12 || stripType == 13 ||
           stripType == 16 || stripType > 16;
}

// The send point feeding an output socket.
cAudioSendPoint* SourceOf(const cSocket* socket)
{
    const cAudioReceivePoint* point = socket ? socket->GetReceivePoint() : nullptr;
    return point ? point->GetSendPoint() : nullptr;
}
} // namespace OutputMatrix

cQuickOutputMatrix::cQuickOutputMatrix(QQuickItem* parent)
    : cQuickMatrix(ePatchingMatrixOutputs, eUserPermissionOutputAndFXPatchbay, parent)
{
    setObjectName(QStringLiteral("QuickOutputMatrix"));
    mRowTabs.insert(0, ePatchGroupingMixOut);
    mRowTabs.insert(1, ePatchGroupingInputDirectOut);
    mRowTabs.insert(2, ePatchGroupingRackFX);
    mRowTabs.insert(3, ePatchGroupingPAFLOut);
    for (const ePatchScreenGroupings grouping : qAsConst(mRowTabs))
        mChannelTypeNames.append(cIORow::GetChannelTypeName(grouping));
    FillOutputColumnTabs(mColumnTabs, mSocketLocationNames);
}

cQuickOutputMatrix::~cQuickOutputMatrix()
{
    // The cells must be released here: once the base destructor runs, virtual dispatch no longer
    // reaches this override, and mCells is gone.
    cQuickOutputMatrix::CleanupCells();
}

void cQuickOutputMatrix::FillOutputColumnTabs(QMap<int, cSocket::eSocketLocation>& tabs, QStringList& names)
{
    for (const OutputMatrix::sColumnTab& tab : OutputMatrix::cColumnTabs)
        tabs.insert(tab.mTab, tab.mLocation);
    // Walks the map, not the table, so a name's index follows its tab number whatever the table's
    // order. Names are appended, so both arguments should come in empty.
    for (const cSocket::eSocketLocation location : qAsConst(tabs))
        names.append(cSocket::GetShortLocationName(location));
}

void cQuickOutputMatrix::SetOutputSource(const sIOPatchModel& model, cSocket* socket, cAudioSendPoint* source)
{
    if (!model.mPoints || !socket || !source)
        return;
    model.mPoints->PerformTasks({socket->CreateSetOutputSourceTask(source)});
}

cQuickMatrix::eDragDirection cQuickOutputMatrix::OutputDirectionFromAngle(double angle)
{
    // The bands are tested from the lowest up and include their upper bound: -5 gives eUpLeft, -4
    // fails the first test and gives eLeft, 0 gives eDownLeft, 3 gives eDownRight, 4 gives eRight
    // and 5.1 gives eUpRight. Reordering the tests would let a wide band swallow a narrow one.
    if (angle <= -5)
        return eUpLeft;
    if (angle <= -3)
        return eLeft;
    if (angle <= 0)
        return eDownLeft;
    if (angle <= 3)
        return eDownRight;
    if (angle <= 5)
        return eRight;
    return eUpRight;
}

cQuickMatrix::eDragDirection cQuickOutputMatrix::GetDirectionFromAngle(double angle) const
{
    return OutputDirectionFromAngle(angle);
}

// Lookups.

cIORow* cQuickOutputMatrix::lookupSocketAssignment(cSocket* socket) const
{
    if (!socket)
        return nullptr;
    // The parent type decides which accessor describes the source. A kind not handled here, such
    // as the input socket of a tie line, has no row in this grid and ends in the default.
    switch (socket->GetAudioPointParentType())
    {
    case AUDIO_POINT_PARENT_PAFL_OBJECT:
    {
        const cPatchingMatrixRowHeaderRegion* header = RowHeader(ePatchGroupingPAFLOut);
        return header ? header->RowFromData(socket->GetPAFLObject()) : nullptr;
    }
    case AUDIO_POINT_PARENT_FX_UNIT:
    {
        // The unit's send points are numbered 2n+k: unit n, output k.
        const cAudioSendPoint* source = OutputMatrix::SourceOf(socket);
        const cPatchingMatrixRowHeaderRegion* header = RowHeader(ePatchGroupingRackFX);
        // The source number serves directly as the row number: output 1 of unit 3 is 2*3+1, row 7.
        return source && header ? header->RowFromRowNumber(int(source->GetSource().mSourceNumber)) : nullptr;
    }
    case AUDIO_POINT_PARENT_CHANNEL:
    {
        cChannel* channel = socket->GetChannel();
        if (!channel)
            return nullptr;
        const ePatchScreenGroupings grouping = cIORow::GetOutputPatchSourceType(channel->GetChannelStripType());
        if (const cPatchingMatrixRowHeaderRegion* header = RowHeader(grouping))
            return header->RowFromData(channel);
        KV_ERR("lookupSocketAssignment failed for %s, assignment was: %s", qPrintable(socket->GetName()),
               qPrintable(channel->GetChannelTypeShortName()));
        return nullptr;
    }
    default:
        return nullptr;
    }
}

bool cQuickOutputMatrix::CrosspointAssigned(cIORow* row, cSocket* socket) const
{
    if (!row || !socket)
        return false;
    switch (socket->GetAudioPointParentType())
    {
    case AUDIO_POINT_PARENT_PAFL_OBJECT:
        // Both sides are compared as QObject pointers. The null test matters: without it a row
        // with no object would match a socket whose PAFL object is null.
        return row->raw() && row->raw() == static_cast<QObject*>(socket->GetPAFLObject());
    case AUDIO_POINT_PARENT_FX_UNIT:
    {
        const cAudioSendPoint* source = OutputMatrix::SourceOf(socket);
        return row->Grouping() == ePatchGroupingRackFX && source && row->SourceType() == 28 &&
               row->SourceNumber() == source->GetSource().mSourceNumber;
    }
    case AUDIO_POINT_PARENT_CHANNEL:
        return row->raw() && row->raw() == static_cast<QObject*>(socket->GetChannel());
    default:
        return false;
    }
}

// Assigning.

void cQuickOutputMatrix::AssignCrosspoint(cIORow* row, cSocket* socket, bool assign)
{
    const sIOPatchModel& model = Model();
    if (!model.mPoints)
        return;
    // row is read only when assigning and must not be null then. If no send point comes back,
    // SetOutputSource drops the request.
    cAudioSendPoint* source =
        assign ? model.mPoints->GetSendPoint(eAudioSourceType(row->SourceType()), row->SourceNumber())
               : model.mPoints->GetMutedSourcePoint();
    SetOutputSource(model, socket, source);
}

cSocket* cQuickOutputMatrix::OutputSocket(uint location, uint index) const
{
    const cSocketManager* sockets = Model().mSockets;
    // The location is checked before it is cast to the enum, and the index is cast to int only
    // once it is known to lie inside the list.
    if (!sockets || location >= cSocket::NUMBER_OF_SOCKET_LOCATIONS)
        return nullptr;
    const QList<cSocket*> list = sockets->GetOutputSockets(cSocket::eSocketLocation(location));
    return index < uint(list.size()) ? list[int(index)] : nullptr;
}

bool cQuickOutputMatrix::SquishAssign(int sourceType, int sourceNumber, uint location, uint index, bool assign)
{
    const sIOPatchModel& model = Model();
    cSocket* socket = OutputSocket(location, index);
    if (!havePermission() || !model.mPoints || !socket)
        return false;
    cAudioSendPoint* source =
        assign ? model.mPoints->GetSendPoint(eAudioSourceType(sourceType), static_cast<unsigned short>(sourceNumber))
               : model.mPoints->GetMutedSourcePoint();
    // Tested here because SetOutputSource ignores a null source and returns nothing, so a missing
    // source would otherwise be reported as success.
    if (!source)
        return false;
    SetOutputSource(model, socket, source);
    return true;
}

bool cQuickOutputMatrix::AssignForSquish(uint channelType, uint channelIndex, uint socketLocation, uint socketIndex,
                                         bool assign)
{
    // Type 1 stops at index 127, the others at 255. The upper limit keeps the UBYTE cast from
    // wrapping, which would turn 256 into channel 0.
    if (OutputMatrix::IsRefusedStrip(channelType) || (channelType == 1 && channelIndex > 127) || channelIndex > 255)
        return false;
    const cChannelManager* channels = Model().mChannels;
    cChannel* channel = channels ? channels->GetChannel(eChannelStripType(channelType), UBYTE(channelIndex)) : nullptr;
    if (!channel)
        return false;
    // The row's own numbers: a stereo bus is numbered as its row patches it.
    const cChannelIORow row(channel, ePatchingMatrixOutputs);
    return SquishAssign(row.SourceType(), row.SourceNumber(), socketLocation, socketIndex, assign);
}

bool cQuickOutputMatrix::AssignPAFLOutForSquish(uint paflChannel, uint socketLocation, uint socketIndex, bool assign)
{
    if (paflChannel > 1)
        return false;
    return SquishAssign(19, int(paflChannel), socketLocation, socketIndex, assign);
}

bool cQuickOutputMatrix::AssignRackFXForSquish(uint rackFXChannel, uint socketLocation, uint socketIndex, bool assign)
{
    // With two outputs per unit, 0 to 31 covers sixteen units: 31 is output 1 of unit 15.
    if (rackFXChannel > 31)
        return false;
    return SquishAssign(28, int(rackFXChannel), socketLocation, socketIndex, assign);
}

// Cells.

void cQuickOutputMatrix::Place(cSocket* socket, cIOCell* cell, bool show)
{
    // Each step yields null if the one before did, so the single region test below covers a null
    // socket, a source without a row and a grouping without a header.
    cIORow* row = lookupSocketAssignment(socket);
    const cPatchingMatrixRowHeaderRegion* header = row ? RowHeader(row->Grouping()) : nullptr;
    cPatchingMatrixRegion* region = header ? Region(socket->GetLocation(), row->Grouping()) : nullptr;
    if (!region)
    {
        // The cell is parked, not deleted: it stays in mCells under its socket and is placed again
        // at the next assignment.
        cell->setParentItem(this);
        cell->setVisible(false);
        return;
    }
    cell->setRow(header->RowNumberFromRow(row));
    cell->setSocket(socket);
    cell->setParentItem(region);
    cell->setVisible(show);
}

void cQuickOutputMatrix::CreateCells()
{
    CreateOutputCells(mCells, this, &cQuickOutputMatrix::Place, &cQuickOutputMatrix::OutputAssignmentChanged);
}

void cQuickOutputMatrix::CleanupCells()
{
    ReleaseOutputCells(mCells, this, &cQuickOutputMatrix::OutputAssignmentChanged);
}

void cQuickOutputMatrix::OutputAssignmentChanged()
{
    // sender() is set only while a signal is being delivered; called outside one, the slot finds
    // no cell and does nothing.
    auto* socket = qobject_cast<cSocket*>(sender());
    if (cIOCell* cell = mCells.value(socket))
        Place(socket, cell, true);
}

void cQuickOutputMatrix::OutputAssignedChanged(bool assigned)
{
    auto* socket = qobject_cast<cSocket*>(sender());
    // Passing assigned on as show hides the dot of a socket that lost its source.
    if (cIOCell* cell = mCells.value(socket))
        Place(socket, cell, assigned);
}

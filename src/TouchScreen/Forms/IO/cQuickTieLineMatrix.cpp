/*
 * Patches input sockets straight to output sockets and shows such a tie as a dot in the block
 * where the two locations cross. The constructor numbers the input locations as row tabs;
 * CreateChannelHeaders and CreateSubSurfaces then build a header per input location and a block
 * per pair of locations. Tab changes fade headers and blocks and then run Relayout for one axis.
 * Patches go out through the output grid's SetOutputSource, and Place sets the dot when a socket's
 * signal comes back.
 */
#include "TouchScreen/Forms/IO/cQuickTieLineMatrix.h"

#include "TouchScreen/Forms/IO/cIOCell.h"
#include "TouchScreen/Forms/IO/cIORow.h"
#include "TouchScreen/Forms/IO/cPatchingMatrixRegions.h"
#include "TouchScreen/Forms/IO/cQuickOutputMatrix.h"

#include "ZEMCommon/TouchScreen/UIManagers/Sockets/cSocketManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/cAudioReceivePoint.h"
#include "ZEMCommon/TouchScreen/UIManagers/cAudioSendPoint.h"
#include "ZEMCommon/TouchScreen/UIManagers/cAudioSendReceivePointManager.h"

namespace TieLineMatrix
{
// The position here becomes the row tab number. LOC_TARVEX_QO is a column but not a row, so the
// two numberings part there: LOC_TARVEX_IO_PORT_A is row tab 3 but column tab 4.
constexpr cSocket::eSocketLocation cInputLocations[] = {
    cSocket::LOC_TARVEX_LOCAL,      cSocket::LOC_TARVEX_DRAVEX_12, cSocket::LOC_TARVEX_DRAVEX_34,
    cSocket::LOC_TARVEX_IO_PORT_A,  cSocket::LOC_TARVEX_IO_PORT_B, cSocket::LOC_TARVEX_IO_PORT_C,
    cSocket::LOC_SURFACE_LOCAL,     cSocket::LOC_SURFACE_DRAVEX,   cSocket::LOC_SURFACE_IO_PORT_A,
    cSocket::LOC_SURFACE_IO_PORT_B, cSocket::LOC_SURFACE_USB,
};

const cAudioSendPoint* SourceOf(const cSocket* socket)
{
    const cAudioReceivePoint* point = socket ? socket->GetReceivePoint() : nullptr;
    return point ? point->GetSendPoint() : nullptr;
}
} // namespace TieLineMatrix

cQuickTieLineMatrix::cQuickTieLineMatrix(QQuickItem* parent)
    : cQuickMatrix(ePatchingMatrixTieLines, eUserPermissionOutputAndFXPatchbay, parent)
{
    setObjectName(QStringLiteral("QuickTieLineMatrix"));
    int tab = 0;
    for (const cSocket::eSocketLocation location : TieLineMatrix::cInputLocations)
        mInputTabs.insert(tab++, location);
    for (const cSocket::eSocketLocation location : qAsConst(mInputTabs))
        mChannelTypeNames.append(cSocket::GetShortLocationName(location));
    cQuickOutputMatrix::FillOutputColumnTabs(mColumnTabs, mSocketLocationNames);
}

cQuickTieLineMatrix::~cQuickTieLineMatrix()
{
    // Has to happen here, because the base destructor can no longer reach this override.
    cQuickTieLineMatrix::CleanupCells();
}

cQuickMatrix::eDragDirection cQuickTieLineMatrix::GetDirectionFromAngle(double angle) const
{
    return cQuickOutputMatrix::OutputDirectionFromAngle(angle);
}

// Building.

void cQuickTieLineMatrix::CreateChannelHeaders()
{
    const sIOPatchModel* model = &Model();
    for (const cSocket::eSocketLocation location : qAsConst(mInputTabs))
    {
        auto* header = new cPatchingMatrixSocketRowHeaderRegion(model, cellSize(), location, ePatchingMatrixTieLines,
                                                                rowHeaderSurface());
        header->setParent(this);
        header->CreateCells();
        mInputHeaders.insert(location, header);
    }
    emit channelTypesChanged(channelTypes());
    emit channelTypesDataChanged(channelTypesData());
}

void cQuickTieLineMatrix::CreateSubSurfaces()
{
    const sIOPatchModel* model = &Model();
    for (const cSocket::eSocketLocation output : qAsConst(mColumnTabs))
    {
        for (const cSocket::eSocketLocation input : qAsConst(mInputTabs))
        {
            auto* region = new cPatchingMatrixRegion(model, cellSize(), output, ePatchGroupingSocketSource,
                                                     ePatchingMatrixTieLines, input);
            // setParent settles ownership and setParentItem where the block is drawn; it needs
            // both to be deleted with the matrix and to appear in it.
            region->setParent(this);
            region->setParentItem(this);
            region->CreateCells();
            // Each block is filed under both axes, so a tab on either side can reach its whole row
            // or column of blocks. Both maps must hold the same blocks: twelve outputs by eleven
            // inputs make 132.
            mRegionsByOutput[output].insert(input, region);
            mRegionsByInput[input].insert(output, region);
            mRegions.append(region);
        }
    }
}

// Tabs.

void cQuickTieLineMatrix::FadeRegions(bool input, cSocket::eSocketLocation location, bool active)
{
    // The inner key is the location on the other axis. A block shows only where both tabs are
    // active: turning on a row tab while two column tabs are active fades in two blocks and fades
    // out the other ten. A location without blocks yields an empty map.
    const auto& regions = input ? mRegionsByInput.value(location) : mRegionsByOutput.value(location);
    for (auto region = regions.cbegin(); region != regions.cend(); ++region)
    {
        const cPatchingMatrixHeaderRegion* other = nullptr;
        if (input)
            other = ColumnHeader(region.key());
        else
            other = mInputHeaders.value(region.key());
        (active && other && other->Active()) ? region.value()->FadeIn() : region.value()->FadeOut();
    }
}

void cQuickTieLineMatrix::channelTypeTabActivated(int tab, bool active, bool noRelayout)
{
    emit channelTabChangeResponse(tab, active);
    // A row tab drops a drag in progress, as a column tab does.
    CancelDragAssignment();
    // The test is needed because QMap::value would answer an unknown tab with the location
    // numbered 0, and that header would be switched instead.
    if (!mInputTabs.contains(tab))
        return;
    const cSocket::eSocketLocation location = mInputTabs.value(tab);
    if (cPatchingMatrixSocketRowHeaderRegion* header = mInputHeaders.value(location))
    {
        header->setActive(active);
        active ? header->FadeIn() : header->FadeOut();
    }
    FadeRegions(true, location, active);
    // The recursive call below stops here, so it neither enters the radio block nor runs a layout
    // of its own.
    if (noRelayout)
        return;
    if (mRadioMode && active && tab != mCurrentRowTab)
    {
        // With tab 2 current and tab 5 turned on, tab 5 has already faded in; tab 2 is then
        // switched off, 5 becomes current and a single layout follows. mCurrentRowTab must still
        // hold the old tab during the call.
        channelTypeTabActivated(mCurrentRowTab, false, true);
        mCurrentRowTab = tab;
    }
    relayoutSubRegionsVertically();
}

void cQuickTieLineMatrix::socketLocationTabActivated(int tab, bool active, bool noRelayout)
{
    emit socketTabChangeResponse(tab, active);
    CancelDragAssignment();
    if (!mColumnTabs.contains(tab))
        return;
    const cSocket::eSocketLocation location = mColumnTabs.value(tab);
    if (cPatchingMatrixColumnHeaderRegion* header = ColumnHeader(location))
    {
        header->setActive(active);
        active ? header->FadeIn() : header->FadeOut();
    }
    FadeRegions(false, location, active);
    if (noRelayout)
        return;
    if (mRadioMode && active && tab != mCurrentColumnTab)
    {
        // The old column is closed before the layout, or it would still take up width.
        socketLocationTabActivated(mCurrentColumnTab, false, true);
        mCurrentColumnTab = tab;
    }
    relayoutSubRegionsHorizontally();
}

void cQuickTieLineMatrix::Relayout(bool horizontal)
{
    double position = 0;
    bool alternate = false;
    const QMap<int, cSocket::eSocketLocation>& tabs = horizontal ? mColumnTabs : mInputTabs;
    for (const cSocket::eSocketLocation location : tabs)
    {
        cPatchingMatrixHeaderRegion* header = horizontal
                                                  ? static_cast<cPatchingMatrixHeaderRegion*>(ColumnHeader(location))
                                                  : mInputHeaders.value(location);
        if (!header)
            continue;
        // Inactive headers are moved too but take no room. With active sizes 100 and 60 around an
        // inactive 80, the positions are 0, 100 and 100 and the total is 160. The colour flips
        // only after an active header, so visible neighbours differ.
        header->setAlternateColour(alternate);
        horizontal ? header->MoveToX(position) : header->MoveToY(position);
        for (cPatchingMatrixRegion* region :
             horizontal ? mRegionsByOutput.value(location) : mRegionsByInput.value(location))
            horizontal ? region->MoveToX(position) : region->MoveToY(position);
        if (header->Active())
        {
            position += horizontal ? header->width() : header->height();
            alternate = !alternate;
        }
    }
    if (horizontal)
    {
        // The implicit size is one cell larger than the actual size: active columns of 160 with a
        // cell size of 20 give 180 and 160.
        setImplicitWidth(cellSize() + position);
        setWidth(position);
    }
    else
    {
        setImplicitHeight(cellSize() + position);
        setHeight(position);
    }
}

void cQuickTieLineMatrix::relayoutSubRegionsHorizontally()
{
    Relayout(true);
}

void cQuickTieLineMatrix::relayoutSubRegionsVertically()
{
    Relayout(false);
}

// Lookups.

cPatchingMatrixRowHeaderRegion* cQuickTieLineMatrix::RowTabHeader(int tab) const
{
    return mInputTabs.contains(tab) ? mInputHeaders.value(mInputTabs.value(tab)) : nullptr;
}

cIORow* cQuickTieLineMatrix::lookupSocketAssignment(cSocket* socket) const
{
    if (!socket || socket->GetAudioPointParentType() != AUDIO_POINT_PARENT_SOCKET)
        return nullptr;
    const cSocket* input = socket->GetTieLineSocket();
    const cPatchingMatrixSocketRowHeaderRegion* header = input ? mInputHeaders.value(input->GetLocation()) : nullptr;
    // Rows of a header are numbered by socket index, the same number that Place gives the cell.
    return header ? header->RowFromRowNumber(input->GetSocketIndex()) : nullptr;
}

bool cQuickTieLineMatrix::CrosspointAssigned(cIORow* row, cSocket* socket) const
{
    const auto* input = row ? qobject_cast<cSocket*>(row->raw()) : nullptr;
    const cAudioSendPoint* source = TieLineMatrix::SourceOf(socket);
    // Compares send points rather than sockets. Testing source keeps a socket with no source from
    // matching an input with no send point.
    return input && source && source == input->GetSendPoint();
}

// Assigning.

void cQuickTieLineMatrix::AssignCrosspoint(cIORow* row, cSocket* socket, bool assign)
{
    const sIOPatchModel& model = Model();
    // The row must not be null, even to unassign, since its input socket is read first. A row
    // whose object isn't a socket is ignored.
    auto* input = qobject_cast<cSocket*>(row->raw());
    if (!model.mPoints || !input)
        return;
    cQuickOutputMatrix::SetOutputSource(model, socket,
                                        assign ? input->GetSendPoint() : model.mPoints->GetMutedSourcePoint());
}

bool cQuickTieLineMatrix::AssignForSquish(uint inputSocketLocation, uint inputSocketIndex, uint outputSocketLocation,
                                          uint outputSocketIndex, bool assign)
{
    const sIOPatchModel& model = Model();
    // Both locations are checked before they are cast to the enum; the indexes can be judged only
    // once the lists are fetched.
    if (!havePermission() || !model.mSockets || !model.mPoints ||
        inputSocketLocation >= cSocket::NUMBER_OF_SOCKET_LOCATIONS ||
        outputSocketLocation >= cSocket::NUMBER_OF_SOCKET_LOCATIONS)
        return false;
    const QList<cSocket*> inputs = model.mSockets->GetInputSockets(cSocket::eSocketLocation(inputSocketLocation));
    const QList<cSocket*> outputs = model.mSockets->GetOutputSockets(cSocket::eSocketLocation(outputSocketLocation));
    if (inputSocketIndex >= uint(inputs.size()) || outputSocketIndex >= uint(outputs.size()))
        return false;
    cSocket* input = inputs[int(inputSocketIndex)];
    cQuickOutputMatrix::SetOutputSource(model, outputs[int(outputSocketIndex)],
                                        assign ? input->GetSendPoint() : model.mPoints->GetMutedSourcePoint());
    return true;
}

// Cells.

void cQuickTieLineMatrix::Place(cSocket* socket, cIOCell* cell, bool show)
{
    cIORow* row = lookupSocketAssignment(socket);
    auto* input = row ? qobject_cast<cSocket*>(row->raw()) : nullptr;
    cPatchingMatrixRegion* region = input ? TieRegion(input->GetLocation(), socket->GetLocation()) : nullptr;
    // The region test comes first: a region implies that a row was found, and so that socket isn't
    // null. TieLineAssigned() can still refuse, and the cell is then hidden under the matrix but
    // kept in mCells.
    if (!region || !socket->TieLineAssigned())
    {
        cell->setParentItem(this);
        cell->setVisible(false);
        return;
    }
    cell->setRow(input->GetSocketIndex());
    cell->setSocket(socket);
    cell->setSocket2(input);
    cell->setParentItem(region);
    cell->setVisible(show);
}

void cQuickTieLineMatrix::CreateCells()
{
    CreateOutputCells(mCells, this, &cQuickTieLineMatrix::Place, &cQuickTieLineMatrix::OutputAssignmentChanged);
}

void cQuickTieLineMatrix::CleanupCells()
{
    ReleaseOutputCells(mCells, this, &cQuickTieLineMatrix::OutputAssignmentChanged);
}

void cQuickTieLineMatrix::OutputAssignmentChanged()
{
    auto* socket = qobject_cast<cSocket*>(sender());
    if (cIOCell* cell = mCells.value(socket))
        Place(socket, cell, true);
}

void cQuickTieLineMatrix::OutputAssignedChanged(bool)
{
    // The flag isn't needed, as Place asks TieLineAssigned() itself. sender() still returns the
    // socket, because this is a plain call inside the same signal delivery.
    OutputAssignmentChanged();
}

#pragma once

// The Outputs grid: rows are the sources an output socket may take (mix
// outputs, input direct outputs, the two outputs of each rack FX unit, the
// listen buses and the monitor mixes), columns the output sockets of every
// location. A socket has one source, so a column holds at most one dot; a
// row may hold many. An assignment sets one socket's source; unassigning
// feeds the socket from the muted source.
//
// The column tabs, the one-task patch and the drag directions are shared
// with the Tie Lines grid.
//
// Threads: GUI thread.

#include "TouchScreen/Forms/IO/cQuickMatrix.h"

#include <QMap>

class cAudioSendPoint;

class cQuickOutputMatrix : public cQuickMatrix
{
    Q_OBJECT

public:
    explicit cQuickOutputMatrix(QQuickItem* parent = nullptr);
    ~cQuickOutputMatrix() override;

    eDragDirection GetDirectionFromAngle(double angle) const override;
    bool CrosspointAssigned(cIORow* row, cSocket* socket) const override;
    cIOCell* CellOf(cSocket* socket) const { return mCells.value(socket); }

    // Shared with the Tie Lines grid: the twelve output locations as column
    // tabs, the one task that sets a socket's source, the drag directions
    // that never run down a column.
    static void FillOutputColumnTabs(QMap<int, cSocket::eSocketLocation>& tabs, QStringList& names);
    static void SetOutputSource(const sIOPatchModel& model, cSocket* socket, cAudioSendPoint* source);
    static eDragDirection OutputDirectionFromAngle(double angle);

public slots:
    cIORow* lookupSocketAssignment(cSocket* socket) const;
    cSocket* lookupRowAssignment(cIORow*) const override { return nullptr; }
    cSocket* lookupChannelAssignment(cChannel*) const override { return nullptr; }
    bool AssignForSquish(uint channelType, uint channelIndex, uint socketLocation, uint socketIndex, bool assign);
    bool AssignPAFLOutForSquish(uint paflChannel, uint socketLocation, uint socketIndex, bool assign);
    bool AssignRackFXForSquish(uint rackFXChannel, uint socketLocation, uint socketIndex, bool assign);

protected:
    void AssignCrosspoint(cIORow* row, cSocket* socket, bool assign) override;
    void CleanupCells() override;
    void CreateCells() override;

private slots:
    void OutputAssignmentChanged();
    void OutputAssignedChanged(bool assigned);

private:
    void Place(cSocket* socket, cIOCell* cell, bool show);
    // The socket of a location's output list; null when out of range.
    cSocket* OutputSocket(uint location, uint index) const;
    // One task from source number to socket, without confirmation.
    bool SquishAssign(int sourceType, int sourceNumber, uint location, uint index, bool assign);

    QMap<cSocket*, cIOCell*> mCells;
};

#pragma once

// The Inputs grid: rows are the input channels and the mixes that take an
// external input, columns the input sockets of every location. A dot at a
// crosspoint means the row's channel takes its input from that socket; a
// stereo pair is one row and its dot two columns wide, from the even socket
// of a socket pair. An assignment is one task list for the point manager.
//
// A stereo pair is always patched from the even socket to its left half:
// the crosspoint is brought to that form first and only then compared, so
// that "assign" never unpatches and "unassign" never patches.
//
// Threads: GUI thread.

#include "TouchScreen/Forms/IO/cQuickMatrix.h"

#include <QMap>

class cAudioSendPoint;

class cQuickInputMatrix : public cQuickMatrix
{
    Q_OBJECT

public:
    explicit cQuickInputMatrix(QQuickItem* parent = nullptr);
    ~cQuickInputMatrix() override;

    eDragDirection GetDirectionFromAngle(double angle) const override;
    bool CrosspointAssigned(cIORow* row, cSocket* socket) const override;
    bool CrosspointAssigned(cChannel* channel, cSocket* socket) const;
    // The cell of a channel's row; null for a right-hand row or a channel not shown.
    cIOCell* CellOf(const cChannel* channel) const;
    const QMap<cIORow*, cIOCell*>& Cells() const { return mCells; }

public slots:
    cSocket* lookupRowAssignment(cIORow* row) const override;
    cSocket* lookupChannelAssignment(cChannel* channel) const override;
    QString lookupAssignmentString(cChannel* channel) const;
    bool AssignForSquish(uint channelType, uint channelIndex, uint socketLocation, uint socketIndex, bool assign);

protected:
    void AssignCrosspoint(cIORow* row, cSocket* socket, bool assign) override;
    void CleanupCells() override;
    void CreateCells() override;

private slots:
    void InputAssignedChanged(bool assigned);

private:
    // The pair's even socket for a stereo channel; the socket itself otherwise.
    cSocket* EvenSocketFor(cChannel* channel, cSocket* socket) const;
    // The left half of a pair.
    static cChannel* LeftHalf(cChannel* channel);
    // Patches channel (normalised) from socket or unpatches it; false when nothing was to do.
    void Patch(cChannel* channel, cSocket* socket, bool assign);
    void Place(cIOCell* cell, cIORow* row, cSocket* socket);

    QMap<cIORow*, cIOCell*> mCells;
};

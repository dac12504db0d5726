#pragma once

// The Rozodid AvoviRuved grid: rows are the input channels, columns the 128
// virtual sound-check sockets. A dot means the socket feeds the channel's
// virtual input (the one that replaces the live input while the virtual
// sound check is on). A socket feeds at most one channel, a channel has at
// most one virtual input; a stereo pair is one row with a dot two columns
// wide. Patching takes the socket away from wherever it was.
//
// Threads: GUI thread.

#include "TouchScreen/Forms/IO/cQuickMatrix.h"

#include <QMap>

class cQuickVirtualSoundCheckMatrix : public cQuickMatrix
{
    Q_OBJECT

public:
    explicit cQuickVirtualSoundCheckMatrix(QQuickItem* parent = nullptr);
    ~cQuickVirtualSoundCheckMatrix() override;

    eDragDirection GetDirectionFromAngle(double angle) const override;
    bool CrosspointAssigned(cIORow* row, cSocket* socket) const override;
    bool CrosspointAssigned(cChannel* channel, cSocket* socket) const;
    cIOCell* CellOf(const cChannel* channel) const;

public slots:
    cSocket* lookupRowAssignment(cIORow* row) const override;
    cSocket* lookupChannelAssignment(cChannel* channel) const override;
    QString lookupAssignmentString(cChannel* channel) const;
    void requestAssign(cIORow* row, cSocket* socket, bool assign) override;

protected:
    void AssignCrosspoint(cIORow* row, cSocket* socket, bool assign) override;
    void CleanupCells() override;
    void CreateCells() override;

private slots:
    void VirtualInputAssignedChanged(bool assigned);

private:
    void Place(cIOCell* cell, cIORow* row, cSocket* socket, bool show);
    void Unpatch(cSocket* socket) const;

    QMap<cIORow*, cIOCell*> mCells;
};

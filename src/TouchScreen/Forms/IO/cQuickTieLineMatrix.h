#pragma once

// The Tie Lines grid: rows are the input sockets, grouped in row tabs by
// input location, columns the output sockets of every output location. A
// dot means the output socket is fed straight from the input socket. The
// column side is the base's; the row side is built from input locations:
// its own row tabs, row headers, blocks, layout and radio mode. A row tab,
// like a column tab, drops a drag in progress.
//
// Threads: GUI thread.

#include "TouchScreen/Forms/IO/cQuickMatrix.h"

#include <QMap>

class cPatchingMatrixSocketRowHeaderRegion;

class cQuickTieLineMatrix : public cQuickMatrix
{
    Q_OBJECT

public:
    explicit cQuickTieLineMatrix(QQuickItem* parent = nullptr);
    ~cQuickTieLineMatrix() override;

    QList<int> channelTypesData() const override { return mInputTabs.keys(); }
    eDragDirection GetDirectionFromAngle(double angle) const override;
    bool CrosspointAssigned(cIORow* row, cSocket* socket) const override;
    cPatchingMatrixRowHeaderRegion* RowTabHeader(int tab) const override;
    cIOCell* CellOf(cSocket* socket) const { return mCells.value(socket); }
    cPatchingMatrixSocketRowHeaderRegion* InputHeader(cSocket::eSocketLocation location) const
    {
        return mInputHeaders.value(location);
    }
    cPatchingMatrixRegion* TieRegion(cSocket::eSocketLocation input, cSocket::eSocketLocation output) const
    {
        return mRegionsByInput.value(input).value(output);
    }

public slots:
    cIORow* lookupSocketAssignment(cSocket* socket) const;
    cSocket* lookupRowAssignment(cIORow*) const override { return nullptr; }
    cSocket* lookupChannelAssignment(cChannel*) const override { return nullptr; }
    bool AssignForSquish(uint inputSocketLocation, uint inputSocketIndex, uint outputSocketLocation,
                         uint outputSocketIndex, bool assign);
    void socketLocationTabActivated(int tab, bool active, bool noRelayout = false) override;
    void channelTypeTabActivated(int tab, bool active, bool noRelayout = false) override;
    void relayoutSubRegionsHorizontally() override;
    void relayoutSubRegionsVertically() override;

protected:
    void AssignCrosspoint(cIORow* row, cSocket* socket, bool assign) override;
    void CreateChannelHeaders() override;
    void CreateSubSurfaces() override;
    void CleanupCells() override;
    void CreateCells() override;

private slots:
    void OutputAssignmentChanged();
    void OutputAssignedChanged(bool assigned);

private:
    void Place(cSocket* socket, cIOCell* cell, bool show);
    void FadeRegions(bool input, cSocket::eSocketLocation location, bool active);
    void Relayout(bool horizontal);

    QMap<int, cSocket::eSocketLocation> mInputTabs;
    QMap<cSocket::eSocketLocation, cPatchingMatrixSocketRowHeaderRegion*> mInputHeaders;
    QMap<cSocket::eSocketLocation, QMap<cSocket::eSocketLocation, cPatchingMatrixRegion*>> mRegionsByOutput;
    QMap<cSocket::eSocketLocation, QMap<cSocket::eSocketLocation, cPatchingMatrixRegion*>> mRegionsByInput;
    QMap<cSocket*, cIOCell*> mCells;
};

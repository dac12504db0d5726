#pragma once

// How large the scene-safes matrix is at a zoom, for the pinch-zoom item:
// the four unzoomed cells of the header band plus one zoomed cell more than
// the root header's lines. Without a root header the content is empty.
// GUI thread only.

#include "ZEMQtGUIComponents/Controls/QuickPinchZoom.h"

#include <QPointer>

class cSceneSafeHeader;

class cSceneSafesContentObject : public cZoomedContentObject
{
    Q_OBJECT
    Q_PROPERTY(cSceneSafeHeader* rootColumn READ rootColumn WRITE setRootColumn NOTIFY rootColumnChanged)
    Q_PROPERTY(cSceneSafeHeader* rootRow READ rootRow WRITE setRootRow NOTIFY rootRowChanged)

public:
    // The header band, in unzoomed cells.
    static constexpr int cHeaderBandCells = 4;

    explicit cSceneSafesContentObject(QObject* parent = nullptr);

    cSceneSafeHeader* rootColumn() const;
    cSceneSafeHeader* rootRow() const;
    double contentWidth(double zoom) const override;
    double contentHeight(double zoom) const override;

public slots:
    void setRootColumn(cSceneSafeHeader* header);
    void setRootRow(cSceneSafeHeader* header);

signals:
    void rootColumnChanged(cSceneSafeHeader* header);
    void rootRowChanged(cSceneSafeHeader* header);

private:
    static double Extent(const cSceneSafeHeader* root, double zoom);

    QPointer<cSceneSafeHeader> mRootColumn;
    QPointer<cSceneSafeHeader> mRootRow;
};

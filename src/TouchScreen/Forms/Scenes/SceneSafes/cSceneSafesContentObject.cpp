/*
 * Works out the matrix's content size from the line counts of the root column and root row. The
 * setters move the connections to the new header, so a changed count or a replaced or destroyed
 * header makes the size be read again.
 */
#include "TouchScreen/Forms/Scenes/SceneSafes/cSceneSafesContentObject.h"

#include "ZEMCommon/TouchScreen/UIManagers/Safes/cSceneSafeHeader.h"
#include "ZEMQtGUIComponents/Controls/cIOScreenCellSize.h"

cSceneSafesContentObject::cSceneSafesContentObject(QObject* parent)
    : cZoomedContentObject(parent)
{
}

cSceneSafeHeader* cSceneSafesContentObject::rootColumn() const
{
    return mRootColumn;
}

cSceneSafeHeader* cSceneSafesContentObject::rootRow() const
{
    return mRootRow;
}

double cSceneSafesContentObject::Extent(const cSceneSafeHeader* root, double zoom)
{
    if (!root || zoom <= 0)
        return 0;
    // The division cancels the zoom for the band: cells of 40, zoom 0.5 and 10 lines give 160 for
    // the band plus 220 for 11 half-size cells, 380 in all.
    return zoom * cIOScreenCellSize::mIOScreenCellSize * (cHeaderBandCells / zoom + root->rowCount() + 1);
}

double cSceneSafesContentObject::contentWidth(double zoom) const
{
    return Extent(mRootColumn, zoom);
}

double cSceneSafesContentObject::contentHeight(double zoom) const
{
    return Extent(mRootRow, zoom);
}

void cSceneSafesContentObject::setRootColumn(cSceneSafeHeader* header)
{
    if (header == mRootColumn)
        return;
    if (mRootColumn)
        disconnect(mRootColumn, nullptr, this, nullptr);
    mRootColumn = header;
    if (header)
    {
        connect(header, &cSceneSafeHeader::rowCountChanged, this, &cZoomedContentObject::contentWidthChanged);
        // The QPointer is already null when destroyed is emitted, so a width read then is 0.
        connect(header, &QObject::destroyed, this, &cZoomedContentObject::contentWidthChanged);
    }
    emit rootColumnChanged(header);
    emit contentWidthChanged();
}

void cSceneSafesContentObject::setRootRow(cSceneSafeHeader* header)
{
    if (header == mRootRow)
        return;
    if (mRootRow)
        disconnect(mRootRow, nullptr, this, nullptr);
    mRootRow = header;
    if (header)
    {
        connect(header, &cSceneSafeHeader::rowCountChanged, this, &cZoomedContentObject::contentHeightChanged);
        connect(header, &QObject::destroyed, this, &cZoomedContentObject::contentHeightChanged);
    }
    emit rootRowChanged(header);
    emit contentHeightChanged();
}

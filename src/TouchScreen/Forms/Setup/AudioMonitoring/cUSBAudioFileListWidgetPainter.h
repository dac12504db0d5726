#pragma once

// An entry of the USB audio page's file lists: the title's file name,
// numbered from 1 by its place in the list ("1)  name").

#include "KVNet/Core/KVTypes.h"
#include "QtGUIComponents/Widgets/Lists/cAbstractListItem.h"

#include <QFileInfo>
#include <QMargins>

class cUSBAudioFileListWidgetPainter : public cAbstractListItem
{
    Q_OBJECT

public:
    cUSBAudioFileListWidgetPainter(QFileInfo fileInfo, UWORD position);

    QString GetDescription() override;
    void CustomPaint(QPainter& painter, QRect& rowRect) override;
    QString GetFileName() const { return mFileInfo.fileName(); }
    UWORD GetPosition() const { return mPosition; }

private:
    QFileInfo mFileInfo;
    UWORD mPosition;
    // Worked out at the first paint and kept.
    bool mInsetsKnown = false;
    QMargins mInsets;
};

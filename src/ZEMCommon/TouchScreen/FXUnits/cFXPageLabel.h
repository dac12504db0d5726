#pragma once

// The label of a control that a panel shows on one of its pages only: the
// control's name in its place, drawn in the face's text colour at the panel's
// scale, shown and hidden with the page. It lets presses through to the
// controls beside it. GUI thread only.

#include "QtGUIComponents/Widgets/Texts/iShownText.h"
#include "ZEMCommon/TouchScreen/FXUnits/FXPanelFaces.h"

#include <QColor>
#include <QFont>
#include <QWidget>

class cFXPageLabel : public QWidget, public iShownText
{
    Q_OBJECT

public:
    // The control's row of its face and the size of the label's letters on
    // the design panel; the row outlives the label.
    cFXPageLabel(const FXPanelFaces::sControl& control, int designPixels, QColor colour, QWidget* parent);

    // In the row's place, dx design units to the right of it, and the
    // letters at the panel's present scale.
    void Place(int dx);

    QString Text() const { return mText; }
    int Page() const { return mControl.mPage; }
    bool ShownText(QString* text, QRect* area, QRect* needed) const override;
    int ShownLineHeight() const override;
    QFont ShownFont() const override;
    QColor ShownColour() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const FXPanelFaces::sControl& mControl;
    const int mDesignPixels;
    const QString mText;
    QColor mColour;
    QFont mFont;
};

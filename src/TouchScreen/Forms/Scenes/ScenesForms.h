#pragma once

// The scenes area: the scene confirmation popups the window keeps, the
// cue-list editor's rows and file popups.

#include <QRect>
#include <QSize>

class QWidget;
class cStyledPanel;
class cTouchScreenForms;

// The area's form makers.
void RegisterScenesForms(cTouchScreenForms& forms);

// What the area's popups share.
namespace ScenesPopups
{
// Fills popup with one "mPanel" of the title-bar popup look, without margins.
cStyledPanel* AddTitledPanel(QWidget* popup);
// Where a popup of that size sits: centred on the form area of 790 x 600
// times the screen scaling (the half sizes in whole pixels).
QRect CentredInFormArea(QSize size);
}

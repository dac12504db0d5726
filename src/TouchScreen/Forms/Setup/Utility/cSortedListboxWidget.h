#pragma once

// The touch screen's list box for event rows: sorts its rows newest first
// and can drop its selection without telling anyone.

#include "ZEMQtGUIComponents/Lists/cZEMListboxWidget.h"

class cSortedListboxWidget : public cZEMListboxWidget
{
    Q_OBJECT

public:
    explicit cSortedListboxWidget(QWidget* parent);

    // Clears the selection silently, shows row 0 and repaints.
    void DeSelect();

public slots:
    // Stable, newest first; the caller repaints.
    void SortList();
};

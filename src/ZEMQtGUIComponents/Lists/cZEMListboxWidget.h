#pragma once

// The touch screen's list box: the widget library's list box in the touch
// screen's list fonts, usable as a tab's page, reporting every press before
// the press selects or scrolls anything.

#include "QtGUIComponents/Widgets/Lists/cListboxWidget.h"
#include "ZEMQtGUIComponents/Tabs/cTabLinkedObject.h"

class cZEMListboxWidget : public cListboxWidget, public cTabLinkedObject
{
    Q_OBJECT

public:
    explicit cZEMListboxWidget(QWidget* parent);

signals:
    void MousePressed();

protected:
    void mousePressEvent(QMouseEvent* event) override;
};

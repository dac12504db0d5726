#pragma once

// A rounded panel filled with one of two colours, switched by a switch
// driver like any switch widget: an on/off indication behind other controls.

#include "QtGUIComponents/Widgets/Buttons/cSwitchControl.h"

#include <QColor>

class cSwitchableColouredPanel : public cSwitchControlWidget
{
    Q_OBJECT

public:
    cSwitchableColouredPanel(QWidget* parent, QColor offColour, QColor onColour);
    ~cSwitchableColouredPanel() override;

    // The driver calls it from the message-pump thread; only the state byte
    // is shared, the colour is taken from it when painting.
    void SetState(UBYTE state) override;
    QColor GetCurrentColour() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor mOffColour;
    QColor mOnColour;
};

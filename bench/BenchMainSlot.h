#pragma once

// A stand-in of the touch-screen window for the benchmarks that switch
// screens: 1024 x 768, showing one holder at a time in the main slot
// (117, 0), with the holders' hide and show calls the window makes.

#include "ZEMQtGUIComponents/Forms/FormHolder.h"

#include <QWidget>

class cBenchMainSlot : public QWidget, public cMenuHandlerParent
{
public:
    cBenchMainSlot() { resize(1024, 768); }
    void ShowForm(cFormHolder* holder, eFormPosition) override
    {
        if (mMain == holder)
            return;
        if (mMain)
        {
            mMain->AboutToHideForm();
            mMain->hide();
        }
        if (!holder->parentWidget())
            holder->setParent(this);
        holder->move(117, 0);
        mMain = holder;
        holder->AboutToShowForm();
        holder->show();
    }
    cFormHolder* mMain = nullptr;
};

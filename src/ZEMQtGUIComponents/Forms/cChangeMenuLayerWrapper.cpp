/*
 * The constructor connects a signal of the widget, given as a string, to ChangeLayerNow, which
 * passes the stored form index to the menu handler as a form change request. The wrapper is a
 * QObject child of the widget, so Qt deletes it with the widget.
 */
#include "ZEMQtGUIComponents/Forms/cChangeMenuLayerWrapper.h"

#include "ZEMQtGUIComponents/Forms/FormHolder.h"

#include <QWidget>

cChangeMenuLayerWrapper::cChangeMenuLayerWrapper(QWidget* Widget, const char* Signal, UBYTE FormIndex,
                                                 cMenuHandlerBase* Handler)
    : QObject(Widget)
    , mWidget(Widget)
    , mFormIndex(FormIndex)
    , mMenuHandler(Handler)
{
    Connect(Signal);
}

cChangeMenuLayerWrapper::~cChangeMenuLayerWrapper()
{
    Disconnect();
}

void cChangeMenuLayerWrapper::Connect(const char* Signal)
{
    if (mWidget && Signal)
        connect(mWidget, Signal, this, SLOT(ChangeLayerNow()));
}

void cChangeMenuLayerWrapper::Disconnect()
{
    // A null signal and a null slot act as wildcards, so connections made by repeated Connect
    // calls go in one step.
    if (mWidget)
        disconnect(mWidget, nullptr, this, nullptr);
}

void cChangeMenuLayerWrapper::ChangeLayerNow()
{
    if (mMenuHandler)
        mMenuHandler->RequestFormChange(mFormIndex);
}

#pragma once

// Turns a widget's signal into a form change of a menu handler.

#include "KVNet/Core/KVTypes.h"

#include <QObject>

class QWidget;
class cMenuHandlerBase;

class cChangeMenuLayerWrapper : public QObject
{
    Q_OBJECT

public:
    // A child of the widget; Signal is a signature in Qt's string form
    // (SIGNAL(clicked())).
    cChangeMenuLayerWrapper(QWidget* Widget, const char* Signal, UBYTE FormIndex, cMenuHandlerBase* Handler);
    ~cChangeMenuLayerWrapper() override;

    void Connect(const char* Signal);
    // Removes every connection from the widget to this wrapper.
    void Disconnect();

public slots:
    void ChangeLayerNow();

private:
    QWidget* mWidget;
    UBYTE mFormIndex;
    cMenuHandlerBase* mMenuHandler;
};

#pragma once

// Switches an interpreter between two exponents as a network switch
// parameter changes: the padded controls show their gain lower while the
// pad is in.

#include "KVNet/Core/cNetObject.h"
#include "KVNet/Protocol/ParameterLink.h"

#include <QObject>

class cKVCCValueInterpreterQObject;

class cKVCCExponentSwitcher : public QObject, public cNetObject
{
    Q_OBJECT

public:
    cKVCCExponentSwitcher(const char* name, cKVCCValueInterpreterQObject* interpreter, double exponentOff,
                          double exponentOn, QObject* parent);
    ~cKVCCExponentSwitcher() override;

    // Message-pump thread.
    void EntrypointMessage(cKVNetMessage& message) override;
    // A one-way link, pushed at once, from the source parameter to the
    // switch parameter; its removal when remove is non-zero.
    void Link(const ParameterLink::sAddress& source, unsigned char remove);

    unsigned char GetState() const { return mState; }

private:
    cKVCCValueInterpreterQObject* mInterpreter;
    unsigned char mState = 0;
    double mExponentOff;
    double mExponentOn;
};

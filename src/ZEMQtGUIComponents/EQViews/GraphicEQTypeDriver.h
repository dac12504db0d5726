#pragma once

// The graphic EQ's type (constant Q, non-constant Q, digital Q, hybrid) as
// forms follow it: a network-object base whose one parameter (4096) carries
// the type, and the fader style names of each type for the processing tab,
// the editor and the overview.

#include "KVNet/Core/cNetObject.h"

#include <QString>

enum eGEQType : UBYTE
{
    eGEQConstantQ = 0,
    eGEQNonConstantQ = 1,
    eGEQDigitalQ = 2,
    eGEQHybrid = 3,
};

class cGraphicEQTypeDriver : public cNetObject
{
public:
    static constexpr UWORD cTypeMethod = PARAMETER_BASE;

    // A type outside 0 to 3 is traced and named as type 0.
    static QString GetFaderStyleFromGEQType(eGEQType type);
    static QString GetEditorFaderStyleFromGEQType(eGEQType type);
    static QString GetOverviewFaderStyleFromGEQType(eGEQType type);
    // The logo a type's background shows.
    static const char* GetLogoFromGEQType(eGEQType type);

    explicit cGraphicEQTypeDriver(const char* name);
    ~cGraphicEQTypeDriver() override;

    void EntrypointMessage(cKVNetMessage& message) override;

protected:
    // Message-pump thread.
    virtual void NewGEQType(eGEQType type) = 0;
};

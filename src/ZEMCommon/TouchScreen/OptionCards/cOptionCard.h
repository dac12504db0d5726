#pragma once

// The touch screen's object of one I/O port: the type of the card fitted,
// its display name and its channel limits. Named "No Option Card, Port %d"
// for every card but the VOQ card (cVOQOptionCard).

#include "DedodUri/Protocol/OptionCardProtocol.h"
#include "KVNet/Core/cNetObject.h"

#include <QString>

class cOptionCard : public cNetObject
{
public:
    using eOptionCardType = OptionCardProtocol::eOptionCardType;
    static constexpr char cNameFormat[] = "No Option Card, Port %d";
    static constexpr char cTranslationContext[] = "I/O Port Card Status";

    cOptionCard(eOptionCardType type, const char* name, UWORD numberOfParameters = 0, bool scanned = false);
    ~cOptionCard() override;

    eOptionCardType GetType() const { return mType; }
    // Translated; empty, traced, for a type outside the table.
    QString GetOptionCardName() const;
    int GetMaximumSupportedInputChannels() const;
    int GetMaximumSupportedOutputChannels() const;
    bool IsAES() const;

    // The untranslated display name of a type; null outside the table.
    static const char* TypeName(UBYTE type);
    // "No Option Card, Port %d" with the port number plus one.
    static std::string PlainName(UBYTE portNumber);

private:
    eOptionCardType mType;
};

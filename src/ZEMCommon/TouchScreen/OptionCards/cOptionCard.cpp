/*
 * Answers an option card's name, channel limits and AES kind from its type alone. The type indexes
 * the tables directly, so each lookup first compares it with the last known type.
 */
#include "ZEMCommon/TouchScreen/OptionCards/cOptionCard.h"

#include "KVNet/Core/cTrace.h"

#include <QCoreApplication>

#include <cstdio>
#include <string>

namespace
{
struct sOptionCardLimits
{
    int mInputs;
    int mOutputs;
};

// One entry per type in the order of the type values; a new type needs its entry at the same
// index.
constexpr sOptionCardLimits cOptionCardLimits[OptionCardProtocol::eLastOptionCardType + 1] = {
    {0, 0},     {64, 64},   {64, 64}, {64, 64}, {64, 64}, {64, 64}, {64, 64},   {128, 128},
    {128, 128}, {128, 128}, {0, 10},  {2, 8},   {4, 6},   {6, 4},   {128, 128},
};
// A type past the table still gets 128 channels each way, while its name comes back empty.
constexpr sOptionCardLimits cOptionCardUnknownLimits = {128, 128};
} // namespace

cOptionCard::cOptionCard(eOptionCardType type, const char* name, UWORD numberOfParameters, bool scanned)
    : cNetObject(name, numberOfParameters, scanned, false)
    , mType(type)
{
}

cOptionCard::~cOptionCard()
{
    Unregister();
}

const char* cOptionCard::TypeName(UBYTE type)
{
    return type <= OptionCardProtocol::eLastOptionCardType ? OptionCardProtocol::cTypeNames[type] : nullptr;
}

std::string cOptionCard::PlainName(UBYTE portNumber)
{
    char name[48];
    // Ports count from 0 but are named from 1, so port 0 gives 1. snprintf cuts a longer name to
    // 47 characters.
    std::snprintf(name, sizeof name, cNameFormat, portNumber + 1);
    return name;
}

QString cOptionCard::GetOptionCardName() const
{
    const char* name = TypeName(mType);
    if (!name)
    {
        KV_ERR("Invalid Option Card Type = %d", int(mType));
        return QString();
    }
    return QCoreApplication::translate(cTranslationContext, name);
}

int cOptionCard::GetMaximumSupportedInputChannels() const
{
    return mType <= OptionCardProtocol::eLastOptionCardType ? cOptionCardLimits[mType].mInputs
                                                            : cOptionCardUnknownLimits.mInputs;
}

int cOptionCard::GetMaximumSupportedOutputChannels() const
{
    return mType <= OptionCardProtocol::eLastOptionCardType ? cOptionCardLimits[mType].mOutputs
                                                            : cOptionCardUnknownLimits.mOutputs;
}

bool cOptionCard::IsAES() const
{
    // Works as a range test, so the AES types must keep consecutive values.
    return mType >= OptionCardProtocol::eAesXlr0In5Out && mType <= OptionCardProtocol::eAesXlr3In2Out;
}

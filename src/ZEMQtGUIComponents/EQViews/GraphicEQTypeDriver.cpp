/*
 * Translates the graphic EQ's type into fader style names and logo paths, and unpacks the network
 * message that carries the type. Messages with another method go to the base class.
 */
#include "ZEMQtGUIComponents/EQViews/GraphicEQTypeDriver.h"

#include "KVNet/Core/cKVNetReader.h"
#include "KVNet/Core/cTrace.h"

namespace GEQTypes
{
constexpr int cCount = 4;
// Both tables are indexed by the value of eGEQType, so their order must follow the enum.
const char* const cStyles[cCount] = {"BACK_IN_BLACK", "BRUSHED_ALU", "MINORITY_REPORT", "BAD_SCIENCE"};
const char* const cLogos[cCount] = {":/Logos/GEQConstQLogo.png", ":/Logos/GEQNonConstQLogo.png",
                                    ":/Logos/GEQDigiQLogo.png", ":/Logos/GEQHybridLogo.png"};

int Index(eGEQType type)
{
    // The enum is unsigned, so only the upper end needs a check.
    if (int(type) < cCount)
        return int(type);
    KV_ERR("UnhandledGEQType");
    return 0;
}

QString Style(eGEQType type, const char* suffix)
{
    // Type 2 with "_EDITOR_FADER" gives "MINORITY_REPORT_EDITOR_FADER", a name that has to match
    // the style tables letter for letter.
    return QString::fromLatin1(cStyles[Index(type)]) + QLatin1String(suffix);
}
} // namespace GEQTypes

QString cGraphicEQTypeDriver::GetFaderStyleFromGEQType(eGEQType type)
{
    return GEQTypes::Style(type, "_FADER");
}

QString cGraphicEQTypeDriver::GetEditorFaderStyleFromGEQType(eGEQType type)
{
    return GEQTypes::Style(type, "_EDITOR_FADER");
}

QString cGraphicEQTypeDriver::GetOverviewFaderStyleFromGEQType(eGEQType type)
{
    return GEQTypes::Style(type, "_OVERVIEW_FADER");
}

const char* cGraphicEQTypeDriver::GetLogoFromGEQType(eGEQType type)
{
    return GEQTypes::cLogos[GEQTypes::Index(type)];
}

cGraphicEQTypeDriver::cGraphicEQTypeDriver(const char* name)
    : cNetObject(name, 1, false, false)
{
}

cGraphicEQTypeDriver::~cGraphicEQTypeDriver()
{
    Unregister();
}

void cGraphicEQTypeDriver::EntrypointMessage(cKVNetMessage& message)
{
    if (message.mMethod != cTypeMethod)
    {
        cNetObject::EntrypointMessage(message);
        return;
    }
    cKVNetReader reader(message);
    const UBYTE type = reader.Byte();
    // The handler runs only when the reader confirms the message, so a type read from a malformed
    // one is dropped.
    if (reader.Complete("GEQ type"))
        NewGEQType(eGEQType(type));
}

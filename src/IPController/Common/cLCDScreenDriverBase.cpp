/*
 * Decodes screen messages into calls on the driver that made the object. EntrypointMessage sorts
 * them by shape: methods outside the screen's range go to cNetObject, widget records to
 * WidgetMessage, middle texts are taken whole, and the rest carry a single byte. Nothing is
 * remembered between messages, so a button's state can change without its widget record being sent
 * again.
 */
#include "IPController/Common/cLCDScreenDriverBase.h"

#include "AES-Standards/ParameterConversions.h"
#include "IPController/Common/IPCtlrPayloadText.h"
#include "KVNet/Core/cKVNetMessage.h"
#include "KVNet/Core/cKVNetReader.h"
#include "KVNet/Core/cTrace.h"

#include <string>

using namespace IPCtlrLCDScreenProtocol;

cLCDScreenNetObject::cLCDScreenNetObject(const char* name, UWORD numberOfParameters, cLCDScreenDriverBase* driver)
    : cNetObject(name, numberOfParameters, false, false)
    , mDriver(driver)
{
}

cLCDScreenNetObject::~cLCDScreenNetObject()
{
    Unregister();
}

void cLCDScreenNetObject::EntrypointMessage(cKVNetMessage& message)
{
    const UWORD method = message.mMethod;
    // Relies on M_BORDER_COLOUR being the lowest screen method and M_SOUTH_PAN the highest; a
    // method numbered outside them goes to the base class.
    if (method < M_BORDER_COLOUR || method > M_SOUTH_PAN)
    {
        cNetObject::EntrypointMessage(message);
        return;
    }
    if (method == M_NORTH_WIDGET || method == M_SOUTH_WIDGET)
    {
        WidgetMessage(message, method == M_NORTH_WIDGET);
        return;
    }
    if (method == M_MID_TEXT_1 || method == M_MID_TEXT_2)
    {
        // The pointer passed on is valid only during the call, so a driver that keeps the text
        // must copy it. An empty payload gives an empty text.
        const std::string text = IPCtlrPayload::Text(message, 0);
        if (method == M_MID_TEXT_1)
            mDriver->SetMidAreaText1(text.c_str());
        else
            mDriver->SetMidAreaText2(text.c_str());
        return;
    }
    cKVNetReader reader(message);
    const UBYTE value = reader.Byte();
    if (!reader.Complete("LCD screen value"))
        return;
    switch (method)
    {
    case M_BORDER_COLOUR:
        mDriver->SetBorderColour(eIPCtlrLCDBacklightColours(value));
        break;
    case M_MIX_SEND_COLOUR:
        mDriver->SetMixSendColour(eIPCtlrLCDBacklightColours(value));
        break;
    case M_NORTH_BUTTON_STATE:
        mDriver->SetNorthButtonWidgetState(UBYTEToBool(value));
        break;
    case M_EAST_TYPE:
        mDriver->SetEastWidgetType(eLCDEastWidgetType(value));
        break;
    case M_EAST_FADER:
        mDriver->SetEastFaderWidgetValue(value);
        break;
    case M_EAST_METER:
        mDriver->SetEastMeterWidgetValue(value);
        break;
    case M_SOUTH_BUTTON_STATE:
        mDriver->SetSouthButtonWidgetState(UBYTEToBool(value));
        break;
    case M_SOUTH_GAIN:
        mDriver->SetSouthGainWidgetValue(value);
        break;
    case M_SOUTH_PAN:
        // Pan is signed: byte 255 reaches the driver as -1.
        mDriver->SetSouthPanWidgetValue(static_cast<SBYTE>(value));
        break;
    default:
        break;
    }
}

void cLCDScreenNetObject::WidgetMessage(const cKVNetMessage& message, bool north)
{
    const char* what = north ? "LCD north widget" : "LCD south widget";
    cKVNetReader reader(message);
    const int type = reader.Byte();
    // Each side has its own button value. For other types the three reads below are skipped, so
    // the type byte alone is enough.
    const bool button = type == (north ? int(eLCDNorthButton) : int(eLCDSouthButton));
    // The button record's fixed bytes are read before any call, so a short
    // record changes nothing.
    const auto off = eLCDButtonImages(button ? reader.Byte() : 0);
    // Separate statements fix the read order as off, on, state; as arguments of one call their
    // order would be unspecified.
    const auto on = eLCDButtonImages(button ? reader.Byte() : 0);
    const UBYTE stateByte = button ? reader.Byte() : 0;
    if (!reader.Complete(what))
        return;

    // Sent before the type is checked, so the driver also receives a type that ends in the trace
    // at the bottom.
    if (north)
        mDriver->SetNorthWidgetType(eLCDNorthWidgetType(type));
    else
        mDriver->SetSouthWidgetType(eLCDSouthWidgetType(type));

    if (button)
    {
        const bool state = UBYTEToBool(stateByte);
        const std::string text = IPCtlrPayload::Text(message, cButtonTextOffset);
        if (north)
        {
            mDriver->SetNorthButtonImages(off, on);
            mDriver->SetNorthButtonWidgetState(state);
            mDriver->SetNorthButtonText(text.c_str());
        }
        else
        {
            mDriver->SetSouthButtonImages(off, on);
            mDriver->SetSouthButtonWidgetState(state);
            mDriver->SetSouthButtonText(text.c_str());
        }
        return;
    }
    if (type == eLCDNorthText)
    {
        const std::string text = IPCtlrPayload::Text(message, cWidgetTextOffset);
        if (north)
            mDriver->SetNorthTextWidgetText(text.c_str());
        else
            mDriver->SetSouthTextWidgetText(text.c_str());
        return;
    }
    // The record gives these two only their type; the value comes separately by M_SOUTH_GAIN or
    // M_SOUTH_PAN.
    if (!north && (type == eLCDSouthGain || type == eLCDSouthPan))
        return;
    KV_ERR("%s", north ? "Unknown North widget type" : "Unknown South widget type");
}

cLCDScreenDriverBase::cLCDScreenDriverBase(const char* name, bool create)
{
    // The derived driver isn't built yet and the operations are still pure virtual, so no message
    // may be dispatched to the object until construction has finished.
    if (create)
        CreateNetObject(name);
}

cLCDScreenDriverBase::~cLCDScreenDriverBase() = default;

bool cLCDScreenDriverBase::CreateNetObject(const char* name)
{
    if (!name || !*name)
        return false;
    if (GetAudioObject())
    {
        KV_ERR("Driver already has a net object");
        return false;
    }
    SetAudioObject(new cLCDScreenNetObject(name, IPCtlrLCDScreenProtocol::cNumberOfParameters, this));
    return true;
}

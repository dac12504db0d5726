/*
 * Connects one touch screen's block of soft rotaries, switches and LEDs to parameters of a net
 * object, and keeps the LED colours and the current page. The constructor links the parameters to
 * the surface controls by name; values then arrive in EntrypointMessage, which stores and signals
 * page changes and relays the rest of its range to linked objects. Outgoing changes take the same
 * road: the setters post a message to this object's own handle instead of calling the links
 * directly. A newly linked object gets the stored colour through UpdateNewObject.
 */
#include "TouchScreen/Core/SoftRotaries/cTFTSoftRotaryManager.h"

#include "KVNet/Core/cKVNetMessage.h"
#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cTrace.h"
#include "KVNet/Core/sParameterLinkingCommand.h"
#include "KVNet/Protocol/ParameterLink.h"
#include "Surface/Protocol/EastSoftControlsProtocol.h"
#include "ZEMCommon/TouchScreen/UIManagers/UnitObjectName.h"

namespace ESC = EastSoftControlsProtocol;

static_assert(cTFTSoftRotaryManager::cRotariesPerRow == ESC::cRotariesPerRow, "three rotaries a row");
static_assert(cTFTSoftRotaryManager::P_UPPER_IN_LED + cTFTSoftRotaryManager::cLowerRowOffset ==
                  PARAMETER_BASE + cTFTSoftRotaryManager::cNumberOfParameters - 1,
              "the lower in LED is the last parameter");

cTFTSoftRotaryManager::cTFTSoftRotaryManager(eTouchScreenType type, const std::string& surfacePrefix)
    : QObject(nullptr)
    , cNetObject(ObjectNameOf(type), cNumberOfParameters, false, false)
    , mType(type)
    , mSurfacePrefix(surfacePrefix)
{
    // Set before the links are made, since UpdateNewObject answers from these colours.
    for (auto& row : mColours)
        for (std::atomic<int>& colour : row)
            colour = eRGBLEDOff;
    CreateAssignments();
}

cTFTSoftRotaryManager::~cTFTSoftRotaryManager()
{
    // Done in the destructor body, while the colours and the other members still exist.
    Unregister();
}

const char* cTFTSoftRotaryManager::ObjectNameOf(eTouchScreenType type)
{
    // Every type but processing, the unified one included, takes the settings name.
    return type == TOUCH_SCREEN_TYPE_PROCESSING ? cProcessingObjectName : cSettingsObjectName;
}

// Returns the first index into the surface name tables, or -1 for an unknown type. The path
// methods turn -1 into an empty name, which Link skips, so the tables are never read with it.
int cTFTSoftRotaryManager::Block() const
{
    switch (mType)
    {
    case TOUCH_SCREEN_TYPE_PROCESSING:
    case TOUCH_SCREEN_TYPE_SETTINGS:
    case TOUCH_SCREEN_TYPE_UNIFIED:
        return ESC::BlockOfTouchScreen(mType);
    default:
        KV_ERR("Unknown touchscreen type: %d", int(mType));
        return -1;
    }
}

std::string cTFTSoftRotaryManager::Path(const char* name) const
{
    return UnitObjectName::Join(mSurfacePrefix, name);
}

std::string cTFTSoftRotaryManager::PageSwitchPath() const
{
    const int block = Block();
    return block < 0 ? std::string() : Path(ESC::cPageSwitchNames[block]);
}

std::string cTFTSoftRotaryManager::RotaryPath(bool upper, UBYTE index) const
{
    const int block = Block();
    // The name tables are indexed by rotary next, so an index of 3 or more has to stop here.
    if (block < 0 || index >= cRotariesPerRow)
        return std::string();
    return Path(ESC::cRotaryNames[block][upper ? ESC::eUpperRow : ESC::eLowerRow][index]);
}

std::string cTFTSoftRotaryManager::RotaryLEDPath(bool upper, UBYTE index) const
{
    const int block = Block();
    if (block < 0 || index >= cRotariesPerRow)
        return std::string();
    return Path(ESC::cRotaryLEDNames[block][upper ? ESC::eUpperRow : ESC::eLowerRow][index]);
}

std::string cTFTSoftRotaryManager::InSwitchPath(bool upper) const
{
    const int block = Block();
    return block < 0 ? std::string() : Path(ESC::cInSwitchNames[block][upper ? ESC::eUpperRow : ESC::eLowerRow]);
}

std::string cTFTSoftRotaryManager::InSwitchLEDPath(bool upper) const
{
    const int block = Block();
    return block < 0 ? std::string() : Path(ESC::cInLEDNames[block][upper ? ESC::eUpperRow : ESC::eLowerRow]);
}

std::string cTFTSoftRotaryManager::PeakLEDPath(bool upper) const
{
    const int block = Block();
    return block < 0 ? std::string() : Path(ESC::cPeakLEDNames[block][upper ? ESC::eUpperRow : ESC::eLowerRow]);
}

void cTFTSoftRotaryManager::Link(const std::string& source, UWORD sourceMethod, const std::string& destination,
                                 UWORD destinationMethod, bool bidirectional, UBYTE sync)
{
    // A name that could not be made was traced where it was made.
    if (source.empty() || destination.empty())
        return;
    ParameterLink::Make({{ParameterLink::AtMethod(source, sourceMethod),
                          ParameterLink::AtMethod(destination, destinationMethod), bidirectional, sync}},
                        ParameterLink::cLink);
}

void cTFTSoftRotaryManager::CreateAssignments()
{
    if (Block() < 0)
        return;
    constexpr UBYTE cSync = 1;
    const std::string own = GetName();
    // Linked both ways: a page chosen on the surface reaches P_PAGE, and a page set here reaches
    // the surface.
    Link(PageSwitchPath(), ESC::P_PAGE_SELECTED, own, P_PAGE, true, cSync);
    for (UBYTE i = 0; i < cRotariesPerRow; ++i)
    {
        for (const bool upper : {true, false})
        {
            const std::string rotary = RotaryPath(upper, i);
            // RowParameter gives the row's first parameter and i steps along the row: with upper
            // false and i = 2, the lower row's third range goes to the lower row's third rotary.
            // Range and colour go out to the surface, the delta comes in, and the value travels
            // both ways.
            Link(own, UWORD(RowParameter(P_UPPER_RANGE, upper) + i), rotary, ESC::P_ROTARY_RANGE, false, 0);
            Link(rotary, ESC::P_ROTARY_VALUE, own, UWORD(RowParameter(P_UPPER_VALUE, upper) + i), true, 0);
            Link(rotary, ESC::P_ROTARY_DELTA, own, UWORD(RowParameter(P_UPPER_DELTA, upper) + i), false, 0);
            Link(own, UWORD(RowParameter(P_UPPER_LED_COLOUR, upper) + i), RotaryLEDPath(upper, i), ESC::P_LED_VALUE,
                 false, cSync);
        }
    }
    for (const bool upper : {true, false})
        Link(InSwitchPath(upper), ESC::P_SWITCH_VALUE, own, RowParameter(P_UPPER_IN_SWITCH, upper), false, 0);
    for (const bool upper : {true, false})
        Link(own, RowParameter(P_UPPER_IN_LED, upper), InSwitchLEDPath(upper), ESC::P_LED_VALUE, false, 0);
    for (const bool upper : {true, false})
        Link(own, RowParameter(P_UPPER_PEAK_LED, upper), PeakLEDPath(upper), ESC::P_LED_VALUE, false, 0);
}

void cTFTSoftRotaryManager::EntrypointMessage(cKVNetMessage& message)
{
    if (message.mMethod == P_PAGE)
    {
        // The page is read from the first data byte, so a message without one is dropped before
        // anything is stored or relayed.
        if (!RequirePayload(message, 1, "Soft rotary page"))
            return;
        const UBYTE page = message.GetDataBufferUBYTE(0);
        // Stored before the signal, so mCurrentPage already holds the new page when the slots run.
        mCurrentPage = page;
        emit SoftRotaryPage(page);
        InformOtherObjects(message);
        return;
    }
    if (message.mMethod >= cFirstRelayed && message.mMethod <= cLastRelayed)
    {
        InformOtherObjects(message);
        return;
    }
    cNetObject::EntrypointMessage(message);
}

// Sends the current colour to the one object that has just been linked, not to all of them. A
// source method two past the row's first colour parameter yields rotary 2. The LED colours are the
// parameters answered here; another method is traced and nothing is sent.
void cTFTSoftRotaryManager::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                            UWORD sourceMethod)
{
    for (const bool upper : {true, false})
    {
        const UWORD first = RowParameter(P_UPPER_LED_COLOUR, upper);
        if (sourceMethod >= first && sourceMethod < first + cRotariesPerRow)
        {
            SendUBYTE(connectionId, handle, destinationMethod,
                      UBYTE(GetRotaryLEDColour(upper, UBYTE(sourceMethod - first))));
            return;
        }
    }
    KV_ERR("Method undefined at this level");
}

eRGBLEDColours cTFTSoftRotaryManager::GetRotaryLEDColour(bool upper, UBYTE rotary) const
{
    if (rotary >= cRotariesPerRow)
        return eRGBLEDOff;
    // Index 0 holds the upper row and 1 the lower, as in SetRotaryLEDColour.
    return eRGBLEDColours(mColours[upper ? 0 : 1][rotary].load());
}

void cTFTSoftRotaryManager::SetRotaryLEDColour(bool upper, UBYTE rotary, eRGBLEDColours colour)
{
    // Past the third rotary lies no colour of this row.
    if (rotary >= cRotariesPerRow)
    {
        KV_ERR("Soft rotary %u out of range (0 to %u)", unsigned(rotary), unsigned(cRotariesPerRow - 1));
        return;
    }
    std::atomic<int>& stored = mColours[upper ? 0 : 1][rotary];
    // Storing and fetching the old colour is one atomic step, so when two threads set the same new
    // colour, one of them sees the change and sends it. An unchanged colour causes no message.
    if (stored.exchange(colour) == colour)
        return;
    SendRotaryLEDState(upper, rotary);
}

void cTFTSoftRotaryManager::SendRotaryLEDState(bool upper, UBYTE rotary)
{
    if (rotary >= cRotariesPerRow)
    {
        KV_ERR("Soft rotary %u out of range (0 to %u)", unsigned(rotary), unsigned(cRotariesPerRow - 1));
        return;
    }
    // The colour is read back from the store, so the message carries the latest one even if
    // another thread has changed it since the setter stored its own.
    PostToSelf(UWORD(RowParameter(P_UPPER_LED_COLOUR, upper) + rotary), UBYTE(GetRotaryLEDColour(upper, rotary)));
}

// No LED state is kept here to compare with, so each call posts a message, even for an LED that is
// already off.
void cTFTSoftRotaryManager::TurnOffInSwitchLED(bool upper)
{
    PostToSelf(RowParameter(P_UPPER_IN_LED, upper), 0);
}

void cTFTSoftRotaryManager::TurnOffPeakLED(bool upper)
{
    PostToSelf(RowParameter(P_UPPER_PEAK_LED, upper), 0);
}

void cTFTSoftRotaryManager::SetCurrentPage(UBYTE page)
{
    // mCurrentPage changes when the posted message arrives in EntrypointMessage, not in this call,
    // so a caller must not expect the new page right after it.
    if (page == mCurrentPage)
        return;
    PostToSelf(P_PAGE, page);
}

// Source and destination are both this object's handle, so the value comes back through
// EntrypointMessage like one sent from outside. The payload is a single byte, which is what the
// P_PAGE branch there requires.
void cTFTSoftRotaryManager::PostToSelf(UWORD method, UBYTE value)
{
    // A message of its own: the scratch message belongs to the pump.
    cKVNetMessage message(1);
    message.mConnectionId = 0;
    message.mDestination = GetHandle();
    message.mSource = GetHandle();
    message.mMethod = method;
    message.mLength = 1;
    message.SetDataBufferUBYTE(0, value);
    SyscallSendMessage(message);
}

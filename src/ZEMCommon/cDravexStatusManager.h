#pragma once

// The status of the two expander positions of one expander link port, split
// into one parameter per field: presence, board id, firmware update state,
// lock, power-supply and link flags, and the card type of each of the four
// slots. It takes the port's device status messages from the expander link's
// network object, informs the subscribers of each field that changed, and
// tells its parent before and after a change of presence or cards, so that
// patching can be torn down and rebuilt around it. No stored state.

#include "KVNet/Core/cNetObject.h"

class cDravexStatusManagerParent;

class cDravexStatusManager : public cNetObject
{
public:
    static constexpr UBYTE cNumberOfPositions = 2;
    static constexpr UBYTE cNumberOfSlots = 4;
    static constexpr UWORD cNumberOfParameters = 26;

    // Card types that the queries tell apart.
    static constexpr UBYTE cCardNotFitted = 0;
    static constexpr UBYTE cCardMicIn = 1;
    static constexpr UBYTE cCardDigitalIn = 3;
    static constexpr UBYTE cCardMicInVyx = 5;
    static constexpr UBYTE cCardKolbixIO = 9;

    // The fields other than presence and cards, each one UBYTE parameter per
    // position (method P_BOARD_ID + 2 field + position).
    enum eField : UBYTE
    {
        eBoardId = 0,
        eUpdateState = 1,
        eLocked = 2,
        ePSU1Good = 3,
        ePSU2Good = 4,
        eLinkA = 5,
        eLinkB = 6,
        cNumberOfFields = 7,
    };

    // Methods; p is the position, s the slot.
    static constexpr UWORD P_DEVICE_STATUS = PARAMETER_BASE;   // + p, input only
    static constexpr UWORD P_PRESENT = PARAMETER_BASE + 2;     // + p
    static constexpr UWORD P_BOARD_ID = PARAMETER_BASE + 4;    // + 2 field + p
    static constexpr UWORD P_FIRST_CARD = PARAMETER_BASE + 18; // + 4 p + s
    // The expander link object's device status of position 0 (position 1 follows).
    static constexpr UWORD cNetObjectDeviceStatusMethod = PARAMETER_BASE + 21;

    // The device status message of the expander link object.
    static constexpr int cDeviceStatusLength = 26;
    static constexpr int cStatusPresentByte = 9;
    static constexpr int cStatusBoardIdByte = 10;
    static constexpr int cStatusUpdateStateByte = 14;
    static constexpr int cStatusFirstFlagByte = 15; // locked, PSU 1, PSU 2, link A, link B
    static constexpr int cStatusFirstCardByte = 22;

    static constexpr UBYTE cNoBoard = 255;

    // parent may be null: then nobody hears of presence or card changes.
    cDravexStatusManager(cDravexStatusManagerParent* parent, const char* name);
    ~cDravexStatusManager() override;

    void EntrypointMessage(cKVNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    // Links the named expander link object's device status of both positions
    // to this object, with their current values at once.
    void CreateAssignments(const char* netObjectName);

    // What patching and channel selection ask; a position or slot that does
    // not exist holds nothing.
    bool IsDeviceConnected(UBYTE position) const;
    bool IsCardFitted(UBYTE position, UBYTE slot) const;
    bool IsAnalogueInputCard(UBYTE position, UBYTE slot) const;
    bool IsDigitalInputCard(UBYTE position, UBYTE slot) const;

    UBYTE GetBoardId(UBYTE position) const { return GetField(position, eBoardId); }
    SLONG GetUpdateState(UBYTE position) const { return GetField(position, eUpdateState); }
    bool IsLocked(UBYTE position) const { return GetField(position, eLocked) != 0; }
    bool IsPSU1Good(UBYTE position) const { return GetField(position, ePSU1Good) != 0; }
    bool IsPSU2Good(UBYTE position) const { return GetField(position, ePSU2Good) != 0; }
    bool IsLinkA(UBYTE position) const { return GetField(position, eLinkA) != 0; }
    bool IsLinkB(UBYTE position) const { return GetField(position, eLinkB) != 0; }
    // The card type of a slot; "Not Fitted" for a slot that does not exist.
    UBYTE GetCardType(UBYTE position, UBYTE slot) const;

    // Store a new value, the parent told before and after; true when it
    // changed. Subscribers are not informed.
    bool UpdateDevicePresent(UBYTE position, bool present);
    bool UpdateIOCard(UBYTE position, UBYTE slot, UBYTE card);

    // Inform the subscribers of a field of a position with its current value.
    void InformPresentChanged(UBYTE position);
    void InformBoardIdChanged(UBYTE position) { InformFieldChanged(position, eBoardId); }
    void InformUpdateStateChanged(UBYTE position) { InformFieldChanged(position, eUpdateState); }
    void InformLockedChanged(UBYTE position) { InformFieldChanged(position, eLocked); }
    void InformPSU1GoodChanged(UBYTE position) { InformFieldChanged(position, ePSU1Good); }
    void InformPSU2GoodChanged(UBYTE position) { InformFieldChanged(position, ePSU2Good); }
    void InformLinkAChanged(UBYTE position) { InformFieldChanged(position, eLinkA); }
    void InformLinkBChanged(UBYTE position) { InformFieldChanged(position, eLinkB); }
    // The four card parameters of the position, slot 0 first.
    void InformIOCardsChanged(UBYTE position);

    // Applies the 26-byte device status of a position; a shorter message is
    // refused whole.
    void DeviceStatusMessageRecieved(UBYTE position, const cKVNetMessage& message);

private:
    struct sDravexDeviceStatus
    {
        bool mPresent = false;
        // Board id, update state and the five flags, by eField; flags 0 or 1.
        UBYTE mFields[cNumberOfFields] = {cNoBoard, 0, 0, 0, 0, 0, 0};
        UBYTE mCards[cNumberOfSlots] = {};
    };

    // Where a one-byte parameter (P_PRESENT and on) lives: its kind, its
    // position and its field or slot.
    enum eParameterKind : UBYTE
    {
        ePresentParameter,
        eFieldParameter,
        eCardParameter,
    };
    struct sParameterPlace
    {
        eParameterKind mKind;
        UBYTE mPosition;
        UBYTE mIndex;
    };
    static bool Locate(UWORD method, sParameterPlace& place);

    UBYTE GetField(UBYTE position, eField field) const;
    void InformFieldChanged(UBYTE position, eField field);
    // Applies a one-byte parameter message; false when the method is not one.
    bool ApplyParameter(const cKVNetMessage& message);

    cDravexStatusManagerParent* mParent;
    sDravexDeviceStatus mDevices[cNumberOfPositions];
};

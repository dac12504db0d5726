#pragma once

// The touch screen's copy of the surface's four custom rotary definitions,
// kept in step with "Bank Switcher Manager", which stores and applies them.
// The setup screens and the custom rotary popup read a definition and set a
// new one here; it reaches the surface on the next tick. Definitions made on
// the surface or by another client arrive as messages and are relayed.
//
// Two definitions are equal when their modes are and the fields the mode
// uses are: the colour in modes 1, 3 and 4, the channel in mode 2, nothing
// else in the other modes. An equal set changes nothing; an equal message is
// still stored whole and relayed, without a signal.
//
// Threads: get and set on the GUI thread, messages and the tick on the
// message pump. Lock order: definitions, then send; the tick only tries
// them, in that order.

#include "KVNet/Core/cNetObject.h"
#include "Surface/Protocol/CustomRotaryProtocol.h"
#include "ZEMCommon/Audio/sChannelStripKey.h"
#include "ZEMCommon/SoftSettings/cSoftSetting.h"

#include <QMetaType>
#include <QMutex>
#include <QObject>

#include <array>
#include <atomic>
#include <string>

class cKVNetMessage;

struct sCustomRotaryDefinition
{
    eCustomRotaryMode mMode = eCustomRotaryModeOff;
    // Counts only in mode 2.
    sChannelStripKey mChannel;
    // Counts only in modes 1, 3 and 4.
    eRGBLEDColours mColour = eRGBLEDOff;

    // Equal by the mode's rule (above).
    bool SameByMode(const sCustomRotaryDefinition& other) const;
};

class cUICustomRotaryManager : public QObject, public cNetObject
{
    Q_OBJECT
public:
    static constexpr char cObjectName[] = "UI Custom Rotary Manager";
    static constexpr UWORD cNumberOfParameters = cNumberOfCustomRotaries;

    // surfacePrefix: the surface's object name prefix (empty in this process).
    cUICustomRotaryManager(const char* name, const std::string& surfacePrefix);
    ~cUICustomRotaryManager() override;

    void EntrypointMessage(cKVNetMessage& message) override;
    void ActionTick() override;

    // An id outside 0 to 3 is traced ("Unknown Custom Rotary ID %d") and
    // reads as all zeros, or does nothing.
    sCustomRotaryDefinition GetCustomRotarySetting(eCustomRotaryId id) const;
    void SetCustomRotarySetting(eCustomRotaryId id, const sCustomRotaryDefinition& definition);
    void SignalChangesToNetwork(eCustomRotaryId id);
    void SendCustomRotarySettingMessage(eCustomRotaryId id);

    // Rotary id's own parameter.
    static constexpr UWORD Method(int id) { return UWORD(PARAMETER_BASE + id); }

Q_SIGNALS:
    void CustomRotarySettingChanged(eCustomRotaryId CustomID, sCustomRotaryDefinition Setting);

private:
    static bool ValidId(eCustomRotaryId id);
    void NewCustomRotarySettingMessage(const cKVNetMessage& message, eCustomRotaryId id);
    void SendDefinition(eCustomRotaryId id, const sCustomRotaryDefinition& definition);

    std::array<sCustomRotaryDefinition, cNumberOfCustomRotaries> mDefinitions{};
    std::array<bool, cNumberOfCustomRotaries> mChanged{};
    std::atomic<bool> mSendPending{false};
    // The changed flags and the send-pending flag.
    QMutex mSendLock;
    // The four definitions.
    mutable QMutex mDefinitionsLock;
};

Q_DECLARE_METATYPE(sCustomRotaryDefinition)
Q_DECLARE_METATYPE(eCustomRotaryId)

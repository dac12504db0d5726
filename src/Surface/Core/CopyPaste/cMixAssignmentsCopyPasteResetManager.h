#pragma once

// "Mix Assignments Copy Paste Reset Manager": plays the one object that holds
// a channel's mix assignments (an input's groups, sends, main routing and
// DCAs; a group's inputs; an aux's or FX send's senders; a matrix's senders;
// a DCA's members), so that copy, paste and reset move them with the status
// methods like any other object's status. It reads and writes the surface's
// channel strip controls, whose setters pass the values on to the engine,
// and refreshes the surface after a paste or reset.
//
// Method 11 [type, number] answers the status (M_REPLY_OK) or M_REPLY_FAIL;
// method 10 [1, destination type, destination number, copied type, copied
// number, status from offset 3] and method 12 [type, number] answer nothing
// and are taken only from the local "Copy Paste Reset Manager".
//
// Threads: message pump, under the dispatch lock.

#include "KVNet/Core/cNetObject.h"
#include "Surface/Core/CopyPaste/cCopyPasteResetTypes.h"
#include "Surface/Protocol/CopyPasteResetProtocol.h"

#include <array>
#include <vector>

struct sInputConfigurationSettings;

class cMixAssignmentsCopyPasteResetManager : public cNetObject
{
public:
    static constexpr const char* cObjectName = CopyPasteResetProtocol::cMixAssignmentsManagerName;
    static constexpr const char* cSenderName = CopyPasteResetProtocol::cManagerName;
    static constexpr UBYTE cStatusVersion = 1;
    static constexpr int cInputStatusLength = 424;
    static constexpr UWORD cSendPan = 37;
    static constexpr int cNumberOfInputs = 128;
    static constexpr int cNumberOfFXReturns = 32;
    static constexpr int cNumberOfDCAs = 24;

    // channels and system are not owned; system may be null (no main mix mode).
    cMixAssignmentsCopyPasteResetManager(iCopyPasteResetChannels* channels, const iCopyPasteResetSystem* system,
                                         const sInputConfigurationSettings& configuration);
    ~cMixAssignmentsCopyPasteResetManager() override;

    void EntrypointMessage(cKVNetMessage& message) override;

    void SetInputConfigurationSettings(const sInputConfigurationSettings& configuration);

    static bool CanCopyPasteChannelType(int type);
    static bool CanResetChannelType(int type);
    static bool AreCompatibleChannelTypes(int copiedType, int destinationType);
    static int GetStatusPrefixLength() { return 3; }

    int GetNumberOfLogicalInputs() const { return mNumberOfLogicalInputs; }
    UBYTE GetLogicalInput(int index) const { return mLogicalInputs[index]; }
    // The status length of a type's layout with the present strips; 0 for a
    // type that has no status.
    int GetStatusLength(int type) const;

    // The status of a channel's mix assignments; empty when there is none.
    std::vector<UBYTE> GetStatus(eChannelStripType type, UBYTE number);
    // The status in a set-status payload applied; false, traced, when it is
    // refused and nothing changed.
    bool SetStatus(const cKVNetMessage& message);
    bool ResetStatus(eChannelStripType type, UBYTE number);

    using tStrips = std::vector<iCopyPasteResetStrip*>;
    tStrips GetAllInputChannelStrips() const;
    tStrips GetAllFXReturnChannelStrips() const;
    tStrips GetAllGroupChannelStrips() const;
    tStrips GetAllAuxChannelStrips() const;
    tStrips GetAllFXSendChannelStrips() const;
    tStrips GetAllMainChannelStrips() const;
    tStrips GetAllMatrixChannelStrips() const;
    tStrips GetAllAudioChannelStrips() const;

private:
    class cStatusWriter;
    class cStatusReader;

    // True for a set or reset from the local copy/paste/reset manager.
    bool IsFromLocalManager(const cKVNetMessage& message) const;
    UBYTE MainMixMode() const;
    tStrips Collect(eChannelStripType type, int count) const;
    void RefrechSurface();

    void GetInputChannelStatus(iCopyPasteResetStrip& strip, cStatusWriter& out) const;
    void GetGroupChannelStatus(iCopyPasteResetStrip& strip, cStatusWriter& out) const;
    void GetAuxChannelStatus(iCopyPasteResetStrip& strip, cStatusWriter& out) const;
    void GetMatrixChannelStatus(iCopyPasteResetStrip& strip, cStatusWriter& out) const;
    void GetDCAChannelStatus(UBYTE dca, cStatusWriter& out) const;

    void SetInputChannelStatus(iCopyPasteResetStrip& strip, cStatusReader& in);
    void SetGroupChannelStatus(iCopyPasteResetStrip& strip, cStatusReader& in);
    void SetAuxChannelStatus(iCopyPasteResetStrip& strip, cStatusReader& in);
    void SetMatrixChannelStatus(iCopyPasteResetStrip& strip, cStatusReader& in);
    void SetDCAChannelStatus(UBYTE dca, cStatusReader& in);

    void ResetMainRouting(iCopyPasteResetStrip& strip, UBYTE lcrMode);
    void ResetInputChannel(iCopyPasteResetStrip& strip);
    void ResetGroupChannel(iCopyPasteResetStrip& strip);
    void ResetAuxChannel(iCopyPasteResetStrip& strip, int ownFXUnit);
    void ResetMainChannel(UBYTE mainNumber);
    void ResetMatrixChannel(iCopyPasteResetStrip& strip);
    void ResetFXReturnChannel(iCopyPasteResetStrip& strip, UBYTE fxReturn);
    void ResetDCAChannel(UBYTE dca);
    void ResetWedgeChannel();
    void ResetIEMChannel();

    iCopyPasteResetChannels* mChannels;
    const iCopyPasteResetSystem* mSystem;
    int mNumberOfLogicalInputs = cNumberOfInputs;
    std::array<UBYTE, cNumberOfInputs> mLogicalInputs = {};
    sChannelStripKey mLastRequest;
};

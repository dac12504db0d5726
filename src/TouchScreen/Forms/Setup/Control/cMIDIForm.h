#pragma once

// The "MIDI" tab of the utility setup page: the engine's base MIDI channel
// (a block of five channels, "1 to 5" … "12 to 16"), edited in a box and
// sent only on Apply, and six MIDI Machine Control transport buttons linked
// to the engine's "MIDI MMC Mediator". The form is also the network object
// "MIDI Form Driver" between the box and the engine's "MIDI Manager".
//
// The GUI thread edits; the pump thread delivers the engine's and the box's
// values. The channel bytes and the object's message record are shared by
// both and kept under the dispatch lock.

#include "KVNet/Core/cNetObject.h"
#include "ZEMQtGUIComponents/Forms/FormBase.h"

#include <array>

class cLabeledComponent;
class cStyledPanel;
class cSwitchControlDriverWrapper;
class cSwitchWidget;
class cTouchScreenServices;
class cUserControlDataRepresenter;
class cValueWidget;

class cMIDIForm : public cFormBase, public cNetObject
{
    Q_OBJECT

public:
    static constexpr char cObjectName[] = "MIDI Form Driver";
    static constexpr UWORD P_PENDING_CHANNEL = PARAMETER_BASE;
    static constexpr UWORD P_APPLIED_CHANNEL = PARAMETER_BASE + 1;
    static constexpr UWORD P_OFF_NODE = PARAMETER_BASE + 2;
    static constexpr UBYTE cChannels = 12;

    cMIDIForm(cTouchScreenServices& services, QWidget* parent);
    ~cMIDIForm() override;

    void EntrypointMessage(cKVNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    UBYTE GetAppliedChannel() const { return mAppliedChannel; }
    UBYTE GetPendingChannel() const { return mPendingChannel; }
    bool IsPlaying() const { return mPlaying; }
    cSwitchWidget* GetApplyButton() const { return mApplyButton; }
    cSwitchWidget* GetCancelButton() const { return mCancelButton; }
    cSwitchWidget* GetPlayPauseButton() const { return mPlayPauseButton; }
    cSwitchWidget* GetPlayCarrier() const { return mPlayCarrier; }
    cSwitchWidget* GetPauseCarrier() const { return mPauseCarrier; }
    cValueWidget* GetChannelBox() const { return mChannelBox; }
    cUserControlDataRepresenter* GetChannelDriver() const { return mChannelDriver; }
    // backward, stop, forward, record.
    cSwitchWidget* GetTransportButton(int index) const { return mTransport[size_t(index)]; }

Q_SIGNALS:
    void IsDirty(bool Dirty);

public Q_SLOTS:
    void PlayPauseButtonPressed();

private Q_SLOTS:
    void ApplyPressed();
    void CancelPressed();

private:
    void CreateUI();
    void CreateAssignments();
    void NewMidiChannelNumber(cKVNetMessage& message);
    void NewCCMidiChannelNumber(cKVNetMessage& message);
    void Inform(UWORD parameter);

    cTouchScreenServices& mServices;
    cUserControlDataRepresenter* mChannelDriver = nullptr;
    std::array<cSwitchControlDriverWrapper*, 4> mTransportDrivers{};
    cSwitchControlDriverWrapper* mPlayDriver = nullptr;
    cSwitchControlDriverWrapper* mPauseDriver = nullptr;
    UBYTE mAppliedChannel = 0;
    UBYTE mPendingChannel = 0;
    cSwitchWidget* mPlayCarrier = nullptr;
    cSwitchWidget* mPauseCarrier = nullptr;
    bool mPlaying = false;
    cStyledPanel* mControlsPanel = nullptr;
    cStyledPanel* mChannelPanel = nullptr;
    std::array<cSwitchWidget*, 4> mTransport{};
    cSwitchWidget* mPlayPauseButton = nullptr;
    cValueWidget* mChannelBox = nullptr;
    cLabeledComponent* mChannelTextField = nullptr;
    cSwitchWidget* mApplyButton = nullptr;
    cSwitchWidget* mCancelButton = nullptr;
};

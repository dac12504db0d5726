#pragma once

// The engine's global scene safes ("Scene safe manager"): one engine recall
// filter kept in battery-backed memory, published as whole areas, as one
// entirely-safe indicator per channel and as one flag per input socket's
// preamp, and changed in the same three grains. The audio core ORs each
// recalled scene's filter into a copy of these safes.
//
// Threads: every handler runs on the message-pump thread under the dispatch
// lock; the audio core reads the safes from the same thread.

#include "DedodUri/Core/Scenes/iAudioCoreSceneParts.h"
#include "DedodUri/Protocol/SceneManagerProtocol.h"
#include "KVNet/Core/cNetObject.h"

#include <memory>

class cNonVolatileStorageManager;
class iMixerConfigurationSource;
struct sInputConfigurationSettings;
struct sMixerConfigurationSettings;

class cSceneSafeManager : public cNetObject, public iAudioCoreSceneSafeManager
{
public:
    static constexpr UWORD cNumberOfParameters = 408;
    static constexpr UWORD cFirstSentinel = 5315;
    static constexpr UWORD cSecondSentinel = 7918;
    static constexpr UBYTE cStatusVersion = 1;
    // Version, seven areas and the configuration.
    static constexpr int cStatusMessages = 9;

    // As the catalogue lays them out.
    enum eParameter : UWORD
    {
        P_NONE = SceneManagerProtocol::Safes::P_NONE,
        P_INPUT_AREA = SceneManagerProtocol::Safes::P_INPUT_AREA,
        P_MIX_AREA = SceneManagerProtocol::Safes::P_MIX_AREA,
        P_FX_AREA = SceneManagerProtocol::Safes::P_FX_AREA,
        P_FX_SEND_AREA = SceneManagerProtocol::Safes::P_FX_SEND_AREA,
        P_FX_RETURN_AREA = SceneManagerProtocol::Safes::P_FX_RETURN_AREA,
        P_DCA_AREA = SceneManagerProtocol::Safes::P_DCA_AREA,
        P_OTHER_AREA = SceneManagerProtocol::Safes::P_OTHER_AREA,
        // One byte per channel, entirely safe or not.
        P_INPUT_ALL_SAFE = SceneManagerProtocol::Safes::P_INPUT_ALL_SAFE,
        P_MIX_ALL_SAFE = SceneManagerProtocol::Safes::P_MIX_ALL_SAFE,
        P_FX_SEND_ALL_SAFE = SceneManagerProtocol::Safes::P_FX_SEND_ALL_SAFE,
        P_FX_RETURN_ALL_SAFE = SceneManagerProtocol::Safes::P_FX_RETURN_ALL_SAFE,
        P_DCA_ALL_SAFE = SceneManagerProtocol::Safes::P_DCA_ALL_SAFE,
        // One byte per input socket's preamp: the rack's, then the expander's.
        P_PREAMP_SAFE = SceneManagerProtocol::Safes::P_PREAMP_SAFE,
        P_DRAVEX_PREAMP_SAFE = SceneManagerProtocol::Safes::P_DRAVEX_PREAMP_SAFE,
        P_END = SceneManagerProtocol::Safes::P_END,
    };
    static constexpr int cNumberOfAreas = P_OTHER_AREA - P_INPUT_AREA + 1;
    // The published whole-channel states, one byte per parameter from P_INPUT_ALL_SAFE.
    static constexpr int cChannelCacheLength = P_PREAMP_SAFE - P_INPUT_ALL_SAFE;
    static constexpr int cNumberOfPreamps = 64;

    // configuration is where the present mixer and input configurations are
    // read (the identification); without one the defaults are used.
    cSceneSafeManager(const char* name, cNonVolatileStorageManager& storage,
                      const iMixerConfigurationSource* configuration = nullptr);
    ~cSceneSafeManager() override;

    void EntrypointMessage(cKVNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;
    void ConnectionTerminated(UWORD connectionId) override;

    // Refits the safes to the present mixer configuration.
    void NewMixerConfiguration() override;
    const cDedodUriSceneSafesOrRecallFilter* GetSceneSafes() const override { return mSafes; }
    const cDedodUriSceneSafesOrRecallFilter& Safes() const { return *mSafes; }

    // Recomputes the whole-channel states and informs those that changed.
    void UpdateAllChannelSafes();
    void InformOtherObjectsOfSceneSafeChange(UWORD method, bool flag);
    // The published whole-channel state of parameter method (P_INPUT_ALL_SAFE..).
    UBYTE GetChannelSafeState(UWORD method) const;

    // One area from payload position 0; a short payload is refused whole
    // (false, traced) and changes nothing.
    bool SetInputSceneSafes(const cKVNetMessage& message);
    bool SetMixSceneSafes(const cKVNetMessage& message);
    bool SetFXSceneSafes(const cKVNetMessage& message);
    bool SetFXSendSceneSafes(const cKVNetMessage& message);
    bool SetFXReturnSceneSafes(const cKVNetMessage& message);
    bool SetDCASceneSafes(const cKVNetMessage& message);
    // Also publishes the socket flags that changed.
    bool SetOtherSceneSafes(const cKVNetMessage& message);

    // Per-item setters: flags only, with the stereo partner where there is one.
    void SetInputGainSceneSafe(int input, bool flag);
    void SetInputMuteSceneSafe(int input, bool flag);
    void SetInputImageControlsSceneSafe(int input, bool flag);
    void SetInputNameColourSceneSafe(int input, bool flag);
    void SetInputTrimSceneSafe(int input, bool flag);
    void SetInputStereoImageSceneSafe(int input, bool flag);
    void SetInputPreampModelSceneSafe(int input, bool flag);
    void SetInputHPFSceneSafe(int input, bool flag);
    void SetInputInsertSceneSafe(int input, bool flag);
    void SetInputPEQSceneSafe(int input, bool flag);
    void SetInputGateSceneSafe(int input, bool flag);
    void SetInputCompSceneSafe(int input, bool flag);
    void SetInputDelaySceneSafe(int input, bool flag);
    void SetInputDirectOutSceneSafe(int input, bool flag);
    void SetInputAllRoutingSceneSafe(int input, bool flag);

    void SetMixExternalInputTrimSafe(int mix, bool flag);
    void SetMixInsertSafe(int mix, bool flag);
    void SetMixPEQSafe(int mix, bool flag);
    void SetMixCompSafe(int mix, bool flag);
    void SetMixGEQSafe(int mix, bool flag);
    void SetMixGainSafe(int mix, bool flag);
    void SetMixMuteSafe(int mix, bool flag);
    void SetMixImageControlsSafe(int mix, bool flag);
    void SetMixDelaySafe(int mix, bool flag);
    void SetMixNameColourSafe(int mix, bool flag);
    void SetSendSourceSelectSafe(int mix, bool flag);
    // The mix's own routing and everything sent to it.
    void SetMixAllRoutingSafe(int mix, bool flag);

    void SetFXSendGainSafe(int fx, bool flag);
    void SetFXSendMuteSafe(int fx, bool flag);
    void SetFXSendNameAndColourSafe(int fx, bool flag);
    void SetFXSendSendSourceSelectSafe(int fx, bool flag);
    void SetFXSendAllRoutingSafe(int fx, bool flag);

    void SetFXReturnGainSafe(int fxReturn, bool flag);
    void SetFXReturnMuteSafe(int fxReturn, bool flag);
    void SetFXReturnImageControlsSafe(int fxReturn, bool flag);
    void SetFXReturnNameAndColourSafe(int fxReturn, bool flag);
    void SetFXReturnAllRoutingSafe(int fxReturn, bool flag);

    // dca 0..23 a DCA, 24..31 a mute group.
    void SetDCAGainSafe(int dca, bool flag);
    void SetDCAMuteSafe(int dca, bool flag);
    void SetDCANameAndColourSafe(int dca, bool flag);
    // The membership of dca in every channel.
    void SetDCAAllRoutingSafe(int dca, bool flag);

    // These two also publish the other area.
    void SetPreampSafe(int socket, bool flag);
    void SetDravexPreampSafe(int socket, bool flag);

    // Whole-item setters: every flag of the item, then the areas they touched
    // are informed and the whole-channel states recomputed.
    void SetInputChannelAllSceneSafe(int input, bool flag);
    void SetMixChannelAllSafe(int mix, bool flag);
    void SetFXSendChannelAllSafe(int fx, bool flag);
    void SetFXReturnChannelAllSafe(int fxReturn, bool flag);
    void SetDCAChannelAllSafe(int dca, bool flag);

    // The stored status in nine replies to the asker.
    void GetStatus(const cKVNetMessage& request);
    // One message of a stored status. The messages gather in a scratch copy
    // that replaces the safes only when the ninth has arrived whole.
    void SetStatus(const cKVNetMessage& message);
    // Messages of the status being received so far (0 when none).
    int GetStatusReceiveState() const { return mStatusReceiveState; }

private:
    sMixerConfigurationSettings CurrentMixerConfiguration() const;
    sInputConfigurationSettings CurrentInputConfiguration() const;

    // Packs area (0 the inputs .. 6 the other area) into mOutMessage.
    void PackArea(int area);
    // Unpacks area from payload position 0 into filter.
    static bool UnpackArea(cDedodUriSceneSafesOrRecallFilter& filter, int area, const cKVNetMessage& message);
    void InformArea(UWORD method);
    void InformAllAreas();
    // Informs the socket flags of the other area that differ from before.
    void InformChangedSockets(const bool (&before)[128]);

    // The whole-item setter of a whole-channel parameter (P_INPUT_ALL_SAFE..).
    void SetChannelAllSafe(UWORD method, bool flag);

    // Setters shared by the per-item ones: count flags from byte of the
    // item's record (and of its stereo partner's) take flag.
    void SetInputFlags(int input, bool flag, int byte, int count);
    void SetMixFlags(int mix, bool flag, int byte, int count);
    void SetFXSendFlags(int fx, bool flag, int byte, int count);
    void SetFXReturnFlags(int fxReturn, bool flag, int byte, int count);
    void SetDCAFlags(int dca, bool flag, int byte, int count);
    void SetSocket(int socket, bool flag);

    // Ends the status transfer in progress and republishes the safes.
    void AbandonStatus();

    cDedodUriSceneSafesOrRecallFilter* mSafes = nullptr;
    const iMixerConfigurationSource* mConfiguration;
    UBYTE mChannelCache[cChannelCacheLength] = {};

    std::unique_ptr<cDedodUriSceneSafesOrRecallFilter> mIncoming;
    int mStatusReceiveState = 0;
    UWORD mStatusConnection = 0;
    UWORD mStatusHandle = 0;
};

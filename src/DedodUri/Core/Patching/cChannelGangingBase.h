#pragma once

// "Channel Ganging": 16 gangs, each of up to 16 channels of one strip type,
// kept in battery-backed storage. A gang's processing attributes become links
// between its channels' processing blocks (made by name through the system
// builder); its fader, mute, pan and routing attributes are carried out by
// the mixers, which look a changed channel up here. Linking a gang copies
// its master's mixer settings to the other members once.
//
// Everything runs on the message-pump thread (or under the dispatch lock).

#include "DedodUri/Core/Channels/cPlainBlockObject.h"
#include "DedodUri/Core/Mixers/cMixMixerSeams.h"
#include "DedodUri/Core/Mixers/iInputGanging.h"
#include "DedodUri/Core/Patching/iAudioCorePatchingParts.h"
#include "ZEMCommon/Audio/sMixerConfigurationSettings.h"

class cInputMixer;
class cKVNetReader;
class cKVNetWriter;
class cMixMixer;
class cNonVolatileStorageManager;
struct sInputConfigurationSettings;

// The scene methods (10, 11, 14, 15, 18) are cPlainBlockObject's; the gang
// scene-safe flag is its recall filter.
class cChannelGangingBase : public cPlainBlockObject, public iAudioCoreGanging, public iInputGanging, public iMixGanging
{
public:
    static constexpr int cNumberOfGangs = 16;
    static constexpr UBYTE cStatusVersion = 1;
    // Strip type, 16 members, 13 attributes.
    static constexpr UWORD cGangMessageLength = 1 + sChannelGang::cNumberOfMembers + sChannelGang::cNumberOfLinks;
    static constexpr UWORD cStatusLength = 1 + cNumberOfGangs * cGangMessageLength;
    static constexpr UBYTE cLastInput = 127;

    // The 13 attribute bytes of a gang, in record order.
    enum eAttribute : int
    {
        eTrim = 0,
        ePolarity = 1,
        eFilter = 2,
        eGate = 3,
        ePEQ = 4,
        eCompressor = 5,
        eGEQ = 6,
        eSpare = 7, // carried, drives nothing
        eDelay = 8,
        eFader = sChannelGang::eLinkFader,
        eMute = sChannelGang::eLinkMute,
        ePans = sChannelGang::eLinkPanAndImage,
        eRouting = sChannelGang::eLinkRouting,
    };

    // mixerConfiguration and inputConfiguration are where the audio core
    // keeps the current configurations; both must outlive this object. The
    // mixer configuration is copied now and again at NewMixerConfiguration,
    // the input pairing is read wherever a right-hand input is dropped.
    cChannelGangingBase(const sMixerConfigurationSettings& mixerConfiguration,
                        const sInputConfigurationSettings& inputConfiguration);
    ~cChannelGangingBase() override;

    void EntrypointMessage(cKVNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    // ---- The audio core ----
    void LinkGangs() override;
    void UnlinkGangs();
    void NewMixerConfiguration() override;
    void NewInputStereoConfiguration() override;
    iInputGanging* GetInputGanging() override { return this; }
    iMixGanging* GetMixGanging() override { return this; }
    // From the "other" scene-safe filter: a scene recall (method 14) leaves the gangs alone.
    void SetSceneSafe(bool safe) override { SetRecallFilter(safe); }

    // While linking is prevented no link or sync is made and no channel counts
    // as ganged; gangs can still be changed, and LinkGangs links them later.
    bool GetPreventGangLinking() const { return mPreventGangLinking; }
    void SetPreventGangLinking(bool prevent) { mPreventGangLinking = prevent; }

    // ---- The mixers ----
    void SetInputMixer(cInputMixer* mixer) override { mInputMixer = mixer; }
    void SetMixMixer(cMixMixer* mixer) override { mMixMixer = mixer; }
    bool IsInputInGang(UBYTE input) const override;
    // The first input gang holding the input; 0, traced, when none does.
    UBYTE GetInputGangNumber(UBYTE input) const override;
    bool IsMixInGang(UBYTE mix) const override;
    // The first gang of the mix's strip type holding it; 0, traced, when none does.
    UBYTE GetMixGangNumber(UBYTE mix) const override;
    const sChannelGang* GetGang(UBYTE gang) const override;

    // Any of the 13 attributes differs (the ganging screens use it too).
    static bool ChannelGangLinkFlagsDiffer(const sChannelGang& a, const sChannelGang& b);
    // Type, an attribute or a member differs.
    static bool ChannelGangDiffers(const sChannelGang& stored, const sChannelGang& received);
    // The 30-byte gang message.
    static void WriteGang(const sChannelGang& gang, cKVNetWriter& writer);
    static sChannelGang ReadGang(cKVNetReader& reader);

    // Sends gang n's message to every subscriber of its parameter.
    void InformOtherObjectsOfNewGangSettings(UBYTE gang);
    // Makes (remove 0) or removes (nonzero) the links of gang n; making them
    // also copies the master's mixer settings to every other member.
    void LinkGang(UBYTE gang, UBYTE remove);

protected:
    // Methods 10 and 14 (unless safe): changed gangs are relinked, the others left alone.
    void SetStatus(const cKVNetMessage& message) override;
    UWORD StatusLength() const override { return cStatusLength; }
    void WriteStatus(cKVNetWriter& writer) const override;
    bool HandleParameter(const cKVNetMessage& message) override;

    // Set by the derived class that owns the storage; 16 records.
    sChannelGang* mChannelGangs = nullptr;

private:
    void NewChannelGang(UBYTE gang, sChannelGang record);
    // mOutMessage as gang n's message, addressed as given.
    void FillGangMessage(UBYTE gang, UWORD connectionId, UWORD handle, UWORD method);
    // Replaces the right-hand inputs of stereo pairs in an input gang by
    // empty slots; true when one was replaced.
    bool DropRightHandInputs(sChannelGang& gang) const;
    // The input gang member may take part in links (an input number).
    bool IsLinkableInput(UBYTE gang, UBYTE member) const;
    void LinkProcessing(UBYTE remove, const sChannelGang& gang, UBYTE master, UBYTE member);
    void LinkInputProcessing(UBYTE remove, const sChannelGang& gang, UBYTE master, UBYTE member);
    void LinkMixProcessing(UBYTE remove, const sChannelGang& gang, UBYTE master, UBYTE member, const char* masterSide,
                           const char* memberSide);
    void SyncMixers(const sChannelGang& gang, UBYTE master, UBYTE member);
    void SyncInputMixer(const sChannelGang& gang, UBYTE master, UBYTE member);
    void SyncMixMixer(const sChannelGang& gang, UBYTE masterMix, UBYTE memberMix);
    // The gang of the mix's strip type that holds it, or cNumberOfGangs.
    int FindMixGang(UBYTE mix) const;
    int FindInputGang(UBYTE input) const;
    // The gang found, or 0 after tracing notFound.
    static UBYTE FoundGangOrZero(int gang, const char* notFound);

    sMixerConfigurationSettings mMixerConfiguration;
    const sMixerConfigurationSettings& mCurrentMixerConfiguration;
    const sInputConfigurationSettings& mCurrentInputConfiguration;
    cInputMixer* mInputMixer = nullptr;
    cMixMixer* mMixMixer = nullptr;
    bool mPreventGangLinking = false;
};

// The engine's ganging object: its gang table lies in battery-backed storage
// between two guard words.
class cChannelGangingMaster : public cChannelGangingBase
{
public:
    static constexpr UWORD cFirstSentinel = 43818;
    static constexpr UWORD cSecondSentinel = 12750;

    cChannelGangingMaster(cNonVolatileStorageManager& storage, const sMixerConfigurationSettings& mixerConfiguration,
                          const sInputConfigurationSettings& inputConfiguration);

private:
    UWORD* mFirstGuard = nullptr;
    UWORD* mSecondGuard = nullptr;
};

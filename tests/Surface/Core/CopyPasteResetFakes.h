/*
 * Keeps in memory what copy, paste and reset code reads and writes. A test adds strips to
 * cFakeCPRChannels, prepares their values with Put, runs the code and then looks at the values
 * with Get and at the number of setter calls. Put stays out of that number, so it tells the code's
 * writes from the test's own. cCPRStatusObject is reached by network messages instead and writes
 * to a journal the test owns; several objects can share one journal, which then shows the order of
 * messages across them.
 */
#pragma once

// Fakes for the copy/paste/reset tests: the system view, the channel
// registry with strips that keep every mix-assignment value they are given,
// the channel mapper's tables, and status objects that answer, refuse or
// stay silent and journal what reaches them.

#include "KVNet/Core/cNetObject.h"
#include "KVNet/Core/cSyscall.h"
#include "Surface/Core/CopyPaste/cCopyPasteResetTypes.h"
#include "ZEMCommon/Audio/cChannelMapperBase.h"
#include "ZEMCommon/Audio/sInputConfigurationSettings.h"
#include "ZEMCommon/Audio/sMixerConfigurationSettings.h"

#include <array>
#include <cstdio>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace CopyPasteResetFakes
{
// Hands out its public members, so a test changes the setup between two steps by assigning to
// them. Permissions are granted unless listed in mDenied.
class cFakeCPRSystem : public iCopyPasteResetSystem
{
public:
    std::string GetEnginePrefix() const override { return mPrefix; }
    sMixerConfigurationSettings GetMixerConfiguration() const override { return mMixer; }
    sInputConfigurationSettings GetInputConfiguration() const override { return mInputs; }
    int GetNumberOfEngineInputSockets() const override { return mEngineSockets; }
    int GetNumberOfSurfaceAnalogueInputs() const override { return mSurfaceInputs; }
    bool GetCurrentUserPermission(eUserPermissions permission) const override { return mDenied.count(permission) == 0; }

    std::string mPrefix;
    sMixerConfigurationSettings mMixer;
    sInputConfigurationSettings mInputs;
    int mEngineSockets = 48;
    int mSurfaceInputs = 8;
    std::set<eUserPermissions> mDenied;
};

// A strip that keeps every value as "field index" and counts the setter calls.
class cFakeCPRStrip : public iCopyPasteResetStrip
{
public:
    // Keeps a reference to auxTypes and not a copy: the strip sees later changes to the table and
    // must not outlive it.
    cFakeCPRStrip(const std::array<UBYTE, 64>& auxTypes, UBYTE processing, bool stereo)
        : mAuxTypes(auxTypes)
        , mProcessing(processing)
        , mStereo(stereo)
    {
    }

    int Get(const char* field, int index = 0) const
    {
        // Uses find so that reading adds no entry and the method can stay const. A value that was
        // never set reads 0, which the on/off getters turn into false. A misspelt field name also
        // reads 0 without any error, so names must match the setters' strings exactly.
        const auto found = mValues.find({field, index});
        return found == mValues.end() ? 0 : found->second;
    }
    // For preparing a strip: it writes the same entries as the setters but leaves mSetterCalls
    // alone.
    void Put(const char* field, int index, int value) { mValues[{field, index}] = value; }
    // Counts calls and not changes, so setting the same value twice adds 2.
    int mSetterCalls = 0;
    UBYTE mFXChannel = 0;
    std::set<UBYTE> mMonoMains;

    UBYTE GetProcessingChannelNumber() const override { return mProcessing; }
    // The table has 64 entries; a mix number from 64 up reads as type 0 instead of running past
    // it.
    UBYTE GetAuxType(UBYTE mix) const override { return mix < 64 ? mAuxTypes[mix] : 0; }
    bool IsStereo() const override { return mStereo; }
    UBYTE GetFXChannelNumber() const override { return mFXChannel; }

    bool GetGroupAssign(UBYTE m) const override { return Get("group", m); }
    void SetGroupAssign(bool on, UBYTE m) override { Set("group", m, on); }
    // On, gain and pan of one mix are three separate entries under the same index, so switching a
    // send off leaves its gain and pan as they were.
    bool GetAuxAssign(UBYTE m) const override { return Get("aux on", m); }
    UWORD GetAuxGain(UBYTE m) const override { return UWORD(Get("aux gain", m)); }
    UWORD GetAuxPan(UBYTE m) const override { return UWORD(Get("aux pan", m)); }
    void SetAuxAssign(bool on, UBYTE m) override { Set("aux on", m, on); }
    void SetAuxGain(UWORD v, UBYTE m) override { Set("aux gain", m, v); }
    void SetAuxPan(UWORD v, UBYTE m) override { Set("aux pan", m, v); }
    bool GetMainAssign() const override { return Get("main"); }
    bool GetMainMonoAssign() const override { return Get("main mono"); }
    // Shares the "pan" entry with SetMainPan, so a value written through that setter is read back
    // here.
    UWORD GetImageControl1() const override { return UWORD(Get("pan")); }
    UWORD GetImageControl2() const override { return UWORD(Get("image 2")); }
    UBYTE GetLCRMode() const override { return UBYTE(Get("lcr")); }
    UBYTE GetDivergence() const override { return UBYTE(Get("divergence")); }
    UWORD GetLFESend() const override { return UWORD(Get("lfe")); }
    UWORD GetNonLFELevel() const override { return UWORD(Get("non lfe")); }
    void SetMainAssign(bool on) override { Set("main", 0, on); }
    void SetMainMonoAssign(bool on) override { Set("main mono", 0, on); }
    // No getter of this class reads "main gain"; a test looks at it with Get("main gain"). The
    // same goes for "wedge" and "iem".
    void SetMainGain(UWORD v) override { Set("main gain", 0, v); }
    void SetMainPan(UWORD v) override { Set("pan", 0, v); }
    void SetImageControl2(UWORD v) override { Set("image 2", 0, v); }
    void SetMainLCRMode(UBYTE v) override { Set("lcr", 0, v); }
    // Stored at full width, while GetDivergence narrows to one byte: after 300, Get("divergence")
    // gives 300 and the getter gives 44.
    void SetMainDivergence(UWORD v) override { Set("divergence", 0, v); }
    void SetMainLFESend(UWORD v) override { Set("lfe", 0, v); }
    void SetMainNonLFELevel(UWORD v) override { Set("non lfe", 0, v); }
    bool UsingMainMonoAssign(UBYTE main) const override { return mMonoMains.count(main) != 0; }
    bool GetDCAAssign(UBYTE d) const override { return Get("dca", d); }
    bool SetDCAAssign(bool on, UBYTE d) override
    {
        // Stored and counted like the other setters; the result is true for any DCA number, so a
        // refused assignment cannot be played with this fake.
        Set("dca", d, on);
        return true;
    }
    void SetWedgeAssign(bool on) override { Set("wedge", 0, on); }
    void SetIEMAssign(bool on) override { Set("iem", 0, on); }

    // The values by input, FX return and group number stay in this strip. Nothing mirrors them to
    // an entry such as "aux on" of another strip, so a test that needs both sides sets both.
    bool GetInputAssign(UBYTE i) const override { return Get("input", i); }
    void SetInputAssign(bool on, UBYTE i) override { Set("input", i, on); }
    bool GetFXReturnAssign(UBYTE r) const override { return Get("fx return", r); }
    void SetFXReturnAssign(bool on, UBYTE r) override { Set("fx return", r, on); }

    bool GetInputAuxAssign(UBYTE i) const override { return Get("input send on", i); }
    UWORD GetInputAuxGain(UBYTE i) const override { return UWORD(Get("input send gain", i)); }
    UWORD GetInputAuxPan(UBYTE i) const override { return UWORD(Get("input send pan", i)); }
    void SetInputAuxAssign(bool on, UBYTE i) override { Set("input send on", i, on); }
    void SetInputAuxGain(UWORD v, UBYTE i) override { Set("input send gain", i, v); }
    void SetInputAuxPan(UWORD v, UBYTE i) override { Set("input send pan", i, v); }
    bool GetFXReturnAuxAssign(UBYTE r) const override { return Get("fx send on", r); }
    UWORD GetFXReturnAuxGain(UBYTE r) const override { return UWORD(Get("fx send gain", r)); }
    UWORD GetFXReturnAuxPan(UBYTE r) const override { return UWORD(Get("fx send pan", r)); }
    void SetFXReturnAuxAssign(bool on, UBYTE r) override { Set("fx send on", r, on); }
    void SetFXReturnAuxGain(UWORD v, UBYTE r) override { Set("fx send gain", r, v); }
    void SetFXReturnAuxPan(UWORD v, UBYTE r) override { Set("fx send pan", r, v); }
    bool GetGroupAuxAssign(UBYTE g) const override { return Get("group send on", g); }
    UWORD GetGroupAuxGain(UBYTE g) const override { return UWORD(Get("group send gain", g)); }
    UWORD GetGroupAuxPan(UBYTE g) const override { return UWORD(Get("group send pan", g)); }
    void SetGroupAuxAssign(bool on, UBYTE g) override { Set("group send on", g, on); }
    void SetGroupAuxGain(UWORD v, UBYTE g) override { Set("group send gain", g, v); }
    void SetGroupAuxPan(UWORD v, UBYTE g) override { Set("group send pan", g, v); }

    bool GetMatrixAssign(UBYTE x) const override { return Get("matrix on", x); }
    UWORD GetMatrixGain(UBYTE x) const override { return UWORD(Get("matrix gain", x)); }
    UWORD GetMatrixPan(UBYTE x) const override { return UWORD(Get("matrix pan", x)); }
    void SetMatrixAssign(bool on, UBYTE x) override { Set("matrix on", x, on); }
    void SetMatrixGain(UWORD v, UBYTE x) override { Set("matrix gain", x, v); }
    void SetMatrixPan(UWORD v, UBYTE x) override { Set("matrix pan", x, v); }

private:
    // The one way in for the interface's setters, which is what makes mSetterCalls complete. A new
    // setter has to go through here too.
    void Set(const char* field, int index, int value)
    {
        mValues[{field, index}] = value;
        ++mSetterCalls;
    }

    const std::array<UBYTE, 64>& mAuxTypes;
    UBYTE mProcessing;
    bool mStereo;
    // The key holds a std::string, so field names are compared by their text and not by the
    // address of the literal.
    std::map<std::pair<std::string, int>, int> mValues;
};

// Owns the strips, each in its own allocation, so a reference from Add or At stays valid while
// other strips are added.
class cFakeCPRChannels : public iCopyPasteResetChannels
{
public:
    cFakeCPRStrip& Add(eChannelStripType type, UBYTE number, UBYTE processing = 0, bool stereo = false)
    {
        std::unique_ptr<cFakeCPRStrip>& strip = mStrips[{type, number}];
        // Adding a type and number that already exist destroys the old strip with its values and
        // its count, and earlier references to it become invalid.
        strip.reset(new cFakeCPRStrip(mAuxTypes, processing, stereo));
        return *strip;
    }
    // Throws std::out_of_range for a strip that was not added, so a mistake in a test shows at
    // once. GetChannel gives null in that case, and that is how the code under test meets an
    // absent strip.
    cFakeCPRStrip& At(eChannelStripType type, UBYTE number) { return *mStrips.at({type, number}); }
    iCopyPasteResetStrip* GetChannel(eChannelStripType type, UBYTE number) override
    {
        const auto found = mStrips.find({type, number});
        return found == mStrips.end() ? nullptr : found->second.get();
    }
    void RefreshSurface() override { ++mRefreshes; }
    int SetterCalls() const
    {
        // Sums the strips held now; one replaced through Add no longer contributes.
        int calls = 0;
        for (const auto& strip : mStrips)
            calls += strip.second->mSetterCalls;
        return calls;
    }

    // Lent to each strip by reference, so changing an entry also affects strips already added. It
    // is declared before mStrips and therefore destroyed after them.
    std::array<UBYTE, 64> mAuxTypes{};
    int mRefreshes = 0;

private:
    std::map<std::pair<int, int>, std::unique_ptr<cFakeCPRStrip>> mStrips;
};

// The channel mapper's tables, filled by the test.
class cFakeCPRMapper : public cChannelMapperBase
{
public:
    cFakeCPRMapper()
        : cChannelMapperBase("Copy Paste Test Mapper", 0, false)
    {
        // Points the inherited table pointers at this object's own arrays, so a source the test
        // writes into mInputs is visible through them at once.
        mInputChannelSource = mInputs.data();
        mInputInsertASource = mInsertA.data();
        mInputInsertBSource = mInsertB.data();
    }
    // Unregisters while the object is still whole; by the time the base destructor runs, the
    // arrays are already gone.
    ~cFakeCPRMapper() override { Unregister(); }

    std::array<sAudioSource, cNumberOfInputs> mInputs{};
    std::array<sAudioSource, cNumberOfInputs> mInsertA{};
    std::array<sAudioSource, cNumberOfInputs> mInsertB{};
};

// An object whose status methods are journalled as "<name> <- <method> <hex
// payload>"; method 11 is answered with the status, refused, or ignored.
class cCPRStatusObject : public cNetObject
{
public:
    // Fixed at construction, and looked at for get status alone. The other journalled methods get
    // no reply in any mode.
    enum eMode
    {
        eAnswer,
        eRefuse,
        eSilent,
    };

    // The journal is held by reference and must outlive the object.
    cCPRStatusObject(const char* name, std::vector<std::string>& journal, std::vector<UBYTE> status = {7, 8, 9},
                     eMode mode = eAnswer)
        : cNetObject(name, 16, false, false)
        , mJournal(journal)
        , mStatus(std::move(status))
        , mMode(mode)
    {
    }
    ~cCPRStatusObject() override { Unregister(); }

    void EntrypointMessage(cKVNetMessage& message) override
    {
        const UWORD method = message.mMethod;
        // Lets the three store methods and all methods from PARAMETER_BASE up through to the
        // journal. The rest goes to the base class and leaves no entry, so the journal holds just
        // the traffic under test.
        if (method != M_ALL_GET_CURRENT_STORE && method != M_ALL_SET_CURRENT_STORE &&
            method != M_ALL_COPY_DEFAULT_TO_CURRENT_STORE && method < PARAMETER_BASE)
        {
            cNetObject::EntrypointMessage(message);
            return;
        }
        std::string entry = std::string(GetName()) + " <- " + std::to_string(method);
        for (int index = 0; index < message.mLength; ++index)
        {
            // Exactly enough for a space, two hex digits and the closing zero. A payload of 1 and
            // 255 adds " 01 ff" to the entry.
            char hex[4];
            std::snprintf(hex, sizeof(hex), " %02x", message.GetDataBufferUBYTE(index));
            entry += hex;
        }
        // Written before the mode is looked at, so a get status that is refused or ignored still
        // shows up.
        mJournal.push_back(entry);
        if (method != M_ALL_GET_CURRENT_STORE || mMode == eSilent)
            return;
        if (mMode == eRefuse)
        {
            ReplyFail(message);
            return;
        }
        // Sets up mOutMessage as the reply to this request with room for the status, so it has to
        // come before the bytes are filled in and the message is sent.
        PrepareReply(message, UWORD(mStatus.size()));
        for (std::size_t index = 0; index < mStatus.size(); ++index)
            mOutMessage.SetDataBufferUBYTE(int(index), mStatus[index]);
        SyscallSendMessage(mOutMessage);
    }

private:
    std::vector<std::string>& mJournal;
    std::vector<UBYTE> mStatus;
    eMode mMode;
};
} // namespace CopyPasteResetFakes

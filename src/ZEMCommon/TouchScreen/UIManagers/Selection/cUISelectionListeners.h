#pragma once

// Two small network objects that carry the surface's selection and talkback
// state into the user interface's selection holder.
//
// "UI Channel Select Listener" mirrors four parameters of the surface's bank
// switcher manager through synced links: the selected channel, the current
// mix channel, the selected strip and the spill channel. It is also the way
// the touch screen selects a channel: SelectChannel tells the surface and
// updates the holder at once, without waiting for the surface's echo.
//
// "UI Channel Mapper Listener" takes one talkback flag and hands it on. It
// makes no link: whatever feeds it links to it from outside.
//
// Neither stores any state: the holder keeps it and signals changes.
//
// Threads: messages arrive on the message pump under the dispatch lock, so the
// holder's setters run there; SelectChannel runs on the GUI thread, takes the
// message-poll lock only around the inform and calls the holder outside it.

#include "KVNet/Core/cNetObject.h"
#include "ZEMCommon/Audio/sChannelStripKey.h"
#include "ZEMCommon/Discovery/cSurfaceHardwareDiscoveryBase.h"

#include <string>

class cChannel;

// What the listeners need of the holder of the user interface's selection.
class iUISelectionHolder
{
public:
    virtual ~iUISelectionHolder() = default;
    // The channel of the current configuration; null when the key names none.
    virtual cChannel* GetSelectionChannel(sChannelStripKey key) const = 0;
    virtual void SetCurrentlySelectedChannel(cChannel* channel) = 0;
    virtual void SetCurrentMixChannel(cChannel* channel) = 0;
    virtual void SetCurrentSpillChannel(cChannel* channel) = 0;
    virtual void SetCurrentlySelectedStrip(UBYTE stripNumber, eBank bank, UBYTE layer) = 0;
    virtual void SetTalkbackState(bool on) = 0;
};

class cUIChannelSelectListener : public cNetObject
{
public:
    static constexpr char cObjectName[] = "UI Channel Select Listener";
    static constexpr int cNumberOfParameters = 4;
    // Own methods.
    static constexpr UWORD cSelectedChannelMethod = PARAMETER_BASE + 0;
    static constexpr UWORD cMixChannelMethod = PARAMETER_BASE + 1;
    static constexpr UWORD cSelectedStripMethod = PARAMETER_BASE + 2;
    static constexpr UWORD cSpillChannelMethod = PARAMETER_BASE + 3;
    // The spill channel's strip type when there is none.
    static constexpr UBYTE cNoSpillChannelType = 9;

    // holder: borrowed, outlives the listener. surfacePrefix: the surface
    // discovery object's name prefix (empty in this process).
    cUIChannelSelectListener(iUISelectionHolder* holder, const std::string& surfacePrefix);
    ~cUIChannelSelectListener() override;

    // GUI thread.
    void SelectChannel(sChannelStripKey key);

    void EntrypointMessage(cKVNetMessage& message) override;

private:
    cChannel* Lookup(const cKVNetMessage& message) const;

    iUISelectionHolder* mHolder;
};

class cUIChannelMapperListener : public cNetObject
{
public:
    static constexpr char cObjectName[] = "UI Channel Mapper Listener";
    static constexpr UWORD cTalkbackMethod = PARAMETER_BASE;

    // holder: borrowed, outlives the listener.
    explicit cUIChannelMapperListener(iUISelectionHolder* holder);
    ~cUIChannelMapperListener() override;

    void EntrypointMessage(cKVNetMessage& message) override;

private:
    iUISelectionHolder* mHolder;
};

#pragma once

// What the processing pages' tests share: the forms' world at a scale (the
// holder with its channel model and external controller, a form in a window)
// with a stand-in for the surface's selector lite that holds a value per
// parameter and relays what it is sent, and user permissions the test grants
// and takes away.

#include "../cFormsWorldFixture.h"

#include "DedodUri/Protocol/ChannelSelectorProtocol.h"
#include "KVNet/Core/cSyscall.h"
#include "QtGUIComponents/Widgets/Bases/cUserControl.h"
#include "TestSupport/cProbeObject.h"
#include "TestSupport/UIWorldStandIns.h"
#include "ZEMCommon/TouchScreen/UIManagers/Shell/cExternalControllerManager.h"

#include <QObject>

#include <map>
#include <memory>
#include <set>

namespace ProcessingPageTest
{
// "Control Surface Channel Selector Lite": answers links with the values it
// holds, a byte for its byte parameters and, as the selector does, a range
// record for each PEQ band's frequency range.
class cSelectorLite : public cProbeObject
{
public:
    explicit cSelectorLite(std::set<UWORD> byteMethods)
        : cSelectorLite(ChannelSelectorProtocol::cLiteName,
                        UWORD(ChannelSelectorProtocol::cLastSelectedMethod - PARAMETER_BASE + 1),
                        std::move(byteMethods))
    {
        mSendsBandRanges = true;
    }
    // Another object of the surface or the engine, by name.
    cSelectorLite(const char* name, UWORD parameters, std::set<UWORD> byteMethods)
        : cProbeObject(name, parameters)
        , mByteMethods(std::move(byteMethods))
    {
    }
    // Informs every subscriber of a record.
    void Inform(UWORD method, const std::vector<UBYTE>& bytes)
    {
        cKVNetMessage message(UWORD(bytes.size()));
        message.mConnectionId = KVNet::cNoConnection;
        message.mDestination = KVNet::cNoHandle;
        message.mSource = GetHandle();
        message.mMethod = method;
        for (size_t i = 0; i < bytes.size(); ++i)
            message.SetDataBufferUBYTE(UWORD(i), bytes[i]);
        InformOtherObjects(message);
    }
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override
    {
        if (mSendsBandRanges && SendBandRange(connectionId, handle, destinationMethod, sourceMethod))
            return;
        if (mByteMethods.count(sourceMethod) != 0)
            SendUBYTE(connectionId, handle, destinationMethod, mBytes[sourceMethod]);
        else
            cProbeObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
    }
    void EntrypointMessage(cKVNetMessage& message) override
    {
        if (mByteMethods.count(message.mMethod) != 0 && message.mLength == 1)
            mBytes[message.mMethod] = message.GetDataBufferUBYTE(0);
        cProbeObject::EntrypointMessage(message);
        if (mByteMethods.count(message.mMethod) != 0 && message.mLength == 1)
            InformOtherObjects(message);
    }
    // As if the selected channel's value changed: every subscriber hears it.
    void SetByte(UWORD method, UBYTE value)
    {
        mBytes[method] = value;
        cKVNetMessage message(1);
        message.mConnectionId = KVNet::cNoConnection;
        message.mDestination = KVNet::cNoHandle;
        message.mSource = GetHandle();
        message.mMethod = method;
        message.SetDataBufferUBYTE(0, value);
        InformOtherObjects(message);
    }
    void SetWord(UWORD method, UWORD value) { SetOwnValue(UWORD(method - PARAMETER_BASE), value); }
    // What it was sent on a method: the bytes or words, in order.
    std::vector<int> Sent(UWORD method) const
    {
        std::vector<int> values;
        for (const cKVNetMessage& message : ReceivedWith(method))
            values.push_back(message.mLength == 1 ? message.GetDataBufferUBYTE(0) : message.GetDataBufferUWORD(0));
        return values;
    }

private:
    // A band's frequency range: its lower and upper frequency words and a
    // level-type byte, the engine's ranges of the four bands.
    bool SendBandRange(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod)
    {
        constexpr UWORD cRanges[4][2] = {{10699, 26007}, {14420, 36707}, {32098, 54709}, {41314, 56622}};
        constexpr int cRangeOffset = 3;
        for (int band = 0; band < 4; ++band)
        {
            if (sourceMethod !=
                ChannelSelectorProtocol::P_BAND1_Q + ChannelSelectorProtocol::cValuesPerBand * band + cRangeOffset)
                continue;
            cKVNetMessage message(5);
            message.mConnectionId = connectionId;
            message.mDestination = handle;
            message.mSource = GetHandle();
            message.mMethod = destinationMethod;
            message.SetDataBufferUWORD(0, cRanges[band][0]);
            message.SetDataBufferUWORD(2, cRanges[band][1]);
            message.SetDataBufferUBYTE(4, 0);
            SyscallSendMessage(message);
            return true;
        }
        return false;
    }

    bool mSendsBandRanges = false;
    std::set<UWORD> mByteMethods;
    std::map<UWORD, UBYTE> mBytes;
};

class cProcessingPageFixture : public cFormsWorldFixture
{
protected:
    void SetUp() override
    {
        cFormsWorldFixture::SetUp();
        // The external controller manager among the holder's parts.
        mHolder->Init();
        mServices.SetUserPermissions(&mPermissions);
        // The touch screen's controls take the rotary when touched.
        mSuspendedMouseControl = gExternalControlSuspendMouseControl;
        gExternalControlSuspendMouseControl = true;
    }
    void TearDown() override
    {
        gExternalControlSuspendMouseControl = mSuspendedMouseControl;
        mServices.SetUserPermissions(nullptr);
        cFormsWorldFixture::TearDown();
    }
    // The links made and the values they synchronise delivered.
    static void Settle()
    {
        for (int i = 0; i < 4; ++i)
        {
            Pump();
            QCoreApplication::processEvents();
        }
    }
    cExternalControllerManager* Controllers() const { return mHolder->GetExternalControllerManager(); }

    UIWorld::cStandInPermissions mPermissions;
    bool mSuspendedMouseControl = false;
};
} // namespace ProcessingPageTest

#pragma once

// The east pages' world: the blocks' world with probes in place of the
// surface's scene controller (it records the holder's scene client's
// commands) and of the surface's soft-rotary control manager (pages reach
// the page objects as the manager would post them), and a touch-screen
// form to build pages on.

#include "cEastBlockWorld.h"

#include "KVNet/Core/cKVNetMessage.h"
#include "Surface/Protocol/SceneManagerIntermediateProtocol.h"
#include "Surface/Protocol/SoftRotariesProtocol.h"
#include "TestSupport/SceneControllerStandIn.h"
#include "TestSupport/cProbeObject.h"
#include "TouchScreen/Forms/East/cSoftRotaryControlPageNetObject.h"
#include "ZEMCommon/TouchScreen/UIManagers/Clients/Scenes/cSceneManagerIntermediateClient.h"
#include "ZEMQtGUIComponents/Forms/FormBase.h"

#include <memory>
#include <string>
#include <vector>

namespace EastPageTest
{
namespace SMI = SceneManagerIntermediateProtocol;
using tBytes = std::vector<UBYTE>;

inline tBytes PageBytes(const sEastSoftPage& page)
{
    cKVNetMessage message(sEastSoftPage::cMessageLength);
    UWORD position = 0;
    AddSoftPageToKVNetMessage(message, position, page.mTop);
    AddSoftPageToKVNetMessage(message, position, page.mBottom);
    return tBytes(message.Data(), message.Data() + message.mLength);
}

inline sEastSoftPage MakePage(eSoftRotaryBlockType top, eSoftRotaryBlockType bottom,
                              eSoftRotaryBlockBehaviour behaviour = eSoftRotaryFollowSel,
                              sChannelStripKey locked = sChannelStripKey())
{
    sEastSoftPage page;
    page.mTop = EastBlockTest::Block(top, behaviour, locked);
    page.mBottom = EastBlockTest::Block(bottom, behaviour, locked);
    return page;
}

class cTypeAwareForm : public cFormBaseTouchScreenTypeAware
{
public:
    cTypeAwareForm(eTouchScreenType type, QWidget* parent)
        : cFormBaseTouchScreenTypeAware(type, parent)
    {
    }
};

class cEastPageWorld : public EastBlockTest::cEastBlockWorld
{
protected:
    void MakeServers() override
    {
        // Every soft-rotary parameter is a pair of pages.
        mSceneController = SceneControllerStandIn::Make();
        mSoftRotaries = std::make_unique<cRecordServerStandIn>(
            SoftRotariesProtocol::cName, SoftRotariesProtocol::cNumberOfParameters, [](UWORD) { return true; });
        mSender = std::make_unique<cProbeObject>("Surface page sender", 1);
    }
    // The servers go after the holder whose clients found them, before the router.
    void DropServers() override
    {
        mSender.reset();
        mSoftRotaries.reset();
        mSceneController.reset();
    }
    void SetUp() override
    {
        cEastBlockWorld::SetUp();
        mTypeForm = new cTypeAwareForm(TOUCH_SCREEN_TYPE_PROCESSING, mForm);
        // In the world's holder, as a screen's forms are: what it puts on the
        // global layer goes to the window's.
        mTypeForm->SetFormHolder(mFormHolder.get());
        mTypeForm->setGeometry(0, 0, At(112), At(541));
        mTypeForm->show();
        Settle();
        mSceneController->ClearReceived();
    }
    void TearDown() override
    {
        delete mTypeForm.data();
        Settle();
        cEastBlockWorld::TearDown();
    }
    cSceneManagerIntermediateClient* SceneClient() const { return mHolder->GetSceneManagerIntermediateClient(); }
    void ToClient(UWORD method, const tBytes& payload)
    {
        Post(SceneClient()->GetHandle(), method, payload.data(), int(payload.size()));
        Settle();
    }
    void SendCueList(const std::vector<UWORD>& entries)
    {
        tBytes bytes;
        for (int i = 0; i < 500; ++i)
        {
            const UWORD entry = i < int(entries.size()) ? entries[size_t(i)] : 0xFFFF;
            bytes.push_back(UBYTE(entry >> 8));
            bytes.push_back(UBYTE(entry));
        }
        ToClient(SMI::Method(SMI::sNumbers::CUE_LIST_PARAMETER), bytes);
    }
    void SendCueListSelected(bool selected)
    {
        ToClient(SMI::Method(SMI::sNumbers::CUE_LIST_SELECTED_PARAMETER), {UBYTE(selected ? 1 : 0)});
    }
    void SendIndexes(UWORD current, UWORD go)
    {
        tBytes bytes;
        for (UWORD value : {current, current, go, go})
        {
            bytes.push_back(UBYTE(value >> 8));
            bytes.push_back(UBYTE(value));
        }
        ToClient(SMI::Method(SMI::sNumbers::POSITIONS_PARAMETER), bytes);
    }
    // The scene client's commands, as "method payload...".
    std::vector<std::string> Commands() const
    {
        std::vector<std::string> sent;
        for (const cKVNetMessage& message : mSceneController->Received())
            if (message.mMethod >= SMI::sNumbers::UNDO_RECALL_COMMAND && message.mMethod < PARAMETER_BASE)
            {
                std::string line = std::to_string(message.mMethod);
                for (int i = 0; i < int(message.mLength) && i < 8; ++i)
                    line += " " + std::to_string(int(message.Data()[i]));
                sent.push_back(line);
            }
        return sent;
    }
    // A page arriving at a page object as the manager posts it.
    void Arrive(cSoftRotaryControlPageNetObject* object, const sEastSoftPage& page)
    {
        const tBytes bytes = PageBytes(page);
        Post(object->GetHandle(), cSoftRotaryControlPageNetObject::P_PAGE, bytes.data(), int(bytes.size()),
             mSender->GetHandle());
        Settle();
    }

    std::unique_ptr<cRecordServerStandIn> mSceneController;
    std::unique_ptr<cRecordServerStandIn> mSoftRotaries;
    std::unique_ptr<cProbeObject> mSender;
    QPointer<cTypeAwareForm> mTypeForm;
};
} // namespace EastPageTest

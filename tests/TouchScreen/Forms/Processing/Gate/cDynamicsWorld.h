#pragma once

// The world the gate and compressor tabs live in: the forms world (router,
// holder with its channel model, services, a window) with the holder's image
// caches, the surface's channel selector lite and the touch screen's metering
// repeater as stand-ins that keep what they are sent and pass it on to their
// subscribers, as the real ones relay the selected channel's values.

#include "../../cFormsWorldFixture.h"
#include "../cProcessingPageFixture.h"

#include "TestSupport/ColourProbes.h"
#include "TestSupport/GalleryImages.h"
#include "TestSupport/WaitUntil.h"

#include "DedodUri/Protocol/ChannelSelectorProtocol.h"
#include "DedodUri/Protocol/MeteringRepeaterProtocol.h"
#include "KVNet/Core/cKVNetMessage.h"
#include "KVNet/Core/cNetObject.h"
#include "KVNet/Core/cSyscall.h"
#include "QtGUIComponents/Widgets/Bases/cUserControl.h"
#include "QtGUIComponents/Widgets/Values/cValueWidget.h"
#include "TouchScreen/Forms/Processing/Compressor/cCompImages.h"
#include "ZEMCommon/UIManagers/UIManagerHolderHooks.h"
#include "ZEMCommon/TouchScreen/UIManagers/Shell/cExternalControllerManager.h"
#include "ZEMQtGUIComponents/Graphics/cImageManager.h"

#include <QMouseEvent>
#include <QTest>

#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace DynamicsWorld
{
// Keeps the last payload of each parameter, passes every one on to the
// subscribers and answers a new subscriber with the kept payload.
class cRelayObject : public cNetObject
{
public:
    cRelayObject(const char* name, UWORD numberOfParameters)
        : cNetObject(name, numberOfParameters, false, false)
    {
    }
    ~cRelayObject() override { Unregister(); }
    void EntrypointMessage(cKVNetMessage& message) override
    {
        if (message.mMethod >= PARAMETER_BASE)
        {
            std::vector<UBYTE> bytes;
            for (int i = 0; i < message.mLength; ++i)
                bytes.push_back(message.GetDataBufferUBYTE(i));
            mValues[message.mMethod] = bytes;
            mReceived[message.mMethod].push_back(bytes);
            InformOtherObjects(message);
            return;
        }
        cNetObject::EntrypointMessage(message);
    }
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override
    {
        auto found = mValues.find(sourceMethod);
        if (found != mValues.end())
            SendBytes(connectionId, handle, destinationMethod, found->second);
    }
    // As the engine would: the channel's value changes, every subscriber hears.
    void Set(UWORD method, const std::vector<UBYTE>& bytes)
    {
        cSyscallPollLocker lock;
        mValues[method] = bytes;
        InformSubscribersBytes(method, bytes);
    }
    void SetWord(UWORD method, UWORD word) { Set(method, {UBYTE(word >> 8), UBYTE(word)}); }
    void SetByte(UWORD method, UBYTE value) { Set(method, {value}); }
    // A meter level (value and peak, big-endian words).
    void SetLevel(UWORD method, SWORD level)
    {
        const UWORD w = UWORD(level);
        Set(method, {UBYTE(w >> 8), UBYTE(w), UBYTE(w >> 8), UBYTE(w)});
    }
    // The last word a control sent, or -1.
    int LastWord(UWORD method) const
    {
        auto found = mReceived.find(method);
        if (found == mReceived.end() || found->second.empty() || found->second.back().size() < 2)
            return -1;
        return (found->second.back()[0] << 8) | found->second.back()[1];
    }
    std::map<UWORD, std::vector<UBYTE>> mValues;
    std::map<UWORD, std::vector<std::vector<UBYTE>>> mReceived;
};

class cTestImageCaches : public iUIImageCaches
{
public:
    void InitImageManager() override { cImageManager::Instance(); }
    cRotaryImages* CreateRotaryImages() override { return new cRotaryImages; }
    void DeleteRotaryImages(cRotaryImages* images) override { delete images; }
    cCompImages* CreateCompImages() override { return new cCompImages; }
    void DeleteCompImages(cCompImages* images) override { delete images; }
};
} // namespace DynamicsWorld

class cDynamicsWorldFixture : public cFormsWorldFixture
{
protected:
    void SetUp() override
    {
        // As on the touch screen: a touch hands a control to the surface's rotary.
        gExternalControlSuspendMouseControl = true;
        cFormsWorldFixture::SetUp();
        mServices.SetUserPermissions(&mPermissions);
        mHolder->Init();
        mFormHolder->AboutToShowForm();
    }
    // The test's forms go first.
    void TearDown() override
    {
        Pump();
        DropServers();
        mServices.SetUserPermissions(nullptr);
        cFormsWorldFixture::TearDown();
        cUIManagerHolder::SetUIImageCaches(nullptr);
        gExternalControlSuspendMouseControl = false;
    }
    void MakeServers() override
    {
        cUIManagerHolder::SetUIImageCaches(&mCaches);
        cSyscallPollLocker lock;
        mSelector = std::make_unique<DynamicsWorld::cRelayObject>(
            ChannelSelectorProtocol::cLiteName,
            ChannelSelectorProtocol::cLastSelectedMethod - ChannelSelectorProtocol::cFirstSelectedMethod + 1);
        mRepeater = std::make_unique<DynamicsWorld::cRelayObject>(
            MeteringRepeaterProtocol::cName, MeteringRepeaterProtocol::cTouchScreenNumberOfParameters);
    }
    // The stand-ins go before the router does.
    void DropServers() override
    {
        cSyscallPollLocker lock;
        mSelector.reset();
        mRepeater.reset();
    }
    // Until the links the form queued are made, the values they carry shown
    // and what the controls changed sent.
    void Settle()
    {
        for (int i = 0; i < 4; ++i)
        {
            // The drivers send what their controls changed on the scan.
            Tick();
            Pump();
            QCoreApplication::processEvents();
        }
    }
    QImage Grab(QWidget* widget)
    {
        QCoreApplication::processEvents();
        return widget->grab().toImage();
    }

    // A drag upwards on a box (mouse dragging on, as the desktop allows).
    static void DragUp(cValueWidget* box)
    {
        box->SetMouseControlSuspended(false);
        box->SetMouseMoveControlEnabled(true);
        const QPoint centre = box->rect().center();
        QTest::mousePress(box, Qt::LeftButton, Qt::NoModifier, centre);
        for (int dy = 5; dy <= 60; dy += 5)
        {
            QMouseEvent move(QEvent::MouseMove, centre - QPoint(0, dy), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(box, &move);
        }
        QTest::mouseRelease(box, Qt::LeftButton, Qt::NoModifier, centre - QPoint(0, 60));
    }
    // Whether a blocked user loses the rotary on a control of the tab.
    bool RotaryReleasedWhen(cUserControl* box, const char* driver, const std::function<void()>& change)
    {
        cExternalControllerManager* manager = mHolder->GetExternalControllerManager();
        if (!manager)
            return false;
        manager->ConnectWidget(box, driver, PARAMETER_BASE, PARAMETER_BASE + 2,
                               cExternalControllerManagerInterface::ABSOLUTE_CONTROL);
        Settle();
        if (manager->GetAttachedWidget() != box)
            return false;
        change();
        Settle();
        return manager->GetAttachedWidget() == nullptr;
    }

    DynamicsWorld::cTestImageCaches mCaches;
    UIWorld::cStandInPermissions mPermissions;
    std::unique_ptr<DynamicsWorld::cRelayObject> mSelector;
    std::unique_ptr<DynamicsWorld::cRelayObject> mRepeater;
};

// The socket popups' controllers on probe objects standing for a socket's
// preamp, digital-input and digital-output objects: links both ways with
// the value fetched at once, removal on unlink, the moves between sockets,
// the bypass parameter by socket and the sample-rate values, and the
// manager a sample-rate list made by QML takes from its form's context.
#include "TouchScreen/Forms/IO/cSocketControllers.h"

#include "KVNet/Core/KVTypes.h"
#include "KVNet/Core/cKVNetMessage.h"
#include "KVNet/Core/cSyscall.h"
#include "QtGUIComponents/KVNetDrivers/cExternalControllerManagerBase.h"
#include "QtGUIComponents/KVNetDrivers/cParamBinding.h"
#include "QtGUIComponents/KVNetDrivers/cQtSignalSlotDrivers.h"
#include "TestSupport/cProbeObject.h"
#include "TouchScreen/Forms/IO/IOForms.h"
#include "ZEMCommon/TouchScreen/UIManagers/Sockets/cSocketManager.h"
#include "cIOGridFixture.h"

#include <QCoreApplication>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>

namespace SocketControllersTest
{
// A probe that also sends one-byte switch values to its subscribers.
class cSwitchProbe : public cProbeObject
{
public:
    cSwitchProbe(const std::string& name, UWORD parameters)
        : cProbeObject(name.c_str(), parameters)
    {
    }
    void SetByte(UWORD method, UBYTE value)
    {
        cKVNetMessage message(1);
        message.mConnectionId = KVNet::cNoConnection;
        message.mDestination = KVNet::cNoHandle;
        message.mSource = GetHandle();
        message.mMethod = method;
        message.SetDataBufferUBYTE(0, value);
        InformOtherObjects(message);
    }
};

// The surface's rotary, as the form lends it.
class cRotaryManager : public cExternalControllerManagerBase
{
public:
    const char* GetExternalControlNetObjectName() override { return "Socket Test Rotary"; }
};

class SocketControllers : public cIOGridFixture
{
protected:
    cSocket* InputAt(cSocket::eSocketLocation location, int index) const
    {
        return mModel.mSockets->GetInputSockets(location).value(index);
    }
    void Settle()
    {
        Pump();
        Tick();
        QCoreApplication::processEvents();
    }
};
} // namespace SocketControllersTest

using namespace SocketControllersTest;

// The preamp's gain: linked both ways with the value fetched, kept within
// +5 to +60 dB, removed on unlink and moved by a second link.
TEST_F(SocketControllers, TheMicPreControllerBindsThePreampsGainWhileLinked)
{
    cSocket* socket = InputAt(cSocket::LOC_TARVEX_LOCAL, 0);
    cSocket* other = InputAt(cSocket::LOC_TARVEX_LOCAL, 1);
    ASSERT_TRUE(socket && other && !socket->GetPreampName().empty());
    std::unique_ptr<cSwitchProbe> preamp;
    std::unique_ptr<cSwitchProbe> otherPreamp;
    std::unique_ptr<cMicPreController> controller;
    {
        cSyscallPollLocker lock;
        preamp = std::make_unique<cSwitchProbe>(socket->GetPreampName(), 8);
        otherPreamp = std::make_unique<cSwitchProbe>(other->GetPreampName(), 8);
        controller = std::make_unique<cMicPreController>(nullptr);
    }
    Settle();
    const UWORD gains = preamp->GetNumberOfInformListItems(4097);
    // Never linked: unlink does nothing.
    controller->unlink();
    Settle();
    EXPECT_EQ(preamp->GetNumberOfInformListItems(4097), gains);

    preamp->SetOwnValue(1, 0x9000); // gain word, fetched at once
    controller->link(socket);
    Settle();
    EXPECT_TRUE(controller->Linked());
    EXPECT_EQ(preamp->GetNumberOfInformListItems(4097), gains + 1);
    EXPECT_EQ(controller->Gain()->NetworkValue(), 0x9000);
    // The gain stops at its ends, and goes to the preamp.
    preamp->ClearReceived();
    controller->Gain()->SetValue(1.5);
    EXPECT_EQ(controller->Gain()->NetworkValue(), 0xBC00);
    Settle();
    ASSERT_FALSE(preamp->ReceivedWith(4097).empty());
    EXPECT_EQ(preamp->ReceivedWith(4097).back().GetDataBufferUWORD(0), 0xBC00);
    controller->Gain()->SetValue(-0.5);
    EXPECT_EQ(controller->Gain()->NetworkValue(), 0x8500);

    // A second link moves the binding; unlink takes it away; null unbinds.
    controller->link(other);
    Settle();
    EXPECT_EQ(preamp->GetNumberOfInformListItems(4097), gains);
    EXPECT_GE(otherPreamp->GetNumberOfInformListItems(4097), 1);
    controller->unlink();
    Settle();
    EXPECT_FALSE(controller->Linked());
    EXPECT_EQ(otherPreamp->GetNumberOfInformListItems(4097), 0);
    controller->link(socket);
    controller->link(nullptr);
    Settle();
    EXPECT_FALSE(controller->Linked());
    EXPECT_EQ(preamp->GetNumberOfInformListItems(4097), gains);
    {
        cSyscallPollLocker lock;
        controller.reset();
        preamp.reset();
        otherPreamp.reset();
    }
}

// The SRC bypass, bound as the input popup binds it (a ParamBinding on the
// socket's digital input object, its family and bus from the socket): an
// I/O-port AES input pair's own parameter (index 5: 4097 + 2) on the card's
// object, the surface's digital inputs at 4096 on their own objects. The
// object's value shows, a change goes to the object, and the binding's end
// removes the link.
TEST_F(SocketControllers, TheBypassBindingFollowsTheSocketsPairParameter)
{
    cSocket* port = InputAt(cSocket::LOC_TARVEX_IO_PORT_A, 5);
    cSocket* surface = InputAt(cSocket::LOC_SURFACE_LOCAL, 9);
    ASSERT_TRUE(port && surface);
    EXPECT_EQ(port->GetDigitalInputSRCBypassParameter(), 4099);
    ASSERT_FALSE(port->GetDigitalInputName().empty());
    RegisterIOQmlTypes();
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData("import KVDrivers 1.0\n"
                      "ParamBinding { object: socket.DigitalInputName; family: socket.SRCBypassFamily;"
                      " bus: socket.SRCBypassBus }\n",
                      QUrl());
    struct sCase
    {
        cSocket* mSocket;
        UWORD mMethod;
    };
    ASSERT_FALSE(surface->GetDigitalInputName().empty());
    const sCase cases[] = {{port, 4099}, {surface, 4096}};
    for (const sCase& c : cases)
    {
        SCOPED_TRACE(c.mSocket->GetDigitalInputName());
        EXPECT_EQ(c.mSocket->GetDigitalInputSRCBypassParameter(), c.mMethod);
        std::unique_ptr<cSwitchProbe> input;
        QQmlContext context(engine.rootContext());
        context.setContextProperty(QStringLiteral("socket"), c.mSocket);
        {
            cSyscallPollLocker lock;
            input = std::make_unique<cSwitchProbe>(c.mSocket->GetDigitalInputName(), 80);
        }
        Settle();
        const UWORD before = input->GetNumberOfInformListItems(c.mMethod);
        std::unique_ptr<QObject> made;
        {
            cSyscallPollLocker lock;
            made.reset(component.create(&context));
        }
        auto* binding = qobject_cast<cParamBinding*>(made.get());
        ASSERT_NE(binding, nullptr) << qPrintable(component.errorString());
        EXPECT_TRUE(binding->IsLinked());
        Settle();
        EXPECT_EQ(input->GetNumberOfInformListItems(c.mMethod), before + 1);
        input->SetByte(c.mMethod, 1);
        EXPECT_TRUE(WaitUntil([&] {
            Settle();
            return binding->value() == 1;
        }));
        input->ClearReceived();
        binding->setValue(0);
        Settle();
        ASSERT_FALSE(input->ReceivedWith(c.mMethod).empty());
        EXPECT_EQ(input->ReceivedWith(c.mMethod).back().Data()[0], 0);
        {
            cSyscallPollLocker lock;
            made.reset();
        }
        Settle();
        EXPECT_EQ(input->GetNumberOfInformListItems(c.mMethod), before);
        {
            cSyscallPollLocker lock;
            input.reset();
        }
    }
}

// The sample-rate list: unique names counting up, the value shown and
// written, a second socket unlinks the first.
TEST_F(SocketControllers, TheSampleRateListShowsAndWritesTheRate)
{
    QList<cSocket*> outputs = mModel.mSockets->GetOutputSockets(cSocket::LOC_TARVEX_IO_PORT_A);
    ASSERT_GE(outputs.size(), 2);
    cSocket* first = outputs[0];
    // The port's outputs share one object: the second socket is another port's.
    cSocket* second = mModel.mSockets->GetOutputSockets(cSocket::LOC_TARVEX_IO_PORT_B).value(0);
    ASSERT_TRUE(second && !first->GetDigitalOutputName().empty());
    ASSERT_NE(first->GetDigitalOutputName(), second->GetDigitalOutputName());
    std::unique_ptr<cSwitchProbe> output;
    std::unique_ptr<cDigitalOutputSRCListBoxBackend> list;
    std::unique_ptr<cDigitalOutputSRCListBoxBackend> another;
    {
        cSyscallPollLocker lock;
        output = std::make_unique<cSwitchProbe>(first->GetDigitalOutputName(), 4);
        list = std::make_unique<cDigitalOutputSRCListBoxBackend>();
        another = std::make_unique<cDigitalOutputSRCListBoxBackend>();
    }
    EXPECT_EQ(list->descriptions(), QStringList({"96kHz", "88.2kHz", "48kHz", "44.1kHz"}));
    const UWORD before = output->GetNumberOfInformListItems(4096);
    list->link(first);
    Settle();
    EXPECT_EQ(output->GetNumberOfInformListItems(4096), before + 1);
    output->SetByte(4096, 1);
    Settle();
    EXPECT_EQ(list->currentDescription(), "48kHz");
    output->ClearReceived();
    list->setCurrentIndex(0);
    Settle();
    ASSERT_FALSE(output->ReceivedWith(4096).empty());
    EXPECT_EQ(output->ReceivedWith(4096).back().Data()[0], 3);
    list->link(second);
    Settle();
    EXPECT_EQ(output->GetNumberOfInformListItems(4096), before);
    {
        cSyscallPollLocker lock;
        another.reset();
        list.reset();
        output.reset();
    }
}

// A list the output popup makes in QML takes the manager its form's context
// names, so that pressing it lends it the surface's rotary; one made in
// another context, or in C++, has none.
TEST_F(SocketControllers, AQmlMadeSampleRateListTakesItsFormsControllerManager)
{
    RegisterIOQmlTypes();
    cRotaryManager manager;
    QQmlEngine engine;
    QQmlContext form(engine.rootContext());
    form.setContextProperty(QLatin1String(cDigitalOutputSRCListBoxBackend::cControllersProperty), &manager);
    QQmlComponent component(&engine);
    component.setData("import DURizad 1.0\nDigitalOutputSRCListBoxBackend {}\n", QUrl());
    std::unique_ptr<QObject> inForm;
    std::unique_ptr<QObject> elsewhere;
    std::unique_ptr<cDigitalOutputSRCListBoxBackend> inCode;
    {
        cSyscallPollLocker lock;
        inForm.reset(component.create(&form));
        elsewhere.reset(component.create(engine.rootContext()));
        inCode = std::make_unique<cDigitalOutputSRCListBoxBackend>();
    }
    auto* list = qobject_cast<cDigitalOutputSRCListBoxBackend*>(inForm.get());
    auto* other = qobject_cast<cDigitalOutputSRCListBoxBackend*>(elsewhere.get());
    ASSERT_TRUE(list && other) << qPrintable(component.errorString());
    EXPECT_EQ(list->GetControllerManager(), &manager);
    EXPECT_EQ(other->GetControllerManager(), nullptr);
    EXPECT_EQ(inCode->GetControllerManager(), nullptr);
    other->requestToggleExternalControl();
    EXPECT_EQ(manager.GetAttachedWidget(), nullptr);
    list->requestToggleExternalControl();
    EXPECT_EQ(manager.GetAttachedWidget(), list);
    {
        cSyscallPollLocker lock;
        inForm.reset();
        elsewhere.reset();
        inCode.reset();
    }
    EXPECT_EQ(manager.GetAttachedWidget(), nullptr);
}

// The names: each new list takes the next number.
TEST_F(SocketControllers, EachSampleRateListHasItsOwnName)
{
    const std::string a = cDigitalOutputSRCListBoxBackend::GetUniqueName("Digital Out SRC Rate Select %d");
    const std::string b = cDigitalOutputSRCListBoxBackend::GetUniqueName("Digital Out SRC Rate Select %d");
    const int first = std::stoi(a.substr(std::string("Digital Out SRC Rate Select ").size()));
    EXPECT_EQ(b, "Digital Out SRC Rate Select " + std::to_string(first + 1));
}

// The controllers' tables: the gain's network name and range, and the
// sample-rate list's texts with the rate each writes.
TEST_F(SocketControllers, TheControllersFollowTheirTables)
{
    std::unique_ptr<cMicPreController> preamp;
    std::unique_ptr<cDigitalOutputSRCListBoxBackend> rates;
    {
        cSyscallPollLocker lock;
        preamp = std::make_unique<cMicPreController>(nullptr);
        rates = std::make_unique<cDigitalOutputSRCListBoxBackend>();
    }
    EXPECT_EQ(preamp->Gain()->GetDriver()->netObjectName(), QString("Input Socket Mic Pre Gain"));
    EXPECT_EQ(preamp->Gain()->GetDriver()->GetLower(), 0x8500);
    EXPECT_EQ(preamp->Gain()->GetDriver()->GetUpper(), 0xBC00);
    EXPECT_TRUE(rates->GetDriver()->netObjectName().startsWith(QStringLiteral("Digital Out SRC Rate Select ")));
    const struct
    {
        const char* mText;
        int mValue;
    } entries[] = {{"96kHz", 3}, {"88.2kHz", 2}, {"48kHz", 1}, {"44.1kHz", 0}};
    ASSERT_EQ(rates->descriptions().size(), 4);
    for (int index = 0; index < 4; ++index)
    {
        EXPECT_EQ(rates->descriptions()[index], QString(entries[index].mText));
        rates->setCurrentIndex(index);
        EXPECT_EQ(rates->value(), entries[index].mValue) << entries[index].mText;
    }
    cSyscallPollLocker lock;
    preamp.reset();
    rates.reset();
}

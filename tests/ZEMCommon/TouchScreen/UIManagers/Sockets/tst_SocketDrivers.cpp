// The sockets' switches on the engine's real objects, bound by the
// parameters the socket names as the IO screen binds them: phantom power on
// the preamp, polarity on "Output Socket Polarity", the QO outputs' stereo
// link on the expander link's object; the names follow the socket's presence
// and type. The expander cards from the engine's status manager. Also the
// names of the engine objects behind the sockets, from the catalogue.

#include "SocketsFixture.h"

#include "ZEMCommon/cAESXLRCard.h"
#include "ZEMCommon/cDravexNetObject.h"
#include "DedodUri/Core/Channels/cOutputPolarity.h"
#include "ZEMCommon/cAnalogueInput.h"
#include "DedodUri/Protocol/AnalogueInputProtocol.h"
#include "DedodUri/Protocol/DravexProtocol.h"
#include "DedodUri/Protocol/OptionCardProtocol.h"
#include "DedodUri/Protocol/OutputPolarityProtocol.h"
#include "KVNet/Core/cRegistryRouter.h"
#include "KVNet/Core/cSyscall.h"
#include "QtGUIComponents/KVNetDrivers/cParamBinding.h"
#include "Surface/Core/Hardware/cSurfaceOutputPolarity.h"
#include "Surface/Protocol/SurfaceOutputsProtocol.h"
#include "TestSupport/WaitUntil.h"
#include "TestSupport/cDefaultAudioCoreFixture.h"
#include "TestSupport/cTraceCapture.h"
#include "ZEMCommon/TouchScreen/UIManagers/Sockets/cSocket.h"
#include "ZEMCommon/cDravexStatusManager.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

using S = cSocket;

namespace
{
template<typename tObject>
tObject* Find(const char* name)
{
    const UWORD handle = gRegistryRouter->LookupHandle(name);
    return handle == KVNet::cNoHandle ? nullptr : dynamic_cast<tObject*>(gRegistryRouter->GetObject(handle));
}

class SocketDrivers : public tPatchModelFixture<cDefaultAudioCoreFixture>
{
protected:
    void TearDown() override
    {
        mBindings.clear();
        mSockets.clear();
        mStatus.reset();
        Settle();
        tPatchModelFixture<cDefaultAudioCoreFixture>::TearDown();
    }
    template<typename tType>
    cSocket* Make(tType type, int number, S::eSocketLocation location, int index,
                  S::eSocketType socketType = S::SOCKET_XLR)
    {
        mSockets.emplace_back(new cSocket(&mServices, type, number, location, index, socketType));
        Settle();
        return mSockets.back().get();
    }
    static bool PumpUntil(const std::function<bool()>& condition)
    {
        return WaitUntil([&] {
            Pump();
            QCoreApplication::processEvents();
            return condition();
        });
    }
    static void Settle()
    {
        for (int i = 0; i < 3; ++i)
        {
            Pump();
            QCoreApplication::processEvents();
        }
    }
    static int Subscribers(const char* object, UWORD method)
    {
        return gRegistryRouter->GetObject(gRegistryRouter->LookupHandle(object))->GetNumberOfInformListItems(method);
    }
    static void SetInEngine(const char* object, UWORD method, UBYTE value)
    {
        Post(gRegistryRouter->LookupHandle(object), method, &value, 1);
        Pump();
    }

    // A binding on one of the socket's switches that follows its name, as
    // the screen's declaration does; made before the socket's links settle.
    using tAddress = std::function<void(cParamBinding&)>;
    cParamBinding* Bind(cSocket* socket, const tAddress& address)
    {
        mBindings.emplace_back(new cParamBinding);
        cParamBinding* binding = mBindings.back().get();
        address(*binding);
        QObject::connect(socket, &cSocket::SwitchesChanged, binding, [binding, address] { address(*binding); });
        Settle();
        return binding;
    }
    cParamBinding* BindPhantomPower(cSocket* socket)
    {
        return Bind(socket, [socket](cParamBinding& b) {
            b.Bind(socket->PhantomPowerName(), AnalogueInputProtocol::ePhantom, 0);
        });
    }
    cParamBinding* BindPolarity(cSocket* socket)
    {
        return Bind(socket, [socket](cParamBinding& b) {
            b.Bind(socket->PolarityName(), socket->PolarityFamily(), socket->PolarityBus());
        });
    }
    cParamBinding* BindQOStereoLink(cSocket* socket)
    {
        return Bind(socket, [socket](cParamBinding& b) {
            b.Bind(socket->QOStereoLinkName(), DravexNetObjectProtocol::eStereoLink, socket->QOStereoLinkBus());
        });
    }

    std::unique_ptr<cDravexStatusManager> mStatus;
    std::vector<std::unique_ptr<cParamBinding>> mBindings;
    std::vector<std::unique_ptr<cSocket>> mSockets;
};
} // namespace

TEST_F(SocketDrivers, PhantomPowerOnThePreampBothWays_UnlinkedWhileTheSocketIsDigital)
{
    const std::string name = AnalogueInputProtocol::LocalName(3);
    cAnalogueInput* preamp = Find<cAnalogueInput>(name.c_str());
    ASSERT_NE(preamp, nullptr);
    const UWORD phantom = ParameterFamily::Method(AnalogueInputProtocol::ePhantom, 0);
    const int others = Subscribers(name.c_str(), phantom);
    cSocket* socket = Make(eAudioSourceDedodUriInput, 2, S::LOC_TARVEX_LOCAL, 2);
    cParamBinding* phantomPower = BindPhantomPower(socket);
    EXPECT_EQ(socket->GetPreampName(), name);
    EXPECT_TRUE(socket->HasPreamp());
    ASSERT_TRUE(PumpUntil([&] { return Subscribers(name.c_str(), phantom) == others + 1; }));

    std::vector<bool> reported;
    QObject listening;
    QObject::connect(phantomPower, &cParamBinding::valueChanged, &listening,
                     [&] { reported.push_back(phantomPower->value() != 0); });
    phantomPower->setValue(1);
    phantomPower->setValue(1); // the value it holds: nothing more
    EXPECT_EQ(phantomPower->value(), 1);
    ASSERT_TRUE(PumpUntil([&] { return preamp->GetPhantomPower(); }));
    SetInEngine(name.c_str(), phantom, 0);
    ASSERT_TRUE(PumpUntil([&] { return phantomPower->value() == 0; }));
    EXPECT_EQ(reported, (std::vector<bool>{true, false}));

    // A digital socket has no preamp: its link goes, and comes back.
    socket->SetSocketType(S::SOCKET_AES);
    EXPECT_FALSE(socket->HasPreamp());
    ASSERT_TRUE(PumpUntil([&] { return Subscribers(name.c_str(), phantom) == others; }));
    socket->SetSocketType(S::SOCKET_XLR);
    ASSERT_TRUE(PumpUntil([&] { return Subscribers(name.c_str(), phantom) == others + 1; }));
}

TEST_F(SocketDrivers, PolarityOnTheEnginesOutputSocketPolarity_LinkedOnlyWhileTheSocketExists)
{
    cOutputPolarity* polarity = Find<cOutputPolarity>(OutputPolarityProtocol::cName);
    ASSERT_NE(polarity, nullptr);
    cSocket* local = Make(eAudioTargetDedodUriOutput, 5, S::LOC_TARVEX_LOCAL, 5);
    cSocket* expander = Make(eAudioTargetDravex2Output, 3, S::LOC_TARVEX_DRAVEX_34, 3);
    EXPECT_EQ(local->GetPolarityParam(), 0x1005);
    EXPECT_EQ(expander->GetPolarityParam(), 0x1043);
    EXPECT_TRUE(local->HasPolarity());
    EXPECT_FALSE(expander->HasPolarity());
    cParamBinding* localPolarity = BindPolarity(local);
    cParamBinding* expanderPolarity = BindPolarity(expander);

    localPolarity->setValue(1);
    ASSERT_TRUE(PumpUntil([&] { return polarity->GetLocalOutputPolarity(5); }));
    // Not there: not linked, so the engine keeps its own value.
    expanderPolarity->setValue(1);
    Settle();
    EXPECT_FALSE(polarity->GetDravex2Polarity(3));
    EXPECT_EQ(Subscribers(OutputPolarityProtocol::cName, 0x1043), 0);

    std::vector<bool> has;
    QObject listening;
    QObject::connect(expander, &cSocket::HasPolarityChanged, &listening, [&](bool value) { has.push_back(value); });
    expander->setExists(true);
    EXPECT_EQ(has, std::vector<bool>{true});
    // Synced: the engine's value arrives at once.
    ASSERT_TRUE(PumpUntil([&] { return expanderPolarity->value() == 0; }));
    expanderPolarity->setValue(1);
    ASSERT_TRUE(PumpUntil([&] { return polarity->GetDravex2Polarity(3); }));
    EXPECT_FALSE(polarity->GetDravex2Polarity(4));
}

// The parameter of an output's polarity, location by location; inputs and
// outputs outside the preamp range have none.
TEST_F(SocketDrivers, PolarityParameterOfEachLocation)
{
    struct sCase
    {
        cSocket* mSocket;
        int mParameter;
    };
    const sCase cases[] = {
        {Make(eAudioTargetGVOQOutput, 5, S::LOC_SURFACE_LOCAL, 5), 0x1000 + 5},
        {Make(eAudioTargetGVOQOutput, 16 + 3, S::LOC_SURFACE_DRAVEX, 3), 0x100E + 3},
        {Make(eAudioTargetDedodUriOutput, 7, S::LOC_TARVEX_LOCAL, 7), 0x1000 + 7},
        {Make(eAudioTargetDravex1Output, 4, S::LOC_TARVEX_DRAVEX_12, 4), 0x1020 + 4},
        {Make(eAudioTargetDravex2Output, 6, S::LOC_TARVEX_DRAVEX_34, 6), 0x1040 + 6},
        {Make(eAudioSourceDedodUriInput, 7, S::LOC_TARVEX_LOCAL, 7), 0},
        {Make(eAudioTargetQOOutput, 2, S::LOC_TARVEX_QO, 2), 0},
        {Make(eAudioTargetIOModule1Output, 2, S::LOC_TARVEX_IO_PORT_A, 2), 0},
    };
    for (const sCase& c : cases)
        EXPECT_EQ(c.mSocket->GetPolarityParam(), c.mParameter) << c.mSocket->GetName().toStdString();
}

TEST_F(SocketDrivers, QOStereoLinkOnTheExpanderLinksObjectPerOutputPair)
{
    cDravexNetObject* link = Find<cDravexNetObject>(DravexNetObjectProtocol::cTarvexName);
    ASSERT_NE(link, nullptr);
    cSocket* left = Make(eAudioTargetQOOutput, 4, S::LOC_TARVEX_QO, 4);
    cSocket* right = Make(eAudioTargetQOOutput, 5, S::LOC_TARVEX_QO, 5);
    EXPECT_FALSE(left->HasPolarity());
    cParamBinding* leftLink = BindQOStereoLink(left);
    cParamBinding* rightLink = BindQOStereoLink(right);
    leftLink->setValue(1);
    ASSERT_TRUE(PumpUntil([&] { return link->GetStereoLink(2); }));
    ASSERT_TRUE(PumpUntil([&] { return rightLink->value() != 0; }));
    EXPECT_FALSE(link->GetStereoLink(1));
    EXPECT_TRUE(Make(eAudioSourceDedodUriInput, 0, S::LOC_TARVEX_LOCAL, 0)->QOStereoLinkName().isEmpty());
}

TEST_F(SocketDrivers, TheCardInTheExpanderSlotDecidesWhichSocketsExist)
{
    mStatus = std::make_unique<cDravexStatusManager>(nullptr, DravexStatusProtocol::cTarvexName);
    cSocket* input = Make(eAudioSourceDravex1Input, 3, S::LOC_TARVEX_DRAVEX_12, 3);
    cSocket* output = Make(eAudioTargetDravex1Output, 3, S::LOC_TARVEX_DRAVEX_12, 3);
    cSocket* otherSlot = Make(eAudioTargetDravex1Output, 11, S::LOC_TARVEX_DRAVEX_12, 11);
    cSocket* secondPort = Make(eAudioSourceDravex2Input, 3, S::LOC_TARVEX_DRAVEX_34, 3);
    ASSERT_TRUE(PumpUntil([&] {
        return Subscribers(DravexStatusProtocol::cTarvexName, 0x1002) == 3 &&
               Subscribers(DravexStatusProtocol::cTarvexName, 0x1012) == 2 &&
               Subscribers(DravexStatusProtocol::cTarvexName, 0x1013) == 1 &&
               Subscribers(DravexStatusProtocol::cTarvexName, 0x1016) == 1;
    }));

    struct sCase
    {
        int mCard;
        bool mPresent;
        bool mInputExists;
        bool mOutputExists;
        bool mInputOtherFitted;
        bool mOutputOtherFitted;
        S::eSocketType mType;
        S::eDravexSlotType mSlot;
    };
    const sCase cases[] = {
        {1, true, true, false, false, true, S::SOCKET_XLR, S::DravexInputSlot},
        {4, true, false, true, true, false, S::SOCKET_AES, S::DravexOutputSlot},
        {9, true, true, true, false, false, S::SOCKET_XLR, S::DravexKolbixSlot},
        {2, true, false, true, true, false, S::SOCKET_XLR, S::DravexOutputSlot},
        {5, true, true, false, false, true, S::SOCKET_XLR, S::DravexInputSlot},
        {6, true, false, true, true, false, S::SOCKET_XLR, S::DravexOutputSlot},
        {3, true, true, false, false, true, S::SOCKET_AES, S::DravexInputSlot},
        // The expander goes with its card still reported.
        {3, false, false, false, false, false, S::SOCKET_AES, S::DravexInputSlot},
        {0, true, false, false, true, true, S::SOCKET_AES, S::DravexEmptySlot},
    };
    for (const sCase& c : cases)
    {
        mStatus->UpdateDevicePresent(0, c.mPresent);
        mStatus->UpdateIOCard(0, 0, UBYTE(c.mCard));
        mStatus->InformPresentChanged(0);
        mStatus->InformIOCardsChanged(0);
        ASSERT_TRUE(PumpUntil([&] {
            return input->Exists() == c.mInputExists && output->Exists() == c.mOutputExists &&
                   input->GetSlotType() == c.mSlot && output->GetSocketType() == c.mType &&
                   input->OtherTypeFitted() == c.mInputOtherFitted && output->OtherTypeFitted() == c.mOutputOtherFitted;
        })) << "card "
            << c.mCard << " present " << c.mPresent;
        EXPECT_FALSE(otherSlot->Exists());
        EXPECT_FALSE(secondPort->Exists());
    }

    // A Kolbix card's outputs beyond the eighth socket are not there.
    mStatus->UpdateIOCard(0, 1, DravexStatusProtocol::eCardKolbixIO);
    mStatus->InformIOCardsChanged(0);
    ASSERT_TRUE(PumpUntil([&] { return otherSlot->GetSlotType() == S::DravexKolbixSlot; }));
    EXPECT_FALSE(otherSlot->Exists());
    EXPECT_TRUE(otherSlot->OtherTypeFitted());

    // An unknown card: traced, nothing there, slot and type kept.
    cTraceCapture trace;
    mStatus->UpdateIOCard(0, 0, 7);
    mStatus->InformIOCardsChanged(0);
    ASSERT_TRUE(PumpUntil([&] { return trace.Contains("Unrecognised Dravex card ID: 0x07"); }));
    Settle();
    EXPECT_FALSE(input->Exists());
    EXPECT_FALSE(output->Exists());
    EXPECT_EQ(input->GetSlotType(), S::DravexEmptySlot);
    EXPECT_EQ(output->GetSocketType(), S::SOCKET_AES);
}

TEST_F(SocketDrivers, EngineObjectNamesBehindTheSocketsComeFromTheCatalogue)
{
    mServices.mDedodUriPrefix = "tarvex/";
    struct sCase
    {
        cSocket* mSocket;
        const char* mPreamp;
        const char* mDigitalInput;
        const char* mDigitalOutput;
    };
    const sCase cases[] = {
        {Make(eAudioSourceGVOQInput, 8, S::LOC_SURFACE_LOCAL, 8, S::SOCKET_AES), "", "Surface Digital Input, Number 01",
         ""},
        {Make(eAudioSourceGVOQInput, 9, S::LOC_SURFACE_LOCAL, 9, S::SOCKET_AES), "", "Surface Digital Input, Number 01",
         ""},
        {Make(eAudioSourceGVOQInput, 11, S::LOC_SURFACE_LOCAL, 11, S::SOCKET_AES), "",
         "Surface Digital Input, Number 02", ""},
        {Make(eAudioTargetGVOQOutput, 13, S::LOC_SURFACE_LOCAL, 13, S::SOCKET_AES), "", "", "Surface AES Sample Rate"},
        {Make(eAudioSourceGVOQInput, 0, S::LOC_SURFACE_LOCAL, 0), "Surface Analogue Input, Number 01", "", ""},
        {Make(eAudioSourceDravex2Input, 0, S::LOC_TARVEX_DRAVEX_34, 0),
         "tarvex/DedodUri Dravex Analogue Input, Number 33", "tarvex/DedodUri Dravex Digital Input, Number 17", ""},
        {Make(eAudioTargetDravex1Output, 5, S::LOC_TARVEX_DRAVEX_12, 5), "", "",
         "tarvex/DedodUri Dravex Digital Output, Number 03"},
        {Make(eAudioSourceIOModule2Input, 6, S::LOC_TARVEX_IO_PORT_B, 6), "", "tarvex/Port B Plus AES Option Card, 02",
         ""},
        {Make(eAudioTargetGVOQOutput, 50, S::LOC_SURFACE_IO_PORT_A, 2), "", "", "Port B Plus AES Option Card, 04"},
        {Make(eAudioSourceGVOQInput, 12, S::LOC_SURFACE_DRAVEX, 0), "Surface Dravex Analogue Input, Number 01",
         "Surface Dravex Digital Input, Number 01", ""},
        // The last socket of the last I/O port of each unit: the surface's own
        // name, and the Tarvex's with its prefix.
        {Make(eAudioSourceGVOQInput, 299, S::LOC_SURFACE_IO_PORT_B, 127), "", "Port B Plus AES Option Card, 05", ""},
        {Make(eAudioTargetIOModule3Output, 127, S::LOC_TARVEX_IO_PORT_C, 127), "", "",
         "tarvex/Port B Plus AES Option Card, 03"},
    };
    for (const sCase& c : cases)
    {
        EXPECT_EQ(c.mSocket->GetPreampName(), c.mPreamp) << c.mSocket->GetName().toStdString();
        EXPECT_EQ(c.mSocket->GetDigitalInputName(), c.mDigitalInput) << c.mSocket->GetName().toStdString();
        EXPECT_EQ(c.mSocket->GetDigitalOutputName(), c.mDigitalOutput) << c.mSocket->GetName().toStdString();
    }
    EXPECT_EQ(cases[7].mSocket->GetDigitalInputSRCBypassParameter(), 0x1004);
    EXPECT_EQ(cases[0].mSocket->GetDigitalInputSRCBypassParameter(), 0x1000);
    EXPECT_EQ(cases[10].mSocket->GetDigitalInputSRCBypassParameter(), 0x1040);
    EXPECT_EQ(cases[3].mSocket->GetDigitalOutputSampleRateParameter(), 0x1000);
}

// The catalogue's numbers are the engine's own.
TEST(SocketCatalogue, NamesAndParametersAreTheEnginesAndSurfaces)
{
    EXPECT_STREQ(OptionCardProtocol::cAESXLRNameFormat, AESXLRProtocol::cNameFormat);
    EXPECT_EQ(OptionCardProtocol::P_AES_XLR_FIRST_SRC_BYPASS, AESXLRProtocol::P_INPUT_1_SRC_BYPASS);
    EXPECT_EQ(OptionCardProtocol::P_AES_XLR_OUTPUT_SAMPLE_RATE, AESXLRProtocol::P_OUTPUT_SAMPLE_RATE);
    EXPECT_EQ(ParameterFamily::Base(DravexStatusProtocol::ePresent), cDravexStatusManager::P_PRESENT);
    EXPECT_EQ(ParameterFamily::Base(DravexStatusProtocol::eCard), cDravexStatusManager::P_FIRST_CARD);
    EXPECT_EQ(ParameterFamily::Base(DravexStatusProtocol::eDeviceStatus), cDravexStatusManager::P_DEVICE_STATUS);
    EXPECT_EQ(ParameterFamily::Base(DravexStatusProtocol::eBoardId), cDravexStatusManager::P_BOARD_ID);
    EXPECT_EQ(DravexStatusProtocol::cNumberOfParameters, cDravexStatusManager::cNumberOfParameters);
    EXPECT_EQ(DravexStatusProtocol::cDeviceStatusLength, cDravexStatusManager::cDeviceStatusLength);
    EXPECT_EQ(DravexStatusProtocol::cSlotsPerPosition, cDravexStatusManager::cNumberOfSlots);
    EXPECT_EQ(ParameterFamily::Base(DravexNetObjectProtocol::eStereoLink), cDravexNetObject::P_FIRST_STEREO_LINK);
    EXPECT_EQ(DravexNetObjectProtocol::cNumberOfStereoLinks, cDravexNetObject::cNumberOfPairs);
    EXPECT_STREQ(DravexNetObjectProtocol::cSurfaceName, cDravexNetObject::cSurfaceName);
    EXPECT_EQ(ParameterFamily::Base(OutputPolarityProtocol::eInverted), cOutputPolarity::P_FIRST_SOCKET);
    EXPECT_EQ(OutputPolarityProtocol::cSocketsPerBank, cOutputPolarity::cSocketsPerBank);
    EXPECT_STREQ(SurfaceOutputsProtocol::cPolarityName, cSurfaceOutputPolarity::cObjectName);
    EXPECT_EQ(ParameterFamily::Base(SurfaceOutputsProtocol::eOutputInverted),
              cSurfaceOutputPolarity::cFirstOutputMethod);
    EXPECT_EQ(ParameterFamily::Base(SurfaceOutputsProtocol::eDravexInverted),
              cSurfaceOutputPolarity::cFirstDravexMethod);
    EXPECT_EQ(DravexStatusProtocol::eCardMicIn, cDravexStatusManager::cCardMicIn);
    EXPECT_EQ(DravexStatusProtocol::eCardDigitalIn, cDravexStatusManager::cCardDigitalIn);
    EXPECT_EQ(DravexStatusProtocol::eCardMicInVyx, cDravexStatusManager::cCardMicInVyx);
    EXPECT_EQ(DravexStatusProtocol::eCardKolbixIO, cDravexStatusManager::cCardKolbixIO);
}

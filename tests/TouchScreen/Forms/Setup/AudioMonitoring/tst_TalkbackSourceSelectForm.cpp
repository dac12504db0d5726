// The talkback source form on the engine's own objects and the patching
// model: its fixed links, the source choice applied and cancelled, the USB
// entry's numbers, an unlisted source, an Apply with no socket offered, and
// the preamp's captions, each whole above its control.

#include "KVNet/Core/cEventLogger.h"
#include "cAudioMonitoringWorld.h"

#include "QtGUIComponents/KVNetDrivers/cUserControlDataRepresenter.h"
#include "QtGUIComponents/Widgets/Buttons/cSwitchWidget.h"
#include "QtGUIComponents/Widgets/Lists/cListSelectionWidget.h"
#include "QtGUIComponents/qml/cTextFitCheck.h"
#include "TestSupport/cLinkCommandRecorder.h"
#include "TestSupport/cTraceCapture.h"
#include "TouchScreen/Forms/Setup/AudioMonitoring/cSocketSourceChooser.h"
#include "TouchScreen/Forms/Setup/AudioMonitoring/cTalkbackSourceSelectForm.h"
#include "ZEMCommon/TouchScreen/UIManagers/Sockets/cSocket.h"
#include "ZEMCommon/TouchScreen/UIManagers/Sockets/cSocketManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/Sockets/cSocketModel.h"
#include "ZEMCommon/TouchScreen/UIManagers/cAudioReceivePoint.h"
#include "ZEMCommon/TouchScreen/UIManagers/cAudioSendPoint.h"
#include "ZEMCommon/TouchScreen/UIManagers/cAudioSendReceivePointManager.h"

#include <QFrame>

#include <set>
#include <string>
#include <tuple>

namespace
{
class TalkbackSource : public cAudioMonitoringWorld
{
protected:
    cTalkbackSourceSelectForm* ShowForm()
    {
        return Show(new cTalkbackSourceSelectForm(mServices, &mWindowLayer.mWindow), QSize(778, 523));
    }
    cAudioSendReceivePointManager* Points() const { return mHolder->GetAudioSendReceivePointManager(); }
    cSocketManager* Sockets() const { return mHolder->GetSocketModel()->GetSocketManager(); }
    // The choice settled: the box's data and both buttons as the choice makes them.
    static bool Settled(cSocketSourceChooser* chooser, int entry, UWORD data, bool differs)
    {
        return chooser->GetList()->CurrentIndex() == entry &&
               chooser->GetSocketRepresenter()->GetSelectedData() == data &&
               chooser->GetApplyButton()->isEnabled() == differs && chooser->GetCancelButton()->isEnabled() == differs;
    }
};

// The cases of TalkbackSource whose outcome no scale changes (what is sent,
// stored, traced or shown as text, a state, a link): at the default scale
// only; sizes, places and pictures stay at each scale.
class TalkbackSourceBehaviour : public TalkbackSource
{
};

// Built as the program builds it, the form and every entry of its list
// write no error line.
TEST_P(TalkbackSourceBehaviour, EveryEntryIsOfferedWithoutAnErrorLine)
{
    cTraceCapture trace;
    cSocketSourceChooser* chooser = ShowForm()->GetChooser();
    for (int entry = cSocketSourceChooser::eUnassigned; entry < cSocketSourceChooser::cNumberOfEntries; ++entry)
    {
        chooser->GetList()->SetCurrentIndex(entry);
        Pump();
    }
    EXPECT_EQ(std::vector<std::string>{}, trace.LoggedAt(EventLogger::eError)) << trace.Printed();
}

TEST_P(TalkbackSourceBehaviour, TheFixedLinks)
{
    cLinkCommandRecorder recorder;
    ShowForm();
    std::set<std::tuple<std::string, UWORD, std::string>> links;
    for (const sParameterLinkingCommand& command : recorder.Commands())
        if (command.mRemove == 0)
            links.insert({command.mSourcePath, command.mSourceMethod, command.mDestinationPath});
    const std::tuple<std::string, UWORD, std::string> expected[] = {
        {"Talkback Settings", 4096, "Talkback latching enable switch"},
        {"Monitor Mixer", 4102, "Dim PAFL on Talkback switch"},
        {"Talkback Digital Attenuator", 4096, "Trim Texfield Name"},
        {"Talkback Highpass Filter - Intermediate", 4099, "Talkback Source HPF InOut Switch"},
        {"Talkback Highpass Filter - Intermediate", 4103, "Talkback Source HPF Freq Textfield"},
        {"Talkback Highpass Filter - Intermediate", 4099, "Talkback Source HPF Graph"},
        {"Talkback Highpass Filter - Intermediate", 4103, "Talkback Source HPF Graph"},
        {"Metering Repeater", 5849, "Talkback Source Trim Meter"},
    };
    for (const auto& link : expected)
        EXPECT_TRUE(links.count(link)) << std::get<0>(link) << " " << std::get<1>(link) << " " << std::get<2>(link);
}

TEST_P(TalkbackSource, TheChoiceIsAppliedOrCancelled_AgainstThePatch)
{
    cTalkbackSourceSelectForm* form = ShowForm();
    cSocketSourceChooser* chooser = form->GetChooser();
    cAudioReceivePoint* talkback = Points()->GetReceivePoint(eAudioTargetTalkback, 0);
    ASSERT_EQ(chooser->GetReceivePoint(), talkback);
    const QList<cSocket*> tarvex = Sockets()->GetInputSockets(cSocket::LOC_TARVEX_LOCAL);
    ASSERT_GE(tarvex.size(), 3);
    Points()->PerformTaskSetTargetToHaveSource(talkback, tarvex.at(2)->GetSendPoint());
    ASSERT_TRUE(PumpUntil([&] { return Settled(chooser, cSocketSourceChooser::eTarvexSockets, 2, false); }));
    EXPECT_EQ(chooser->GetSocketRepresenter()->GetText(), QStringLiteral("3"));

    chooser->GetList()->SetCurrentIndex(cSocketSourceChooser::eSurfaceSockets);
    EXPECT_TRUE(PumpUntil([&] { return chooser->GetApplyButton()->isEnabled(); }));
    Click(chooser->GetCancelButton());
    EXPECT_TRUE(PumpUntil([&] { return Settled(chooser, cSocketSourceChooser::eTarvexSockets, 2, false); }));

    // USB offers its own sockets, "1" to "n".
    chooser->GetList()->SetCurrentIndex(cSocketSourceChooser::eUSB);
    const int usb = Sockets()->GetInputSockets(cSocket::LOC_SURFACE_USB).size();
    ASSERT_GT(usb, 0);
    EXPECT_TRUE(PumpUntil([&] {
        return chooser->GetOfferedSockets().size() == usb && chooser->GetSocketRepresenter()->GetText() == "1";
    }));
    EXPECT_EQ(chooser->GetSocketRepresenter()->GetCurrentLower(), chooser->GetSocketRepresenter()->GetValue(0));
    EXPECT_EQ(chooser->GetSocketRepresenter()->GetCurrentUpper(),
              chooser->GetSocketRepresenter()->GetValue(UWORD(usb - 1)));

    chooser->GetList()->SetCurrentIndex(cSocketSourceChooser::eUnassigned);
    ASSERT_TRUE(PumpUntil([&] { return chooser->GetApplyButton()->isEnabled(); }));
    Click(chooser->GetApplyButton());
    EXPECT_TRUE(PumpUntil([&] { return talkback->GetSendPoint() == Points()->GetMutedSourcePoint(); }));
    EXPECT_TRUE(PumpUntil([&] { return Settled(chooser, cSocketSourceChooser::eUnassigned, 0, false); }));
    EXPECT_FALSE(chooser->GetSocketFrame()->isVisibleTo(form));
    for (QWidget* preamp : chooser->PreampControls())
        EXPECT_FALSE(preamp->isVisibleTo(form));
    EXPECT_TRUE(SaveToGallery(form, QStringLiteral("TalkbackSource")));
}

// Before the units have told their sockets there is no socket model, so no
// location offers a socket: an Apply at any location then patches nothing
// and says why, and the patch made before stays.
TEST_P(TalkbackSourceBehaviour, AnApplyWithNoSocketOffered_PatchesNothing)
{
    cAudioReceivePoint* talkback = Points()->GetReceivePoint(eAudioTargetTalkback, 0);
    const QList<cSocket*> tarvex = Sockets()->GetInputSockets(cSocket::LOC_TARVEX_LOCAL);
    ASSERT_GE(tarvex.size(), 2);
    cAudioSendPoint* patched = tarvex.at(1)->GetSendPoint();
    Points()->PerformTaskSetTargetToHaveSource(talkback, patched);
    ASSERT_TRUE(PumpUntil([&] { return talkback->GetSendPoint() == patched; }));

    class cNoSocketModel : public iUISockets
    {
    public:
        cSocketModel* GetSocketModel() const override { return nullptr; }
    };
    // Outlives the form, which the world deletes after the case.
    static cNoSocketModel noSockets;
    mServices.SetSockets(&noSockets);
    cTalkbackSourceSelectForm* form = ShowForm();
    cSocketSourceChooser* chooser = form->GetChooser();
    for (int entry = 3; entry < cSocketSourceChooser::eRackFX; ++entry)
    {
        ASSERT_TRUE(chooser->GetInputSocketsBySourceSelectIndex(UBYTE(entry)).isEmpty()) << entry;
        chooser->GetList()->SetCurrentIndex(entry);
        ASSERT_TRUE(PumpUntil([&] { return chooser->GetApplyButton()->isEnabled(); })) << entry;
        cTraceCapture trace;
        Click(chooser->GetApplyButton());
        Pump();
        EXPECT_TRUE(trace.Contains("No socket offered at position")) << entry << trace.Printed();
        EXPECT_EQ(talkback->GetSendPoint(), patched) << entry;
    }
}

// With no socket model yet every entry that offers sockets is still a
// valid entry: it offers none, and nothing is traced as unhandled; only an
// entry without sockets asked for its list or data set is.
TEST_P(TalkbackSourceBehaviour, WithNoSocketModelTheSocketEntriesAreNoError_OnlyTheOthersAreUnhandled)
{
    class cNoSocketModel : public iUISockets
    {
    public:
        cSocketModel* GetSocketModel() const override { return nullptr; }
    };
    static cNoSocketModel noSockets;
    mServices.SetSockets(&noSockets);
    cTraceCapture trace;
    cTalkbackSourceSelectForm* form = ShowForm();
    cSocketSourceChooser* chooser = form->GetChooser();
    for (int entry = cSocketSourceChooser::eTarvexSockets; entry < cSocketSourceChooser::eRackFX; ++entry)
    {
        chooser->GetList()->SetCurrentIndex(entry);
        Pump();
        EXPECT_TRUE(chooser->GetInputSocketsBySourceSelectIndex(UBYTE(entry)).isEmpty()) << entry;
        EXPECT_EQ(chooser->GetInputSocketsDataRepresenterBySourceSelectIndex(UBYTE(entry)),
                  cSocketManager::GetDefaultRepresentedData(false))
            << entry;
    }
    EXPECT_FALSE(trace.Contains("Unhandeled Source Select Index")) << trace.Printed();

    for (const UBYTE entry : {UBYTE(cSocketSourceChooser::eUnassigned), UBYTE(cSocketSourceChooser::eRackFX)})
    {
        cTraceCapture unhandled;
        EXPECT_TRUE(chooser->GetInputSocketsBySourceSelectIndex(entry).isEmpty());
        EXPECT_EQ(chooser->GetInputSocketsDataRepresenterBySourceSelectIndex(entry),
                  cSocketManager::GetDefaultRepresentedData(false));
        EXPECT_EQ(unhandled.CountPrinted("Unhandeled Source Select Index: " + std::to_string(entry)), 2)
            << unhandled.Printed();
    }
}

// A socket with a preamp shows its scene safe key, phantom power, pad and
// gain, each captioned above: every caption is shown whole, "Scene Recall"
// the widest, at the main window's touch-screen scale as at the others.
TEST_P(TalkbackSource, ASocketWithAPreamp_EveryCaptionShownWhole)
{
    cTalkbackSourceSelectForm* form = ShowForm();
    cSocketSourceChooser* chooser = form->GetChooser();
    cSocket* withPreamp = nullptr;
    for (cSocket* socket : Sockets()->GetInputSockets(cSocket::LOC_TARVEX_LOCAL))
        if (!withPreamp && socket->HasPreamp())
            withPreamp = socket;
    ASSERT_NE(withPreamp, nullptr);
    Points()->PerformTaskSetTargetToHaveSource(Points()->GetReceivePoint(eAudioTargetTalkback, 0),
                                               withPreamp->GetSendPoint());
    ASSERT_TRUE(PumpUntil([&] {
        for (QWidget* preamp : chooser->PreampControls())
            if (!preamp->isVisibleTo(form))
                return false;
        return chooser->GetCurrentSocket() == withPreamp;
    }));
    Settle();
    for (const sTextMisfit& misfit : cTextFitCheck::Check({form}, {}))
        ADD_FAILURE() << misfit.Describe().toStdString();
    EXPECT_TRUE(SaveToGallery(form, QStringLiteral("TalkbackSourcePreamp")));
}

// 0.94: the touch screen enlarged in the main window.
INSTANTIATE_TEST_SUITE_P(Scales, TalkbackSource, ::testing::Values(0.94, 1.0, 1.5));
INSTANTIATE_TEST_SUITE_P(DesignScale, TalkbackSourceBehaviour, ::testing::Values(1.0));
} // namespace

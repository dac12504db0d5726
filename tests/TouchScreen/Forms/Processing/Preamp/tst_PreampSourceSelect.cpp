// The preamp tab's source selection over the real client patching model and
// the engine's "Channel Mapper": the source read back as list entry and
// socket-box value, a pending choice and its buttons, Apply patching the
// channel (and its stereo partner) and the mapper's answer re-read, a value
// past its group refused, an unshowable source, and the scene-safe links of
// the socket that feeds the channel; and the preamp option on the engine's
// "PreAmp Option Manager" with the confirmation it brings.

#include "../Delays/cDelaysFixture.h"

#include "DedodUri/Core/Channels/cPreAmpOptionManager.h"
#include "DedodUri/Protocol/PreampOptionProtocol.h"
#include "DedodUri/Protocol/SceneManagerProtocol.h"
#include "KVNet/Core/cRegistryRouter.h"
#include "QtGUIComponents/KVNetDrivers/cUserControlDataRepresenter.h"
#include "QtGUIComponents/Widgets/Buttons/cSwitchWidget.h"
#include "QtGUIComponents/Widgets/Lists/cListSelectionWidget.h"
#include "QtGUIComponents/Widgets/Texts/cTextDisplay.h"
#include "QtGUIComponents/Widgets/Values/cValueWidget.h"
#include "TestSupport/cTraceCapture.h"
#include "QtGUIComponents/Widgets/Texts/cTextDisplay.h"
#include "ZEMQtGUIComponents/Popups/PopupMessage.h"
#include "TouchScreen/Forms/Processing/Preamp/cPreampForm.h"
#include "TouchScreen/Forms/SocketStatus/cSocketStatusWidget.h"
#include "ZEMCommon/Audio/sAudioSource.h"
#include "ZEMCommon/TouchScreen/UIManagers/Sockets/cSocket.h"
#include "ZEMCommon/TouchScreen/UIManagers/Sockets/cSocketManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/Sockets/cSocketModel.h"
#include "ZEMCommon/TouchScreen/UIManagers/cAudioSendPoint.h"
#include "ZEMCommon/TouchScreen/UIManagers/cAudioSendReceivePointManager.h"

#include <QMouseEvent>

#include <memory>

namespace
{
using eEntry = cPreampForm::eSourceSelectIndex;

// Drives the form over the patching model that the base fixture holds, so a change made in the
// form travels out and is read back from the channel. Select, Patch, Choose and Apply each end in
// BuildLinks, which lets that traffic settle before a test checks the result. Choose only makes a
// choice pending, while Apply is what patches the channel. Tests select a channel before they call
// Make, so the form starts on a known source.
class PreampSourceSelect : public cDelaysFixture
{
protected:
    void SetUp() override
    {
        cDelaysFixture::SetUp();
        // The form works on the holder's channels and sockets, so it is destroyed through this
        // hook before the holder goes.
        mBeforeHolderGoes = [this] { mForm.reset(); };
    }
    cPreampForm* Make()
    {
        // The form has no parent widget, which leaves the unique_ptr as its only owner.
        mForm.reset(new cPreampForm(mServices, nullptr));
        BuildLinks();
        return mForm.get();
    }
    void Select(eChannelStripType type, UBYTE number)
    {
        cChannel* channel = Channel(type, number);
        // Stops before a null channel is selected. The assertion leaves only this helper, so the
        // test goes on with the failure recorded.
        ASSERT_NE(channel, nullptr);
        mHolder->SetCurrentlySelectedChannel(channel);
        BuildLinks();
    }
    cAudioSendReceivePointManager* Points() const { return mHolder->GetAudioSendReceivePointManager(); }
    QList<cSocket*> Inputs(cSocket::eSocketLocation location) const
    {
        return mHolder->GetSocketModel()->GetSocketManager()->GetInputSockets(location);
    }
    // As another screen would patch the channel.
    void Patch(cChannel* channel, cAudioSendPoint* left, cAudioSendPoint* right = nullptr)
    {
        // Without a right-hand source the muted point is passed instead of null, so the channel is
        // given a real send point for both sides.
        channel->SetInputSource(left, right ? right : Points()->GetMutedSourcePoint());
        BuildLinks();
    }
    void Choose(UBYTE entry)
    {
        // The form has a mono and a stereo list; taking the visible one lets the same helper serve
        // both kinds of channel.
        cListSelectionWidget* list = mForm->GetVisibleSourceSelect();
        list->SetCurrentIndex(entry);
        // The signal is sent by hand after the index is set, as a user's choice would send it. It
        // is therefore also sent when the entry is the one already shown, which a test below uses
        // to choose the same source again.
        emit list->CurrentIndexChanged(entry);
        // The box's new range and value come back through its controller.
        BuildLinks();
    }
    void Apply()
    {
        // A signal emitted by hand would get through on a disabled button too, so the helper first
        // makes sure that a user could have pressed it.
        ASSERT_TRUE(mForm->GetApplyButton()->isEnabled());
        emit mForm->GetApplyButton()->Released();
        BuildLinks();
    }
    bool ButtonsEnabled(bool apply, bool cancel) const
    {
        return mForm->GetApplyButton()->isEnabled() == apply && mForm->GetCancelButton()->isEnabled() == cancel;
    }

    std::unique_ptr<cPreampForm> mForm;
};
} // namespace

INSTANTIATE_TEST_SUITE_P(Scales, PreampSourceSelect, ::testing::Values(1.0));

TEST_P(PreampSourceSelect, TheSourceReadsAsEntryAndNumber_AndNothingIsPending)
{
    Select(eChannelStripInput, 0);
    Make();
    cChannel* input = Channel(eChannelStripInput, 0);
    // Each of these drivers must be registered under its exact name, since links find their target
    // by name.
    for (const char* name : {"Preamp Mono Source Select", "Preamp Stereo Source Select", "Preamp Socket Driver",
                             "Preamp Scene Safe Switch"})
        EXPECT_NE(gRegistryRouter->LookupHandle(name), KVNet::cNoHandle) << name;
    EXPECT_EQ(mForm->GetSourceSelectMono()->Count(), 14);

    const QList<cSocket*> local = Inputs(cSocket::LOC_TARVEX_LOCAL);
    ASSERT_GE(local.size(), 2);
    // The value in the box is the socket's position in its group counted from 0, so the second
    // local socket reads as 1.
    Patch(input, local[1]->GetSendPoint());
    EXPECT_EQ(mForm->GetVisibleSourceSelect()->GetSelectedItemText(), QStringLiteral("Tarvex Sockets"));
    EXPECT_EQ(mForm->GetVisibleSourceSelect()->CurrentIndex(), int(cPreampForm::SOURCE_TARVEX_SOCKETS));
    EXPECT_EQ(mForm->GetSocketDriver()->GetSelectedData(), 1);
    EXPECT_EQ(mForm->GetSocketLabel()->GetText(), QStringLiteral("Socket"));
    EXPECT_TRUE(mForm->GetSocketField()->isVisibleTo(mForm.get()));
    EXPECT_EQ(mForm->GetSocketStatus()->GetSocket(), local[1]);
    EXPECT_EQ(mForm->GetSourceSocket(), local[1]);
    EXPECT_TRUE(ButtonsEnabled(false, false));

    // A choice is pending until Cancel brings the real source back.
    Choose(4);
    EXPECT_EQ(mForm->GetSocketDriver()->GetSelectedData(), 0) << "the first socket of the port";
    EXPECT_EQ(mForm->GetSocketStatus()->GetSocket(), Inputs(cSocket::LOC_SURFACE_IO_PORT_A)[0]);
    EXPECT_TRUE(ButtonsEnabled(true, true));
    // Cancel puts back both the entry and the number from the channel's real source, which Choose
    // had left untouched.
    emit mForm->GetCancelButton()->Released();
    BuildLinks();
    EXPECT_EQ(mForm->GetVisibleSourceSelect()->CurrentIndex(), int(cPreampForm::SOURCE_TARVEX_SOCKETS));
    EXPECT_EQ(mForm->GetSocketDriver()->GetSelectedData(), 1);
    EXPECT_TRUE(ButtonsEnabled(false, false));

    // The muted source and the signal generator have no box.
    Patch(input, Points()->GetMutedSourcePoint());
    EXPECT_EQ(mForm->CalculateCurrentSourceSettings().SourceSelectIndex, cPreampForm::SOURCE_UNASSIGNED);
    EXPECT_FALSE(mForm->GetSocketField()->isVisibleTo(mForm.get()));
    EXPECT_FALSE(mForm->GetSocketLabel()->isVisibleTo(mForm.get()));
    EXPECT_TRUE(ButtonsEnabled(false, false));
}

TEST_P(PreampSourceSelect, ApplyPatchesTheChoiceAndTheMappersAnswerIsReadBack)
{
    const QList<cSocket*> port = Inputs(cSocket::LOC_TARVEX_IO_PORT_A);
    const QList<cSocket*> local = Inputs(cSocket::LOC_TARVEX_LOCAL);
    // The cases below index into these lists, up to port 4 and local socket 2, so the sizes are
    // checked before any element is taken.
    ASSERT_GE(port.size(), 8);
    ASSERT_GE(local.size(), 4);
    struct sCase
    {
        UBYTE mInput;
        UBYTE mEntry;
        UWORD mValue;
        cAudioSendPoint* mLeft;
        cAudioSendPoint* mRight;
        UWORD mReadBack;
    };
    cAudioSendPoint* muted = Points()->GetMutedSourcePoint();
    cAudioSendPoint* generator = Points()->GetSendPoint(eAudioSourceMonitorDSPSend, 9);
    // Each row gives the input, the entry, the value, the expected left and right sources and the
    // value read back. In the first row the value 3 puts port socket 3 on the left and socket 4 on
    // the right. A null right means that the partner is not checked.
    const sCase cases[] = {
        // Input 2 is the left of the stereo pair 3/4: a pair from the
        // value's position, a stereo FX output pair, the generator on both.
        {2, 9, 3, port[3]->GetSendPoint(), port[4]->GetSendPoint(), 3},
        {2, cPreampForm::SOURCE_RACK_FX, 4, Points()->GetSendPoint(eAudioSourceFXUnitOutput, 4),
         Points()->GetSendPoint(eAudioSourceFXUnitOutput, 5), 4},
        {2, cPreampForm::SOURCE_SIGGEN, 0, generator, generator, 0},
        {0, cPreampForm::SOURCE_TARVEX_SOCKETS, 2, local[2]->GetSendPoint(), nullptr, 2},
        {0, cPreampForm::SOURCE_UNASSIGNED, 0, muted, nullptr, 0},
    };
    for (const sCase& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "entry " << int(c.mEntry) << " value " << c.mValue);
        Select(eChannelStripInput, c.mInput);
        // The form is built once, after the first channel is selected, and then kept, so the later
        // rows also cover a change of channel under a live form.
        if (!mForm)
            Make();
        cChannel* channel = Channel(eChannelStripInput, c.mInput);
        Choose(c.mEntry);
        // The last allowed value is two less than the group's size. With eight sockets that is 6,
        // which pairs sockets 6 and 7; a value of 7 would have no socket to its right.
        if (c.mEntry == 9)
            EXPECT_EQ(mForm->GetSocketDriver()->GetCurrentUpper(),
                      mForm->GetSocketDriver()->GetValue(UWORD(port.size() - 2)))
                << "a pair always finds its right-hand socket";
        // The number is set and exchanged before Apply, so that the patch uses it and not the 0
        // that the new group started with.
        mForm->GetSocketDriver()->SetSelectedData(c.mValue);
        BuildLinks();
        Apply();
        EXPECT_EQ(channel->GetInputSource(), c.mLeft);
        if (c.mRight)
            EXPECT_EQ(channel->GetPairedChannel()->GetInputSource(), c.mRight);
        // An FX output reads as "Rack FX" once an FX unit owns it; this
        // world has no rack, and an output without its unit reads as none.
        const bool unowned =
            c.mEntry == cPreampForm::SOURCE_RACK_FX && c.mLeft->GetParentType() != AUDIO_POINT_PARENT_FX_UNIT;
        // Worked out afresh from the channel's source and not taken from the widgets, so it shows
        // what was really patched.
        const cPreampForm::sSourceSettings read = mForm->CalculateCurrentSourceSettings();
        EXPECT_EQ(read.SourceSelectIndex, unowned ? UBYTE(cPreampForm::SOURCE_UNASSIGNED) : c.mEntry);
        EXPECT_EQ(read.SourceNumber, unowned ? 0 : c.mReadBack);
        EXPECT_TRUE(ButtonsEnabled(false, false));
    }
}

TEST_P(PreampSourceSelect, AValuePastItsGroupPatchesNothing)
{
    Select(eChannelStripInput, 0);
    Make();
    cChannel* input = Channel(eChannelStripInput, 0);
    cAudioSendPoint* before = input->GetInputSource();
    // This group has two sockets, so 0 and 1 are its only valid values and the 100 set below lies
    // well past them.
    Choose(cPreampForm::SOURCE_SURFACE_USB);
    ASSERT_EQ(mForm->GetSocketList().size(), 2);
    // As a data set left over from another group could leave the box.
    mForm->GetSocketDriver()->SetDataSet(cProjectUIUtility::GetDefaultRepresentedData(), 100);
    BuildLinks();
    // Begun after the choice was made, so the trace looked for can only come from pressing Apply
    // or from the exchange after it.
    cTraceCapture traces;
    // The signal is emitted directly and not through the Apply helper, because this test is about
    // the form's own refusal and not about the button's state.
    emit mForm->GetApplyButton()->Released();
    BuildLinks();
    EXPECT_TRUE(traces.Contains("past the 2 sockets")) << traces.Printed();
    EXPECT_EQ(input->GetInputSource(), before);
}

TEST_P(PreampSourceSelect, AnUnshowableSourceEnablesCancelOnly_UntilAChoiceIsMade)
{
    Select(eChannelStripInput, 0);
    Make();
    cChannel* input = Channel(eChannelStripInput, 0);
    const QList<cSocket*> local = Inputs(cSocket::LOC_TARVEX_LOCAL);
    // Starts from a source that the list can show, so there is a known entry to compare with once
    // the unshowable one arrives.
    Patch(input, local[3]->GetSendPoint());
    // A socket of a location the list has no entry for.
    cTraceCapture traces;
    const QList<cSocket*> sockets = Inputs(cSocket::LOC_VIRTUAL_SOUND_CHECK);
    ASSERT_FALSE(sockets.isEmpty());
    Patch(input, sockets[0]->GetSendPoint());
    // The mapper has the last word on a patch. If the source did not change, the situation under
    // test never arose, so the test is skipped instead of failed.
    if (input->GetInputSource() != sockets[0]->GetSendPoint())
        GTEST_SKIP() << "the mapper does not take a sound-check socket as a channel source";
    EXPECT_TRUE(traces.Contains("Unhandeled Socket Type"));
    EXPECT_EQ(mForm->CalculateCurrentSourceSettings().SourceSelectIndex, cPreampForm::SOURCE_NOT_SHOWN);
    // The previous choice stays shown; Apply would patch it back unasked.
    EXPECT_EQ(mForm->GetVisibleSourceSelect()->CurrentIndex(), int(cPreampForm::SOURCE_TARVEX_SOCKETS));
    EXPECT_TRUE(ButtonsEnabled(false, true));
    // The entry is the one already shown, but choosing it makes it a deliberate choice, and only
    // then is Apply enabled.
    Choose(cPreampForm::SOURCE_TARVEX_SOCKETS);
    EXPECT_TRUE(ButtonsEnabled(true, true));
}

TEST_P(PreampSourceSelect, TheSceneSafeSwitchLinksToTheSocketAndOneWayToItsPartner)
{
    Select(eChannelStripInput, 0);
    Make();
    const std::string engine = SceneManagerProtocol::cSafesManagerName;
    QList<cSocket*> exo = Inputs(cSocket::LOC_TARVEX_DRAVEX_12);
    ASSERT_GE(exo.size(), 6);
    // The type is set on the whole group before any patching, so both sockets of a pair are AES
    // when the form works out its links.
    for (cSocket* socket : exo)
        socket->SetSocketType(cSocket::SOCKET_AES);
    struct sCase
    {
        // The sockets pair up as 4 with 5, and the partner is found from either side: position 4
        // looks one up, position 5 one down.
        int mPosition;
        int mPartner;
    } const cases[] = {{4, 5}, {5, 4}};
    cChannel* input = Channel(eChannelStripInput, 0);
    for (const sCase& c : cases)
    {
        SCOPED_TRACE(c.mPosition);
        // The expected partner is taken by list position, which is right only if position and
        // socket index agree, so that is asserted first.
        ASSERT_EQ(exo[c.mPosition]->GetSocketIndex(), c.mPosition);
        Patch(input, exo[c.mPosition]->GetSendPoint());
        const cPreampForm::sSceneSafeLinks& links = mForm->GetSceneSafeLinks();
        EXPECT_EQ(links.mManager, engine);
        EXPECT_EQ(links.mParameter, exo[c.mPosition]->GetSceneSafeParam());
        EXPECT_TRUE(links.mHasPartner);
        // The index comes to the partner's position: 4 + (5 - 4) = 5 in the first case and 5 + (4
        // - 5) = 4 in the second.
        EXPECT_EQ(links.mPartnerParameter, exo[c.mPosition + (c.mPartner - c.mPosition)]->GetSceneSafeParam());
    }
    // A stereo channel on two preamp sockets: the right-hand socket's safe.
    const QList<cSocket*> local = Inputs(cSocket::LOC_TARVEX_LOCAL);
    Select(eChannelStripInput, 2);
    cChannel* stereo = Channel(eChannelStripInput, 2);
    ASSERT_TRUE(stereo->IsStereo());
    // Here the partner is the source of the pair's right-hand channel, whereas above it was the
    // neighbouring socket of a single AES input.
    Patch(stereo, local[6]->GetSendPoint(), local[7]->GetSendPoint());
    ASSERT_EQ(mForm->GetPairedSocket(), local[7]);
    EXPECT_EQ(mForm->GetSceneSafeLinks().mManager, engine);
    EXPECT_EQ(mForm->GetSceneSafeLinks().mParameter, local[6]->GetSceneSafeParam());
    EXPECT_EQ(mForm->GetSceneSafeLinks().mPartnerParameter, local[7]->GetSceneSafeParam());
    // No socket, no links.
    Patch(stereo, Points()->GetMutedSourcePoint(), Points()->GetMutedSourcePoint());
    // An empty manager name is how the record says that there are no links, so it must be cleared
    // when the last socket goes.
    EXPECT_TRUE(mForm->GetSceneSafeLinks().mManager.empty());
}

TEST_P(PreampSourceSelect, TheEnginesPreampOptionMakes48VAsk_YesTurnsItOn_NoLeavesIt)
{
    Select(eChannelStripInput, 0);
    Make();
    const UWORD handle = gRegistryRouter->LookupHandle(PreampOptionProtocol::cName);
    // The cast gives null if the handle leads to an object of another type, so the assertion
    // covers both a missing and a wrong object.
    auto* manager = dynamic_cast<cPreAmpOptionManager*>(gRegistryRouter->GetObject(handle));
    ASSERT_NE(manager, nullptr);
    ASSERT_FALSE(mForm->IsPreampOptionSet());
    // The starting value is remembered and later compared for a change and for its return, so the
    // test does not depend on which value the engine starts with.
    const bool before = manager->GetInputPreAmpTrimOnSurface(0);
    // The form's "Preamp On Surface" button reaches the engine and comes back.
    cSwitchWidget* onSurface = mForm->GetPreampOnSurfaceButton();
    // Sets the opposite of the button's present state, so the same line turns the option on here
    // and off again at the end.
    onSurface->SetState(onSurface->GetStateProperty() ? 0 : 1);
    BuildLinks();
    EXPECT_NE(manager->GetInputPreAmpTrimOnSurface(0), before);
    ASSERT_TRUE(mForm->IsPreampOptionSet());

    // Press and release are followed by Settle, so the popup, if there is one, is up before the
    // caller looks for it.
    const auto press = [](QWidget* widget) {
        QMouseEvent down(QEvent::MouseButtonPress, QPointF(5, 5), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(widget, &down);
        QMouseEvent up(QEvent::MouseButtonRelease, QPointF(5, 5), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(widget, &up);
        Settle();
    };
    const auto text = [this](const char* name) {
        cPopupMessage* popup = mForm->GetBlockedPopup();
        auto* label = popup ? popup->findChild<cTextDisplay*>(QString::fromLatin1(name)) : nullptr;
        return label ? label->GetText() : QString();
    };
    cSwitchWidget* phantom = mForm->GetPhantomSwitch();
    ASSERT_FALSE(phantom->GetIsOn());
    press(phantom);
    ASSERT_NE(mForm->GetBlockedPopup(), nullptr);
    EXPECT_EQ(text("Title Label"), QStringLiteral("Warning: Preamp 48V"));
    EXPECT_EQ(text("Message Label Line 1"), QStringLiteral("Preamp on Surface is disabled."));
    EXPECT_EQ(text("Message Label Line 2"), QStringLiteral("Turn 48V on?"));
    // The switch is read only after Settle, so a change that was wrongly sent on No would have had
    // time to come back.
    mForm->ActionPopupResult(mForm->GetBlockedPopup(), MESSAGE_RESULT_NEGATIVE_ACTION);
    Settle();
    EXPECT_FALSE(phantom->GetIsOn()) << "No changes nothing";
    press(phantom);
    mForm->ActionPopupResult(mForm->GetBlockedPopup(), MESSAGE_RESULT_POSITIVE_ACTION);
    Settle();
    EXPECT_TRUE(phantom->GetIsOn());

    // The option off again in the engine: no more questions.
    onSurface->SetState(onSurface->GetStateProperty() ? 0 : 1);
    // The engine's value is back where it started and the form has followed it, so the last press
    // shows that the question depends on the engine's option and not on an earlier answer.
    BuildLinks();
    EXPECT_EQ(manager->GetInputPreAmpTrimOnSurface(0), before);
    EXPECT_FALSE(mForm->IsPreampOptionSet());
    press(phantom);
    EXPECT_EQ(mForm->GetBlockedPopup(), nullptr);
}

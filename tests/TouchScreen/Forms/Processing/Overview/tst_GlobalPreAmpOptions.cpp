// The preamp tab's global options against the engine's real "PreAmp Option
// Manager": each confirmed request reaches the manager once on the next tick,
// "No" sends nothing, and both between two ticks send disable then enable.

#include "Common/Qt/cNonVolatileStorageManager.h"
#include "DedodUri/Core/Channels/cPreAmpOptionManager.h"
#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cSystemBuilder.h"
#include "QtGUIComponents/Widgets/Bases/cScreenScaling.h"
#include "QtGUIComponents/Widgets/Buttons/cSwitchWidget.h"
#include "TestSupport/ProgramFonts.h"
#include "TestSupport/GalleryImages.h"
#include "TestSupport/PopupTexts.h"
#include "TestSupport/UIWorld.h"
#include "TestSupport/cLinkCommandRecorder.h"
#include "TestSupport/cProbeObject.h"
#include "TestSupport/cRouterFixture.h"
#include "TestSupport/cTraceCapture.h"
#include "TouchScreen/Forms/Processing/Overview/cGlobablPreAmpNetObject.h"
#include "TouchScreen/Forms/Setup/DesignedLayout.h"
#include "TouchScreen/Forms/Processing/Overview/cGlobalPreAmpOptions.h"
#include "ZEMQtGUIComponents/Forms/FormHolder.h"
#include "ZEMQtGUIComponents/Graphics/ProjectGraphicsGlobals.h"
#include "ZEMQtGUIComponents/Popups/PopupMessage.h"
#include "ZEMQtGUIComponents/Styles/cTouchScreenFontManager.h"
#include "ZEMQtGUIComponents/Styles/cZEMScreenScaling.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace
{
// Clicks the form's two buttons and their popups and listens, through a probe object subscribed to
// 128 input flags, to what the option manager sends. SetUp prepares scale, fonts, graphics and a
// storage file; MakeManager adds the manager and its listener, and MakeForm puts the form in a
// shown holder. Answer plays one question and its reply, Tick lets the marked request go out, and
// Heard returns the values that arrived, in order. Tests that need both make the manager before
// the form. TearDown lets the holder go first, then the listener, the manager and the storage.
class GlobalPreAmpOptions : public cRouterFixture
{
protected:
    void SetUp() override
    {
        // The base SetUp runs first and its TearDown last, so everything this class makes lives
        // inside what the base provides.
        cRouterFixture::SetUp();
        UseScale(1.0);
        UIWorld::UseGraphics();
        mStorage = std::make_unique<cNonVolatileStorageManager>(mRoot.filePath("AudioCore.sram"), 0x4000, false, true);
    }
    void TearDown() override
    {
        // The form goes while the manager and listener still exist, and the Pump that follows
        // handles what its destruction may leave queued for them.
        mHolder.reset();
        Pump();
        mListener.reset();
        mManager.reset();
        Pump();
        // The manager was built on this storage, so the storage has to outlive it.
        mStorage.reset();
        // The factor is static and outlives the fixture: a test that stops at 1.5 would otherwise
        // hand that scale to the next one.
        cScreenScaling::SetScalingFactor(1.0);
        cRouterFixture::TearDown();
    }
    static void UseScale(double scale)
    {
        // The fonts are dropped before the factor changes and taken up again after it, so that
        // those in use belong to the new scale.
        cTouchScreenFontManager::Cleanup();
        cScreenScaling::SetScalingFactor(scale);
        UIWorld::UseFonts();
    }
    // The manager with a listener on every input's flag.
    void MakeManager()
    {
        mManager = std::make_unique<cPreAmpOptionManager>(*mStorage);
        mListener = std::make_unique<cProbeObject>("Preamp option listener", 128);
        // Flag n has the same number on both sides: input 10, for instance, is PARAMETER_BASE + 9
        // on the manager and on the listener.
        for (UWORD n = 0; n < 128; ++n)
            Subscribe(*mManager, *mListener, UWORD(PARAMETER_BASE + n), UWORD(PARAMETER_BASE + n));
        // Drops whatever arrived while subscribing, so that Heard begins with the values a test
        // causes.
        mListener->ClearReceived();
    }
    // The form in a holder, so that its popups show on its layer; its links made.
    cGlobalPreAmpOptions* MakeForm()
    {
        // No test deletes the form: it is handed to the holder, and the returned pointer may be
        // used only while mHolder lives.
        auto* form = new cGlobalPreAmpOptions(nullptr);
        form->resize(300, 300);
        mHolder = std::make_unique<cFormHolder>(TOUCH_SCREEN_TYPE_UNIFIED, form, QSize(300, 300));
        mHolder->show();
        mHolder->AboutToShowForm();
        Pump();
        return form;
    }
    // Clicks 5 pixels in from the widget's top left corner instead of at its centre.
    static void Click(QWidget* widget) { QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5)); }
    static cSwitchWidget* Button(cPopupMessage* popup, const char* label)
    {
        // The search goes through all levels below the popup and takes the first button whose
        // label matches exactly. No match gives null, which Answer reports as a failure.
        for (cSwitchWidget* button : popup->findChildren<cSwitchWidget*>())
            if (button->property("LabelText").toString() == QLatin1String(label))
                return button;
        return nullptr;
    }
    // Asks through the form's button and answers the popup with label.
    void Answer(cSwitchWidget* button, cPopupMessage* popup, const char* label)
    {
        Click(button);
        // An ASSERT here leaves only Answer, not the calling test, so the test's later checks
        // still run after a popup that did not open.
        ASSERT_TRUE(popup->IsDisplaying());
        cSwitchWidget* answer = Button(popup, label);
        ASSERT_NE(answer, nullptr);
        Click(answer);
        QCoreApplication::processEvents();
        EXPECT_FALSE(popup->IsDisplaying());
    }
    // The values the listener heard, in order.
    std::vector<int> Heard() const
    {
        std::vector<int> values;
        // Only the first payload byte is kept, which is the flag, 0 or 1. Which input it belongs
        // to is lost, so Heard shows number and order, not the sender.
        for (const cKVNetMessage& message : mListener->Received())
            values.push_back(message.Data()[0]);
        return values;
    }

    // Each test gets its own directory, so flags stored by one test are not found by the next.
    // Declared first, it is destroyed after the storage whose file lies in it.
    QTemporaryDir mRoot;
    std::unique_ptr<cNonVolatileStorageManager> mStorage;
    std::unique_ptr<cPreAmpOptionManager> mManager;
    std::unique_ptr<cProbeObject> mListener;
    std::unique_ptr<cFormHolder> mHolder;
};
} // namespace

// Builds the form anew at each scale. Button places are compared with the design geometry scaled,
// while words, names and looks must be the same at both. No manager is needed, as nothing is
// confirmed.
TEST_F(GlobalPreAmpOptions, ButtonsAndPopups_AsDrawnAtEachScale)
{
    for (const double scale : {1.0, 1.5})
    {
        SCOPED_TRACE(scale);
        UseScale(scale);
        auto* form = MakeForm();
        EXPECT_EQ(form->objectName(), QStringLiteral("GlobalPreAmpOptions"));
        EXPECT_EQ(form->GetEnableSwitch()->geometry(), cZEMScreenScaling::GetScaledGeometry(15, 85, 220, 30));
        EXPECT_EQ(form->GetDisableSwitch()->geometry(), cZEMScreenScaling::GetScaledGeometry(15, 150, 220, 30));
        EXPECT_EQ(form->GetEnableSwitch()->property("LabelText").toString(),
                  QStringLiteral("Enable Preamp on Surface"));
        EXPECT_EQ(form->GetDisableSwitch()->property("LabelText").toString(),
                  QStringLiteral("Disable Preamp on Surface"));
        // The popup's object name is the button's label with "Popup" added directly, hence the
        // small "on" here and the capital "On" in the popup's own text.
        EXPECT_EQ(form->GetEnablePopup()->objectName(), QStringLiteral("Enable Preamp on SurfacePopup"));
        EXPECT_EQ(form->GetDisablePopup()->objectName(), QStringLiteral("Disable Preamp on SurfacePopup"));
        EXPECT_EQ(PopupTexts::Lines(form->GetEnablePopup()),
                  (QStringList{"Enable Preamp On Surface for all Input channels.", "Continue?"}));
        EXPECT_EQ(PopupTexts::Lines(form->GetDisablePopup()),
                  (QStringList{"Disable Preamp On Surface for all Input channels.", "Continue?"}));
        EXPECT_EQ(PopupTexts::ButtonLabels(form->GetEnablePopup()), (QStringList{"Yes", "No"}));
        EXPECT_EQ(PopupTexts::ButtonLabels(form->GetDisablePopup()), (QStringList{"Yes", "No"}));
        EXPECT_STREQ(form->GetNetObject()->GetName(), "Global PreAmp Option");
        EXPECT_TRUE(HasSwitchLook(form->GetEnableSwitch(), QStringLiteral("MOMENTARY_DEFAULT")));
        EXPECT_TRUE(HasSwitchLook(form->GetDisableSwitch(), QStringLiteral("MOMENTARY_DEFAULT")));
        for (cPopupMessage* popup : {form->GetEnablePopup(), form->GetDisablePopup()})
        {
            const QList<cSwitchWidget*> answers = PopupTexts::Buttons(popup);
            // Stops the test unless there are exactly two answers, because both are indexed below.
            ASSERT_EQ(answers.size(), 2);
            EXPECT_TRUE(HasSwitchLook(answers[0], QStringLiteral("MOMENTARY_GREEN")));
            EXPECT_TRUE(HasSwitchLook(answers[1], QStringLiteral("MOMENTARY_RED")));
            // Asked for 80 wide: 110 at s = 1, and int(84 s) = 126 at s = 1.5, where 80 falls
            // below the scaled threshold of 80 s.
            for (const cSwitchWidget* answer : answers)
                EXPECT_EQ(answer->width(), scale == 1.0 ? 110 : 126) << answer->GetLabelText().toStdString();
        }
        const QImage picture = mHolder->grab().toImage();
        EXPECT_TRUE(Gallery::Save(picture, QStringLiteral("TouchScreenGallery"),
                                  scale == 1.0 ? QStringLiteral("GlobalPreAmpOptions_s1")
                                               : QStringLiteral("GlobalPreAmpOptions_s1.5")));
        // The form must be gone before the next round's UseScale cleans up the fonts and changes
        // the factor.
        mHolder.reset();
        Pump();
    }
}

TEST_F(GlobalPreAmpOptions, ConfirmedRequestsReachTheManagerOnceOnTheNextTick_NoSendsNothing)
{
    MakeManager();
    auto* form = MakeForm();
    // Starts from an empty queue, so what is heard later comes from the answers given below.
    ASSERT_EQ(gSystemBuilder->GetQueuedCount(), 0u);

    // "No" in either popup sends nothing.
    Answer(form->GetDisableSwitch(), form->GetDisablePopup(), "No");
    Answer(form->GetEnableSwitch(), form->GetEnablePopup(), "No");
    Tick();
    EXPECT_TRUE(mListener->Received().empty());

    // Disable: every input's flag set (the option off), sent on the tick and once.
    Answer(form->GetDisableSwitch(), form->GetDisablePopup(), "Yes");
    EXPECT_TRUE(mListener->Received().empty());
    Tick();
    EXPECT_EQ(Heard(), std::vector<int>(128, 1));
    // The getter returns the flag itself: true after a disable, false after an enable.
    for (UBYTE n = 0; n < 128; ++n)
        EXPECT_TRUE(mManager->GetInputPreAmpTrimOnSurface(n));
    mListener->ClearReceived();
    Tick();
    // A second tick with no new answer stays silent, which shows that sending used up the request.
    EXPECT_TRUE(mListener->Received().empty());

    // Enable: only the inputs that had the flag are told.
    {
        cSyscallPollLocker lock;
        // Clears the flag of input 10 (index 9) alone. 127 of the 128 are then still set, so the
        // enable below is heard as 127 zeros and not 128.
        mListener->SendValue(0, mManager->GetHandle(), UWORD(cPreAmpOptionManager::P_FIRST_INPUT + 9), 0);
    }
    Pump();
    // Keeps input 10's own change out of the next Heard.
    mListener->ClearReceived();
    Answer(form->GetEnableSwitch(), form->GetEnablePopup(), "Yes");
    Tick();
    EXPECT_EQ(Heard(), std::vector<int>(127, 0));
    for (UBYTE n = 0; n < 128; ++n)
        EXPECT_FALSE(mManager->GetInputPreAmpTrimOnSurface(n));
}

// The answers come as enable, disable, disable, yet the tick sends by kind and not by order of
// asking. The repeated disable counts once, and the enable that follows it finds all 128 flags
// set: 128 ones, then 128 zeros.
TEST_F(GlobalPreAmpOptions, BothBetweenTwoTicks_DisableThenEnableEachOnce)
{
    MakeManager();
    auto* form = MakeForm();
    Answer(form->GetEnableSwitch(), form->GetEnablePopup(), "Yes");
    Answer(form->GetDisableSwitch(), form->GetDisablePopup(), "Yes");
    Answer(form->GetDisableSwitch(), form->GetDisablePopup(), "Yes");
    Tick();
    std::vector<int> expected(128, 1);
    expected.insert(expected.end(), 128, 0);
    EXPECT_EQ(Heard(), expected);
    for (UBYTE n = 0; n < 128; ++n)
        EXPECT_FALSE(mManager->GetInputPreAmpTrimOnSurface(n));
    // Other results of a popup, and other popups, do nothing.
    form->ActionPopupResult(form->GetEnablePopup(), MESSAGE_RESULT_NO_ACTION);
    form->ActionPopupResult(form->GetDisablePopup(), MESSAGE_RESULT_CUSTOM_ACTION);
    form->ActionPopupResult(nullptr, MESSAGE_RESULT_POSITIVE_ACTION);
    // Looked at before another tick, so a request marked by one of the three calls above would
    // still show.
    EXPECT_FALSE(form->GetNetObject()->IsEnableRequested());
    EXPECT_FALSE(form->GetNetObject()->IsDisableRequested());
}

// MakeManager is left out on purpose. The tick must trace the undelivered request and also drop
// it, so that it does not wait for a manager made later.
TEST_F(GlobalPreAmpOptions, ARequestNoManagerHears_IsTraced)
{
    auto* form = MakeForm();
    form->ActionPopupResult(form->GetDisablePopup(), MESSAGE_RESULT_POSITIVE_ACTION);
    // The capture starts after the request is marked, so the trace it holds comes from the tick.
    cTraceCapture traces;
    Tick();
    EXPECT_TRUE(traces.Contains("Global preamp disable request reaches no option manager"));
    EXPECT_FALSE(form->GetNetObject()->IsDisableRequested());
}

TEST_F(GlobalPreAmpOptions, LinksOneWayWithoutSync_ARemoteEnginesManagerNamedWithItsPrefix)
{
    // Listens before the object exists, since the links are asked for in its constructor. The
    // lines are read after the object is gone and hold no "remove 1", so its destruction asks for
    // no removal.
    cLinkCommandRecorder recorder;
    {
        cSyscallPollLocker lock;
        cGlobablPreAmpNetObject remote("tarvex-1/");
    }
    EXPECT_EQ(recorder.Lines(),
              (std::vector<std::string>{
                  "Global PreAmp Option 0x1000 -> tarvex-1/PreAmp Option Manager 0x100 sync 0 remove 0 bidirectional 0",
                  "Global PreAmp Option 0x1001 -> tarvex-1/PreAmp Option Manager 0x101 sync 0 remove 0 bidirectional 0",
              }));
    Pump();
}

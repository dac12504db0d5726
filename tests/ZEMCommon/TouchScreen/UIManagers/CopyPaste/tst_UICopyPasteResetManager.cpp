// The touch screen's copy/paste/reset manager against the surface's real
// switch interpreter (its Copy, Paste and Reset keys set the pending task)
// and a probe in the place of the surface's copy/paste/reset manager: clicks
// on highlights queue requests sent in order on the next tick, refusals and
// completed tasks become texts and popups, and the highlights take each
// task's colour, icon and text.

#include "TestSupport/ProgramFonts.h"
#include "TestSupport/ColourProbes.h"
#include "TestSupport/GalleryImages.h"
#include "TestSupport/cLinkCommandRecorder.h"
#include "TestSupport/cProbeObject.h"
#include "TestSupport/cRouterFixture.h"
#include "TestSupport/cTraceCapture.h"

#include "Surface/Core/CopyPaste/cCopyPasteResetSwitchInterpreter.h"
#include "Surface/Protocol/CopyPasteResetProtocol.h"
#include "ZEMCommon/TouchScreen/UIManagers/Channels/cChannelManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/CopyPaste/cUICopyPasteResetManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUIManagerHolderFixture.h"
#include "ZEMQtGUIComponents/Highlights/HighlightWidget.h"
#include "ZEMQtGUIComponents/Highlights/TargetHighlightBackEnd.h"
#include "QtGUIComponents/Widgets/Texts/cTextDisplay.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QSignalSpy>
#include <QWidget>
#include <QtTest/QTest>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace CopyPasteResetManagerTest
{
namespace CPRP = CopyPasteResetProtocol;
using cManager = cUICopyPasteResetManager;

const sChannelStripKey cInput3(eChannelStripInput, 3);
const sChannelStripKey cInput5(eChannelStripInput, 5);
const sChannelStripKey cAux2(eChannelStripMonoAux, 2);
}

using namespace CopyPasteResetManagerTest;

class UICopyPasteResetManager : public cRouterFixture
{
protected:
    void SetUp() override
    {
        cRouterFixture::SetUp();
        cUIServices::RegisterMetaTypes();
        qRegisterMetaType<sNotificationLookAndFeel>("sNotificationLookAndFeel");
        qRegisterMetaType<cNotificationPopupProxy::ePopupPriority>("cNotificationPopupProxy::ePopupPriority");
        ProgramFonts::Start();
        mInterpreter = std::make_unique<cCopyPasteResetSwitchInterpreter>(std::vector<std::string>{});
        mSurfaceManager = std::make_unique<cProbeObject>(CPRP::cManagerName, CPRP::Manager::cNumberOfParameters);
        mManager = std::make_unique<cManager>("", &mPopups);
        Pump();
    }
    void TearDown() override
    {
        mManager.reset();
        mSurfaceManager.reset();
        mInterpreter.reset();
        ProgramFonts::Stop();
        cRouterFixture::TearDown();
    }
    // The surface's key for task (1 copy, 2 paste, 3 reset) pressed or let go.
    void Key(int task, bool down)
    {
        const UBYTE byte = down ? 1 : 0;
        Post(mInterpreter->GetHandle(), UWORD(cCopyPasteResetSwitchInterpreter::cCopyKeyMethod + task - 1), &byte, 1);
        Pump();
    }
    void Completed(UBYTE task, UBYTE target, sChannelStripKey channel)
    {
        const UBYTE bytes[] = {task, target, UBYTE(channel.mType), channel.mNumber};
        Post(mManager->GetHandle(), cManager::cCompleteMethod, bytes, 4);
        Pump();
    }
    // A highlight of a target on a channel of its own, reporting presses.
    std::unique_ptr<cCPRHighlightWidget> Highlight(eCopyPasteResetTarget target, sChannelStripKey channel)
    {
        auto widget = std::make_unique<cCPRHighlightWidget>(&mParent, target, "", "", QColor());
        widget->SetChannelLocked(channel);
        widget->SetMouseReportingEnabled(true);
        widget->setGeometry(0, 0, 200, 120);
        return widget;
    }
    // The requests the surface's manager was sent: copy, paste and reset.
    size_t Requests() const
    {
        size_t count = 0;
        for (int task = COPY_TASK; task <= RESET_TASK; ++task)
            count += mSurfaceManager->ReceivedWith(CPRP::RequestMethod(task)).size();
        return count;
    }
    std::vector<QString> Shown(const QSignalSpy& spy) const
    {
        std::vector<QString> texts;
        for (const QList<QVariant>& call : spy)
            texts.push_back(call.at(0).toString());
        return texts;
    }

    QWidget mParent;
    cNotificationPopupProxy mPopups;
    std::unique_ptr<cCopyPasteResetSwitchInterpreter> mInterpreter;
    std::unique_ptr<cProbeObject> mSurfaceManager;
    std::unique_ptr<cManager> mManager;
};

TEST_F(UICopyPasteResetManager, ThreeClicksAreSentInClickOrderOnTheNextTick)
{
    mParent.resize(400, 300);
    mParent.show();
    // Metering ballistics needs no channel permission: every click counts.
    auto first = Highlight(METERING_BALLISTICS_TARGET, cInput3);
    auto second = Highlight(METERING_BALLISTICS_TARGET, cAux2);
    auto third = Highlight(METERING_BALLISTICS_TARGET, cInput5);
    for (auto* widget : {first.get(), second.get(), third.get()})
    {
        mManager->ConnectCPRHighlightWidget(widget);
        widget->show();
    }
    QSignalSpy active(mManager.get(), &cManager::CurrentActiveTarget);

    // No task pending: a click sends nothing.
    QTest::mouseClick(first.get(), Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
    Tick();
    EXPECT_EQ(Requests(), 0u);

    Key(2, true);
    ASSERT_EQ(mManager->GetPendingTask(), PASTE_TASK);
    mSurfaceManager->ClearReceived();
    for (auto* widget : {first.get(), second.get(), third.get()})
    {
        widget->show();
        QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
    }
    Pump();
    EXPECT_EQ(Requests(), 0u);
    EXPECT_EQ(active.count(), 0);
    Tick();
    const std::vector<cKVNetMessage> requests = mSurfaceManager->ReceivedWith(CPRP::Method(CPRP::Manager::P_PASTE));
    ASSERT_EQ(requests.size(), 3u);
    const sChannelStripKey order[] = {cInput3, cAux2, cInput5};
    ASSERT_EQ(active.count(), 3);
    for (int i = 0; i < 3; ++i)
    {
        const UBYTE* bytes = requests[i].Data();
        EXPECT_EQ(requests[i].mLength, 3);
        EXPECT_EQ(bytes[0], UBYTE(METERING_BALLISTICS_TARGET));
        EXPECT_EQ(bytes[1], UBYTE(order[i].mType));
        EXPECT_EQ(bytes[2], order[i].mNumber);
        EXPECT_EQ(active.at(i).at(1).value<sChannelStripKey>(), order[i]);
    }
    // Nothing left for a later tick.
    mSurfaceManager->ClearReceived();
    Tick();
    EXPECT_EQ(Requests(), 0u);
}

TEST_F(UICopyPasteResetManager, RefusalsShowTheirTextsUntilTheSurfaceFirstReportsNoTask)
{
    QSignalSpy shown(&mPopups, &cNotificationPopupProxy::ShowMessageSignal);
    QSignalSpy status(mManager.get(), &cManager::StatusStringChanged);
    struct sCase
    {
        UBYTE mStatus;
        const char* mText;
    };
    // Before any pending-task message the manager is not idle.
    const sCase cases[] = {{1, "Cannot copy this!"}, {3, "Cannot paste here!"}, {5, "Cannot reset this!"}, {2, ""}};
    for (const sCase& c : cases)
    {
        shown.clear();
        const UBYTE byte = c.mStatus;
        Post(mManager->GetHandle(), cManager::cStatusMethod, &byte, 1);
        Pump();
        if (*c.mText == 0)
        {
            EXPECT_EQ(shown.count(), 0) << int(c.mStatus);
            continue;
        }
        ASSERT_EQ(shown.count(), 1) << int(c.mStatus);
        EXPECT_EQ(shown.at(0).at(0).toString(), QString(c.mText));
        EXPECT_EQ(shown.at(0).at(1).value<cNotificationPopupProxy::ePopupPriority>(),
                  cNotificationPopupProxy::POPUP_PRIORITY_MOMENTARY);
        EXPECT_EQ(shown.at(0).at(2).value<sNotificationLookAndFeel>().mColour, QColor(0, 0, 0, 0));
    }

    // A copy pressed and let go: "Copy..." shows, then the popup is hidden.
    QSignalSpy hidden(&mPopups, &cNotificationPopupProxy::HideMessageSignal);
    shown.clear();
    Key(1, true);
    Key(1, false);
    EXPECT_EQ(Shown(shown), std::vector<QString>{"Copy..."});
    EXPECT_EQ(hidden.count(), 1);
    // Idle now: a refusal shows nothing.
    shown.clear();
    status.clear();
    const UBYTE paste = 3;
    Post(mManager->GetHandle(), cManager::cStatusMethod, &paste, 1);
    Pump();
    EXPECT_EQ(shown.count(), 0);
    EXPECT_EQ(status.count(), 0);
    // While a task is pending it shows again.
    Key(3, true);
    shown.clear();
    Post(mManager->GetHandle(), cManager::cStatusMethod, &paste, 1);
    Pump();
    EXPECT_EQ(Shown(shown), std::vector<QString>{"Cannot paste here!"});
}

TEST_F(UICopyPasteResetManager, ACompletedCopyIsRememberedForTheNextPaste)
{
    QSignalSpy shown(&mPopups, &cNotificationPopupProxy::ShowMessageSignal);
    QSignalSpy status(mManager.get(), &cManager::StatusStringChanged);
    QSignalSpy copied(mManager.get(), &cManager::MostRecentCopiedTarget);
    // Not idle before the first pending-task message: the copy's text shows
    // in the copy's look.
    Completed(COPY_TASK, GATE_TARGET, cInput3);
    ASSERT_EQ(Shown(shown), std::vector<QString>{"Copied Gate"});
    const auto look = shown.at(0).at(2).value<sNotificationLookAndFeel>();
    EXPECT_EQ(int(look.mTaskType), 1);
    EXPECT_EQ(look.mColour, QColor(46, 204, 113, 255));

    // Idle: no text, but the target is stored.
    Key(1, true);
    Key(1, false);
    shown.clear();
    status.clear();
    Completed(COPY_TASK, COMPRESSOR_TARGET, cInput3);
    EXPECT_EQ(shown.count(), 0);
    EXPECT_EQ(status.count(), 0);
    EXPECT_EQ(mManager->GetMostRecentCopiedTarget(), COMPRESSOR_TARGET);
    Key(2, true);
    ASSERT_EQ(copied.count(), 1);
    EXPECT_EQ(copied.at(0).at(0).value<eCopyPasteResetTarget>(), COMPRESSOR_TARGET);

    // A completed request of task 0 while a task is pending: an empty task
    // name, a blank and the target's name; no popup.
    shown.clear();
    status.clear();
    Completed(NO_TASK, GATE_TARGET, cInput3);
    ASSERT_EQ(status.count(), 1);
    EXPECT_EQ(status.at(0).at(0).toString(), QString(" Gate"));
    EXPECT_EQ(shown.count(), 0);
    // An unknown target: traced, an empty name.
    cTraceCapture traces;
    Completed(RESET_TASK, 40, cInput3);
    EXPECT_TRUE(traces.Contains("Unknown target 40"));
    EXPECT_EQ(status.last().at(0).toString(), QString("Reset "));
}

TEST_F(UICopyPasteResetManager, ARepeatedPendingTaskShowsAgainWithoutAChangeSignal)
{
    QSignalSpy changed(mManager.get(), &cManager::TaskPendingChanged);
    QSignalSpy shown(&mPopups, &cNotificationPopupProxy::ShowMessageSignal);
    QSignalSpy colours(mManager.get(), &cManager::UpdateWidgetColour);
    const UBYTE reset = RESET_TASK;
    for (int i = 0; i < 2; ++i)
    {
        Post(mManager->GetHandle(), cManager::cPendingTaskMethod, &reset, 1);
        Pump();
    }
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(Shown(shown), (std::vector<QString>{"Reset...", "Reset..."}));
    ASSERT_EQ(colours.count(), 2);
    EXPECT_EQ(colours.at(1).at(0).value<QColor>(), QColor(255, 20, 50, 200));

    // A task outside 0 to 3 leaves the highlights as they were.
    cTraceCapture traces;
    const UBYTE unknown = 7;
    Post(mManager->GetHandle(), cManager::cPendingTaskMethod, &unknown, 1);
    Pump();
    EXPECT_TRUE(traces.Contains("Unknown eCopyPasteResetTask!"));
    EXPECT_EQ(colours.count(), 2);
    // A click then asks for no task.
    mManager->TargetClicked(GATE_TARGET, cInput3);
    EXPECT_TRUE(traces.Contains("7 is not a valid task"));
}

TEST_F(UICopyPasteResetManager, AHighlightConnectedWhileAResetIsPendingShowsAtOnce_ABackEndWaits)
{
    mParent.resize(400, 300);
    mParent.show();
    Key(3, true);
    auto widget = Highlight(METERING_BALLISTICS_TARGET, cInput3);
    widget->show();
    widget->setVisible(false);
    cTargetHighlightBackEnd backEnd;
    QSignalSpy backEndColour(&backEnd, &cTargetHighlightBackEnd::colourChanged);
    mManager->ConnectTargetHighlightBackEnd(&backEnd);
    mManager->ConnectCPRHighlightWidget(widget.get());
    EXPECT_TRUE(widget->isVisible());
    EXPECT_EQ(widget->GetBaseColour(), QColor(255, 20, 50, 200));
    EXPECT_EQ(widget->GetIconStyle(), QString("RESET_INDICATOR_ICON"));
    EXPECT_EQ(widget->GetTextDisplay()->GetText(), QString("Reset"));
    // The widget's connect reached every connected highlight, the back end too.
    EXPECT_EQ(backEnd.GetColour(), QColor(255, 20, 50, 200));

    // With no task pending a new highlight is hidden.
    Key(3, false);
    auto later = Highlight(METERING_BALLISTICS_TARGET, cInput3);
    later->show();
    mManager->ConnectCPRHighlightWidget(later.get());
    EXPECT_FALSE(later->isVisible());
    EXPECT_FALSE(widget->isVisible());
}

// Each task's highlight on screen at two scales: the fill at its alpha over
// the form, one picture per scale with the three tasks side by side.
TEST_F(UICopyPasteResetManager, EachTasksHighlightColourOnScreen)
{
    const QColor background(20, 20, 20);
    mParent.setAutoFillBackground(true);
    QPalette palette = mParent.palette();
    palette.setColor(QPalette::Window, background);
    mParent.setPalette(palette);
    mParent.show();
    struct sCase
    {
        int mTask;
        QColor mColour;
    };
    const sCase cases[] = {
        {1, QColor(46, 204, 113, 200)}, {2, QColor(0, 174, 239, 200)}, {3, QColor(255, 20, 50, 200)}};
    auto widget = Highlight(METERING_BALLISTICS_TARGET, cInput3);
    mManager->ConnectCPRHighlightWidget(widget.get());
    // A paste shows the last copied target's highlights only.
    Completed(COPY_TASK, METERING_BALLISTICS_TARGET, cInput3);
    for (double s : {1.0, 1.5})
    {
        SCOPED_TRACE(s);
        const QSize size(qRound(200 * s), qRound(120 * s));
        const int margin = qRound(10 * s);
        mParent.resize(size.width() + 2 * margin, size.height() + 2 * margin);
        widget->setGeometry(QRect(QPoint(margin, margin), size));
        QImage gallery(3 * mParent.width(), mParent.height(), QImage::Format_ARGB32);
        QPainter painter(&gallery);
        for (const sCase& c : cases)
        {
            Key(c.mTask, true);
            ASSERT_TRUE(widget->isVisible()) << c.mTask;
            EXPECT_EQ(cManager::HighlightColour(eCopyPasteResetTask(c.mTask)), c.mColour);
            const QImage image = mParent.grab().toImage();
            painter.drawImage((c.mTask - 1) * mParent.width(), 0, image);
            const QColor expected = ColourProbe::Over(c.mColour, background);
            // Inside, above the text; the form around it.
            const QColor fill = image.pixelColor(margin + size.width() / 2, margin + qRound(20 * s));
            EXPECT_TRUE(ColourProbe::Near(fill, expected))
                << c.mTask << " " << ColourProbe::Describe(fill) << " " << ColourProbe::Describe(expected);
            EXPECT_TRUE(ColourProbe::Near(image.pixelColor(margin / 2, margin + size.height() / 2), background));
            Key(c.mTask, false);
            EXPECT_FALSE(widget->isVisible());
        }
        painter.end();
        EXPECT_TRUE(Gallery::Save(gallery, "CopyPasteResetGallery", s == 1.0 ? "Highlights_s1" : "Highlights_s1_5"));
    }
}

TEST_F(UICopyPasteResetManager, TaskAndTargetNames)
{
    EXPECT_EQ(cManager::GetTaskNamePresent(PASTE_TASK), QString("Paste"));
    EXPECT_EQ(cManager::GetTaskNamePast(PASTE_TASK), QString("Pasted"));
    EXPECT_EQ(cManager::GetTaskNamePast(RESET_TASK), QString("Reset"));
    EXPECT_TRUE(cManager::GetTaskNamePresent(NO_TASK).isEmpty());
    EXPECT_EQ(cManager::GetTargetName(INPUT_DIRECT_OUT_TARGET), QString("Ip Direct Out"));
    EXPECT_EQ(cManager::GetTargetName(DYNAMICS_INSERT_B_TARGET), QString("Dynamics"));
    EXPECT_EQ(cManager::GetMethodFromTask(RESET_TASK), 4101);
    cTraceCapture traces;
    EXPECT_TRUE(cManager::GetTargetName(NO_TARGET).isEmpty());
    EXPECT_TRUE(cManager::GetTargetName(eCopyPasteResetTarget(29)).isEmpty());
    EXPECT_EQ(cManager::GetMethodFromTask(NO_TASK), 0);
    EXPECT_EQ(traces.CountPrinted("Unknown target"), 2);
    EXPECT_TRUE(traces.Contains("0 is not a valid task"));
}

class HolderCopyPasteReset : public cUIManagerHolderFixture
{
};

TEST_F(HolderCopyPasteReset, TheHolderBuildsTheManagerBehindTheSurfacesPrefix_ASelectionWithoutListenerIsTraced)
{
    cUIManagerHolder* holder = cUIManagerHolder::CreateInstance();
    holder->Init();
    EXPECT_EQ(holder->GetCopyPasteResetManager(), nullptr);
    {
        // Before the enquiry there is no listener to tell the surface.
        cTraceCapture traces;
        holder->SelectChannel(cInput3);
        EXPECT_TRUE(traces.Contains("No channel select listener"));
    }
    cLinkCommandRecorder recorder;
    holder->InitialEnquiryComplete("rack/", "desk/");
    cUICopyPasteResetManager* manager = holder->GetCopyPasteResetManager();
    ASSERT_NE(manager, nullptr);
    EXPECT_STREQ(manager->GetName(), cManager::cObjectName);
    const std::vector<std::string> lines = recorder.Lines();
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const std::string& line) {
        return line.rfind("desk/Copy Paste Reset Switch Interpreter 0x", 0) == 0 &&
               line.find("-> UI Copy Paste Reset Status") != std::string::npos;
    }));

    // Its texts show through the holder's popup proxy.
    QSignalSpy shown(holder->GetNotificationPopupProxy(), &cNotificationPopupProxy::ShowMessageSignal);
    const UBYTE refused = 5;
    Post(manager->GetHandle(), cManager::cStatusMethod, &refused, 1);
    Pump();
    ASSERT_EQ(shown.count(), 1);
    EXPECT_EQ(shown.at(0).at(0).toString(), QString("Cannot reset this!"));

    // With the listener, a selection is the holder's at once.
    ASSERT_NE(holder->GetChannelSelectListener(), nullptr);
    holder->SelectChannel(cInput3);
    EXPECT_EQ(holder->GetCurrentlySelectedChannel(), holder->GetChannelManager()->GetChannel(cInput3));
}

// The touch screen's listen manager against the engine's real "Monitor
// Manager" and the surface's real switch manager: touches on listen
// highlights become the active monitor source, the sources the engine
// reports light the highlights and name what is heard, and the surface's
// listen switch, cancel and PAFL number are followed.

#include "TestSupport/ProgramFonts.h"
#include "TestSupport/cLinkCommandRecorder.h"
#include "TestSupport/cRouterFixture.h"
#include "TestSupport/cTraceCapture.h"

#include "DedodUri/Core/Mixers/cMonitorManager.h"
#include "Surface/Core/Root/cSurfacePanelSettings.h"
#include "Surface/Protocol/SurfaceSwitchManagerProtocol.h"
#include "ZEMCommon/TouchScreen/UIManagers/Listen/cUIListenManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/Popups/cNotificationPopupProxy.h"
#include "ZEMQtGUIComponents/Highlights/HighlightWidget.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QWidget>
#include <QtTest/QTest>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace ListenManagerTest
{
using cListenManager = cUIListenManager;
namespace ListenSwitchProtocol = SurfaceSwitchManagerProtocol;

// Input 5/6 is a stereo pair, input 3 a mono channel.
const sChannelStripKey cStereoInput5(eChannelStripInput, 4);
const sChannelStripKey cMonoInput3(eChannelStripInput, 2);

// The FX rack: each unit's effect by name; records the units asked about.
class cStandInFXRack : public iListenFXRack
{
public:
    QString EffectName(UBYTE unit) const override
    {
        mAsked.push_back(unit);
        const auto found = mEffects.find(unit);
        return found == mEffects.end() ? QString() : found->second;
    }
    void Change(UBYTE unit, const QString& effect)
    {
        mEffects[unit] = effect;
        Q_EMIT EffectChanged(unit);
    }
    std::map<UBYTE, QString> mEffects;
    mutable std::vector<UBYTE> mAsked;
};
}

using namespace ListenManagerTest;

class UIListenManager : public cRouterFixture
{
protected:
    void SetUp() override
    {
        cRouterFixture::SetUp();
        cUIServices::RegisterMetaTypes();
        qRegisterMetaType<sNotificationLookAndFeel>("sNotificationLookAndFeel");
        qRegisterMetaType<cNotificationPopupProxy::ePopupPriority>("cNotificationPopupProxy::ePopupPriority");
        ProgramFonts::Start();
        mMonitor = std::make_unique<cMonitorManager>(nullptr, nullptr, nullptr, nullptr, nullptr);
        mSwitches = std::make_unique<cSurfaceSwitchManager>();
        cListenManager::sServices services;
        services.mPopups = &mPopups;
        services.mFXRack = &mRack;
        services.mChannels = [](sChannelStripKey key) {
            cListenManager::sListenChannel channel;
            if (key == cStereoInput5 || key == cMonoInput3)
                channel = {true, key.mNumber, key == cStereoInput5};
            return channel;
        };
        mManager = std::make_unique<cListenManager>(std::move(services));
        Pump();
        mParent.resize(400, 300);
        mParent.show();
    }
    void TearDown() override
    {
        mManager.reset();
        mSwitches.reset();
        mMonitor.reset();
        ProgramFonts::Stop();
        cRouterFixture::TearDown();
    }
    // The surface's listen key pressed (on) or its switch released.
    void ListenKey(bool on)
    {
        const UBYTE byte = on ? 1 : 0;
        Post(mSwitches->GetHandle(), ListenSwitchProtocol::Method(ListenSwitchProtocol::P_LISTEN), &byte, 1);
        Pump();
    }
    void Source(std::vector<UBYTE> bytes, UBYTE bus = 0)
    {
        Post(mManager->GetHandle(), UWORD(cListenManager::cSourceMethod + bus), bytes.data(), int(bytes.size()));
        Pump();
    }
    // A listen highlight at a point, reporting presses, on its own channel.
    std::unique_ptr<cListenHighlightWidget> Highlight(eMonitorSourcePoint point)
    {
        auto widget = std::make_unique<cListenHighlightWidget>(&mParent, point, QString());
        widget->SetMouseReportingEnabled(true);
        widget->setGeometry(0, 0, 200, 120);
        mManager->ConnectListenHighlightWidget(widget.get());
        return widget;
    }
    void Press(cListenHighlightWidget* widget)
    {
        widget->show();
        QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
        Pump();
    }
    static QString LastText(const QSignalSpy& shown)
    {
        return shown.isEmpty() ? QString() : shown.last().at(0).toString();
    }
    // Lit: faint and letting touches through to the control beneath.
    static bool Lit(const cListenHighlightWidget* widget)
    {
        return widget->testAttribute(Qt::WA_TransparentForMouseEvents);
    }

    QWidget mParent;
    cNotificationPopupProxy mPopups;
    cStandInFXRack mRack;
    std::unique_ptr<cMonitorManager> mMonitor;
    std::unique_ptr<cSurfaceSwitchManager> mSwitches;
    std::unique_ptr<cListenManager> mManager;
};

TEST_F(UIListenManager, TouchesOnHighlightsBecomeTheMonitorSourceAndAreNamed)
{
    QSignalSpy shown(&mPopups, &cNotificationPopupProxy::ShowMessageSignal);
    auto gate = Highlight(MONITOR_GATE);
    gate->SetChannelLocked(cStereoInput5);
    auto band = Highlight(MONITOR_MBC_BAND_2);
    band->SetDynamicsUnit(2, false);

    // Listening off: a touch sends nothing.
    Press(gate.get());
    EXPECT_EQ(mMonitor->GetSource(0).mPoint, MONITOR_OFF);

    ListenKey(true);
    ASSERT_TRUE(mManager->GetListenSwitchState());
    Press(gate.get());
    const cMonitorManager::sSource& heard = mMonitor->GetSource(0);
    EXPECT_EQ(heard.mPoint, MONITOR_GATE);
    EXPECT_EQ(heard.mChannelType, eAudioChannelInput);
    EXPECT_EQ(heard.mA, 4);
    EXPECT_EQ(heard.mB, 5);
    EXPECT_EQ(mManager->GetSource(0).mKey, cStereoInput5);
    EXPECT_EQ(LastText(shown), QStringLiteral("Ip 5/6 - Gate\n(Touch here to cancel)"));
    EXPECT_EQ(shown.last().at(1).value<cNotificationPopupProxy::ePopupPriority>(),
              cNotificationPopupProxy::POPUP_PRIORITY_CACHED);
    const auto look = shown.last().at(2).value<sNotificationLookAndFeel>();
    EXPECT_EQ(look.mColour, QColor(255, 180, 50, 255));
    EXPECT_EQ(look.mIconStyle, QStringLiteral("LISTEN_INDICATOR_ICON"));
    EXPECT_TRUE(Lit(gate.get()));
    EXPECT_FALSE(Lit(band.get()));

    // Mono dynamics unit 3.
    Press(band.get());
    EXPECT_EQ(heard.mPoint, MONITOR_MBC_BAND_2);
    EXPECT_EQ(heard.mA, 2);
    EXPECT_EQ(heard.mB, 2);
    EXPECT_EQ(LastText(shown), QStringLiteral("Skarn 3: MBC Band 2\n(Touch here to cancel)"));
    EXPECT_TRUE(Lit(band.get()));
    EXPECT_FALSE(Lit(gate.get()));

    // A touch whose channel does not exist is ignored.
    auto other = Highlight(MONITOR_HPF);
    other->SetChannelLocked(sChannelStripKey(eChannelStripInput, 40));
    Press(other.get());
    EXPECT_EQ(heard.mPoint, MONITOR_MBC_BAND_2);
}

TEST_F(UIListenManager, AnFXPointFollowsItsUnitsEffect_AndAUnitAbove15IsRefused)
{
    QSignalSpy shown(&mPopups, &cNotificationPopupProxy::ShowMessageSignal);
    QSignalSpy hidden(&mPopups, &cNotificationPopupProxy::HideMessageSignal);
    mRack.mEffects[4] = QStringLiteral("Hall");
    Source({13, 4});
    EXPECT_EQ(LastText(shown), QStringLiteral("FX 5: Hall - Pt 2\n(Touch here to cancel)"));
    EXPECT_EQ(mMonitor->GetSource(0).mFXUnit, 4);

    // Only the unit being heard renames it.
    shown.clear();
    mRack.Change(3, QStringLiteral("Echo"));
    EXPECT_EQ(shown.count(), 0);
    mRack.Change(4, QStringLiteral("Plate"));
    EXPECT_EQ(LastText(shown), QStringLiteral("FX 5: Plate - Pt 2\n(Touch here to cancel)"));

    // The rack has units 0 to 15: unit 16 addresses none.
    cTraceCapture traces;
    mRack.mAsked.clear();
    shown.clear();
    Source({12, 16});
    EXPECT_TRUE(traces.Contains("FX unit 16 of listen point 12 on PAFL bus 0 does not exist: refused"));
    EXPECT_TRUE(mRack.mAsked.empty());
    EXPECT_EQ(shown.count(), 0);
    ASSERT_FALSE(hidden.isEmpty());
    EXPECT_EQ(hidden.last().at(0).value<cNotificationPopupProxy::ePopupPriority>(),
              cNotificationPopupProxy::POPUP_PRIORITY_CACHED);
    EXPECT_EQ(mManager->GetSource(0).mPoint, MONITOR_OFF);
    // Not passed on: the engine still listens to unit 4.
    EXPECT_EQ(mMonitor->GetSource(0).mFXUnit, 4);
    mRack.Change(4, QStringLiteral("Room"));
    EXPECT_EQ(shown.count(), 0);
}

TEST_F(UIListenManager, EachOfTheFourFXPoints_NamesItsUnit_TheFirstAndTheLastUnitIncluded)
{
    QSignalSpy shown(&mPopups, &cNotificationPopupProxy::ShowMessageSignal);
    mRack.mEffects[0] = QStringLiteral("Plate");
    mRack.mEffects[15] = QStringLiteral("Hall");
    struct sCase
    {
        UBYTE mPoint;
        UBYTE mUnit;
        const char* mText;
    };
    const sCase cases[] = {
        {12, 0, "FX 1: Plate - Pt 1\n(Touch here to cancel)"},
        {13, 15, "FX 16: Hall - Pt 2\n(Touch here to cancel)"},
        {14, 0, "FX 1: Plate - Pt 3\n(Touch here to cancel)"},
        {15, 15, "FX 16: Hall - Pt 4\n(Touch here to cancel)"},
    };
    for (const sCase& c : cases)
    {
        SCOPED_TRACE(int(c.mPoint));
        shown.clear();
        Source({c.mPoint, c.mUnit});
        EXPECT_EQ(LastText(shown), QString::fromLatin1(c.mText));
        EXPECT_EQ(int(mManager->GetSource(0).mPoint), c.mPoint);
        EXPECT_EQ(mManager->GetSource(0).mFXUnit, c.mUnit);
        EXPECT_EQ(mMonitor->GetSource(0).mFXUnit, c.mUnit);
    }
}

TEST_F(UIListenManager, SourcesShorterThanTheirPointsLayoutAreRefused)
{
    Source({6, 0, 2, 2});
    ASSERT_EQ(mManager->GetSource(0).mPoint, MONITOR_GATE);
    QSignalSpy current(mManager.get(), &cListenManager::CurrentPAFLSourceAndChannel);
    const std::vector<std::vector<UBYTE>> shortSources = {{8, 0, 4}, {17, 2}, {13}, {}};
    for (const std::vector<UBYTE>& bytes : shortSources)
    {
        cTraceCapture traces;
        Source(bytes);
        EXPECT_TRUE(traces.Contains("Active monitor source")) << bytes.size() << " bytes";
        EXPECT_EQ(current.count(), 0) << bytes.size() << " bytes";
        const cListenManager::sSource kept = mManager->GetSource(0);
        EXPECT_EQ(kept.mPoint, MONITOR_GATE);
        EXPECT_EQ(kept.mKey, cMonoInput3);
        EXPECT_EQ(mMonitor->GetSource(0).mPoint, MONITOR_GATE);
    }
}

TEST_F(UIListenManager, FollowsTheSurfacesSwitchCancelAndPAFLNumber)
{
    QSignalSpy shown(&mPopups, &cNotificationPopupProxy::ShowMessageSignal);
    QSignalSpy hidden(&mPopups, &cNotificationPopupProxy::HideMessageSignal);
    const auto hints = [&] {
        int count = 0;
        for (const QList<QVariant>& call : shown)
            count += call.at(0).toString() == QStringLiteral("Touch highlighted area to listen...") ? 1 : 0;
        return count;
    };
    auto first = Highlight(MONITOR_GATE);
    first->SetChannelLocked(cMonoInput3);
    auto second = Highlight(MONITOR_MBC_BAND_1);

    // The hint once each time listening is switched on.
    for (int turn = 0; turn < 2; ++turn)
    {
        shown.clear();
        ListenKey(true);
        for (cListenHighlightWidget* widget : {first.get(), second.get()})
        {
            widget->hide();
            widget->show();
        }
        EXPECT_EQ(hints(), 1) << "turn " << turn;
        hidden.clear();
        ListenKey(false);
        EXPECT_FALSE(mManager->GetListenSwitchState());
        ASSERT_EQ(hidden.count(), 1);
        EXPECT_EQ(hidden.at(0).at(0).value<cNotificationPopupProxy::ePopupPriority>(),
                  cNotificationPopupProxy::POPUP_PRIORITY_MOMENTARY);
    }

    // The surface's cancel switches listening off and clears the source;
    // point 0 hides the notification and lights nothing.
    ListenKey(true);
    Press(first.get());
    ASSERT_EQ(mMonitor->GetSource(0).mPoint, MONITOR_GATE);
    ASSERT_TRUE(Lit(first.get()));
    hidden.clear();
    const UBYTE cancel = 1;
    Post(mManager->GetHandle(), cListenManager::cCancelMethod, &cancel, 1);
    Pump();
    EXPECT_FALSE(mSwitches->IsPressed(eListenSwitch));
    EXPECT_FALSE(mManager->GetListenSwitchState());
    EXPECT_EQ(mMonitor->GetSource(0).mPoint, MONITOR_OFF);
    EXPECT_EQ(mManager->GetSource(0).mPoint, MONITOR_OFF);
    EXPECT_FALSE(Lit(first.get()));
    bool cachedHidden = false;
    for (const QList<QVariant>& call : hidden)
        cachedHidden |= call.at(0).value<cNotificationPopupProxy::ePopupPriority>() ==
                            cNotificationPopupProxy::POPUP_PRIORITY_CACHED &&
                        call.at(1).toBool();
    EXPECT_TRUE(cachedHidden);

    // PAFL number 2: listening cannot be switched on, nothing is sent.
    const UBYTE bus = 2;
    Post(mManager->GetHandle(), cListenManager::cPAFLNumberMethod, &bus, 1);
    Pump();
    QSignalSpy switched(mManager.get(), &cListenManager::ListenSwitchStatusChanged);
    ListenKey(true);
    EXPECT_EQ(switched.count(), 0);
    mManager->ListenSwitchStateChanged(true);
    EXPECT_FALSE(mManager->GetListenSwitchState());
    mManager->SendActiveMonitorSource(MONITOR_GATE, eAudioChannelInput, 2, false);
    Pump();
    EXPECT_EQ(mMonitor->GetSource(0).mPoint, MONITOR_OFF);
    EXPECT_EQ(mMonitor->GetSource(1).mPoint, MONITOR_OFF);
}

// The hint lies over the notice, in the same place: a place heard takes it
// away, so that the notice shows and a touch on it cancels; it does not come
// back while listening stays on.
TEST_F(UIListenManager, APlaceHeardTakesTheHintAwayFromOverItsNotice)
{
    QSignalSpy shown(&mPopups, &cNotificationPopupProxy::ShowMessageSignal);
    QSignalSpy hidden(&mPopups, &cNotificationPopupProxy::HideMessageSignal);
    const auto momentaryHidden = [&] {
        return std::count_if(hidden.begin(), hidden.end(), [](const QList<QVariant>& call) {
            return call.at(0).value<cNotificationPopupProxy::ePopupPriority>() ==
                   cNotificationPopupProxy::POPUP_PRIORITY_MOMENTARY;
        });
    };
    auto gate = Highlight(MONITOR_GATE);
    gate->SetChannelLocked(cMonoInput3);
    ListenKey(true);
    gate->hide();
    gate->show();
    ASSERT_EQ(LastText(shown), QStringLiteral("Touch highlighted area to listen..."));
    hidden.clear();
    Press(gate.get());
    ASSERT_EQ(mManager->GetSource(0).mPoint, MONITOR_GATE);
    EXPECT_TRUE(LastText(shown).endsWith(QStringLiteral("(Touch here to cancel)"))) << LastText(shown).toStdString();
    EXPECT_EQ(shown.last().at(1).value<cNotificationPopupProxy::ePopupPriority>(),
              cNotificationPopupProxy::POPUP_PRIORITY_CACHED);
    EXPECT_EQ(momentaryHidden(), 1) << "the hint stayed over the notice";
    // Shown again, the highlight brings no hint back.
    shown.clear();
    gate->hide();
    gate->show();
    for (const QList<QVariant>& call : shown)
        EXPECT_NE(call.at(0).toString(), QStringLiteral("Touch highlighted area to listen..."));
}

// The manager's five links, in order, by their method numbers.
TEST_F(UIListenManager, TheFiveLinksByNumber)
{
    cLinkCommandRecorder links;
    cListenManager::sServices services;
    services.mPopups = &mPopups;
    services.mFXRack = &mRack;
    services.mEnginePrefix = "rack/";
    services.mSurfacePrefix = "desk/";
    cListenManager other(std::move(services), "Listen Links");
    const std::vector<std::string> expected = {
        "desk/Bank Switcher Manager 0x1015 -> Listen Links 0x1004 sync 1 remove 0 bidirectional 0",
        "desk/Surface Switch Manager 0x1001 -> Listen Links 0x1002 sync 0 remove 0 bidirectional 1",
        "desk/Control Surface Channel Selector Lite 0x1082 -> Listen Links 0x1003 sync 0 remove 0 bidirectional 0",
        "rack/Monitor Manager 0x1000 -> Listen Links 0x1000 sync 1 remove 0 bidirectional 1",
        "rack/Monitor Manager 0x1001 -> Listen Links 0x1001 sync 1 remove 0 bidirectional 1",
    };
    EXPECT_EQ(links.Lines(), expected);
}

namespace ListenManagerTest
{
// The listen points' names, and the audio channel type each strip type
// listens on.
TEST(UIListenManagerTables, PointNamesAndStripAudioChannelTypes)
{
    const char* const names[] = {
        "",           "HPF",        "LPF",          "Preamp",       "Trim",         "Gate SCF",
        "Gate",       "Insert Ret", "PEQ",          "GEQ",          "Comp SCF",     "Comp",
        "Pt 1",       "Pt 2",       "Pt 3",         "Pt 4",         "MBC Band 1",   "MBC Band 2",
        "MBC Band 3", "MBC Band 4", "DynEQ Band 1", "DynEQ Band 2", "DynEQ Band 3", "DynEQ Band 4",
    };
    for (int point = 0; point < 24; ++point)
        EXPECT_EQ(cListenManager::GetMonitorSourcePointName(eMonitorSourcePoint(point)),
                  QString::fromLatin1(names[point]))
            << point;
    // Strip types 1 to 15.
    const int types[] = {0, 2, 2, 2, 2, 4, 4, 2, 4, 2, 2, 1, 4, 3, 3};
    for (int strip = 1; strip <= 15; ++strip)
        EXPECT_EQ(int(cListenManager::GetAudioChannelType(sChannelStripKey(eChannelStripType(strip), 0))),
                  types[strip - 1])
            << strip;
}
}

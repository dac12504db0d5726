/*
 * Checks the South equaliser, value and meter views by building them in a test window, changing
 * the selected channel or a selector parameter, and reading back what follows. The results are
 * read from widgets, from the link commands a recorder collects, from drivers looked up by name in
 * the registry, and from grabbed pixels. Views go through one helper that parents, places and
 * remembers them, so that teardown can delete them before the recorder, the selectors and the base
 * world they work with. Changes arrive through events, which is why a Settle() or a WaitUntil()
 * stands between an action and its check. The band tables at the end need no view and run as a
 * plain test.
 */
#include "cSouthWorldFixture.h"

#include "TestSupport/ColourProbes.h"
#include "TestSupport/QmlWarnings.h"
#include "TestSupport/QuickFrames.h"
#include "TestSupport/cLinkCommandRecorder.h"
#include "TestSupport/cTraceCapture.h"

#include "DedodUri/Protocol/EqualiserProtocol.h"
#include "KVNet/Core/cRegistryRouter.h"
#include "KVNet/Core/cSyscallThread.h"
#include "KVNet/Core/sParameterLinkingCommand.h"
#include "QtGUIComponents/KVNetDrivers/cQtSignalSlotDrivers.h"
#include "QtGUIComponents/Widgets/Buttons/cSwitchWidget.h"
#include "QtGUIComponents/Widgets/Drawing/cStyledPanel.h"
#include "QtGUIComponents/Widgets/Texts/cLabeledComponent.h"
#include "QtGUIComponents/Widgets/Texts/cTextDisplay.h"
#include "QtGUIComponents/qml/cTextFitCheck.h"
#include "TouchScreen/Forms/South/Views/Meters/cSouthMeterDisplay.h"
#include "TouchScreen/Forms/South/Views/Meters/cSouthMeterItem.h"
#include "TouchScreen/Forms/South/Views/PEQValues/cSouthValueView.h"
#include "TouchScreen/Forms/South/Views/SeparatePEQ/cSouthPEQView.h"
#include "TouchScreen/Forms/South/Views/SouthEQGround.h"
#include "TouchScreen/Forms/South/Views/UnifiedPEQ/cSouthUnifiedPEQView.h"
#include "ZEMCommon/Audio/cMeteringUtility.h"
#include "ZEMCommon/TouchScreen/UIManagers/Channels/cChannelManager.h"
#include "ZEMQtGUIComponents/Controls/cCompactValueWidget.h"
#include "ZEMQtGUIComponents/EQViews/LabelledPEQWidget.h"
#include "ZEMQtGUIComponents/EQViews/FadingValueLabel.h"
#include "ZEMQtGUIComponents/EQViews/SinglePEQWidget.h"

#include <QDir>
#include <QQmlContext>
#include <QQmlError>
#include <QQmlIncubator>
#include <QQuickItem>
#include <QQuickWidget>
#include <QTemporaryFile>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

namespace SouthTest
{
using namespace ChannelSelectorProtocol;

// Fixture for the view tests, built on the base world. It adds a recorder of link commands, extra
// selectors a test can ask for, and a list of views to delete. The test parameter is the screen
// scale, so expected sizes are written as design pixels and passed through At().
class SouthViews : public cSouthWorld
{
protected:
    void SetUp() override
    {
        // The base world comes up first and goes down last; the recorder lives strictly inside it.
        cSouthWorld::SetUp();
        mLinks = std::make_unique<cLinkCommandRecorder>();
    }
    void TearDown() override
    {
        // Views go first, while the selectors and the base world still exist. A view that a test
        // has already deleted reads as null through its QPointer, and deleting null does nothing,
        // so an early delete in a test is harmless here.
        for (QPointer<QWidget>& view : mViews)
            delete view.data();
        {
            // The recorder is destroyed with the dispatch lock held. The inner scope releases the
            // lock before the selectors and the base world are taken down.
            cSyscallPollLocker lock;
            mLinks.reset();
        }
        mAttributes.clear();
        cSouthWorld::TearDown();
    }
    // Adopts a view made with new: it becomes a child of the test window, is shown, and is noted
    // for deletion in TearDown. Events are settled before it returns, so the caller can check the
    // view at once. The pointer handed back is the one passed in, with its own type kept.
    template<typename tView>
    tView* Show(tView* view)
    {
        view->setParent(&mWindowLayer.mWindow);
        // Each view gets the same strip of the screen, 1024 x 163 design pixels starting 605 down.
        // Two views shown in one test therefore lie on top of each other, which matters only where
        // pixels are grabbed.
        view->setGeometry(0, At(605), At(1024), At(163));
        view->show();
        mViews.push_back(view);
        Settle();
        return view;
    }
    // Counts the recorded commands that have both this source method and this destination path,
    // whatever their destination method. An expected count of 1 thus catches a missing link as
    // well as one made twice.
    int LinksFrom(UWORD method, const std::string& destination) const
    {
        const auto& commands = mLinks->Commands();
        return int(std::count_if(commands.begin(), commands.end(), [&](const sParameterLinkingCommand& c) {
            return c.mSourceMethod == method && destination == c.mDestinationPath;
        }));
    }
    // Tells whether a command for this destination was recorded, from whichever source. The
    // std::string operand makes the comparison one of text, not of pointers.
    bool Linked(const std::string& destination) const
    {
        for (const sParameterLinkingCommand& c : mLinks->Commands())
            if (destination == c.mDestinationPath)
                return true;
        return false;
    }
    // The engine's full-range option of a kind, 0 or 1.
    ProcessingPageTest::cSelectorLite& Attributes(const char* name)
    {
        // The selector is held by unique_ptr so that the reference returned stays good when a
        // later call makes the vector grow. One test relies on this by keeping such a reference
        // while it works.
        mAttributes.push_back(std::make_unique<ProcessingPageTest::cSelectorLite>(
            name, 1, std::set<UWORD>{EqualiserProtocol::PEQAttributes::P_ALLOW_FULL_RANGE}));
        return *mAttributes.back();
    }
    // Grabs the view and saves it to the gallery under the name plus the fixture's suffix. A
    // failed save fails the test but does not stop it.
    void Picture(QWidget* view, const char* name)
    {
        EXPECT_TRUE(Gallery::Save(Grab(view), QStringLiteral("TouchScreenGallery"), QLatin1String(name) + Suffix()));
    }

    std::unique_ptr<cLinkCommandRecorder> mLinks;
    std::vector<std::unique_ptr<ProcessingPageTest::cSelectorLite>> mAttributes;
    // Weak pointers, because a view may be gone before TearDown, deleted by the test itself or
    // along with its parent window.
    std::vector<QPointer<QWidget>> mViews;
};

// The cases of SouthViews whose outcome no scale changes (what is sent,
// stored, traced or shown as text, a state, a link): at the default scale
// only; sizes, places and pictures stay at each scale.
class SouthViewsBehaviour : public SouthViews
{
};

TEST_P(SouthViews, ValuesFollowTheSelectorsBandTypes_AndTheChannelKind)
{
    const cValuesOnlyConfigData config;
    // Two views with different bands run side by side: view 6 is checked for its HM link and view
    // 2 for its LF link, so the view number must be part of each path.
    auto* view = Show(new cSouthValueView(mServices, 6, &config, ""));
    Show(new cSouthValueView(mServices, 2, &config, ""));
    EXPECT_TRUE(Linked("South View 6 HM PEQ Graph Widget_Value_Display_Freq"));
    EXPECT_TRUE(Linked("South View 2 LF PEQ Graph Widget_Value_Display_Freq"));
    // HM is band index 2, so its range parameter lies two strides of cValuesPerBand after the
    // first band's. The link must already be there once, before this test selects a channel.
    EXPECT_EQ(LinksFrom(UWORD(P_BAND1_FREQUENCY_RANGE + 2 * cValuesPerBand),
                        "South View 6 HM PEQ Graph Widget_Value_Display_Freq"),
              1);

    SelectChannel(Channel(eChannelStripFXReturn, 0));
    EXPECT_TRUE(view->Panel(0)->isVisible()) << "an FX return's PEQ is its unit's";
    // Type 3 shows neither width nor gain. Only the first band's type is set, so the second panel
    // must keep its gain label; this catches a type applied to all bands.
    mLite->SetByte(P_BAND1_TYPE, 3);
    Settle();
    EXPECT_FALSE(view->Panel(0)->ValueDisplay()->WidthLabel()->isVisible());
    EXPECT_FALSE(view->Panel(0)->ValueDisplay()->GainLabel()->isVisible());
    EXPECT_TRUE(view->Panel(1)->ValueDisplay()->GainLabel()->isVisible());
    Picture(view, "SouthValueView");
    mLite->SetByte(P_BAND1_TYPE, 0);
    Settle();
    EXPECT_TRUE(view->Panel(0)->ValueDisplay()->WidthLabel()->isVisible());
    // The switch only displays the type here: with this attribute mouse events pass through it to
    // whatever lies beneath.
    EXPECT_TRUE(view->Panel(0)->BandTypeSwitch()->testAttribute(Qt::WA_TransparentForMouseEvents));

    // For a DCA the panel itself must hide, not just its labels.
    SelectChannel(Channel(eChannelStripDCA, 0));
    EXPECT_FALSE(view->Panel(0)->isVisible());
}

TEST_P(SouthViews, SeparateGraphsFollowTheFullRangeOptionOfTheSelectedKind)
{
    // The input option is set before the view exists, so the view has to pick up a value that is
    // already there rather than wait for a change.
    Attributes(EqualiserProtocol::PEQAttributes::cInputName).SetByte(PARAMETER_BASE, 1);
    ProcessingPageTest::cSelectorLite& mix = Attributes(EqualiserProtocol::PEQAttributes::cMixName);
    cSeparateGraphsConfigData config;
    auto* view = Show(new cSouthPEQView(mServices, 4, &config, "", ""));
    // An FX return follows the input option, and all four bands must take it. The mono aux below
    // follows the mix option, which has not been set yet.
    SelectChannel(Channel(eChannelStripFXReturn, 1));
    for (int band = 0; band < 4; ++band)
        EXPECT_TRUE(view->Panel(band)->IsFullRange()) << band;
    SelectChannel(Channel(eChannelStripMonoAux, 0));
    EXPECT_FALSE(view->Panel(3)->IsFullRange());
    SelectChannel(Channel(eChannelStripInput, 0));
    mix.SetByte(PARAMETER_BASE, 1);
    Settle();
    EXPECT_TRUE(view->Panel(0)->IsFullRange()) << "the mix option leaves an input alone";
    // Type 1 hides the first band's width but is not passed on to the second band.
    mLite->SetByte(P_BAND1_TYPE, 1);
    Settle();
    EXPECT_FALSE(view->Panel(0)->WidthValue()->isVisible());
    EXPECT_TRUE(view->Panel(1)->WidthValue()->isVisible());
    Picture(view, "SouthSeparateGraphs");

    // The config object is changed and handed over again. The existing graph must take the new
    // flag from SetConfig, without the view being built anew.
    config.SetShowValuesOnChannelSelect(true);
    view->SetConfig(&config);
    EXPECT_TRUE(view->Panel(2)->Graph()->mShowValuesOnChannelChange);
}

TEST_P(SouthViews, TheUnifiedGraphLinksTheEQBypassOnce_AndTakesNoInput)
{
    cUnifiedGraphsConfigData config;
    config.SetShowValuesOnChannelSelect(true);
    auto* view = Show(new cSouthUnifiedPEQView(mServices, 1, &config, ""));
    SelectChannel(Channel(eChannelStripInput, 2));
    // The EQ bypass belongs to the whole equaliser, so the four-band graph gets it in one link
    // although the view handles four bands.
    EXPECT_EQ(LinksFrom(P_PEQ_IN, "South View 1 Combined PEQ Graph Widget"), 1);
    EXPECT_EQ(LinksFrom(P_BAND4_TYPE, "South View 1 Combined PEQ Graph Widget"), 1);
    EXPECT_FALSE(view->Graph()->isEnabled());
    EXPECT_TRUE(view->Graph()->mShowValuesOnChannelChange);
    EXPECT_TRUE(view->BandTypeSwitch(3)->testAttribute(Qt::WA_TransparentForMouseEvents));
    Picture(view, "SouthUnifiedGraph");
    // With no channel selected there is nothing to draw, and the graph must hide.
    SelectChannel(nullptr);
    EXPECT_FALSE(view->Graph()->isVisible());
}

// The graph views' own tables: each separate band panel's name, style,
// width texts and sizes, which band types hide its width, and the drivers the
// views name; the unified view's panels, graph size and band switches.
TEST_P(SouthViews, TheGraphViewsNamesStylesTextsAndSizes_AreTheirTables)
{
    cSeparateGraphsConfigData separate;
    auto* view = Show(new cSouthPEQView(mServices, 4, &separate, "", ""));
    const char* const titles[] = {"LF", "LM", "HM", "HF"};
    const char* const styles[] = {"PEQ_BAND_1", "PEQ_BAND_2", "PEQ_BAND_3", "PEQ_BAND_4"};
    for (int b = 0; b < 4; ++b)
    {
        SCOPED_TRACE(titles[b]);
        // The rest of the loop dereferences this panel without a check, so the view has to supply
        // one for each of the four band indexes.
        cSouthPEQPanel* panel = view->Panel(b);
        // Named after its title, which it shows.
        EXPECT_EQ(panel->objectName(), QLatin1String(titles[b]));
        EXPECT_EQ(panel->GetBaseStyle(), QLatin1String(styles[b]));
        EXPECT_EQ(panel->WidthLabel()->GetText(), QStringLiteral("Width:"));
        EXPECT_EQ(panel->BandTypeSwitch()->minimumSize(), QSize(At(28), At(28)));
        EXPECT_EQ(panel->BandTypeSwitch()->maximumSize(), QSize(At(28), At(28)));
        EXPECT_EQ(panel->WidthLabel()->minimumWidth(), At(30));
        // Only a lower bound: the value box may ask for more room than 20 design pixels, whereas
        // the caption's minimum above is exact.
        EXPECT_GE(panel->WidthValue()->minimumWidth(), At(20));
        EXPECT_TRUE(panel->WidthValue()->testAttribute(Qt::WA_TransparentForMouseEvents));
        // The driver is found by its registered name, which holds the view number and the band
        // title, for example "Small South View 4 LF Width Driver". A lookup that gives cNoHandle
        // means no such object is registered.
        EXPECT_NE(gRegistryRouter->LookupHandle(
                      QStringLiteral("Small South View 4 %1 Width Driver").arg(QLatin1String(titles[b])).toLatin1()),
                  KVNet::cNoHandle);
    }
    for (int type = 0; type <= 5; ++type)
    {
        // The type is given straight to the panel, so the selector plays no part. Types 1 to 4
        // hide the width; 0 and 5, the two ends of the loop, show it.
        view->Panel(1)->UpdateEQType(type);
        const bool hidden = type >= 1 && type <= 4;
        // isHidden() asks for the widget's own flag. isVisible() would also turn false when a
        // parent is hidden and would mix up the two cases.
        EXPECT_EQ(view->Panel(1)->WidthLabel()->isHidden(), hidden) << type;
        EXPECT_EQ(view->Panel(1)->WidthValue()->isHidden(), hidden) << type;
    }
    for (const char* driver :
         {"South View 4 Input Full Range Driver", "South View 4 Mix Full Range Driver",
          "Small South View 4 LF Band Type Switch Driver", "Small South View 4 HF Band Type Switch Driver"})
        EXPECT_NE(gRegistryRouter->LookupHandle(driver), KVNet::cNoHandle) << driver;

    cUnifiedGraphsConfigData unified;
    auto* combined = Show(new cSouthUnifiedPEQView(mServices, 1, &unified, ""));
    // Fixed 1024 x 127 (at other scales its smallest and largest sizes are
    // scaled each on its own and may differ by a pixel).
    if (GetParam() == 1.0)
    {
        EXPECT_EQ(combined->Graph()->minimumSize(), QSize(1024, 127));
        EXPECT_EQ(combined->Graph()->maximumSize(), QSize(1024, 127));
    }
    bool transparent = false;
    // Direct children only, so a panel nested inside a band panel cannot satisfy the check. One
    // transparent panel is enough.
    for (const cStyledPanel* panel : combined->findChildren<cStyledPanel*>(QString(), Qt::FindDirectChildrenOnly))
        transparent = transparent || panel->GetBaseStyle() == QLatin1String("TRANSPARENT");
    EXPECT_TRUE(transparent);
    for (int b = 0; b < 4; ++b)
    {
        SCOPED_TRACE(titles[b]);
        EXPECT_EQ(combined->BandPanel(b)->GetBaseStyle(), QLatin1String(styles[b]));
        EXPECT_EQ(combined->BandPanel(b)->minimumHeight(), At(32));
        // The parent is checked first because the geometry that follows is relative to it. At
        // scale 1 the switch starts 2 down and is 28 high, which leaves 2 below it in a panel
        // whose minimum height is 32.
        EXPECT_EQ(combined->BandTypeSwitch(b)->parentWidget(), combined->BandPanel(b));
        EXPECT_EQ(combined->BandTypeSwitch(b)->geometry(), QRect(At(4), At(2), At(28), At(28)));
    }
    for (const char* driver :
         {"Small South View 1 LF Band Type Switch Driver", "Small South View 1 HF Band Type Switch Driver"})
        EXPECT_NE(gRegistryRouter->LookupHandle(driver), KVNet::cNoHandle) << driver;
    // LM takes no band type, so no driver is registered for it. This agrees with the link table,
    // where only the LF and HF bands have a type row.
    EXPECT_EQ(gRegistryRouter->LookupHandle("Small South View 1 LM Band Type Switch Driver"), KVNet::cNoHandle);
}

// The graphs' parameters each selector value is linked to, band by band, in
// the separate graphs (one graph a band) and the unified graph (band b's
// parameter of the four-band graph): method numbers and directions.
TEST_P(SouthViewsBehaviour, TheGraphsLinkTable_EveryRowForEveryBand)
{
    cSeparateGraphsConfigData separate;
    Show(new cSouthPEQView(mServices, 4, &separate, "", ""));
    cUnifiedGraphsConfigData unified;
    Show(new cSouthUnifiedPEQView(mServices, 1, &unified, ""));
    SelectChannel(Channel(eChannelStripInput, 0));

    // One expected link: the band, the selector's method, the method it goes to in the band's own
    // graph, the method it goes to in the four-band graph, and whether the link runs both ways.
    struct sLink
    {
        int mBand;
        int mSelector;
        int mSingle;
        int mFourBand;
        bool mBoth;
    };
    std::vector<sLink> table;
    for (int b = 0; b < 4; ++b)
    {
        // The same selector method for all four bands, the EQ bypass. It adds four rows, which
        // expect one link in each separate graph but share a single link in the unified graph.
        table.push_back({b, 4157, 4099, 4099, true});
        // A band's selector values lie 5 apart, while the four-band graph keeps the same value of
        // its bands side by side. For HM, b = 2, the gain row reads 4149 to 4102 in its own graph
        // and 4104 in the unified one.
        table.push_back({b, 4139 + 5 * b, 4102, 4102 + b, true});
        table.push_back({b, 4138 + 5 * b, 4103, 4106 + b, true});
        table.push_back({b, 4137 + 5 * b, 4104, 4110 + b, true});
        table.push_back({b, 4141 + 5 * b, 4107, 4122 + b, true});
        // The range goes one way only, from the selector to the graph, so a graph cannot write it
        // back.
        table.push_back({b, 4140 + 5 * b, 4108, 4126 + b, false});
    }
    // The band types have no step of 5: LF and HF each have their own selector method. In the
    // unified graph they land at 4114 and 4117, which is 4114 plus the band index. They are
    // one-way too.
    table.push_back({0, 4158, 4105, 4114, false});
    table.push_back({3, 4159, 4105, 4117, false});
    const char* titles[] = {"LF", "LM", "HM", "HF"};
    // Stricter than LinksFrom(): the destination method and the direction must match as well, and
    // a command with mRemove set or mSync clear is not counted. A link with the right ends but the
    // wrong direction therefore shows up as 0.
    const auto count = [&](int source, int destination, const std::string& path, bool both) {
        const auto& commands = mLinks->Commands();
        return int(std::count_if(commands.begin(), commands.end(), [&](const sParameterLinkingCommand& c) {
            return c.mSourceMethod == source && c.mDestinationMethod == destination && path == c.mDestinationPath &&
                   bool(c.mBidirectional) == both && c.mSync != 0 && c.mRemove == 0;
        }));
    };
    const std::string combined = "South View 1 Combined PEQ Graph Widget";
    for (const sLink& l : table)
    {
        SCOPED_TRACE(testing::Message() << "band " << l.mBand << " selector " << l.mSelector);
        const std::string single = std::string("South View 4 ") + titles[l.mBand] + " PEQ Graph Widget";
        EXPECT_EQ(count(l.mSelector, l.mSingle, single, l.mBoth), 1);
        // The EQ bypass goes once to the four-band graph, not once a band.
        EXPECT_GE(count(l.mSelector, l.mFourBand, combined, l.mBoth), 1);
    }
    // Only the LF and HF graphs take a band type.
    EXPECT_EQ(count(4158, 4105, "South View 4 LM PEQ Graph Widget", false), 0);
    EXPECT_EQ(count(4159, 4105, "South View 4 HM PEQ Graph Widget", false), 0);
}

TEST_P(SouthViews, AMeterBankLinksItsStripsToTheRepeater_AndShowsAnInjectedLevel)
{
    // Made before the display, so that warnings given while its QML loads are caught too.
    cQmlWarnings warnings(*cQMLEngineManager::Instance()->GetEngine());
    const cSouthMeterConfigData config(eSouthMeterBankInputs);
    auto* display = Show(new cSouthMeterDisplay(mServices, 5, &config, ""));
    // Later steps dereference the root object, so a bank that failed to load must end the test
    // here.
    ASSERT_EQ(display->status(), QQuickWidget::Ready) << "the bank's QML loads";
    const QStringList loops = warnings.mWarnings.filter(QStringLiteral("Binding loop"));
    EXPECT_TRUE(loops.isEmpty()) << loops.value(0).toStdString();
    const QList<cChannel*> inputs = mHolder->GetChannelManager()->GetVisibleInputChannels();
    ASSERT_EQ(display->Strips()->count(), inputs.size());
    // The stereo pair (inputs 5 and 6) is one strip metered from both.
    cSouthMeterBackend* pair = nullptr;
    for (cSouthMeterBackend* strip : display->Strips()->toList())
        if (strip->GetMeteredChannel()->IsStereo())
            pair = strip;
    ASSERT_NE(pair, nullptr);
    // The right side is metered at the point of the paired channel. The link from there must end
    // at the strip's right-hand meter, exactly once.
    const UWORD right = cMeteringUtility::GetParamPoint(
        eMeterInputPostDelay, UBYTE(pair->GetMeteredChannel()->GetPairedChannel()->GetChannelNumber()));
    EXPECT_EQ(LinksFrom(right, pair->rightMeterBackend()->netObjectName().toStdString()), 1);
    ASSERT_NE(pair->compGRMeterBackend(), nullptr);
    ASSERT_NE(pair->gateGRMeterBackend(), nullptr);

    cSouthMeterBackend* first = display->Strips()->at(0);
    // The name holds the view number and the strip's position in the bank: view 5, first strip,
    // counted from 0.
    EXPECT_EQ(first->leftMeterBackend()->netObjectName(), QStringLiteral("meter_view_5_meter_0"));
    const UWORD point = cMeteringUtility::GetParamPoint(eMeterInputPostDelay, 0);
    // Waits until the repeater has heard from the view before a level is sent. A level sent
    // earlier could arrive before the meters have asked for it, and the bar would stay dark.
    ASSERT_TRUE(WaitUntil([&] {
        Settle();
        return mRepeater->Received().size() > 0 || !mRepeater->ReceivedWith(M_OBJECT_ADD_TO_INFORM_LIST).empty();
    }));
    cSouthMeterItem* bar = nullptr;
    // Walks the scene level by level through childItems(), which gives the visual children. Items
    // created by QML loaders and repeaters are reached this way even where their QObject parent is
    // something else.
    QList<QQuickItem*> items = {display->rootObject()};
    while (!items.isEmpty())
    {
        QQuickItem* item = items.takeFirst();
        // The bar is recognised by the driver it shows, not by a name or a place: it is the one
        // fed by the first strip's left meter.
        if (auto* meter = qobject_cast<cSouthMeterItem*>(item); meter && meter->driver() == first->leftMeterBackend())
            bar = meter;
        items.append(item->childItems());
    }
    ASSERT_NE(bar, nullptr);
    mRepeater->Inform(point, {0xF0, 0x00, 0xF0, 0x00});
    // The level reaches the bar's item on the GUI thread after the driver
    // holds it; the widget draws it on its next frame, a moment later.
    ASSERT_TRUE(WaitUntil([&] {
        Settle();
        return bar->litHeight() > 0.5 * bar->height();
    }));
    // The item already holds its new height, but the grab below needs a frame drawn with it.
    ASSERT_TRUE(NextFrame(display->quickWindow()));
    // The first strip's bar lights, its neighbour's does not.
    const QImage picture = Grab(display);
    // Both points lie at the same height and 32 design pixels apart, one on the first strip's bar
    // and one on its neighbour's. The colours are tested by a margin, green well above red for
    // lit, and not for exact values.
    const QColor lit = picture.pixelColor(At(29), At(90));
    const QColor dark = picture.pixelColor(At(61), At(90));
    EXPECT_GT(lit.green(), lit.red() + 40) << qPrintable(lit.name());
    EXPECT_LT(dark.green(), 80) << qPrintable(dark.name());
    Picture(display, "SouthMeterBank");
}

// A hidden bank makes its strips in the background. Rebuilt meanwhile (its
// channels changed), the strips still being made go with their rows: none
// is abandoned half made, which Qt Quick reports as an object or context
// destroyed during its incubation.
TEST_P(SouthViewsBehaviour, AHiddenBankRebuiltWhileItsStripsAreMade_GivesThemUpWhole)
{
    // The engine is the one the views share. The test drives its incubation by hand, so it must
    // have a controller, and further down the display is checked to use this very engine.
    QQmlEngine* engine = cQMLEngineManager::Instance()->GetEngine();
    ASSERT_NE(engine->incubationController(), nullptr);
    cQmlWarnings warnings(*engine);
    const cSouthMeterConfigData config(eSouthMeterBankInputs);
    // Show() is not used here, because the bank has to stay hidden. The parent and the entry in
    // the list of views are therefore set by hand.
    QPointer<cSouthMeterDisplay> display = new cSouthMeterDisplay(mServices, 5, &config, "");
    display->setParent(&mWindowLayer.mWindow);
    mViews.push_back(display.data());
    ASSERT_EQ(display->status(), QQuickWidget::Ready);
    ASSERT_EQ(display->engine(), engine);
    // Counts the loaders in the scene that are still at work. QQuickLoader is not a public C++
    // class, hence the check by class name and the status read as a number, where 2 is
    // Loader.Loading.
    const auto loading = [display] {
        int count = 0;
        QList<QQuickItem*> open = {display->rootObject()};
        while (!open.isEmpty())
        {
            QQuickItem* item = open.takeFirst();
            if (item->inherits("QQuickLoader") && item->property("status").toInt() == 2)
                ++count;
            open.append(item->childItems());
        }
        return count;
    };
    ASSERT_GT(loading(), 0) << "the hidden bank's strips are made in the background";

    // One millisecond of incubation gets work under way without being meant to finish it, so that
    // the channel list is cleared while strips are still in the making.
    engine->incubationController()->incubateFor(1);
    display->ClearChannelList();
    const auto made = [&] {
        QCoreApplication::processEvents();
        // processEvents() does not by itself deliver deferred deletes posted at this loop level,
        // so they are sent explicitly. Without this, objects given up with deleteLater() would
        // linger and the wait could run out.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return engine->incubationController()->incubatingObjectCount() == 0;
    };
    EXPECT_TRUE(WaitUntil(made));
    EXPECT_EQ(loading(), 0);
    // The display is deleted within the test and the engine is given time to finish, so that
    // warnings from this teardown are also among those read below. TearDown then finds a null
    // pointer.
    delete display.data();
    EXPECT_TRUE(WaitUntil(made));
    const QStringList abandoned = warnings.Abandoned();
    EXPECT_TRUE(abandoned.isEmpty()) << abandoned.size() << " abandoned: " << abandoned.value(0).toStdString();
}

TEST_P(SouthViews, ABankMeterLightsWhatTheSharedMeterLights)
{
    // The bank's own meter beside the shared one on one driver, both half a
    // pixel off the grid and sized by the scale as the bank sizes them: the
    // same pixels for each look the bank uses and for levels inside, below
    // and above the range, a peak above the value, and a range with no height.
    struct sLook
    {
        const char* mName;
        double mWidth; // at scale 1
        double mHeight;
        const char* mProperties;
        // The bottom of the meter's range. The cases use two: 0xD000, which is -12288 as a signed
        // 16-bit word, and 0xE700, which is -6400.
        GAIN mBottom;
    };
    const sLook looks[] = {
        {"mono", 9, 100, "style: \"METER_STYLE_DEFAULT Mono\"", GAIN(0xD000)},
        {"stereo left", 4, 100, "style: \"METER_STEREO_STYLE_DEFAULT LEFT\"", GAIN(0xD000)},
        {"gain reduction", 7, 33.5,
         "style: \"GR_METER Mono\"; radius: 4 * _s; border: 1; borderColour: \"black\"; inverted: true", GAIN(0xE700)},
        {"gate", 7, 7,
         "style: \"GR_METER Mono\"; radius: width / 2; border: 1; borderColour: \"black\"; inverted: true",
         GAIN(0xE700)},
    };
    struct sLevel
    {
        // Positions run from 0 at the look's bottom to 1 at gain 0. Values below 0 or above 1 lie
        // outside the range on purpose.
        double mValue; // as a position of the range
        double mPeak;
        GAIN mTop;
    };
    // In order: value and peak equal, a peak above the value, both below the range, both above it,
    // and a top of -20000, which lies beneath either bottom and so leaves the range no height.
    const sLevel levels[] = {{0.5, 0.5, 0}, {0.3, 0.8, 0}, {-0.5, -0.2, 0}, {1.4, 1.6, 0}, {0.5, 0.9, -20000}};
    const double s = cScreenScaling::GetScalingFactor();
    const QColor ground(32, 64, 160);
    for (const sLook& look : looks)
    {
        const double w = look.mWidth * s;
        const double h = look.mHeight * s;
        // Whole pixels from one meter to the other, so both sit alike on the grid.
        const int apart = int(std::ceil(w)) + 4;
        // The driver is declared before the view and so outlives it. The view's QML context holds
        // only a plain pointer to it.
        cQtSignalSlotMeterDriver driver(nullptr, look.mBottom, 0);
        QQuickWidget view(cQQuickWidgetWithOwnContext::GetQmlEngine(), &mWindowLayer.mWindow);
        // Both context properties are set before the source is loaded, since the bindings in the
        // QML text refer to them from the start.
        view.rootContext()->setContextProperty(QStringLiteral("_driver"), &driver);
        view.rootContext()->setContextProperty(QStringLiteral("_s"), s);
        view.setClearColor(ground);
        view.setResizeMode(QQuickWidget::SizeViewToRootObject);
        // The text ends with the brace that closes a meter, so the document below needs only one
        // more brace, for its outer Item. Both meters get the same text and differ only in type
        // and x.
        const QString meter = QStringLiteral("driver: _driver; y: 0.5; width: %1; height: %2; %3 }")
                                  .arg(w)
                                  .arg(h)
                                  .arg(QString::fromLatin1(look.mProperties));
        // The file removes itself at the end of each pass. It is closed before the view loads it,
        // so that the whole text has been written out by then.
        QTemporaryFile file(QDir::tempPath() + QStringLiteral("/SouthMeterXXXXXX.qml"));
        ASSERT_TRUE(file.open());
        file.write(QStringLiteral("import QtQuick 2.12\nimport KVDrivers 1.0\nimport \"qrc:/qml/controls\"\n"
                                  "Item { width: %3; height: %4; FactoryMeter { x: 0.5; %1 SouthMeter { x: %2; %1 }")
                       .arg(meter)
                       .arg(0.5 + apart)
                       .arg(2 * apart + 4)
                       .arg(int(h) + 4)
                       .toUtf8());
        file.close();
        view.setSource(QUrl::fromLocalFile(file.fileName()));
        ASSERT_EQ(view.status(), QQuickWidget::Ready) << look.mName << qPrintable(view.errors().value(0).toString());
        view.show();
        // The shared meter where it lights nothing, to tell where a level
        // lights it: below its range, or, for a gain-reduction meter, which
        // lights what lies below its top, at the top.
        const bool inverted = std::strstr(look.mProperties, "inverted: true") != nullptr;
        // For the default looks this is 2000 below the bottom: -12288 becomes -14288, out of
        // range, so nothing lights. An inverted meter lights from the top downwards and is dark at
        // 0.
        const GAIN dark = inverted ? GAIN(0) : GAIN(look.mBottom - 2000);
        driver.NewMeterValueLog(dark, dark);
        Settle();
        const QImage unlit = view.grabFramebuffer();
        for (const sLevel& level : levels)
        {
            // The range changes with each level, but the unlit picture above was taken once,
            // before the loop.
            driver.setMeterRange(look.mBottom, level.mTop);
            // Turns a position into a gain, always measured between the look's bottom and 0,
            // whatever the level's top is. With a bottom of -12288, position 0.5 gives -6144 and
            // 1.4 gives 4915, which is above the range.
            const auto gain = [&](double position) { return GAIN(look.mBottom - position * look.mBottom); };
            driver.NewMeterValueLog(gain(level.mValue), gain(level.mPeak));
            Settle();
            const QImage picture = view.grabFramebuffer();
            ASSERT_FALSE(picture.isNull()) << look.mName;
            int differing = 0;
            int lit = 0;
            // Covers the shared meter with its half-pixel edges and compares each pixel with the
            // one lying apart columns to the right. For the mono look at scale 1.5 the width is
            // 13.5, apart is 18, and columns 0 to 15 are set against 18 to 33.
            for (int y = 0; y < int(h) + 2; ++y)
                for (int x = 0; x < apart - 2; ++x)
                {
                    const QColor shared = picture.pixelColor(x, y);
                    differing += ColourProbe::Near(picture.pixelColor(apart + x, y), shared, 2) ? 0 : 1;
                    // Counts what the shared meter lights. Without it, two meters that both drew
                    // nothing would pass as equal.
                    lit += ColourProbe::Near(shared, unlit.pixelColor(x, y), 2) ? 0 : 1;
                }
            EXPECT_EQ(differing, 0) << look.mName << " at " << level.mValue << "/" << level.mPeak << " top "
                                    << level.mTop;
            // A range with no height lights nothing. Otherwise a default meter lights when its
            // value is above the bottom, and an inverted one when it is below the top: at 1.4 the
            // mono look is lit and the gain-reduction look is dark, at -0.5 it is the other way
            // round.
            EXPECT_EQ(lit > 0, level.mTop == 0 && (inverted ? level.mValue < 1 : level.mValue > 0))
                << look.mName << " at " << level.mValue;
        }
    }
}

TEST_P(SouthViewsBehaviour, FXBanksHideShortUnits_MixesHoldNoFXSends)
{
    const QList<cChannel*> fx = cSouthMeterDisplay::ChannelsOfBank(mServices, eSouthMeterBankFX);
    const QList<cChannel*> mixes = cSouthMeterDisplay::ChannelsOfBank(mServices, eSouthMeterBankMixes);
    for (cChannel* mix : mixes)
        EXPECT_FALSE(mix->isFX());
    // Set once the first return is seen. From then on a send in the list is an error, which checks
    // the order in a single pass.
    bool returns = false;
    for (cChannel* channel : fx)
    {
        EXPECT_TRUE(channel->isFX() || channel->isFXReturn());
        if (channel->isFXReturn())
            returns = true;
        else
            EXPECT_FALSE(returns) << "sends before returns";
    }
    const cSouthMeterConfigData config(eSouthMeterBankFX);
    auto* display = Show(new cSouthMeterDisplay(mServices, 9, &config, ""));
    int hidden = 0;
    // Hidden strips stay in the strip list and are only marked, while the channel list leaves them
    // out. The two counts must therefore differ by exactly the number of hidden strips.
    for (cSouthMeterBackend* strip : display->Strips()->toList())
        hidden += strip->hidden() ? 1 : 0;
    EXPECT_EQ(display->Channels()->count(), display->Strips()->count() - hidden);
}

TEST_P(SouthViews, ACustomLayoutBuildsGapsForMissingChannels_AndAtMost255Strips)
{
    // Two rows of two keys. The key of type eChannelStripNone asks for a gap and becomes a strip;
    // the key with the invented type 40 is dropped. That leaves input 0, the gap and input 1,
    // three strips in one run.
    cSouthMeterDisplay::tLayout layout{{{eChannelStripInput, 0}, {eChannelStripNone, 0}},
                                       {{eChannelStripInput, 1}, {eChannelStripType(40), 0}}};
    const cSouthMeterConfigData config(eSouthMeterBankUser1);
    auto* display = Show(new cSouthMeterDisplay(mServices, 3, &config, ""));
    display->CreateChannelList(layout, eMeterInputPostDelay, eMeterMixPostFader);
    ASSERT_EQ(display->Strips()->count(), 3) << "rows run on; the key of no type is skipped";
    // The gap sits between the two inputs. It is a strip without a valid channel, told apart in
    // QML by its properties.
    EXPECT_FALSE(display->Strips()->at(1)->unwrap()->property("IsValid").toBool());
    EXPECT_EQ(display->Strips()->at(1)->unwrap()->property("Width").toDouble(), 1.0);

    QList<sChannelStripKey> row;
    for (int i = 0; i < 300; ++i)
        row.append(sChannelStripKey{eChannelStripNone, 0});
    const cSouthMeterDisplay::tLayout huge{row};
    // The trace capture has to be in place before the list is built, since the message about the
    // left-out strips comes from that call.
    cTraceCapture trace;
    display->CreateChannelList(huge, eMeterInputPostDelay, eMeterMixPostFader);
    // 300 gaps are asked for. The list is cut at the limit and the cut is traced, not made
    // silently.
    EXPECT_EQ(display->Strips()->count(), cSouthMeterDisplay::cMaxLayoutStrips);
    EXPECT_TRUE(trace.Contains("are left out"));
}

// With the message pump running beside the screen, the band-type, width and
// full-range drivers of every EQ view are made, fed and deleted under the
// dispatch lock (a debug build stops at a network object touched outside it).
TEST_P(SouthViewsBehaviour, TheEQViewsDriversLiveUnderTheDispatchLockWhileThePumpRuns)
{
    cSyscallThread pump;
    pump.StartSyscall();
    // The views must be built while the pump is already dispatching; otherwise the test would not
    // put the two threads side by side.
    ASSERT_TRUE(WaitUntil([] { return gSyscallPumpRunning.load(); }));
    const cValuesOnlyConfigData values;
    cSeparateGraphsConfigData separate;
    cUnifiedGraphsConfigData unified;
    auto* valueView = Show(new cSouthValueView(mServices, 2, &values, ""));
    auto* separateView = Show(new cSouthPEQView(mServices, 3, &separate, "", ""));
    Show(new cSouthUnifiedPEQView(mServices, 4, &unified, ""));
    SelectChannel(Channel(eChannelStripInput, 1));
    {
        // The pump may be dispatching at this moment, so the selector is changed under the lock.
        // The scope ends before the wait below, because the change can only be delivered once the
        // pump can take the lock.
        cSyscallPollLocker lock;
        mLite->SetByte(P_BAND1_TYPE, 3);
    }
    // Delivered by the pump, shown on the screen's thread.
    EXPECT_TRUE(WaitUntil([&] {
        Settle();
        return !valueView->Panel(0)->ValueDisplay()->WidthLabel()->isVisible() &&
               !separateView->Panel(0)->WidthValue()->isVisible();
    }));
    // The views are deleted while the pump still runs, since deleting their drivers beside it is
    // part of what is tested. The pump is stopped only afterwards, and TearDown finds the list
    // empty.
    for (QPointer<QWidget>& view : mViews)
        delete view.data();
    mViews.clear();
    Settle();
    pump.QuitSyscallAndWait();
}

// The fonts as the program sizes them for this desktop: the screen scaling
// over the platform's font scale. Every text of the value and PEQ views then
// fits its box, and a label made narrower than its text is found cut.
TEST_P(SouthViews, EveryTextOfTheEQViewsFitsItsBoxWithTheProgramsFontSizes)
{
    const auto describe = [](const QList<sTextMisfit>& misfits) {
        std::string text;
        for (const sTextMisfit& misfit : misfits)
            text += misfit.Describe().toStdString() + "\n";
        return text;
    };
    const cValuesOnlyConfigData values;
    cSeparateGraphsConfigData separate;
    auto* valueView = Show(new cSouthValueView(mServices, 2, &values, ""));
    SelectChannel(Channel(eChannelStripInput, 1));
    // The check returns the texts that do not fit, so an empty list is a pass. On failure each one
    // is described on its own line.
    QList<sTextMisfit> misfits = cTextFitCheck::Check({valueView}, {});
    EXPECT_TRUE(misfits.isEmpty()) << describe(misfits);
    // Both views occupy the same place, so the first one is put away before the second is
    // measured.
    valueView->hide();
    auto* separateView = Show(new cSouthPEQView(mServices, 3, &separate, "", ""));
    SelectChannel(Channel(eChannelStripInput, 2));
    misfits = cTextFitCheck::Check({separateView}, {});
    EXPECT_TRUE(misfits.isEmpty()) << describe(misfits);

    cTextDisplay* width = separateView->Panel(0)->findChild<cTextDisplay*>();
    ASSERT_NE(width, nullptr);
    // An empty text could not be cut, and the counter-check below would then prove nothing.
    ASSERT_FALSE(width->GetText().isEmpty());
    // Three plain pixels, unscaled, narrower than the text at either scale. This shows that the
    // check does find a misfit, so the empty lists above carry weight.
    width->setFixedWidth(3);
    misfits = cTextFitCheck::Check({separateView}, {});
    // Exactly one misfit: narrowing this label must not be reported for its neighbours as well.
    // The assertion also guards the indexing that follows.
    ASSERT_EQ(misfits.size(), 1) << describe(misfits);
    EXPECT_EQ(misfits[0].mText, width->GetText());
    EXPECT_TRUE(misfits[0].mHow.startsWith(QLatin1String("cut"))) << misfits[0].mHow.toStdString();

    for (QPointer<QWidget>& view : mViews)
        delete view.data();
    mViews.clear();
    Settle();
}

// The views run at scales 1.0 and 1.5, the behaviour cases at 1.0 only. Googletest joins tests and
// instantiations when it starts up, so the parameterised tests defined further down are included
// too.
INSTANTIATE_TEST_SUITE_P(Scales, SouthViews, ::testing::Values(1.0, 1.5));
INSTANTIATE_TEST_SUITE_P(DesignScale, SouthViewsBehaviour, ::testing::Values(1.0));
}

namespace SouthTest
{
// The six drivers of a bank's strip, row by row as the view's table gives
// them: name, bottom and top in 1/256 dB, attack and decay steps, whether
// the meter starts at 0 rather than off, and whether the strip owns it.
TEST_P(SouthViewsBehaviour, AStripsDriversTakeTheirNamesRangesStepsAndStart)
{
    const cSouthMeterConfigData config(eSouthMeterBankInputs);
    auto* display = Show(new cSouthMeterDisplay(mServices, 5, &config, ""));
    ASSERT_EQ(display->status(), QQuickWidget::Ready);
    cSouthMeterBackend* strip = nullptr;
    int position = 0;
    // Looks for the first strip that has both gain-reduction meters. The loop stops before the
    // counter moves on, so position is the index of that strip, which its driver names contain.
    for (cSouthMeterBackend* candidate : display->Strips()->toList())
    {
        if (candidate->compGRMeterBackend() && candidate->gateGRMeterBackend())
        {
            strip = candidate;
            break;
        }
        ++position;
    }
    ASSERT_NE(strip, nullptr) << "an input with a compressor and a gate";
    struct sMeterRow
    {
        const char* mPattern;
        cQtSignalSlotMeterDriver* mDriver;
        GAIN mBottom;
        GAIN mTop;
        GAIN mAttack;
        GAIN mDecay;
        bool mStartsAtZero;
        bool mOwnedByTheStrip;
    };
    // In 1/256 dB the bottoms are -48 dB for 0xD000 and -25 dB for 0xE700, each with a top of 0
    // dB. The level meters fall by steps of 768, while the gain-reduction meters may drop by 32767
    // at once, more than their whole range of 6400.
    const sMeterRow meters[] = {
        {"meter_view_%1_meter_%2", strip->leftMeterBackend(), GAIN(0xD000), 0, 0x7FFF, GAIN(0xFD00), false, false},
        {"stereo_meter_view_%1_meter_%2", strip->rightMeterBackend(), GAIN(0xD000), 0, 0x7FFF, GAIN(0xFD00), false,
         false},
        {"meterCompGR_view_%1_meter_%2", strip->compGRMeterBackend(), GAIN(0xE700), 0, 0x7FFF, -32767, true, true},
        {"meterGateGR_view_%1_meter_%2", strip->gateGRMeterBackend(), GAIN(0xE700), 0, 0x7FFF, -32767, true, true},
    };
    for (const sMeterRow& row : meters)
    {
        SCOPED_TRACE(row.mPattern);
        ASSERT_NE(row.mDriver, nullptr);
        // Each arg() fills the lowest marker still open, so 5 goes to the view number and position
        // to the strip.
        EXPECT_EQ(row.mDriver->netObjectName(), QString::fromLatin1(row.mPattern).arg(5).arg(position));
        EXPECT_EQ(row.mDriver->GetBottomOfMeter(), row.mBottom);
        EXPECT_EQ(row.mDriver->GetTopOfMeter(), row.mTop);
        EXPECT_EQ(row.mDriver->GetAttackStep(), row.mAttack);
        EXPECT_EQ(row.mDriver->GetDecayStep(), row.mDecay);
        // The comparison works both ways: a gain-reduction meter must hold 0 in value and peak,
        // and a level meter must not hold 0 in both.
        EXPECT_EQ(row.mDriver->GetValue() == 0 && row.mDriver->GetPeak() == 0, row.mStartsAtZero);
        // Only the gain-reduction drivers are children of the strip and are deleted with it. The
        // level drivers must have some other parent or none.
        EXPECT_EQ(row.mDriver->parent() == strip, row.mOwnedByTheStrip);
    }
    EXPECT_EQ(strip->compInBackend()->netObjectName(), QStringLiteral("compIn_view_5_meter_%1").arg(position));
    EXPECT_EQ(strip->gateInBackend()->netObjectName(), QStringLiteral("gateIn_view_5_meter_%1").arg(position));
}
} // namespace SouthTest

namespace SouthTest
{
// The EQ views' four bands, their selector parameters and what each band
// type shows, row by row.
TEST(SouthEQBands, EachBandHasItsTitleStyleModeRangeAndParameters)
{
    struct sRow
    {
        const char* mTitle;
        const char* mStyle;
        int mMode;
        UWORD mLowest;
        UWORD mHighest;
    };
    // The modes run from 9 to 12 in band order, so the mode is the band index plus 9. The
    // frequency ranges overlap: LM starts at 14420, well before LF ends at 26007.
    const sRow bands[] = {
        {"LF", "PEQ_BAND_1", 9, 10699, 26007},
        {"LM", "PEQ_BAND_2", 10, 14420, 36707},
        {"HM", "PEQ_BAND_3", 11, 32098, 54709},
        {"HF", "PEQ_BAND_4", 12, 41314, 56622},
    };
    for (int b = 0; b < 4; ++b)
    {
        SCOPED_TRACE(b);
        const SouthEQ::sBand& band = SouthEQ::Band(b);
        EXPECT_STREQ(band.mTitle, bands[b].mTitle);
        EXPECT_STREQ(band.mPanelStyle, bands[b].mStyle);
        EXPECT_EQ(band.mMode, bands[b].mMode);
        EXPECT_EQ(band.mLowestFrequency, bands[b].mLowest);
        EXPECT_EQ(band.mHighestFrequency, bands[b].mHighest);
        // The mapping is checked in both directions, from band to mode and from mode back to band
        // and style.
        EXPECT_EQ(SouthEQ::BandOfMode(bands[b].mMode), b);
        EXPECT_EQ(SouthEQ::PanelStyleOfMode(bands[b].mMode), QString::fromLatin1(bands[b].mStyle));
        // Five values a band, so each formula is a base plus 5 for each band: the width of HF,
        // band 3, is 4137 + 15 = 4152.
        EXPECT_EQ(SouthEQ::SelectorParameter(b, SouthEQ::eWidth), 4137 + 5 * b);
        EXPECT_EQ(SouthEQ::SelectorParameter(b, SouthEQ::eFrequency), 4138 + 5 * b);
        EXPECT_EQ(SouthEQ::SelectorParameter(b, SouthEQ::eGain), 4139 + 5 * b);
        EXPECT_EQ(SouthEQ::SelectorParameter(b, SouthEQ::eRange), 4140 + 5 * b);
        EXPECT_EQ(SouthEQ::SelectorParameter(b, SouthEQ::eBypass), 4141 + 5 * b);
    }
    // Only the outer bands have a type parameter. For the two middle ones the result is 0, which
    // callers must take as none and not as a method to link.
    EXPECT_EQ(SouthEQ::TypeParameter(0), 4158);
    EXPECT_EQ(SouthEQ::TypeParameter(1), 0);
    EXPECT_EQ(SouthEQ::TypeParameter(2), 0);
    EXPECT_EQ(SouthEQ::TypeParameter(3), 4159);
    // Another mode: band 0 with no style.
    EXPECT_EQ(SouthEQ::BandOfMode(8), 0);
    // An unknown mode gives band 0, the same answer as for LF, so only the empty style tells the
    // two apart.
    EXPECT_EQ(SouthEQ::PanelStyleOfMode(13), QString());

    struct sType
    {
        int mType;
        bool mWidth;
        bool mGain;
    };
    // Three groups: 0 and 5 show both values, 1 and 2 hide only the width, 3 and 4 hide width and
    // gain. Gain is never hidden while the width stays.
    const sType types[] = {{0, true, true},   {1, false, true},  {2, false, true},
                           {3, false, false}, {4, false, false}, {5, true, true}};
    for (const sType& t : types)
    {
        EXPECT_EQ(SouthEQ::TypeShowsWidth(t.mType), t.mWidth) << t.mType;
        EXPECT_EQ(SouthEQ::TypeShowsGain(t.mType), t.mGain) << t.mType;
    }
}
} // namespace SouthTest

namespace SouthTest
{
// A band's fading gain label reads its value whole: "6.8" and "dB" for
// 6.8 dB, not "6." with the last digit wrapped out of its box.
TEST_P(SouthViews, ABandsGainLabelShowsItsWholeValue)
{
    cSeparateGraphsConfigData separate;
    auto* view = Show(new cSouthPEQView(mServices, 3, &separate, "", ""));
    SelectChannel(Channel(eChannelStripInput, 1));
    // 6.8 dB and 6.9 dB as gain words (1/256 dB a step), at 81 Hz and 270 Hz.
    mLite->SetWord(P_BAND1_FREQUENCY, 20000);
    // 0x8000 stands for 0 dB. 1741 / 256 is 6.801 and, for the second band, 1767 / 256 is 6.902.
    // Both lie just above the wanted decimal, so rounding and cutting to one digit give the same
    // text.
    mLite->SetWord(P_BAND1_GAIN, UWORD(0x8000 + 1741));
    mLite->SetWord(UWORD(P_BAND1_FREQUENCY + cValuesPerBand), 28000);
    mLite->SetWord(UWORD(P_BAND1_GAIN + cValuesPerBand), UWORD(0x8000 + 1767));
    Settle();
    const struct
    {
        int mBand;
        const char* mValue;
    } cases[] = {{0, "6.8"}, {1, "6.9"}};
    for (const auto& c : cases)
    {
        cSinglePEQWidget* graph = view->Panel(c.mBand)->Graph();
        // The gain label fades, so it is brought up explicitly before its text and box are read.
        graph->ShowGainValue();
        cCompactValueWidget* label = nullptr;
        // A graph has several fading labels. The one for gain is recognised by its unit, and if
        // none shows "dB" the assertion below names the band.
        for (cFadingValueLabel* fading : graph->findChildren<cFadingValueLabel*>())
            if (fading->Label()->GetUnitsTextDisplay()->GetText() == QLatin1String("dB"))
                label = fading->Label();
        ASSERT_NE(label, nullptr) << c.mBand;
        EXPECT_EQ(label->GetTextDisplay()->GetText(), QLatin1String(c.mValue)) << c.mBand;
        // The text alone could be right while its last digit is wrapped out of sight, so the box
        // is measured as well.
        const QList<sTextMisfit> misfits = cTextFitCheck::Check({label}, {});
        EXPECT_TRUE(misfits.isEmpty()) << c.mBand << " "
                                       << (misfits.isEmpty() ? "" : qPrintable(misfits[0].Describe()));
    }
    for (QPointer<QWidget>& shown : mViews)
        delete shown.data();
    mViews.clear();
    Settle();
}
} // namespace SouthTest

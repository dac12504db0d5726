// The overview's and the insert displays' own tables, entry by entry as they
// are designed: the summary's controls and its two selector bindings, the
// inserts-in popup's panel and its three surface bindings, the insert block
// at both heights, the preamp panel's bindings and mix variant, and the
// block panels' bindings and widgets, and the overviews' panel titles.

#include "QtGUIComponents/KVNetDrivers/cQtSignalSlotDrivers.h"
#include "QtGUIComponents/Widgets/Bases/cScreenScaling.h"
#include "QtGUIComponents/Widgets/Buttons/cSwitchWidget.h"
#include "QtGUIComponents/Widgets/Drawing/cImageWidget.h"
#include "QtGUIComponents/Widgets/Drawing/cStyledPanel.h"
#include "QtGUIComponents/Widgets/Texts/cTextDisplay.h"
#include "QtGUIComponents/KVNetDrivers/cUserControlDriverWrapper.h"
#include "QtGUIComponents/KVNetDrivers/cSwitchWidgetDriver.h"
#include "QtGUIComponents/Widgets/Meters/cMeterWidget.h"
#include "QtGUIComponents/Widgets/Meters/cStereoReadyMeterContainer.h"
#include "QtGUIComponents/Widgets/Values/cKVCCExponentSwitcher.h"
#include "QtGUIComponents/Widgets/Values/cValueWidget.h"
#include "TestSupport/ProgramFonts.h"
#include "TestSupport/DriverNamed.h"
#include "TestSupport/UIWorld.h"
#include "TestSupport/WidgetPlaces.h"
#include "TestSupport/cLinkCommandRecorder.h"
#include "TestSupport/cRouterFixture.h"
#include "TouchScreen/Core/cTouchScreenServices.h"
#include "TouchScreen/Forms/Library/cLibraryForm.h"
#include "TouchScreen/Forms/Processing/Overview/cChannelOverviewForms.h"
#include "TouchScreen/Forms/Processing/Overview/cDelayOverviewForm.h"
#include "TouchScreen/Forms/Processing/Overview/cInsertOverviewForm.h"
#include "TouchScreen/Forms/Processing/Overview/cInsertSummaryWidget.h"
#include "TouchScreen/Forms/Processing/Overview/cInsertsInPopup.h"
#include "TouchScreen/Forms/Processing/Overview/cOverviewBlockPanels.h"
#include "TouchScreen/Forms/Processing/Overview/cPreampOverviewForm.h"
#include "ZEMQtGUIComponents/EQViews/GraphicEQWidget.h"
#include "ZEMQtGUIComponents/Graphs/CompressorGraphWidget.h"
#include "ZEMQtGUIComponents/Graphs/GateGraphWidget.h"
#include "ZEMQtGUIComponents/Graphs/ParametricWidget.h"
#include "ZEMQtGUIComponents/Graphs/ProcessingTypeWatchers.h"
#include "TouchScreen/Forms/Setup/DesignedLayout.h"
#include "ZEMQtGUIComponents/Forms/FormBase.h"
#include "ZEMQtGUIComponents/Graphics/ProjectGraphicsGlobals.h"
#include "ZEMQtGUIComponents/Styles/cTouchScreenFontManager.h"
#include "ZEMQtGUIComponents/Tabs/cTabWidgetStyles.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <initializer_list>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace
{
// Holds the overview panels, the insert displays and the inserts-in popup against written tables
// of names, places, styles, value ranges and links. Where links are tested, a recorder is started
// before the widget makes them, and its lines are compared with literal text or with lines built
// by FromSelector. SetUp fixes the scale at 1.0, so places are plain design pixels. Colours are
// judged on a picture of the drawn widget: DrawsIn wants one exact pixel, DarkestInk finds the
// darkest one a text adds. ExpectExactlyAsDesigned and ExpectPanelLinks carry the checks that the
// panels share.
class InsertDisplayTables : public cRouterFixture
{
protected:
    void SetUp() override
    {
        cRouterFixture::SetUp();
        UIWorld::UseGraphics();
        // The fonts are cleaned up before the factor is set and taken up after it, so none made
        // for another scale stays in use.
        cTouchScreenFontManager::Cleanup();
        cScreenScaling::SetScalingFactor(1.0);
        UIWorld::UseFonts();
    }
    void TearDown() override
    {
        // Handles what the test's destroyed widgets may have left queued while the base fixture
        // still stands.
        Pump();
        // These styles are held by the class and not by the fixture, so without this they would
        // carry over into the next test.
        cTabWidgetStyles::Reset();
        cRouterFixture::TearDown();
    }
    // Whether some pixel of a drawn widget is exactly the colour.
    static bool DrawsIn(QWidget* widget, QColor colour)
    {
        // The picture includes the widget's children and needs no window on the screen. One exact
        // pixel is enough, so the check suits text with strokes thick enough to reach full colour
        // somewhere; smoothed edges alone would not match.
        const QImage image = widget->grab().toImage();
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixelColor(x, y) == colour)
                    return true;
        return false;
    }
    // The darkest pixel the text adds to the display: a small text is drawn
    // smoothed, so its strokes may reach full ink in no pixel.
    static QColor DarkestInk(cTextDisplay* display, const QString& text)
    {
        // The empty display is pictured first, so that background and border, however dark, are
        // not taken for ink: only pixels that differ between the two pictures count. The text
        // stays on the display afterwards.
        display->SetText(QString());
        const QImage blank = display->grab().toImage();
        display->SetText(text);
        const QImage drawn = display->grab().toImage();
        // White is the starting value, so a text that draws nothing returns white and fails a
        // caller's upper limit.
        QColor darkest(Qt::white);
        for (int y = 0; y < drawn.height(); ++y)
            for (int x = 0; x < drawn.width(); ++x)
                if (drawn.pixel(x, y) != blank.pixel(x, y) && qGray(drawn.pixel(x, y)) < qGray(darkest.rgb()))
                    darkest = drawn.pixelColor(x, y);
        return darkest;
    }
    // Forms made in a test are local to it and are destroyed before this member, so the services
    // they were given outlive them.
    cTouchScreenServices mServices;
};
} // namespace

TEST_F(InsertDisplayTables, TheSummarysControlsAndSelectorBindings)
{
    // Each point has two links, the second to its "Assigned" object. Insert B's parameters lie
    // three above insert A's: 0x1024 + 3 = 0x1027 and 0x1023 + 3 = 0x1026.
    struct sPoint
    {
        cChannel::eInsertPoint mPoint;
        const char* mTitle;
        std::vector<std::string> mLinks;
    } const points[] = {
        {cChannel::INSERT_POINT_A,
         "Insert A",
         {"Control Surface Channel Selector Lite 0x1024 -> Inserts In Insert A 0x1000 sync 1 remove 0 bidirectional 1",
          "Control Surface Channel Selector Lite 0x1023 -> Inserts In Insert A Assigned 0x1000 sync 1 remove 0 "
          "bidirectional 1"}},
        {cChannel::INSERT_POINT_B,
         "Insert B",
         {"Control Surface Channel Selector Lite 0x1027 -> Inserts In Insert B 0x1000 sync 1 remove 0 bidirectional 1",
          "Control Surface Channel Selector Lite 0x1026 -> Inserts In Insert B Assigned 0x1000 sync 1 remove 0 "
          "bidirectional 1"}},
    };
    for (const sPoint& p : points)
    {
        SCOPED_TRACE(p.mTitle);
        // A new recorder each round, made before the summary, holds the links of this point alone.
        cLinkCommandRecorder links;
        cInsertSummaryWidget summary(mServices, nullptr);
        // The size is already right before Init, so a layout can place the summary before it knows
        // its insert point.
        EXPECT_EQ(summary.size(), QSize(160, 200));
        summary.Init(p.mPoint);
        EXPECT_EQ(links.Lines(), p.mLinks);
        EXPECT_EQ(summary.GetAssignedDriver()->netObjectName(),
                  QLatin1String(p.mPoint == cChannel::INSERT_POINT_A ? "Inserts In Insert A Assigned"
                                                                     : "Inserts In Insert B Assigned"));

        cStyledPanel* panel = summary.GetPanel();
        EXPECT_EQ(panel->GetBaseStyle(), QStringLiteral("GREY_BLUE_BACKGROUND_SILVER_BORDER"));
        EXPECT_EQ(panel->GetTitleText(), QString::fromLatin1(p.mTitle));
        EXPECT_EQ(panel->GetTitleRect().height(), 40);
        EXPECT_EQ(summary.GetSendLogo()->minimumSize(), QSize(56, 45));
        EXPECT_EQ(summary.GetLogo()->minimumSize(), QSize(56, 45));
        EXPECT_EQ(summary.GetLogo()->sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);
        EXPECT_EQ(summary.GetDescription()->minimumSize(), QSize(140, 40));
        EXPECT_EQ(summary.GetDescription()->sizePolicy().verticalPolicy(), QSizePolicy::Fixed);
        ExpectWidgetPlaces({
            {summary.GetSendIOPortNumberDisplay(), QRect(20, 20, 16, 16), "send port number"},
            {summary.GetIOPortNumberDisplay(), QRect(20, 20, 16, 16), "return port number"},
        });
        // The port numbers are children of the logos, so the place (20, 20) above counts from the
        // logo's corner and not from the panel's. Their 16 by 16 box ends at 36 by 36, inside the
        // logo's 56 by 45.
        EXPECT_EQ(summary.GetSendIOPortNumberDisplay()->parentWidget(), summary.GetSendLogo());
        EXPECT_EQ(summary.GetIOPortNumberDisplay()->parentWidget(), summary.GetLogo());

        // The in switch: latching grey-green, inverted, "In" at bypass 0.
        cSwitchWidget* in = summary.GetInSwitch();
        EXPECT_EQ(in->size(), QSize(55, 30));
        EXPECT_TRUE(HasSwitchLook(in, QStringLiteral("LATCHING_GREY_GREEN")));
        in->SetState(0);
        // The label is read only after pending events are handled, as the change of state may
        // reach it through one.
        QCoreApplication::processEvents();
        EXPECT_EQ(in->GetLabelText(), QStringLiteral("In"));
        in->SetState(1);
        QCoreApplication::processEvents();
        EXPECT_EQ(in->GetLabelText(), QStringLiteral("Out"));

        // The description in light grey, the return's port number in black.
        summary.show();
        // The widgets are filled and shown by hand because no channel is selected in this test;
        // only their colours are under test here.
        summary.GetDescription()->SetText(QStringLiteral("Surface"));
        summary.GetDescription()->show();
        EXPECT_TRUE(DrawsIn(summary.GetDescription(), QColor(209, 211, 212)));
        summary.GetLogo()->show();
        summary.GetIOPortNumberDisplay()->show();
        const QColor ink = DarkestInk(summary.GetIOPortNumberDisplay(), QStringLiteral("4"));
        // Black is taken as no channel above 64, since a thin smoothed "4" may never reach 0. Text
        // in the description's light grey, 209 and more, would fail clearly.
        EXPECT_LE(std::max({ink.red(), ink.green(), ink.blue()}), 64) << qPrintable(ink.name());
    }
}

TEST_F(InsertDisplayTables, TheInsertsInPopupsPanelAndSurfaceBindings)
{
    cFormBase parent(nullptr);
    parent.setObjectName(QStringLiteral("ProcessingForm"));
    cLinkCommandRecorder links;
    // The popup is given a parent but is owned by this pointer. It goes before the parent does, so
    // the parent's deletion of its children cannot reach it a second time.
    auto popup = std::make_unique<cInsertsInPopup>(mServices, &parent);
    EXPECT_TRUE(popup->testAttribute(Qt::WA_AcceptTouchEvents));
    // There is no Init call: the surface links must already have been asked for by the
    // constructor.
    const std::vector<std::string> lines = links.Lines();
    const std::vector<std::string> surface = {
        "Control Surface Insert In Switch 0x1000 -> Inserts In Switch 0x1000 sync 1 remove 0 bidirectional 1",
        "Control Surface Insert In Switch LED 0x1000 -> Inserts In LED 0x1000 sync 1 remove 0 bidirectional 1",
        "Control Surface Insert Assigned LED 0x1000 -> Insert Surface Assigned LED Driver 0x1000 sync 1 remove 0 "
        "bidirectional 1",
    };
    // Each line is looked for anywhere in the list, so further links the popup makes, and the
    // order of them all, do not matter here.
    for (const std::string& line : surface)
        EXPECT_NE(std::find(lines.begin(), lines.end(), line), lines.end()) << line;
    EXPECT_EQ(popup->GetInSwitchDriver()->netObjectName(), QStringLiteral("Inserts In Switch"));

    cInsertsInForm* form = popup->GetInsertsInForm();
    EXPECT_EQ(form->objectName(), QStringLiteral("InsertsInForm"));
    EXPECT_EQ(form->GetInsertsInLEDDriver()->netObjectName(), QStringLiteral("Inserts In LED"));
    EXPECT_EQ(form->GetAssignedLEDDriver()->netObjectName(), QStringLiteral("Insert Surface Assigned LED Driver"));
    EXPECT_EQ(form->GetPanel()->GetBaseStyle(),
              QStringLiteral("POPUP_COMPRESSED_TITLEBAR_GREY_BLUE_BACKGROUND_SILVER_BORDER"));
    EXPECT_EQ(form->GetPanel()->GetTitleText(), QStringLiteral("Inserts"));
    EXPECT_EQ(form->GetPanel()->GetTitleRect().height(), 40);
    EXPECT_EQ(form->GetInsertASummary()->GetInsertPoint(), cChannel::INSERT_POINT_A);
    EXPECT_EQ(form->GetInsertBSummary()->GetInsertPoint(), cChannel::INSERT_POINT_B);
    EXPECT_EQ(form->GetInsertASummary()->parentWidget(), form->GetPanel());
    // Destroyed by hand so that the Pump after it handles what the popup leaves behind, and while
    // its parent still exists.
    popup.reset();
    Pump();
}

TEST_F(InsertDisplayTables, TheOverviewBlockAtBothHeightsAndItsSelectorBindings)
{
    // The same form at full and at half height. Two halves of 131 leave 5 of the full 267, and the
    // labels are 92 wide with 14 on either side, making 120. The links are one way, so the block
    // only shows the selector's state, whereas the summary's links to the same parameters run both
    // ways.
    struct sBlock
    {
        bool mHalf;
        const char* mPrefix;
        int mPoint;
        QSize mSize;
        QRect mBypassed, mAssigned;
        std::vector<std::string> mLinks;
    } const blocks[] = {
        {false,
         "Input A",
         0,
         QSize(120, 267),
         QRect(14, 71, 92, 25),
         QRect(14, 136, 92, 25),
         {"Control Surface Channel Selector Lite 0x1023 -> Input A Insert Overview Form 0x1000 sync 1 remove 0 "
          "bidirectional 0",
          "Control Surface Channel Selector Lite 0x1024 -> Input A Insert Overview Form 0x1001 sync 1 remove 0 "
          "bidirectional 0"}},
        {true,
         "Input B",
         1,
         QSize(120, 131),
         QRect(14, 37, 92, 25),
         QRect(14, 68, 92, 25),
         {"Control Surface Channel Selector Lite 0x1026 -> Input B Insert Overview Form 0x1000 sync 1 remove 0 "
          "bidirectional 0",
          "Control Surface Channel Selector Lite 0x1027 -> Input B Insert Overview Form 0x1001 sync 1 remove 0 "
          "bidirectional 0"}},
    };
    for (const sBlock& b : blocks)
    {
        SCOPED_TRACE(b.mPrefix);
        cLinkCommandRecorder links;
        // The height is chosen at construction, while the prefix, insert point and title come with
        // Init, which also makes the links.
        cInsertOverviewForm block(mServices, b.mHalf, nullptr);
        EXPECT_EQ(block.objectName(), QStringLiteral("InsertOverviewForm"));
        block.Init(QString::fromLatin1(b.mPrefix), b.mPoint, QStringLiteral("Insert"));
        EXPECT_EQ(links.Lines(), b.mLinks);
        // Equal minimum and maximum sizes keep a surrounding layout from stretching or squeezing
        // the block.
        EXPECT_EQ(block.minimumSize(), b.mSize);
        EXPECT_EQ(block.maximumSize(), b.mSize);
        cStyledPanel* panel = block.GetPanel();
        EXPECT_EQ(panel->GetBaseStyle(), QStringLiteral("TITLEBAR_COMPRESSED_GREY_BLUE_BACKGROUND_SILVER_BORDER"));
        EXPECT_EQ(panel->GetTitleText(), QStringLiteral("Insert"));
        EXPECT_EQ(panel->GetTitleRect().height(), 32);
        ExpectWidgetPlaces({
            {panel, QRect(QPoint(0, 0), b.mSize), "panel"},
            {block.GetBypassedLabel(), b.mBypassed, "bypassed"},
            {block.GetAssignedLabel(), b.mAssigned, "assigned"},
        });
        EXPECT_EQ(block.GetBypassedLabel()->objectName(), QStringLiteral("InsertBypassedLabel"));
        EXPECT_EQ(block.GetAssignedLabel()->objectName(), QStringLiteral("InsertAssignedLabel"));
        for (QWidget* child :
             {static_cast<QWidget*>(block.GetBypassedLabel()), static_cast<QWidget*>(block.GetAssignedLabel()),
              static_cast<QWidget*>(block.GetDynamicsIcon())})
            EXPECT_EQ(child->parentWidget(), panel) << child->objectName().toStdString();

        // Unassigned in light grey; assigned in amber with "Bypassed" in red.
        block.show();
        // Posts one byte straight to the block's driver, in place of the selector's link. Both the
        // messages and the Qt events are handled before it returns, so the labels can be checked
        // at once.
        const auto send = [&](UWORD method, UBYTE value) {
            Post(block.GetDriver()->GetHandle(), method, &value, 1);
            Pump();
            QCoreApplication::processEvents();
        };
        // Unassigned is sent explicitly, so that the check does not rest on what the block shows
        // when new.
        send(cInsertOverviewFormDriver::P_ASSIGNED, 0);
        EXPECT_EQ(block.GetAssignedLabel()->GetText(), QStringLiteral("Unassigned"));
        EXPECT_TRUE(DrawsIn(block.GetAssignedLabel(), QColor(209, 211, 212)));
        // 4097 is 0x1001 and 4096 is 0x1000, the two methods the links above end in. The bypass
        // goes first and the assignment second, so the notice has to appear even though its value
        // came while the block was still unassigned.
        send(4097, 1);
        send(4096, 1);
        EXPECT_EQ(block.GetAssignedLabel()->GetText(), QStringLiteral("Assigned"));
        EXPECT_TRUE(DrawsIn(block.GetAssignedLabel(), QColor(225, 200, 0)));
        EXPECT_EQ(block.GetBypassedLabel()->GetText(), QStringLiteral("Bypassed"));
        EXPECT_TRUE(DrawsIn(block.GetBypassedLabel(), QColor(255, 0, 0)));
    }
}

namespace
{
// Each widget against its designed entry, its place to the pixel (design
// pixels at scale 1).
void ExpectExactlyAsDesigned(std::initializer_list<sPlacedWidget> widgets)
{
    for (const sPlacedWidget& placed : widgets)
    {
        EXPECT_TRUE(WidgetMatchesDesign(placed.mWidget, placed.mDesign, 1.0));
        // Keeps a null widget away from geometry(), so that the loop goes on to the remaining
        // entries.
        if (placed.mWidget != nullptr)
            EXPECT_EQ(placed.mWidget->geometry(),
                      QRect(placed.mDesign.mX, placed.mDesign.mY, placed.mDesign.mWidth, placed.mDesign.mHeight))
                << placed.mDesign.mName;
    }
}

// One link of a panel from the selector lite, as the recorder writes it.
std::string FromSelector(UWORD parameter, const std::string& object, UWORD method, bool both)
{
    // "0x", four digits and the closing zero take 7 of the 8 bytes. Parameter 4105, object "Mix
    // Preamp Trim Textfield", method 4096 and both ways give "... Selector Lite 0x1009 -> Mix
    // Preamp Trim Textfield 0x1000 sync 1 remove 0 bidirectional 1".
    char hex[2][8];
    std::snprintf(hex[0], sizeof hex[0], "0x%04X", unsigned(parameter));
    std::snprintf(hex[1], sizeof hex[1], "0x%04X", unsigned(method));
    return "Control Surface Channel Selector Lite " + std::string(hex[0]) + " -> " + object + " " + hex[1] +
           " sync 1 remove 0 bidirectional " + (both ? "1" : "0");
}

// One expected link out of the selector, with its numbers in decimal: {4100, hpf, 4097, false}
// stands for 0x1004 to method 0x1001 of the HPF graph, one way. The text is not copied, so mObject
// must outlive the entry; the tables use literals.
struct sPanelLink
{
    UWORD mParameter;
    const char* mObject;
    UWORD mMethod;
    bool mBoth;
};

// The recorded links, the selector's first and in order, then the meters'
// sources from the metering repeater in order.
void ExpectPanelLinks(const std::vector<std::string>& made, std::initializer_list<sPanelLink> selector,
                      std::initializer_list<UWORD> meters)
{
    // The counts must agree before made is indexed, and a link too many fails here as well. The
    // ASSERT ends only this helper, not the test that called it.
    ASSERT_EQ(made.size(), selector.size() + meters.size());
    size_t index = 0;
    for (const sPanelLink& link : selector)
    {
        EXPECT_EQ(made[index], FromSelector(link.mParameter, link.mObject, link.mMethod, link.mBoth)) << index;
        ++index;
    }
    for (UWORD meter : meters)
    {
        char source[32];
        std::snprintf(source, sizeof source, "Metering Repeater 0x%04X ", unsigned(meter));
        // rfind from position 0 asks whether the line begins with the source. Meter 7373, for
        // example, wants "Metering Repeater 0x1CCD " in front; which object the line leads to is
        // not compared.
        EXPECT_EQ(made[index].rfind(source, 0), 0u) << made[index];
        ++index;
    }
}
} // namespace

// The preamp panel's seven bindings in order, its two value ranges, its
// indicators' words and colours, and both variants to the pixel (the mix's
// controls 100 to the right).
TEST_F(InsertDisplayTables, ThePreampPanelsBindingsRangesAndMixVariant)
{
    cLinkCommandRecorder links;
    cPreampOverviewForm mix(mServices, false, nullptr);
    EXPECT_EQ(mix.objectName(), QStringLiteral("PreampOverviewForm"));
    EXPECT_EQ(mix.minimumSize(), QSize(320, 267));
    EXPECT_EQ(mix.maximumSize(), QSize(320, 267));
    mix.Init(QStringLiteral("Mix"), QStringLiteral("Ext In"));
    // A copy of the lines, so the links made later by the input variant do not add to it.
    const std::vector<std::string> made = links.Lines();
    ASSERT_EQ(made.size(), 7u);
    // The order is the order in which the panel must ask for its links, the trim before the gain.
    // The pad and the model type are one way, since the panel only follows them.
    const sPanelLink selector[] = {
        {4105, "Mix Preamp Trim Textfield", 4096, true},
        {4104, "Mix Preamp Gain Textfield", 4096, true},
        {4107, "Mix Preamp Pad Exponent Switcher", 4096, false},
        {4108, "Mix Preamp Polarity Switch", 4096, true},
        {4106, "Mix Preamp 48V Switch", 4096, true},
        {4111, "Mix Preamp Model Type", 4096, false},
    };
    for (size_t i = 0; i < 6; ++i)
        EXPECT_EQ(made[i],
                  FromSelector(selector[i].mParameter, selector[i].mObject, selector[i].mMethod, selector[i].mBoth));
    // The seventh link comes from the channel mapper and not from the selector, so it is written
    // out whole.
    EXPECT_EQ(made[6], "Channel Mapper 0x1086 -> Mix Preamp Rozodid AvoviRuved Mode 0x1000 sync 1 remove 0 "
                       "bidirectional 1");
    // The gain's range lies wholly above 0x8000, while the trim's lies evenly about it: 0x8000 -
    // 0x1800 = 0x6800 and 0x8000 + 0x1800 = 0x9800.
    ExpectDriverRange(&mix, "Mix Preamp Gain Textfield", 0x8500, 0xBC00);
    ExpectDriverRange(&mix, "Mix Preamp Trim Textfield", 0x6800, 0x9800);
    EXPECT_STREQ(mix.GetPadSwitcher()->GetName(), "Mix Preamp Pad Exponent Switcher");
    EXPECT_EQ(mix.GetVirtualSoundCheckMode()->netObjectName(), QStringLiteral("Mix Preamp Rozodid AvoviRuved Mode"));
    EXPECT_STREQ(mix.GetModelTypeWatcher()->GetName(), "Mix Preamp Model Type");

    // In the wide panel the gain starts at 114 and the sound check indicator at 14, so they stand
    // side by side. A control 92 wide at 114 is also centred in 320: 114 + 92 + 114.
    ExpectExactlyAsDesigned({
        {mix.GetPanel(), {"Panel", 0, 0, 320, 267, "TITLEBAR_COMPRESSED_GREY_BLUE_BACKGROUND_SILVER_BORDER", "Ext In"}},
        {mix.GetSourceDescription(), {"SourceDescription", 114, 37, 92, 35, nullptr, nullptr}},
        {mix.Get48VSwitch(), {"48VSwitch", 114, 76, 92, 20, "INDICATOR_ONLY", ""}},
        {mix.GetGain(), {"GainValue", 114, 100, 92, 50, nullptr, "Gain"}},
        {mix.GetVirtualSoundCheckIndicator(),
         {"Overview Rozodid AvoviRuved Indicator", 14, 100, 92, 50, nullptr, "Virtual\nSoundCheck"}},
        {mix.GetPolaritySwitch(), {"PolaritySwitch", 114, 164, 92, 20, "INDICATOR_ONLY", ""}},
        {mix.GetTrim(), {"TrimValue", 114, 188, 92, 50, nullptr, "Trim"}},
    });
    EXPECT_EQ(mix.GetModelLogo()->pos(), QPoint(147, 240));
    EXPECT_EQ(mix.GetPanel()->GetTitleRect().height(), 32);

    // The indicators' words when on; the pad shifts the gain by -5120.
    mix.Get48VSwitch()->SetState(1);
    // The switches are set directly, without a message, because only the wording and colour of the
    // "on" state are tested.
    mix.GetPolaritySwitch()->SetState(1);
    QCoreApplication::processEvents();
    EXPECT_EQ(mix.Get48VSwitch()->GetLabelText(), QStringLiteral("48V"));
    EXPECT_EQ(mix.GetPolaritySwitch()->GetLabelText(), QStringLiteral("Pol -"));
    mix.show();
    EXPECT_TRUE(DrawsIn(mix.Get48VSwitch(), QColor(255, 0, 0)));
    EXPECT_TRUE(DrawsIn(mix.GetPolaritySwitch(), QColor(225, 200, 0)));
    // Shown by the test itself: this looks at the indicator's colour, not at when it appears.
    mix.GetVirtualSoundCheckIndicator()->show();
    EXPECT_TRUE(DrawsIn(mix.GetVirtualSoundCheckIndicator(), QColor(255, 90, 0)));

    // The input variant to the pixel, and its model logo's place.
    cPreampOverviewForm input(mServices, true, nullptr);
    EXPECT_EQ(input.minimumSize(), QSize(120, 267));
    EXPECT_EQ(input.maximumSize(), QSize(120, 267));
    input.Init(QStringLiteral("Input"), QStringLiteral("Preamp"));
    // At 120 wide the indicator has exactly the gain's place, (14, 100, 92, 50), so one covers the
    // other if both are shown. Moving either of them has to keep this in mind.
    ExpectExactlyAsDesigned({
        {input.GetPanel(),
         {"Panel", 0, 0, 120, 267, "TITLEBAR_COMPRESSED_GREY_BLUE_BACKGROUND_SILVER_BORDER", "Preamp"}},
        {input.GetSourceDescription(), {"SourceDescription", 14, 37, 92, 35, nullptr, nullptr}},
        {input.Get48VSwitch(), {"48VSwitch", 14, 76, 92, 20, "INDICATOR_ONLY", ""}},
        {input.GetGain(), {"GainValue", 14, 100, 92, 50, nullptr, "Gain"}},
        {input.GetVirtualSoundCheckIndicator(),
         {"Overview Rozodid AvoviRuved Indicator", 14, 100, 92, 50, nullptr, "Virtual\nSoundCheck"}},
        {input.GetPolaritySwitch(), {"PolaritySwitch", 14, 164, 92, 20, "INDICATOR_ONLY", ""}},
        {input.GetTrim(), {"TrimValue", 14, 188, 92, 50, nullptr, "Trim"}},
    });
    // The logo follows the same rule as the other controls: 47 here and 147 in the mix panel.
    EXPECT_EQ(input.GetModelLogo()->pos(), QPoint(47, 240));
    Pump();
}

// The PEQ, compressor and GEQ panels' bindings, every one in its order; the
// filters' value ranges; each panel's widgets by name and place. The
// channels here are mono: an output meter's right bar, and its link, come
// when the channel shown is a pair.
TEST_F(InsertDisplayTables, TheBlockPanelsBindingsAndWidgets)
{
    cLinkCommandRecorder links;
    cPEQOverviewForm peq(mServices, nullptr);
    peq.Init(QStringLiteral("Mix"));
    {
        SCOPED_TRACE("PEQ");
        const char* hpf = "Mix HPF Graph Widget";
        const char* lpf = "Mix LPF Graph Widget";
        const char* graph = "Mix PEQ Graph Widget";
        // The PEQ graph's links run in four groups of five, each with sources five higher and
        // methods one higher than the last: 4140 to 4126, 4145 to 4127, 4150 to 4128, 4155 to
        // 4129. The fifth link of a group is two-way except in the last, 4156 to 4125. The lone
        // 4158 stands after the first group, and 4159 and 4157 close the list.
        ExpectPanelLinks(links.Lines(),
                         {
                             {4100, hpf, 4097, false},   {4099, hpf, 4098, false},   {4101, hpf, 4099, false},
                             {4103, lpf, 4096, false},   {4102, lpf, 4097, false},   {4140, graph, 4126, false},
                             {4138, graph, 4106, true},  {4137, graph, 4110, true},  {4139, graph, 4102, true},
                             {4141, graph, 4122, true},  {4158, graph, 4114, false}, {4145, graph, 4127, false},
                             {4143, graph, 4107, true},  {4142, graph, 4111, true},  {4144, graph, 4103, true},
                             {4146, graph, 4123, true},  {4150, graph, 4128, false}, {4148, graph, 4108, true},
                             {4147, graph, 4112, true},  {4149, graph, 4104, true},  {4151, graph, 4124, true},
                             {4155, graph, 4129, false}, {4153, graph, 4109, true},  {4152, graph, 4113, true},
                             {4154, graph, 4105, true},  {4156, graph, 4125, false}, {4159, graph, 4117, false},
                             {4157, graph, 4099, true},
                         },
                         {7373});
    }
    // One recorder serves the three panels. The PEQ panel stays alive, but its lines must go so
    // that the next comparison starts at the compressor's first link.
    links.Clear();
    cCompressorOverviewForm comp(mServices, nullptr);
    comp.Init(QStringLiteral("Input"));
    {
        SCOPED_TRACE("compressor");
        const char* scf = "Input Comp SCF Graph";
        const char* graph = "Input Comp Graph Widget";
        // Two parameters are linked twice: 4171 to the graph and to the type watcher, 4170 to the
        // graph and to the GR meter. The second link of each is one way, so those objects listen
        // without writing back.
        ExpectPanelLinks(links.Lines(),
                         {
                             {4164, scf, 4099, false},
                             {4160, scf, 4104, true},
                             {4161, scf, 4105, true},
                             {4171, graph, 4097, true},
                             {4170, graph, 4096, true},
                             {4169, graph, 4098, true},
                             {4165, graph, 4099, true},
                             {4167, graph, 4100, true},
                             {4166, graph, 4101, true},
                             {4176, graph, 4102, true},
                             {4178, graph, 4103, true},
                             {4181, graph, 4104, true},
                             {4182, graph, 4105, true},
                             {4183, graph, 4106, true},
                             {4171, "Input Comp Type Watcher", 4096, false},
                             {4170, "Input Comp GR Meter", 4102, false},
                         },
                         {7369, 7371});
    }
    links.Clear();
    // No Init here: this panel takes no prefix from the test, and its links are there once it is
    // constructed.
    cGEQOverviewForm geq(mServices, nullptr);
    {
        SCOPED_TRACE("GEQ");
        const std::vector<std::string> made = links.Lines();
        // 28 faders, the widget itself, the type driver and one meter make 31. The count is
        // settled first because fixed positions are read below.
        ASSERT_EQ(made.size(), 31u);
        for (int band = 1; band <= 28; ++band)
        {
            char fader[48];
            std::snprintf(fader, sizeof fader, "Mix Overview GEQ Widget Fader %02d", band);
            // Band 1 reads parameter 4188 and band 28 parameter 4215, so the widget's own link
            // follows on at 4216. Band numbers start at 1 and the recorded lines at 0, hence the
            // two subtractions.
            EXPECT_EQ(made[size_t(band - 1)], FromSelector(UWORD(4188 + band - 1), fader, 4096, true)) << band;
        }
        EXPECT_EQ(made[28], FromSelector(4216, "Mix Overview GEQ Widget", 4096, false));
        EXPECT_EQ(made[29], FromSelector(4217, "GEQ Overview Type Driver", 4096, true));
        // Hands on only the last line, with an empty selector list, so that the meter is checked
        // by its source as in the other panels.
        ExpectPanelLinks(std::vector<std::string>(made.begin() + 30, made.end()), {}, {7375});
    }
    cFiltersOverviewForm filters(mServices, nullptr);
    filters.Init(QStringLiteral("Input"), QStringLiteral("Filter"));
    // Both filters begin at 10699 but end differently, the HPF at 41314 and the LPF at 56622, so
    // the two ranges cannot be exchanged unnoticed.
    ExpectDriverRange(&filters, "Input Preamp HPF Freq Textfield", 10699, 41314);
    ExpectDriverRange(&filters, "Input Preamp LPF Freq Textfield", 10699, 56622);
    // Left without Init, since only its title, size and widget places are checked below.
    cGateOverviewForm gate(mServices, nullptr);

    // Each panel's widgets in their places, in its titled panel.
    const char* const panelStyle = "TITLEBAR_COMPRESSED_GREY_BLUE_BACKGROUND_SILVER_BORDER";
    // Finds a child of the form's panel by type. The argument's value is never used, only its
    // type, with const and pointer taken off for findChild. Only direct children count, so a meter
    // inside another widget is not picked up. Finding none gives null, which the ASSERT in the
    // loop below catches.
    const auto own = [](QWidget* form, const auto* kind) {
        using tKind = std::remove_const_t<std::remove_pointer_t<decltype(kind)>>;
        return static_cast<QWidget*>(OwnPanel(form)->template findChild<tKind*>(QString(), Qt::FindDirectChildrenOnly));
    };
    // Both stay null and are never followed; they only tell the lambda above which type to look
    // for.
    const cMeterWidget* meter = nullptr;
    const cStereoReadyMeterContainer* stereo = nullptr;
    // The 320 wide panels share one grid. The output meter sits at 295, and 295 + 11 + 14 = 320.
    // The GR meter is at 281 and ends at 292, 3 before the output meter. Panels without a GR meter
    // let their graph run to that same edge: 14 + 278 = 292.
    struct sPanel
    {
        QWidget* mForm;
        const char* mName;
        QSize mSize;
        const char* mTitle;
        std::vector<std::pair<QWidget*, QRect>> mWidgets;
    } const panels[] = {
        {&filters,
         "FiltersOverviewForm",
         QSize(195, 267),
         "Filter",
         {{filters.GetGraph(), QRect(14, 84, 167, 100)},
          {filters.GetHPFValue(), QRect(14, 189, 75, 25)},
          {filters.GetLPFValue(), QRect(106, 189, 75, 25)}}},
        {&gate,
         "GateOverviewForm",
         QSize(320, 267),
         "Gate",
         {{gate.GetSideChainGraph(), QRect(14, 99, 120, 100)},
          {gate.GetGateGraph(), QRect(148, 84, 130, 130)},
          {gate.GetGRMeter(), QRect(281, 84, 11, 130)}}},
        {&peq,
         "PEQOverviewForm",
         QSize(320, 267),
         "PEQ",
         {{peq.GetGraph(), QRect(14, 84, 278, 130)}, {peq.GetOutputMeter(), QRect(295, 84, 11, 130)}}},
        {&comp,
         "CompressorOverviewForm",
         QSize(320, 267),
         nullptr,
         {{comp.GetSideChainGraph(), QRect(14, 99, 120, 100)},
          {comp.GetCompressorGraph(), QRect(148, 84, 130, 130)},
          {own(&comp, meter), QRect(281, 84, 11, 130)},
          {own(&comp, stereo), QRect(295, 84, 11, 130)}}},
        {&geq,
         "GEQOverviewForm",
         QSize(320, 267),
         "GEQ",
         {{geq.GetGEQWidget(), QRect(14, 84, 278, 130)}, {geq.GetOutputMeter(), QRect(295, 84, 11, 130)}}},
    };
    for (const sPanel& p : panels)
    {
        SCOPED_TRACE(p.mName);
        EXPECT_EQ(p.mForm->objectName(), QString::fromLatin1(p.mName));
        EXPECT_EQ(p.mForm->minimumSize(), p.mSize);
        EXPECT_EQ(p.mForm->maximumSize(), p.mSize);
        const cStyledPanel* panel = OwnPanel(p.mForm);
        // The panel is used right after this, so a form without one ends the test here.
        ASSERT_NE(panel, nullptr);
        EXPECT_TRUE(
            WidgetMatchesDesign(panel, {"Panel", 0, 0, p.mSize.width(), p.mSize.height(), panelStyle, p.mTitle}, 1.0));
        EXPECT_EQ(panel->GetTitleRect().height(), 32);
        for (const auto& [widget, place] : p.mWidgets)
        {
            ASSERT_NE(widget, nullptr);
            EXPECT_EQ(widget->geometry(), place) << widget->objectName().toStdString();
            // A geometry counts from the parent's corner, so the place above means what the table
            // says only if the parent is the panel.
            EXPECT_EQ(widget->parentWidget(), panel) << widget->objectName().toStdString();
        }
    }
    Pump();
}

// The delay panel's controls at both heights, its notice's red and its
// drivers' names and range.
TEST_F(InsertDisplayTables, TheDelayPanelsControlsAtBothHeights)
{
    // The input's panel has half height and the mix's full height. The rows match the two labels
    // of the insert block at the same heights: 37 and 68 in 131, 71 and 136 in 267.
    struct sVariant
    {
        bool mInput;
        const char* mPrefix;
        int mHeight, mNoticeY, mValueY;
    } const variants[] = {{true, "Input", 131, 37, 68}, {false, "Mix", 267, 71, 136}};
    for (const sVariant& v : variants)
    {
        SCOPED_TRACE(v.mPrefix);
        cDelayOverviewForm delay(mServices, v.mInput, nullptr);
        EXPECT_EQ(delay.objectName(), QStringLiteral("DelayOverviewForm"));
        EXPECT_EQ(delay.minimumSize(), QSize(120, v.mHeight));
        EXPECT_EQ(delay.maximumSize(), QSize(120, v.mHeight));
        delay.Init(QString::fromLatin1(v.mPrefix));
        const std::string prefix = v.mPrefix;
        const cStyledPanel* panel = OwnPanel(&delay);
        ASSERT_NE(panel, nullptr);
        ExpectExactlyAsDesigned({
            {panel, {"Panel", 0, 0, 120, v.mHeight, "TITLEBAR_COMPRESSED_GREY_BLUE_BACKGROUND_SILVER_BORDER", "Delay"}},
            {delay.GetBypassedText(), {"BypassedTextDisplay", 14, v.mNoticeY, 92, 25, nullptr, "Bypassed"}},
            {delay.GetDelayValue(), {"DelayTextField", 14, v.mValueY, 92, 25, nullptr, nullptr}},
        });
        EXPECT_EQ(panel->GetTitleRect().height(), 32);
        EXPECT_EQ(delay.GetBypassedText()->objectName(), QStringLiteral("BypassedTextDisplay"));
        // The value box takes its driver's name ("... Delay TextField").
        EXPECT_TRUE(delay.GetDelayValue()->testAttribute(Qt::WA_TransparentForMouseEvents));
        // The whole 16-bit range, so no delay value falls outside what the box accepts.
        ExpectDriverRange(&delay, prefix + " Delay TextField", 0, 65535);
        EXPECT_STREQ(delay.GetDriver()->GetName(), (prefix + " Delay Overview Form Driver").c_str());
        // The bypass switch is found through its driver's type. There must be exactly one such
        // driver in the panel, which also makes the index below valid.
        const QList<cSwitchControlDriverWrapper*> switches = delay.findChildren<cSwitchControlDriverWrapper*>();
        ASSERT_EQ(switches.size(), 1);
        EXPECT_EQ(switches[0]->GetAudioObject()->GetName(), prefix + " Delay Bypass");
        delay.show();
        // No bypass message is sent in this test, so the notice is shown by hand to look at its
        // red.
        delay.GetBypassedText()->show();
        EXPECT_TRUE(DrawsIn(delay.GetBypassedText(), QColor(255, 0, 0)));
    }
    Pump();
}

// Each overview's panels with the title and name prefix its layout gives
// them, and its library popup of the channel kind.
TEST_F(InsertDisplayTables, TheOverviewsTitleAndNameTheirPanels)
{
    // Turned into a std::string so that a failure prints the title as readable text.
    const auto title = [](const QWidget* block) { return OwnPanel(block)->GetTitleText().toStdString(); };
    const auto library = [](const QWidget* form) {
        // Searches all levels below the form. Anything but exactly one popup gives -1, so a
        // missing library and a doubled one both fail the comparison.
        const QList<cLibraryForm*> popups = form->findChildren<cLibraryForm*>();
        return popups.size() == 1 ? int(popups[0]->GetLibraryType()) : -1;
    };
    {
        // The block's scope destroys this overview, and the Pump after it clears what is left,
        // before the mix overview is built.
        cInputOverviewForm input(mServices, nullptr, nullptr);
        EXPECT_EQ(title(input.GetPreampPanel()), "Preamp");
        EXPECT_STREQ(input.GetPreampPanel()->GetPadSwitcher()->GetName(), "Input Preamp Pad Exponent Switcher");
        EXPECT_EQ(title(input.GetFiltersPanel()), "Filter");
        EXPECT_EQ(input.GetFiltersPanel()->GetPrefix(), QStringLiteral("Input"));
        EXPECT_EQ(input.GetPEQPanel()->GetPrefix(), QStringLiteral("Input"));
        EXPECT_EQ(input.GetCompressorPanel()->GetPrefix(), QStringLiteral("Input"));
        EXPECT_EQ(title(input.GetInsertAPanel()), "Insert A");
        EXPECT_EQ(input.GetInsertAPanel()->GetInsertPoint(), 0);
        // The insert driver's name is the layout's prefix with " Insert Overview Form" added. The
        // two input blocks need the prefixes "Input A" and "Input B" to get different names; the
        // mix has one block and uses plain "Mix".
        EXPECT_STREQ(input.GetInsertAPanel()->GetDriver()->GetName(), "Input A Insert Overview Form");
        EXPECT_EQ(title(input.GetInsertBPanel()), "Insert B");
        EXPECT_EQ(input.GetInsertBPanel()->GetInsertPoint(), 1);
        EXPECT_STREQ(input.GetInsertBPanel()->GetDriver()->GetName(), "Input B Insert Overview Form");
        // Insert B and the delay are both the half-height variants here, while the mix overview
        // uses both at 267.
        EXPECT_EQ(input.GetInsertBPanel()->height(), 131);
        EXPECT_EQ(input.GetDelayPanel()->height(), 131);
        EXPECT_STREQ(input.GetDelayPanel()->GetDriver()->GetName(), "Input Delay Overview Form Driver");
        // The library type is compared as a number, 7 here and 8 for the mix, so renumbering the
        // enumeration fails this test.
        EXPECT_EQ(library(&input), 7);
    }
    Pump();
    {
        cMixOverviewForm mix(mServices, nullptr, nullptr);
        EXPECT_EQ(title(mix.GetExtInPanel()), "Ext In");
        // The width shows that this is the mix variant of the preamp form, 320 against the input's
        // 120.
        EXPECT_EQ(mix.GetExtInPanel()->width(), 320);
        EXPECT_STREQ(mix.GetExtInPanel()->GetPadSwitcher()->GetName(), "Mix Preamp Pad Exponent Switcher");
        EXPECT_EQ(mix.GetPEQPanel()->GetPrefix(), QStringLiteral("Mix"));
        EXPECT_EQ(mix.GetCompressorPanel()->GetPrefix(), QStringLiteral("Mix"));
        EXPECT_EQ(title(mix.GetInsertPanel()), "Insert");
        // The single mix insert uses point 0, the same as the input's insert A.
        EXPECT_EQ(mix.GetInsertPanel()->GetInsertPoint(), 0);
        EXPECT_EQ(mix.GetInsertPanel()->height(), 267);
        EXPECT_STREQ(mix.GetInsertPanel()->GetDriver()->GetName(), "Mix Insert Overview Form");
        EXPECT_EQ(mix.GetDelayPanel()->height(), 267);
        EXPECT_STREQ(mix.GetDelayPanel()->GetDriver()->GetName(), "Mix Delay Overview Form Driver");
        EXPECT_EQ(library(&mix), 8);
    }
    Pump();
}

// The simulator widget: the objects each model registers under its prefix,
// which objects a strip uses, the prefix cut, strip widths, names out of
// range, an unknown model, every object gone with the widget, and the keys
// and groove as drawn.

#include "IPController/Sim/SimCommon/cIPCtlrSimStripBackends.h"
#include "IPController/Sim/SimCommon/cIPCtlrSimWidget.h"
#include "IPController/Sim/SimCommon/cQtSignalSlotIPCtlrBrightnessDriver.h"
#include "IPController/Sim/SimCommon/cQtSignalSlotLCDScreenDriver.h"
#include "KVNet/Core/cRegistryRouter.h"
#include "KVNet/Core/cSyscall.h"
#include "QtGUIComponents/KVNetDrivers/cQMLControlBackends.h"
#include "QtGUIComponents/KVNetDrivers/cQtSignalSlotDrivers.h"
#include "TestSupport/ColourProbes.h"
#include "TestSupport/GalleryImages.h"
#include "TestSupport/cSimulatorQmlFixture.h"
#include "TestSupport/cTraceCapture.h"
#include "TestSupport/WaitUntil.h"

#include <QCoreApplication>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QTest>

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

namespace
{
// How many registered objects carry each name after the prefix, by the
// name less its two-digit number.
std::map<std::string, int> Registered(const std::string& prefix)
{
    std::map<std::string, int> kinds;
    // Handles are walked from 1 up to and including cMaxHandles; those without a name are skipped.
    for (int handle = 1; handle <= KVNet::cMaxHandles; ++handle)
    {
        const char* name = gRegistryRouter->GetObjectName(UWORD(handle));
        if (!name || !*name)
            continue;
        std::string own(name);
        if (own.compare(0, prefix.size(), prefix) != 0)
            continue;
        own = own.substr(prefix.size());
        // "IP Controller Soft Switch 19" loses its last three characters and counts as "IP
        // Controller Soft Switch", while "IP Controller Brightness Object" has no space there and
        // stays whole. The size is tested first because size() - 3 is unsigned and would wrap
        // round on a shorter name.
        if (own.size() > 3 && own[own.size() - 3] == ' ' && isdigit(own.back()))
            own.resize(own.size() - 3);
        ++kinds[own];
    }
    return kinds;
}

// Items by object name in drawing order (repeated items have no Qt parent).
void Collect(QQuickItem* item, const QString& name, QList<QQuickItem*>& found)
{
    // The item itself comes before its children, and siblings follow childItems order, so index n
    // of a strip's part is taken as strip n. The root passed in must not be null.
    if (item->objectName() == name)
        found.append(item);
    for (QQuickItem* child : item->childItems())
        Collect(child, name, found);
}

// The registered name behind a strip's driver property. A continuous controller is exposed as a
// backend, so its name has to be fetched from the driver inside; other drivers give it as a
// property. Null gives an empty string, which matches no expected name.
QString NameOf(QObject* driver)
{
    if (auto* backend = qobject_cast<cQMLContinuousControllerBackend*>(driver))
        return backend->GetDriver()->netObjectName();
    return driver ? driver->property("netObjectName").toString() : QString();
}
} // namespace

// Owns one simulator widget at a time and destroys it before the base fixture is torn down.
class IPCtlrSimWidget : public cSimulatorQmlFixture
{
protected:
    void TearDown() override
    {
        mWidget.reset();
        cSimulatorQmlFixture::TearDown();
    }
    // Replaces the current widget, so a reference from an earlier call is dangling afterwards. The
    // window is resized to the scaled size: 640 by 400 at 1.5 becomes 960 by 600.
    cIPCtlrSimWidget& Make(eIPControllerType type, const QString& prefix, QSize size = QSize(510, 400),
                           float factor = 1.0f)
    {
        // Without this, make_unique would build the new widget while the old one still existed,
        // and two widgets with the same prefix would have the same object names registered at
        // once.
        mWidget.reset();
        mWidget = std::make_unique<cIPCtlrSimWidget>(type, size, factor, prefix, nullptr, nullptr);
        mWidget->resize(int(size.width() * factor), int(size.height() * factor));
        return *mWidget;
    }
    // Waits until the window is exposed, then runs the event loop a few times so that pending
    // property changes can reach the scene before it is grabbed. A failed wait is reported, but
    // the picture is still returned.
    QImage Picture()
    {
        EXPECT_TRUE(QTest::qWaitForWindowExposed(mWidget.get(), cWaitBoundMs));
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
        return mWidget->grabFramebuffer();
    }

    std::unique_ptr<cIPCtlrSimWidget> mWidget;
};

TEST_F(IPCtlrSimWidget, EachModelRegistersItsObjectsUnderThePrefix_AndTheyGoWithIt)
{
    // The 19 switches are 6 upper keys, 6 lower keys, 6 layer keys and the view key; the 12
    // continuous controllers are a main and a shift one for each of 6 strips.
    const std::string lumbra = "SF Sim Lumbra ";
    Make(eIPCtlrSimLumbra, QString::fromStdString(lumbra));
    EXPECT_EQ(Registered(lumbra), (std::map<std::string, int>{{"IP Controller Soft Switch", 19},
                                                              {"IP Controller Soft LED", 19},
                                                              {"IP Controller Continuous Ctlr", 12},
                                                              {"IP Controller LCD Screen", 6},
                                                              {"IP Controller Multi CC Switch", 6},
                                                              {"IP Controller Brightness Object", 1},
                                                              {"IP Controller Brightness Switch", 1}}));
    // Registered drops the numbers, so this confirms that the numbering itself runs up to 19.
    // 0xFFFF is the value that means no handle.
    EXPECT_NE(gRegistryRouter->LookupHandle("SF Sim Lumbra IP Controller Soft Switch 19"), 0xFFFF);
    // Destroying the widget must also take its objects out of the registry; a name left behind
    // would show up in the next line.
    mWidget.reset();
    EXPECT_TRUE(Registered(lumbra).empty());

    const std::string fennix = "SF Sim Fennix ";
    // With 8 strips there are 8 upper, 8 lower, 6 layer and 1 view switch, 23 in all. This model
    // has one continuous controller per strip and no multi CC switches.
    Make(eIPCtlrSimFennix, QString::fromStdString(fennix), QSize(640, 400));
    EXPECT_EQ(Registered(fennix), (std::map<std::string, int>{{"IP Controller Soft Switch", 23},
                                                              {"IP Controller Soft LED", 23},
                                                              {"IP Controller Continuous Ctlr", 8},
                                                              {"IP Controller LCD Screen", 8},
                                                              {"IP Controller Brightness Object", 1},
                                                              {"IP Controller Brightness Switch", 1}}));
}

TEST_F(IPCtlrSimWidget, StripThreeUsesItsKeysKnobsAndScreen)
{
    // What differs between the models. The switch numbers of the strip are kept as text to hold
    // their leading zero, since 9 as an int would print as "9" and not "09"; mShift is null for
    // the model without shift controllers.
    struct sExpected
    {
        eIPControllerType mType;
        const char* mLower;
        const char* mShift;
        int mView;
        int mFirstLayer;
    };
    for (const sExpected& e :
         {sExpected{eIPCtlrSimLumbra, "09", "09", 19, 13}, sExpected{eIPCtlrSimFennix, "11", nullptr, 23, 17}})
    {
        cIPCtlrSimWidget& widget = Make(e.mType, QStringLiteral("P "));
        // Strips are indexed from 0 but objects are numbered from 1, so index 2 goes with 03. The
        // lower key follows the upper keys: 3 + 6 = 09 with six strips, 3 + 8 = 11 with eight.
        auto* strip = widget.GetChannelStrips()->at(2);
        EXPECT_EQ(NameOf(strip->upperSwitchDriver()), QStringLiteral("P IP Controller Soft Switch 03"));
        EXPECT_EQ(NameOf(strip->lowerSwitchDriver()), QStringLiteral("P IP Controller Soft Switch %1").arg(e.mLower));
        EXPECT_EQ(NameOf(strip->upperLEDDriver()), QStringLiteral("P IP Controller Soft LED 03"));
        EXPECT_EQ(NameOf(strip->lowerLEDDriver()), QStringLiteral("P IP Controller Soft LED %1").arg(e.mLower));
        EXPECT_EQ(NameOf(strip->mainContinuousControllerBackend()),
                  QStringLiteral("P IP Controller Continuous Ctlr 03"));
        EXPECT_EQ(NameOf(strip->lcdScreenDriver()), QStringLiteral("P IP Controller LCD Screen 03"));
        // Shift controllers are numbered after the main ones, so strip three of six has 3 + 6 =
        // 09. The switch that selects between them carries the plain strip number.
        if (e.mShift)
        {
            EXPECT_EQ(NameOf(strip->shiftContinuousControllerBackend()),
                      QStringLiteral("P IP Controller Continuous Ctlr %1").arg(e.mShift));
            EXPECT_EQ(NameOf(strip->GetRotaryShiftSwitchDriver()),
                      QStringLiteral("P IP Controller Multi CC Switch 03"));
        }
        else
        {
            EXPECT_EQ(strip->shiftContinuousControllerBackend(), nullptr);
        }
        // Layer keys come after both rows of strip keys, and the view key after them: 13 to 18 and
        // then 19, or 17 to 22 and then 23. Checking the first switch and the last LED pins both
        // ends of the six layers.
        auto* utility = widget.GetUtilityStrip();
        EXPECT_EQ(NameOf(utility->viewSwitchDriver()), QStringLiteral("P IP Controller Soft Switch %1").arg(e.mView));
        EXPECT_EQ(NameOf(utility->layerSwitchDrivers().front()),
                  QStringLiteral("P IP Controller Soft Switch %1").arg(e.mFirstLayer));
        EXPECT_EQ(NameOf(utility->layerLEDDrivers().back()),
                  QStringLiteral("P IP Controller Soft LED %1").arg(e.mFirstLayer + 5));
        EXPECT_EQ(NameOf(utility->dimmerSwitchDriver()), QStringLiteral("P IP Controller Brightness Switch"));
    }
}

// Each kind of object on each model: its last index is named, with the index
// plus one, and the index at its limit is refused with the kind's message.
TEST_F(IPCtlrSimWidget, EachKindIsNamedUpToItsLastIndexAndRefusedAtItsLimit)
{
    using tGetter = QString (cIPCtlrSimWidget::*)(int) const;
    // mLimit is the number of objects of the kind, and so also the first index refused. The Fennix
    // has no row for the rotary shift switch, because it refuses even index 0, with another
    // message.
    const struct
    {
        eIPControllerType mType;
        tGetter mGetter;
        int mLimit;
        const char* mLastName;
        const char* mRefusal;
    } kinds[] = {
        {eIPCtlrSimLumbra, &cIPCtlrSimWidget::GetCCNetObjectName, 12, "P IP Controller Continuous Ctlr 12",
         "Cont Controller Index 12 out of range"},
        {eIPCtlrSimLumbra, &cIPCtlrSimWidget::GetSoftSwitchNetObjectName, 19, "P IP Controller Soft Switch 19",
         "Upper Switch Index 19 out of range"},
        {eIPCtlrSimLumbra, &cIPCtlrSimWidget::GetSoftLEDNetObjectName, 19, "P IP Controller Soft LED 19",
         "Upper LED Index 19 out of range"},
        {eIPCtlrSimLumbra, &cIPCtlrSimWidget::GetLCDScreenNetObjectName, 6, "P IP Controller LCD Screen 06",
         "LCD Index 6 out of range"},
        {eIPCtlrSimLumbra, &cIPCtlrSimWidget::GetRotaryShiftSwitchNetObjectName, 6,
         "P IP Controller Multi CC Switch 06", "Rotary 6 Index out of range"},
        {eIPCtlrSimFennix, &cIPCtlrSimWidget::GetCCNetObjectName, 8, "P IP Controller Continuous Ctlr 08",
         "Cont Controller Index 8 out of range"},
        {eIPCtlrSimFennix, &cIPCtlrSimWidget::GetSoftSwitchNetObjectName, 23, "P IP Controller Soft Switch 23",
         "Upper Switch Index 23 out of range"},
        {eIPCtlrSimFennix, &cIPCtlrSimWidget::GetSoftLEDNetObjectName, 23, "P IP Controller Soft LED 23",
         "Upper LED Index 23 out of range"},
        {eIPCtlrSimFennix, &cIPCtlrSimWidget::GetLCDScreenNetObjectName, 8, "P IP Controller LCD Screen 08",
         "LCD Index 8 out of range"},
    };
    for (const auto& kind : kinds)
    {
        SCOPED_TRACE(kind.mRefusal);
        cIPCtlrSimWidget& widget = Make(kind.mType, QStringLiteral("P "));
        // Started after Make, so what the widget traces while it is built cannot satisfy or spoil
        // the checks below.
        cTraceCapture trace;
        EXPECT_EQ((widget.*kind.mGetter)(kind.mLimit - 1), QString::fromLatin1(kind.mLastName));
        // Checked before the refused call, which leaves just such a message in the same trace.
        EXPECT_FALSE(trace.Contains("out of range")) << trace.Printed();
        EXPECT_TRUE((widget.*kind.mGetter)(kind.mLimit).isEmpty());
        EXPECT_TRUE(trace.Contains(kind.mRefusal)) << trace.Printed();
    }
}

TEST_F(IPCtlrSimWidget, NamesOutOfRange_OtherModels_AndTheCutPrefix)
{
    cTraceCapture trace;
    cIPCtlrSimWidget& widget = Make(eIPCtlrSimLumbra, QStringLiteral("12345678901234567890"));
    // A prefix of 20 characters is cut to its first 15, and the names below are built from the cut
    // one.
    EXPECT_EQ(widget.GetNamePrefix(), QStringLiteral("123456789012345"));
    EXPECT_EQ(widget.GetBrightnessObjectName(), QStringLiteral("123456789012345IP Controller Brightness Object"));
    EXPECT_TRUE(widget.GetCCNetObjectName(12).isEmpty());
    EXPECT_TRUE(trace.Contains("Cont Controller Index 12 out of range"));
    EXPECT_TRUE(widget.GetRotaryShiftSwitchNetObjectName(6).isEmpty());
    EXPECT_TRUE(trace.Contains("Rotary 6 Index out of range"));
    // A negative index is refused as well, not just one past the end.
    EXPECT_TRUE(widget.GetLCDScreenNetObjectName(-1).isEmpty());

    // Make destroys the first widget, so the reference named widget must not be used from here on.
    cIPCtlrSimWidget& fennix = Make(eIPCtlrSimFennix, QStringLiteral("F "));
    // The index is in range for a strip, but this model has no such switch, so the trace speaks of
    // the type and not of the index.
    EXPECT_TRUE(fennix.GetRotaryShiftSwitchNetObjectName(0).isEmpty());
    EXPECT_TRUE(trace.Contains("Invalid Sim type"));
    EXPECT_TRUE(fennix.GetSoftLEDNetObjectName(23).isEmpty());
    EXPECT_TRUE(trace.Contains("Upper LED Index 23 out of range"));

    // A fresh capture is needed because the Fennix call above has already left "Invalid Sim type"
    // in the first one, which would make the last check pass by itself.
    cTraceCapture unknown;
    // A value that is neither of the two models used here: the widget is still built, but with no
    // strips and no QML root.
    cIPCtlrSimWidget& other = Make(eIPControllerType(3), QStringLiteral("X "));
    EXPECT_EQ(other.GetChannelStrips()->count(), 0);
    EXPECT_EQ(other.rootObject(), nullptr);
    EXPECT_TRUE(unknown.Contains("Unknown app type"));
    EXPECT_TRUE(unknown.Contains("Invalid Sim type"));
}

TEST_F(IPCtlrSimWidget, StripWidthsAndContext)
{
    cIPCtlrSimWidget& lumbra = Make(eIPCtlrSimLumbra, QStringLiteral("L "), QSize(510, 400), 1.0f);
    // The strips share the width with room for two more: 510 / (6 + 2) = 63.75.
    EXPECT_FLOAT_EQ(lumbra.GetPageContext()->contextProperty(QStringLiteral("_stripWidth")).toFloat(), 63.75f);
    EXPECT_FALSE(lumbra.GetPageContext()->contextProperty(QStringLiteral("_tftConnectable")).toBool());
    cIPCtlrSimWidget& fennix = Make(eIPCtlrSimFennix, QStringLiteral("F "), QSize(640, 400), 1.5f);
    // Here the factor counts too: 640 * 1.5 = 960 overall, and 960 / (8 + 2) = 96 for a strip.
    EXPECT_FLOAT_EQ(fennix.GetPageContext()->contextProperty(QStringLiteral("_stripWidth")).toFloat(), 96.0f);
    EXPECT_FLOAT_EQ(fennix.GetPageContext()->contextProperty(QStringLiteral("_overallWidth")).toFloat(), 960.0f);
}

TEST_F(IPCtlrSimWidget, KeysShowTheirLEDColours_TheGrooveStaysDarkUnconnected)
{
    cIPCtlrSimWidget& widget = Make(eIPCtlrSimFennix, QStringLiteral("F "), QSize(640, 400));
    auto* strip = widget.GetChannelStrips()->at(0);
    // The property returns a plain QObject, and static_cast does not check the type, so this
    // relies on the LED driver being a cQtSignalSlotSwitchDriver.
    static_cast<cQtSignalSlotSwitchDriver*>(strip->upperLEDDriver())->SetValue(2);
    static_cast<cQtSignalSlotSwitchDriver*>(strip->lowerLEDDriver())->SetValue(8);
    strip->GetLCDScreenDriver()->SetBorderColour(eLCDBacklightRed);
    strip->GetLCDScreenDriver()->SetMidAreaText1("Kick");
    // Taken after the LEDs, border and text are set, since the picture is a copy and later changes
    // would not show in it.
    const QImage picture = Picture();
    ASSERT_TRUE(Gallery::Save(picture, QStringLiteral("IPCtlrSim"), QStringLiteral("FennixSim")));

    // Finds the nth item of a name and gives a point halfway across and a quarter of the way down,
    // in scene coordinates. value(n) yields null when there are too few items, so a missing item
    // fails the expectation and returns the origin instead of reading past the list.
    auto centreOf = [&](const char* name, int n) {
        QList<QQuickItem*> items;
        Collect(widget.rootObject(), QLatin1String(name), items);
        EXPECT_GT(items.size(), n) << name;
        QQuickItem* item = items.value(n);
        return item ? item->mapToScene(QPointF(item->width() / 2, item->height() / 4)).toPoint() : QPoint();
    };
    // Scene coordinates are used directly as pixel positions, which holds as long as one scene
    // unit is one pixel of the picture.
    const QColor upper = picture.pixelColor(centreOf("upperKey", 0));
    const QColor lower = picture.pixelColor(centreOf("lowerKey", 0));
    // The second strip's LED was never set, so its key shows the unlit colour beside the lit ones.
    const QColor unlit = picture.pixelColor(centreOf("upperKey", 1));
    const QColor groove = picture.pixelColor(centreOf("groove", 0));
    EXPECT_EQ(ColourProbe::Describe(upper), ColourProbe::Describe(QColor(46, 204, 113)));
    EXPECT_EQ(ColourProbe::Describe(lower), ColourProbe::Describe(QColor(30, 30, 30)));
    EXPECT_EQ(ColourProbe::Describe(unlit), ColourProbe::Describe(QColor(169, 169, 169)));
    EXPECT_EQ(ColourProbe::Describe(groove), ColourProbe::Describe(QColor(20, 20, 20)));
}

TEST_F(IPCtlrSimWidget, TheLumbraIsDrawn)
{
    cIPCtlrSimWidget& widget = Make(eIPCtlrSimLumbra, QStringLiteral("L "), QSize(510, 400));
    // Zero brightness darkens the drawn keys, which the sampled colour below has to show.
    widget.GetBrightnessDriver()->SetBrightnessValue(0);
    const QImage picture = Picture();
    ASSERT_TRUE(Gallery::Save(picture, QStringLiteral("IPCtlrSim"), QStringLiteral("LumbraSim_Dim")));
    QList<QQuickItem*> keys;
    Collect(widget.rootObject(), QStringLiteral("upperKey"), keys);
    // Asserted, not just expected, because keys[0] is read next.
    ASSERT_EQ(keys.size(), 6);
    const QColor key = picture.pixelColor(keys[0]->mapToScene(QPointF(keys[0]->width() / 2, 3)).toPoint());
    // In Qt a lighter() factor below 100 darkens, so 169 becomes about 119 in each channel. The
    // match is approximate, unlike the exact colours of the undimmed keys.
    EXPECT_TRUE(ColourProbe::Near(key, QColor(169, 169, 169).lighter(70))) << ColourProbe::Describe(key);
}

// A lit key shows its LED value's colour, each exactly: 1 red, 2 green,
// 3 yellow, 4 blue, 5 magenta, 6 cyan, 7 white, any other value a dark grey;
// an unlit key is dark grey.
TEST_F(IPCtlrSimWidget, EachLEDValueLightsItsKeyInItsColour)
{
    cIPCtlrSimWidget& widget = Make(eIPCtlrSimFennix, QStringLiteral("F "), QSize(640, 400));
    struct sCase
    {
        int mStrip;
        bool mUpper;
        int mLED;
        QColor mColour;
    };
    // No two rows share a key, so one picture covers them all: the eight upper keys take the
    // values 1 to 8, and two lower keys take 0 and 255, the ends of the byte range.
    const sCase cases[] = {
        {0, true, 1, QColor(255, 69, 74)},   {1, true, 2, QColor(46, 204, 113)}, {2, true, 3, QColor(245, 215, 110)},
        {3, true, 4, QColor(68, 108, 179)},  {4, true, 5, QColor(200, 80, 200)}, {5, true, 6, QColor(78, 205, 196)},
        {6, true, 7, QColor(255, 255, 255)}, {7, true, 8, QColor(30, 30, 30)},   {0, false, 0, QColor(169, 169, 169)},
        {1, false, 255, QColor(30, 30, 30)},
    };
    // Each LED is set before the one picture is taken; the second loop then only reads.
    for (const sCase& c : cases)
    {
        auto* strip = widget.GetChannelStrips()->at(c.mStrip);
        QObject* led = c.mUpper ? strip->upperLEDDriver() : strip->lowerLEDDriver();
        static_cast<cQtSignalSlotSwitchDriver*>(led)->SetValue(c.mLED);
    }
    const QImage picture = Picture();
    for (const sCase& c : cases)
    {
        QList<QQuickItem*> keys;
        Collect(widget.rootObject(), QLatin1String(c.mUpper ? "upperKey" : "lowerKey"), keys);
        // Guards the indexing by strip below: with fewer keys, keys[c.mStrip] could run past the
        // list.
        ASSERT_EQ(keys.size(), 8);
        QQuickItem* key = keys[c.mStrip];
        // The property shows what colour the key was told to have, and the pixel at its centre
        // what was really painted. Comparing both tells a wrong colour choice from something drawn
        // over the key or changing its shade.
        const QColor shown = key->property("color").value<QColor>();
        const QColor drawn =
            picture.pixelColor(key->mapToScene(QPointF(key->width() / 2, key->height() / 2)).toPoint());
        EXPECT_EQ(shown.rgba(), c.mColour.rgba())
            << "LED " << c.mLED << ": " << ColourProbe::Describe(shown) << " for " << ColourProbe::Describe(c.mColour);
        EXPECT_EQ(drawn.rgba(), c.mColour.rgba())
            << "LED " << c.mLED << ": " << ColourProbe::Describe(drawn) << " for " << ColourProbe::Describe(c.mColour);
    }
}

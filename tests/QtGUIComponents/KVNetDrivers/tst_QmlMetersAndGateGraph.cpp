// The meters and the gate graph of the shared QML controls: how much of a
// meter is lit, what it does with values outside its range, a meter fed by
// a meter point through the network, and the gate's curve and handles.

#include "QmlControlsHarness.h"

#include "AES-Standards/ParameterConversions.h"
#include "KVNet/Controls/ControlMethods.h"
#include "QtGUIComponents/KVNetDrivers/ControlPictures.h"
#include "QtGUIComponents/KVNetDrivers/cMeterBarQmlItem.h"
#include "QtGUIComponents/KVNetDrivers/cQtSignalSlotDrivers.h"
#include "QtGUIComponents/Widgets/Drawing/GateGraphGeometry.h"
#include "TestSupport/cEventCounter.h"
#include "TestSupport/cProbeObject.h"

#include <QCoreApplication>
#include <QPainter>
#include <QVariant>

#include <algorithm>
#include <cmath>
#include <memory>
#include <thread>
#include <vector>

namespace
{
using ControlsTest::cControlsHarness;

const QColor cUnlit(0, 0, 0);

// Rows of a meter's column that show the bar, counted from the top.
std::vector<bool> LitRows(const QImage& image, int x, int top, int height)
{
    std::vector<bool> rows;
    for (int y = top; y < top + height; ++y)
        rows.push_back(!ColourProbe::Near(image.pixelColor(x, y), cUnlit, 6));
    return rows;
}

int CountLit(const std::vector<bool>& rows)
{
    return static_cast<int>(std::count(rows.begin(), rows.end(), true));
}

// Mid grey behind, so that an unlit meter's own black shows.
class QmlMeters : public ControlsTest::cControlsFixture<cRouterFixture, 0x606060>
{
protected:
    // A meter 8 by 100 made from its QML and shown with its picture; null
    // (and a failure) when it does not come.
    QQuickItem* ShownMeter(const QByteArray& qml)
    {
        QQuickItem* meter = mUI->Make(qml);
        mUI->Resize(8, 100);
        return cControlsHarness::Ready(meter) ? meter : nullptr;
    }
};
} // namespace

TEST_F(QmlMeters, AMeterIsLitToItsValueTimesItsHeight_ValuesAreKeptInRange)
{
    // A stand-in driver says what the meter is given, whatever it is.
    struct sCase
    {
        const char* mDriver;
        bool mInverted;
        int mLitRows;
        bool mFromTop;
    };
    const sCase cases[] = {
        {"value: 0.5; peak: 0.5; bottomOfMeter: -15360; topOfMeter: 0", false, 50, false},
        {"value: 0.25; peak: 0.25; bottomOfMeter: -15360; topOfMeter: 0", false, 25, false},
        {"value: 1.7; peak: 2.0; bottomOfMeter: -15360; topOfMeter: 0", false, 100, false},
        {"value: -0.3; peak: -1; bottomOfMeter: -15360; topOfMeter: 0", false, 0, false},
        {"value: 0.5; peak: 0.5; bottomOfMeter: -7680; topOfMeter: -7680", false, 0, false},
        // Inverted, as a gain-reduction meter: lit down from the top to the
        // value, nothing at the top of the range, all of it at the bottom.
        {"value: 0.3; peak: 0.3; bottomOfMeter: -15360; topOfMeter: 0", true, 70, true},
        {"value: 1; peak: 1; bottomOfMeter: -5120; topOfMeter: 0", true, 0, true},
        {"value: 0; peak: 0; bottomOfMeter: -5120; topOfMeter: 0", true, 100, true},
    };
    mUI->Resize(8, 100);
    for (const sCase& c : cases)
    {
        QQuickItem* meter = mUI->Make(QByteArray("FactoryMeter { width: 8; height: 100; inverted: ") +
                                      (c.mInverted ? "true" : "false") + "; driver: QtObject { property real " +
                                      QByteArray(c.mDriver).replace("; ", "; property real ") + " } }");
        ASSERT_TRUE(meter) << c.mDriver;
        ASSERT_TRUE(cControlsHarness::Ready(meter)) << c.mDriver;
        const std::vector<bool> rows = LitRows(mUI->Picture(), 4, 0, 100);
        EXPECT_EQ(CountLit(rows), c.mLitRows) << c.mDriver;
        if (c.mLitRows > 0 && c.mLitRows < 100)
            EXPECT_EQ(rows[c.mFromTop ? 0 : 99], true) << c.mDriver;
        mUI->DestroyAll();
    }
}

// What a meter shows of what any driver gives: value and peak within 0..1,
// what is not a number as 0, the peak never below the level, and nothing
// at all for a range whose top is not above its bottom, or none.
TEST_F(QmlMeters, AMeterKeepsWhatItsDriverGivesWithinItsRange)
{
    struct sCase
    {
        const char* mDriver;
        bool mRanged;
        double mLevel;
        double mPeakLevel;
        double mLitHeight;
        double mPeakHeight;
    };
    const sCase cases[] = {
        {"value: 0.5; peak: 0.75; bottomOfMeter: -15360; topOfMeter: 0", true, 0.5, 0.75, 50, 75},
        {"value: 1.7; peak: 2.0; bottomOfMeter: -15360; topOfMeter: 0", true, 1, 1, 100, 100},
        {"value: -0.3; peak: -1; bottomOfMeter: -15360; topOfMeter: 0", true, 0, 0, 0, 0},
        {"value: NaN; peak: NaN; bottomOfMeter: -15360; topOfMeter: 0", true, 0, 0, 0, 0},
        {"value: Infinity; peak: -Infinity; bottomOfMeter: -15360; topOfMeter: 0", true, 1, 1, 100, 100},
        {"value: -Infinity; peak: NaN; bottomOfMeter: -15360; topOfMeter: 0", true, 0, 0, 0, 0},
        // A peak below the value is shown at the value.
        {"value: 0.6; peak: 0.2; bottomOfMeter: -15360; topOfMeter: 0", true, 0.6, 0.6, 60, 60},
        // Numbers as text count; what is none is 0.
        {"value: \"0.25\"; peak: undefined; bottomOfMeter: -15360; topOfMeter: 0", true, 0.25, 0.25, 25, 25},
        {"value: \"high\"; peak: 0.4; bottomOfMeter: \"-15360\"; topOfMeter: \"0\"", true, 0, 0.4, 0, 40},
        {"bottomOfMeter: -15360; topOfMeter: 0", true, 0, 0, 0, 0},
        // No range: an empty meter, whatever the levels.
        {"value: 0.5; peak: 0.8; bottomOfMeter: -7680; topOfMeter: -7680", false, 0, 0, 0, 0},
        {"value: 0.5; peak: 0.8; bottomOfMeter: 0; topOfMeter: -15360", false, 0, 0, 0, 0},
        {"value: 0.5; peak: 0.8; bottomOfMeter: NaN; topOfMeter: 0", false, 0, 0, 0, 0},
        {"value: 0.5; peak: 0.8; bottomOfMeter: -15360", false, 0, 0, 0, 0},
        {"value: 0.5; peak: 0.8", false, 0, 0, 0, 0},
    };
    mUI->Resize(8, 100);
    // The shared meter, and the bar item that draws it, which keeps the
    // levels itself.
    const char* const meters[] = {"FactoryMeter", "MeterBarItem"};
    for (const sCase& c : cases)
        for (const char* type : meters)
        {
            const QByteArray driver =
                "driver: QtObject { property var " + QByteArray(c.mDriver).replace("; ", "; property var ") + " }";
            QQuickItem* meter = mUI->Create(QStringLiteral("import QtQuick 2.12\nimport KVQml 1.0\n"
                                                           "import \"qrc:/qml/controls\"\n%1 { width: 8; height: "
                                                           "100; %2 }")
                                                .arg(QLatin1String(type), QString::fromUtf8(driver)));
            ASSERT_TRUE(meter) << type << " " << c.mDriver;
            ASSERT_TRUE(cControlsHarness::Ready(meter)) << type << " " << c.mDriver;
            EXPECT_EQ(meter->property("ranged").toBool(), c.mRanged) << type << " " << c.mDriver;
            EXPECT_DOUBLE_EQ(meter->property("level").toDouble(), c.mLevel) << type << " " << c.mDriver;
            EXPECT_DOUBLE_EQ(meter->property("peakLevel").toDouble(), c.mPeakLevel) << type << " " << c.mDriver;
            EXPECT_DOUBLE_EQ(meter->property("litHeight").toDouble(), c.mLitHeight) << type << " " << c.mDriver;
            EXPECT_DOUBLE_EQ(meter->property("peakHeight").toDouble(), c.mPeakHeight) << type << " " << c.mDriver;
            mUI->DestroyAll();
        }
}

// The meter follows its driver as it changes, as it is replaced, and when
// it goes.
TEST_F(QmlMeters, AMeterFollowsItsDriverUntilItGoes)
{
    QQuickItem* meter = ShownMeter("FactoryMeter { width: 8; height: 100; driver: QtObject { property real value: 0.3; "
                                   "property real peak: 0.4; property int bottomOfMeter: -15360; "
                                   "property int topOfMeter: 0 } }");
    ASSERT_TRUE(meter);
    auto* given = meter->property("driver").value<QObject*>();
    ASSERT_TRUE(given);
    const auto shows = [meter](double level, double peak, double lit) {
        return std::abs(meter->property("level").toDouble() - level) < 1e-6 &&
               std::abs(meter->property("peakLevel").toDouble() - peak) < 1e-6 &&
               meter->property("litHeight").toDouble() == lit;
    };
    EXPECT_TRUE(shows(0.3, 0.4, 30));
    given->setProperty("value", 0.7);
    EXPECT_TRUE(shows(0.7, 0.7, 70));
    given->setProperty("peak", 0.9);
    EXPECT_TRUE(shows(0.7, 0.9, 70));
    given->setProperty("value", 1.5);
    EXPECT_TRUE(shows(1, 1, 100));
    given->setProperty("topOfMeter", -15360);
    EXPECT_FALSE(meter->property("ranged").toBool());
    EXPECT_TRUE(shows(0, 0, 0));
    given->setProperty("topOfMeter", 0);
    EXPECT_TRUE(meter->property("ranged").toBool());
    EXPECT_TRUE(shows(1, 1, 100));

    // A meter driver of the network's, its range set after it is given.
    cQtSignalSlotMeterDriver network;
    meter->setProperty("driver", QVariant::fromValue<QObject*>(&network));
    network.setMeterRange(-7680, 0);
    network.NewMeterValueLog(GAIN(-1920), GAIN(-960)); // -7.5 dB and -3.75 dB of -30 dB to 0
    cControlsHarness::Settle();
    EXPECT_TRUE(shows(0.75, 0.875, 75));
    // The one given first no longer moves it.
    given->setProperty("value", 0.1);
    EXPECT_TRUE(shows(0.75, 0.875, 75));
    network.setMeterRange(0, 0);
    EXPECT_TRUE(shows(0, 0, 0));
    network.setMeterRange(-7680, 0);
    EXPECT_TRUE(shows(0.75, 0.875, 75));

    auto gone = std::make_unique<cQtSignalSlotMeterDriver>();
    gone->setMeterRange(-7680, 0);
    gone->NewMeterValueLog(GAIN(-3840), GAIN(-3840));
    meter->setProperty("driver", QVariant::fromValue<QObject*>(gone.get()));
    cControlsHarness::Settle();
    EXPECT_TRUE(shows(0.5, 0.5, 50));
    gone.reset();
    EXPECT_EQ(meter->property("driver").value<QObject*>(), nullptr);
    EXPECT_FALSE(meter->property("ranged").toBool());
    EXPECT_TRUE(shows(0, 0, 0));
    ASSERT_TRUE(cControlsHarness::Ready(meter));
    EXPECT_EQ(CountLit(LitRows(mUI->Picture(), 4, 0, 100)), 0);
}

// A gain-reduction meter of its own driver shows no reduction before its
// first value, then what it is given.
TEST_F(QmlMeters, AnInvertedNetworkMeterRestsAtNoReduction)
{
    QQuickItem* meter = mUI->Make("KVNetFactoryMeter { width: 8; height: 100; inverted: true; style: \"GR_METER\"; "
                                  "min: -6400; max: 0 }");
    ASSERT_TRUE(meter);
    mUI->Resize(8, 100);
    ASSERT_TRUE(cControlsHarness::Ready(meter));
    EXPECT_EQ(CountLit(LitRows(mUI->Picture(), 4, 0, 100)), 0);
    auto* driver = meter->property("driverAlias").value<cQtSignalSlotMeterDriver*>();
    ASSERT_TRUE(driver);
    driver->NewMeterValueLog(GAIN(-1600), GAIN(-1600)); // 6.25 dB of 25 dB
    cControlsHarness::Settle();
    EXPECT_EQ(CountLit(LitRows(mUI->Picture(), 4, 0, 100)), 25);
    // A value already given stays when asked to rest again.
    driver->restAtTop();
    cControlsHarness::Settle();
    EXPECT_EQ(CountLit(LitRows(mUI->Picture(), 4, 0, 100)), 25);
}

TEST_F(QmlMeters, APeakHoldsALineOfTheBarAboveTheValue)
{
    QQuickItem* meter = ShownMeter("FactoryMeter { width: 8; height: 100; peakThickness: 2; "
                                   "driver: QtObject { property real value: 0.3; property real peak: 0.8; "
                                   "property int bottomOfMeter: -15360; property int topOfMeter: 0 } }");
    ASSERT_TRUE(meter);
    const std::vector<bool> rows = LitRows(mUI->Picture(), 4, 0, 100);
    EXPECT_TRUE(rows[20] && rows[21]);
    EXPECT_FALSE(rows[19] || rows[22] || rows[69]);
    EXPECT_EQ(CountLit(rows), 32);
    // The picture is the style for the range raised by 18 dB.
    EXPECT_EQ(meter->property("pictureName").toString(),
              QStringLiteral("METER_STYLE_DEFAULT Min:**-10752** Max:**4608** "));
}

TEST_F(QmlMeters, TheNetworkMeterFollowsAMeterPointLinkedToIt)
{
    QQuickItem* meter = mUI->Make("KVNetFactoryMeter { width: 8; height: 100; netObjectName: \"QML Strip Meter\"; "
                                  "min: -7680; max: 0 }");
    ASSERT_TRUE(meter);
    mUI->Resize(8, 100);
    auto* driver = meter->property("driverAlias").value<cQtSignalSlotMeterDriver*>();
    ASSERT_TRUE(driver);
    ASSERT_TRUE(cControlsHarness::NameRegistered("QML Strip Meter"));

    cProbeObject point("Input 1 Meter Point", 1);
    Subscribe(point, *driver->GetAudioObject(), M_METER_VALUE, 4096);
    point.SetOwnValue(0, static_cast<UWORD>(GAIN(-3840))); // -15 dB: half way up -30 dB to 0
    Pump();
    cControlsHarness::Settle();
    ASSERT_TRUE(WaitUntil([&] { return std::abs(meter->property("level").toDouble() - 0.5) < 1e-6; }));
    ASSERT_TRUE(cControlsHarness::Ready(meter));
    EXPECT_EQ(CountLit(LitRows(mUI->Picture(), 4, 0, 100)), 50);
}

// A meter tick brings levels for every meter a screen shows from the
// message pump's thread: the meters' drivers are told them in one queued
// call to the GUI thread, not a call for each level and peak of each meter,
// and each meter shows what it was given.
TEST_F(QmlMeters, ATicksLevelsReachTheMetersInOneQueuedCall)
{
    constexpr int cMeters = 24;
    mUI->Resize(2 * cMeters, 100);
    QQuickItem* row = mUI->Make("Row { Repeater { model: 24; KVNetFactoryMeter { width: 2; height: 100 } } }");
    ASSERT_TRUE(row);
    std::vector<QQuickItem*> meters;
    std::vector<cQtSignalSlotMeterDriver*> drivers;
    for (QQuickItem* child : row->childItems())
        if (auto* driver = child->property("driverAlias").value<cQtSignalSlotMeterDriver*>())
        {
            ASSERT_TRUE(cControlsHarness::Ready(child));
            meters.push_back(child);
            drivers.push_back(driver);
        }
    ASSERT_EQ(drivers.size(), std::size_t(cMeters));
    cControlsHarness::Settle();

    // Meter i at i 24ths of -60 dB to 0 dB, its peak a 24th above.
    const auto level = [](int i) { return GAIN(-15360 + 640 * i); };
    cEventCounter calls(QCoreApplication::instance(), QEvent::MetaCall);
    std::thread pump([&drivers, &level] {
        for (int i = 0; i < cMeters; ++i)
            drivers[std::size_t(i)]->NewMeterValueLog(level(i), level(i + 1));
    });
    pump.join();
    const auto shown = [&meters] {
        for (int i = 0; i < cMeters; ++i)
        {
            QQuickItem* meter = meters[std::size_t(i)];
            if (std::abs(meter->property("level").toDouble() - i / 24.0) > 1e-6 ||
                std::abs(meter->property("peakLevel").toDouble() - (i + 1) / 24.0) > 1e-6)
                return false;
        }
        return true;
    };
    EXPECT_TRUE(WaitUntil(shown));
    cControlsHarness::Settle();
    QCoreApplication::instance()->removeEventFilter(&calls);
    EXPECT_EQ(calls.mCount, 1);
}

// Each look the screens give their meters, at the fractional sizes of the
// scaled screens: every pixel as the meter's own picture painted (its
// background, what the peak holds, the lit part of the bar and the line at
// the peak) and laid on the view; a plain background of an opaque colour
// hides what lies under the meter, so the meter is drawn as opaque.
TEST_F(QmlMeters, AMeterShowsItsOwnPicture_OpaqueWhereItsBackgroundHidesWhatIsUnder)
{
    struct sLook
    {
        const char* mName;
        double mWidth;
        double mHeight;
        const char* mProperties;
        bool mOpaque;
    };
    const sLook looks[] = {
        {"plain", 8, 100, "", true},
        {"at 0.94", 7.52, 94, "backgroundColour: Qt.rgba(0.05, 0.2, 0.05, 1)", true},
        {"at 1.26 with a held peak", 10.08, 126, "backgroundPeakColour: Qt.rgba(1, 1, 1, 0.25)", true},
        {"at 1.5 with a thick peak", 13.5, 150.75, "peakThickness: 3", true},
        {"inverted", 10.4, 61.3, "inverted: true; backgroundColour: Qt.rgba(0.18, 0.11, 0.05, 1)", true},
        {"inverted, rounded, bordered", 7.05, 33.5,
         "inverted: true; radius: 3.76; border: 1; borderColour: \"black\"; backgroundPeakColour: \"#80404040\"",
         false},
        {"a round lamp", 8.82, 8.82, "inverted: true; radius: width / 2; border: 1; peakThickness: 0.5", false},
        {"bordered", 9.45, 63.2, "border: 1.26; backgroundPeakColour: \"#602080ff\"; peakThickness: 2.52", false},
        {"see-through", 9, 80, "backgroundColour: Qt.rgba(0, 0, 0, 0.5)", false},
    };
    struct sLevel
    {
        double mValue;
        double mPeak;
    };
    const sLevel levels[] = {{0.3, 0.8}, {0.55, 0.56}, {1, 1}, {0, 0}, {0, 0.02}, {0.97, 1}};
    const QColor ground(0x60, 0x60, 0x60);
    const QPoint at(3, 2);
    mUI->Resize(40, 160);
    for (const sLook& look : looks)
    {
        QQuickItem* meter = mUI->Make(QStringLiteral("FactoryMeter { width: %1; height: %2; %3\n"
                                                     "driver: QtObject { property real value: 0; property real "
                                                     "peak: 0; property int bottomOfMeter: -15360; "
                                                     "property int topOfMeter: 0 } }")
                                          .arg(look.mWidth)
                                          .arg(look.mHeight)
                                          .arg(QString::fromLatin1(look.mProperties))
                                          .toUtf8(),
                                      at);
        ASSERT_TRUE(cControlsHarness::Ready(meter)) << look.mName;
        auto* bar = qobject_cast<cMeterBarQmlItem*>(meter->childItems().value(0));
        ASSERT_TRUE(bar) << look.mName;
        EXPECT_EQ(bar->opaquePainting(), look.mOpaque) << look.mName;
        QObject* driver = meter->property("driver").value<QObject*>();
        const double w = look.mWidth;
        const double h = look.mHeight;
        const QSize size(qRound(w), qRound(h));
        const QPixmap barPicture = ControlPictures::FromSource(bar, bar->source(), size);
        ASSERT_FALSE(barPicture.isNull()) << look.mName;
        const bool inverted = bar->property("inverted").toBool();
        const double border = bar->property("border").toDouble();
        const QColor held = bar->property("backgroundPeakColour").value<QColor>();
        for (const sLevel& level : levels)
        {
            driver->setProperty("value", level.mValue);
            driver->setProperty("peak", level.mPeak);
            const double lit = bar->litHeight();
            const double peak = bar->peakHeight();
            ASSERT_EQ(lit, std::floor(level.mValue * h + 0.5)) << look.mName;

            // The meter's own picture, the meter's size in whole pixels, on
            // nothing, laid on the view's ground.
            QImage own(size, QImage::Format_ARGB32_Premultiplied);
            own.fill(Qt::transparent);
            QPainter painter(&own);
            cMeterBarQmlItem::PaintBackground(
                painter, QRectF(0, 0, w, h), bar->property("backgroundColour").value<QColor>(), border,
                bar->property("borderColour").value<QColor>(), bar->property("radius").toDouble());
            if (peak > lit && held.alpha() > 0)
                painter.fillRect(QRectF(border, inverted ? lit : h - peak, w - 2 * border, peak - lit), held);
            const cMeterBarQmlItem::sBarParts parts = cMeterBarQmlItem::BarParts(
                QSizeF(w, h), barPicture.size(), lit, peak, inverted, bar->property("peakThickness").toDouble());
            if (!parts.mLitTarget.isEmpty())
                painter.drawPixmap(parts.mLitTarget, barPicture, parts.mLitSource);
            if (!parts.mPeakTarget.isEmpty())
                painter.drawPixmap(parts.mPeakTarget, barPicture, parts.mPeakSource);
            painter.end();
            QImage expected(size + QSize(2, 2), QImage::Format_ARGB32_Premultiplied);
            expected.fill(ground);
            QPainter onGround(&expected);
            onGround.drawImage(QPoint(1, 1), own);
            onGround.end();

            const QImage shown = mUI->Picture();
            int differing = 0;
            QString first;
            for (int y = 0; y < expected.height(); ++y)
                for (int x = 0; x < expected.width(); ++x)
                {
                    const QColor want = expected.pixelColor(x, y);
                    const QColor got = shown.pixelColor(at.x() - 1 + x, at.y() - 1 + y);
                    if (want.rgba() != got.rgba() && differing++ == 0)
                        first = QStringLiteral("(%1, %2) %3, not %4")
                                    .arg(x - 1)
                                    .arg(y - 1)
                                    .arg(got.name(QColor::HexArgb), want.name(QColor::HexArgb));
                }
            EXPECT_EQ(differing, 0) << look.mName << " at " << level.mValue << "/" << level.mPeak << ": "
                                    << first.toStdString();
        }
        mUI->DestroyAll();
    }
}

TEST_F(QmlMeters, TheGateCurveDropsByTheDepthBelowTheThreshold)
{
    QQuickItem* gate = mUI->Make("GateGraph { width: 460; height: 230 }");
    ASSERT_TRUE(gate);
    mUI->Resize(460, 230);
    auto* threshold = gate->property("thresholdDriverAlias").value<cQtSignalSlotContinuousControllerDriver*>();
    auto* depth = gate->property("depthDriverAlias").value<cQtSignalSlotContinuousControllerDriver*>();
    auto* in = gate->property("bypassDriverAlias").value<cQtSignalSlotSwitchDriver*>();
    auto* type = gate->property("typeDriverAlias").value<cQtSignalSlotSwitchDriver*>();
    auto* graph = gate->property("graphAlias").value<QQuickItem*>();
    ASSERT_TRUE(threshold && depth && in && type && graph);
    threshold->SetNetworkValue(GainToUWORD(0));
    depth->SetNetworkValue(GainToUWORD(20 * 256));
    in->SetValue(1);

    // Unnamed drivers: the bare scale, no curve, and touches do nothing.
    const QColor curve(0, 174, 239);
    EXPECT_FALSE(graph->property("active").toBool());
    EXPECT_COLOUR_AT(mUI->Picture(), QPoint(300, 130), QColor(11, 11, 11), 6);
    mUI->Drag(QPointF(360, 50), QPointF(385, 50));
    EXPECT_EQ(threshold->GetNetworkValue(), GainToUWORD(0));

    threshold->setNetObjectName(QStringLiteral("QML Gate Threshold"));
    depth->setNetObjectName(QStringLiteral("QML Gate Depth"));
    cControlsHarness::Settle();
    ASSERT_TRUE(graph->property("active").toBool());
    EXPECT_EQ(graph->property("thresholdHandle").toPoint(), QPoint(360, 50));
    EXPECT_EQ(graph->property("depthHandle").toPoint(), QPoint(360, 100));
    QImage image = mUI->Picture();
    // The line runs a pixel's width either side: probes sit on its upper half.
    EXPECT_COLOUR_AT(image, QPoint(300, 129), curve, 6); // 50 below the diagonal left of the threshold
    EXPECT_COLOUR_AT(image, QPoint(300, 79), QColor(11, 11, 11), 6);
    EXPECT_COLOUR_AT(image, QPoint(410, 24), curve, 6); // on the diagonal from it on

    // A ducker drops the other side; the handles stay.
    type->SetValue(1);
    cControlsHarness::Settle();
    image = mUI->Picture();
    EXPECT_COLOUR_AT(image, QPoint(300, 79), curve, 6);
    EXPECT_COLOUR_AT(image, QPoint(410, 74), curve, 6);
    EXPECT_EQ(graph->property("depthHandle").toPoint(), QPoint(360, 100));
    type->SetValue(0);

    // Dragging the threshold 25 right is +5 dB; the depth handle 25 down is +10 dB.
    mUI->Drag(QPointF(360, 50), QPointF(385, 50));
    EXPECT_EQ(threshold->GetNetworkValue(), GainToUWORD(5 * 256));
    mUI->Drag(QPointF(385, 87), QPointF(385, 112));
    EXPECT_EQ(depth->GetNetworkValue(), GainToUWORD(30 * 256));
    // And no further than the ranges.
    mUI->Drag(QPointF(385, 37), QPointF(-200, 37));
    EXPECT_EQ(threshold->GetNetworkValue(), GainToUWORD(-72 * 256));
}

// The geometry both gate graphs draw from, on the 460 x 230 graph (kx 5, ky 2.5).
TEST(GateGraphGeometry, HandlesTouchesAndDragsOnTheNinetyTwoDecibelSquare)
{
    using namespace GateGraphGeometry;
    const QSizeF size(460, 230);

    // With no depth the handles lie on each other: a touch takes both, and
    // the depth then follows the distance below the diagonal.
    const sHandles together = Handles(size, 0, -20);
    EXPECT_EQ(together.mThreshold, QPoint(260, 100));
    EXPECT_EQ(together.mDepth, together.mThreshold);
    EXPECT_EQ(NearestDragPoint(together, QPoint(262, 103), 1.0), BOTH_POINTS);
    EXPECT_EQ(NearestDragPoint(together, QPoint(100, 100), 1.0), NO_POINT);
    EXPECT_FLOAT_EQ(DepthBelowDiagonal(size, 0, QPoint(260, 125)), 10.0f);

    // Apart, the nearer one; a deep drop never leaves the graph.
    const sHandles apart = Handles(size, 20, -20);
    EXPECT_EQ(NearestDragPoint(apart, QPoint(262, 147), 1.0), DEPTH_POINT);
    EXPECT_EQ(NearestDragPoint(apart, QPoint(262, 98), 1.0), THRESHOLD_POINT);
    EXPECT_EQ(Handles(size, 60, -72).mDepth.y(), 230);

    // Drags stop at the ranges; an unknown type draws the plain diagonal.
    EXPECT_FLOAT_EQ(ThresholdAfterDrag(size, 10, 50), 12.0f);
    EXPECT_FLOAT_EQ(DepthAfterDrag(size, 5, -50), 0.0f);
    bool known = true;
    const QPolygonF plain = Curve(size, 20, 0, 7, 2, &known);
    EXPECT_FALSE(known);
    EXPECT_DOUBLE_EQ(plain[100].y(), 180.0);
    const QPolygonF ducker = Curve(size, 20, 0, DUCKER, 2);
    EXPECT_DOUBLE_EQ(ducker[100].y(), 180.0);
    EXPECT_DOUBLE_EQ(ducker[400].y(), 80.0);
    EXPECT_EQ(ducker.size(), 463);
}

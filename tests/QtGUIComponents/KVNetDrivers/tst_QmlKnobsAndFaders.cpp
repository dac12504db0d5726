// The knobs, pans and faders of the shared QML controls on real back ends:
// drags, taps that attach them to the surface's rotary, the looks that
// follow, and what happens without a back end.

#include "QmlControlsHarness.h"

#include "AES-Standards/ParameterConversions.h"
#include "QtGUIComponents/KVNetDrivers/cExternalControllerManagerBase.h"
#include "QtGUIComponents/KVNetDrivers/cQMLControlBackends.h"
#include "QtGUIComponents/KVNetDrivers/cQtSignalSlotDrivers.h"

#include <QVariant>

#include <algorithm>
#include <cmath>
#include <vector>

namespace
{
using ControlsTest::cControlsHarness;

// The two rim colours of knob and pan, attached and not attached. Pixels are compared with them
// within a tolerance of 6.
const QColor cRimOn(247, 173, 52);
const QColor cRimOff(29, 29, 29);

// Gives the back ends a manager to attach through. Its GetAttachedWidget also shows whether any
// control has attached itself.
class cStandInRotaryManager : public cExternalControllerManagerBase
{
public:
    const char* GetExternalControlNetObjectName() override { return "Hardware Rotary"; }
};

// Each test starts with one back end at 0.5 over the full 16-bit range and an empty scene. The
// colour 0x606060 is 96, 96, 96 in decimal, the background that the arc test measures the zero
// tick against.
class QmlKnobs : public ControlsTest::cControlsFixture<cRouterFixture, 0x606060>
{
protected:
    void SetUp() override
    {
        cControlsFixture::SetUp();
        // A failed ASSERT in the base SetUp returns from that function only, so without this check
        // the set-up would carry on with a half-built fixture.
        ASSERT_FALSE(HasFatalFailure());
        mBackend.reset(new cQMLContinuousControllerBackend("Knob Back End", 0, 65535, false, &mManager));
        mBackend->SetValue(0.5);
    }
    void TearDown() override
    {
        // The items hold a plain pointer to the back end in their driver property, so they have to
        // go first. mUI may be null here if the base set-up failed.
        if (mUI)
            mUI->DestroyAll();
        mBackend.reset();
        cControlsFixture::TearDown();
    }
    // A 60 x 60 knob at the window's corner: its 40-unit body starts 10 in.
    QQuickItem* MakeRotary(const QByteArray& settings)
    {
        // The back end is a C++ object that the QML text cannot name, so it is handed over as a
        // property once the item exists. When the item cannot be made, the null is passed on for
        // the caller to assert.
        QQuickItem* rotary = mUI->Make("Rotary { width: 60; height: 60; " + settings + " }");
        if (rotary != nullptr)
            rotary->setProperty("driver", QVariant::fromValue<QObject*>(mBackend.get()));
        return rotary;
    }

    // Declared before the back end, which keeps a pointer to it; members are destroyed in reverse
    // order, so the manager outlives its user.
    cStandInRotaryManager mManager;
    std::unique_ptr<cQMLContinuousControllerBackend> mBackend;
};
} // namespace

TEST_F(QmlKnobs, ADragMovesTheValueByTheDistance_ControlMakesItFine)
{
    QQuickItem* rotary = MakeRotary("enableMouseControl: true");
    ASSERT_TRUE(rotary);
    mUI->Resize(400, 400);
    struct sCase
    {
        QPointF mBy;
        Qt::KeyboardModifiers mModifiers;
        double mExpected;
    };
    // The full travel takes 270 units of drag, so 27 units move the value by 0.1. With Control the
    // same drag counts an eighth, 0.0125. Right and up add, left and down subtract, which makes 27
    // right and 27 down come to nothing.
    const sCase cases[] = {
        {{27, 0}, Qt::NoModifier, 0.6},         // right turns up
        {{0, -27}, Qt::NoModifier, 0.6},        // and so does up
        {{0, 27}, Qt::NoModifier, 0.4},         // down turns down
        {{27, 0}, Qt::ControlModifier, 0.5125}, // an eighth with Control
        {{27, 27}, Qt::NoModifier, 0.5},        // across and down cancel out
        {{300, 0}, Qt::NoModifier, 1.0},        // kept within the travel
        {{-300, 0}, Qt::NoModifier, 0.0},
    };
    for (const sCase& c : cases)
    {
        // Each case starts again from the middle; otherwise the ends reached by the long drags
        // would carry over.
        mBackend->SetValue(0.5);
        mUI->Drag(QPointF(30, 30), QPointF(30, 30) + c.mBy, c.mModifiers);
        EXPECT_NEAR(mBackend->Value(), c.mExpected, 1e-3) << c.mBy.x() << ", " << c.mBy.y();
        // The pointer sweeps 270 degrees centred on twelve o'clock: a value of 0.6 gives -135 +
        // 162 = 27 degrees, and 0.5 gives 0.
        EXPECT_NEAR(rotary->property("angle").toDouble(), -135 + 270 * c.mExpected, 0.5);
    }
    EXPECT_FALSE(mBackend->IsConnected()); // not tftConnectable: no tap attaches it

    // At 0 the pointer runs from the centre towards seven-thirty, not four-thirty.
    ASSERT_TRUE(cControlsHarness::Ready(rotary));
    // The last case in the table left the value at 0, and this picture relies on that. A case
    // added after it would have to end there too.
    const QImage atZero = mUI->Picture();
    // This point lies 8 left of and 7 below the centre at (30, 30), on the pointer. The next check
    // looks at its counterpart on the right, which must be clearly different from black.
    EXPECT_COLOUR_AT(atZero, QPoint(22, 37), QColor(0, 0, 0), 6);
    EXPECT_FALSE(ColourProbe::Near(atZero.pixelColor(37, 37), QColor(0, 0, 0), 40));

    // Without mouse control a drag changes nothing.
    rotary->setProperty("enableMouseControl", false);
    mBackend->SetValue(0.5);
    // The same drag as the first case in the table, which gave 0.6 while mouse control was on.
    mUI->Drag(QPointF(30, 30), QPointF(57, 30));
    EXPECT_NEAR(mBackend->Value(), 0.5, 1e-4);
}

TEST_F(QmlKnobs, ATapTogglesExternalControl_TheRimIsOrangeOnlyWhileAttached)
{
    QQuickItem* rotary = MakeRotary("tftConnectable: true; enableMouseControl: true");
    ASSERT_TRUE(rotary);
    mUI->Resize(60, 60);
    ASSERT_TRUE(cControlsHarness::Ready(rotary));
    // The body starts 10 units in, so x = 11 at half height falls on its left rim. Being
    // connectable does not light the rim; only being attached does.
    EXPECT_COLOUR_AT(mUI->Picture(), QPoint(11, 30), cRimOff, 6);

    mUI->Tap(QPointF(30, 30));
    EXPECT_TRUE(mBackend->IsConnected());
    ASSERT_TRUE(cControlsHarness::Ready(rotary));
    EXPECT_COLOUR_AT(mUI->Picture(), QPoint(11, 30), cRimOn, 6);

    // A drag is not a tap: it stays attached.
    mUI->Drag(QPointF(30, 30), QPointF(40, 30));
    EXPECT_TRUE(mBackend->IsConnected());

    // Disabled, it shows the disabled body even while attached.
    rotary->setEnabled(false);
    ASSERT_TRUE(cControlsHarness::Ready(rotary));
    EXPECT_COLOUR_AT(mUI->Picture(), QPoint(11, 30), cRimOff, 6);
    // A disabled item receives no mouse events in Qt Quick, so the knob must be enabled again
    // before the next tap can detach it.
    rotary->setEnabled(true);

    mUI->Tap(QPointF(30, 30));
    EXPECT_FALSE(mBackend->IsConnected());
    ASSERT_TRUE(cControlsHarness::Ready(rotary));
    EXPECT_COLOUR_AT(mUI->Picture(), QPoint(11, 30), cRimOff, 6);
}

namespace
{
// Knobs with indicator arcs and zero ticks at the scale s, 70 s apart from
// (10 s, 10 s); each driver's zero point is half way, twelve o'clock.
const char* const cArcKnobs = R"(
Item {
    id: root
    property real s: 1
    width: 460 * s
    height: 80 * s
    Row {
        x: 10 * root.s; y: 10 * root.s; spacing: 10 * root.s
        Rotary { width: 60 * root.s; height: 60 * root.s; scaleFactor: root.s; indicatorStyle: 1
                 indicatorColour: "red"; driver: QtObject { property real value: 0.5; property real zeroValue: 0.5 } }
        Rotary { width: 60 * root.s; height: 60 * root.s; scaleFactor: root.s; indicatorStyle: 2
                 indicatorColour: "red"; driver: QtObject { property real value: 0.25; property real zeroValue: 0.5 } }
        Rotary { width: 60 * root.s; height: 60 * root.s; scaleFactor: root.s; indicatorStyle: 2
                 indicatorColour: "red"; driver: QtObject { property real value: 0.75; property real zeroValue: 0.5 } }
        Rotary { width: 60 * root.s; height: 60 * root.s; scaleFactor: root.s; indicatorStyle: 1; enabled: false
                 indicatorColour: "red"; driver: QtObject { property real value: 0.5; property real zeroValue: 0.5 } }
        Rotary { width: 60 * root.s; height: 60 * root.s; scaleFactor: root.s; style: "BLUE"
                 driver: QtObject { property real value: 0.5; property real zeroValue: 0.5 } }
        Rotary { width: 60 * root.s; height: 60 * root.s; scaleFactor: root.s; indicatorStyle: 1; drawTicks: false
                 driver: QtObject { property real value: 1; property real zeroValue: 0.5 } }
    }
}
)";
} // namespace

// Samples points on each knob's arc circle and above its body, at two scales, and compares their
// colours. This checks where the arc begins and ends without comparing whole pictures.
TEST_F(QmlKnobs, TheArcRunsFromItsStyleStartToThePointer_TheZeroTickFromTheKnobOut)
{
    const QColor red(255, 0, 0);
    const QColor background(96, 96, 96);
    // Qt angles (anticlockwise from three o'clock) on each knob's arc that
    // are drawn, and some that are not.
    struct sCase
    {
        int mKnob;
        std::vector<int> mOnArc;
        std::vector<int> mOffArc;
        bool mTick;
    };
    // In these angles the pointer stands at 225 - 270 * value: 90 for 0.5, 157.5 for 0.25 and 22.5
    // for 0.75. Style 1 fills from 225 to the pointer, style 2 from the zero point at 90. Knob 1
    // is therefore red from 90 to 157.5, which takes in 100 and 135 but not 180. The last knob's
    // arc is not sampled, only its missing tick.
    const sCase cases[] = {
        {0, {225, 180, 135, 100}, {45, 0, 270}, true}, // from seven-thirty to twelve
        {1, {135, 100}, {45, 180, 225}, true},         // from twelve anticlockwise to a quarter
        {2, {45, 80}, {135, 0, 180}, true},            // from twelve clockwise to three quarters
        {3, {180, 135}, {45}, true},                   // disabled: no pointer, arc and tick stay
        {4, {}, {180, 135, 45}, true},                 // pointer only
        {5, {}, {}, false},                            // no ticks
    };
    // Has to hold the scene at the larger scale: 460 * 1.5 = 690 by 80 * 1.5 = 120.
    mUI->Resize(700, 130);
    for (double s : {1.0, 1.5})
    {
        // The program's scale and the scene's own s are set to the same number, so that the
        // pictures and the item sizes grow together.
        cControlsHarness::SetProgramScale(s);
        QQuickItem* scene = mUI->Make(cArcKnobs);
        ASSERT_TRUE(scene);
        scene->setProperty("s", s);
        // Only items with a ready property are waited for; plain ones such as the Row have none
        // and are passed over.
        for (QQuickItem* item : scene->findChildren<QQuickItem*>())
            if (item->property("ready").isValid())
                ASSERT_TRUE(cControlsHarness::Ready(item));
        const QImage picture = mUI->Picture();
        for (const sCase& c : cases)
        {
            // The knob's 40-unit square inside the glow, less the arc's
            // inset of 1.5 (its left edge 0.3 further in); the 3-unit pen
            // runs along that circle.
            const double left = (10 + 70 * c.mKnob + 10 + 1.5) * s + 0.3;
            // For knob 0 at scale 1, left is 21.8 and rx 18.35, so the circle's centre is at x =
            // 40.15. Top is 21.5 and ry 18.5, so it is at y = 40. That is the middle of a 60-unit
            // knob starting at 10, give or take the small shift of the left edge.
            const double top = (10 + 10 + 1.5) * s;
            const double rx = (37 * s - 0.3) / 2;
            const double ry = 37 * s / 2;
            // Turns an angle into the pixel that contains the point. The sine is subtracted
            // because y grows downwards in the picture while the angles run anticlockwise.
            auto at = [&](int degrees) {
                const double a = degrees * M_PI / 180;
                return QPoint(static_cast<int>(left + rx + rx * std::cos(a)),
                              static_cast<int>(top + ry - ry * std::sin(a)));
            };
            for (int degrees : c.mOnArc)
                EXPECT_COLOUR_AT(picture, at(degrees), red, 6) << "knob " << c.mKnob << " at " << degrees << " s " << s;
            // The two tolerances differ on purpose: a point on the arc must be within 6 of red,
            // while a point off it must be more than 60 away, so a faint tint at the edge of the
            // arc does not pass as bare.
            for (int degrees : c.mOffArc)
                EXPECT_FALSE(ColourProbe::Near(picture.pixelColor(at(degrees)), red, 60))
                    << "knob " << c.mKnob << " at " << degrees << " s " << s;
            // The zero tick: a white line at twelve o'clock from the knob
            // out to the edge, across the two columns beside the centre.
            const int centre = qRound((10 + 70 * c.mKnob + 30) * s);
            // The knob's square begins at 10 and its body at 20, so 15 is half way through the
            // margin that the tick crosses.
            const int y = qRound(15 * s);
            // The centre falls on the border between two pixel columns, and rounding at scale 1.5
            // may favour either one. Taking the lighter of the two finds the tick in both cases.
            const int lightest =
                std::max(picture.pixelColor(centre - 1, y).lightness(), picture.pixelColor(centre, y).lightness());
            // The background has a lightness of 96, so a tick must be above 146 and a bare margin
            // below 106. Anything between fails whichever is expected.
            if (c.mTick)
                EXPECT_GT(lightest, background.lightness() + 50) << "knob " << c.mKnob << " s " << s;
            else
                EXPECT_LT(lightest, background.lightness() + 10) << "knob " << c.mKnob << " s " << s;
        }
        EXPECT_TRUE(Gallery::Save(picture.copy(0, 0, qRound(460 * s), qRound(80 * s)), QStringLiteral("WidgetGallery"),
                                  s == 1.0 ? QStringLiteral("ControlsGalleryKnobArcs")
                                           : QStringLiteral("ControlsGalleryKnobArcsScaled")));
        // The scene goes before the next pass changes the program's scale, so the second picture
        // shows only items made at that scale.
        mUI->DestroyAll();
    }
}

TEST_F(QmlKnobs, WithoutADriverControlsShowTheOffLookAndIgnoreInput)
{
    // Each takes the whole window in turn; none may warn.
    const QByteArray controls[] = {
        "Rotary { width: 60; height: 60; tftConnectable: true; enableMouseControl: true }",
        "Pan { width: 60; height: 30; tftConnectable: true; enableMouseControl: true }",
        "Fader { width: 40; height: 200; tftConnectable: true }",
        "LabelledRotary { rotaryAlias.tftConnectable: true; rotaryAlias.enableMouseControl: true }",
        "FactoryMeter { width: 8; height: 100 }",
    };
    // Large enough for the widest control with a fixed size, 60, and the tallest, 200.
    mUI->Resize(80, 220);
    for (const QByteArray& control : controls)
    {
        QQuickItem* item = mUI->Make(control);
        ASSERT_TRUE(item) << control.constData();
        ASSERT_TRUE(cControlsHarness::Ready(item)) << control.constData();
        mUI->Tap(QPointF(20, 20));
        mUI->Drag(QPointF(20, 20), QPointF(50, 10));
        // None of these controls was given a driver, although the fixture's back end exists. The
        // tap on a connectable one must therefore leave the manager with nothing attached.
        EXPECT_FALSE(mManager.GetAttachedWidget()) << control.constData();
        mUI->DestroyAll();
    }
    // The bare knob is the off body.
    QQuickItem* rotary = mUI->Make("Rotary { width: 60; height: 60 }");
    // No driver and no connectable setting here: the rim still has the colour of a detached knob,
    // so the missing driver does not lead to a look of its own.
    ASSERT_TRUE(cControlsHarness::Ready(rotary));
    EXPECT_COLOUR_AT(mUI->Picture(), QPoint(11, 30), cRimOff, 6);
}

TEST_F(QmlKnobs, AFaderFollowsTheVerticalDragOverItsTravel)
{
    // 200 high with a 40-unit knob: 160 of travel.
    QQuickItem* fader = mUI->Make("Fader { width: 40; height: 200; tftConnectable: true }");
    ASSERT_TRUE(fader);
    fader->setProperty("driver", QVariant::fromValue<QObject*>(mBackend.get()));
    mUI->Resize(40, 200);
    ASSERT_TRUE(cControlsHarness::Ready(fader));

    // 16 of the 160 units of travel are a tenth, which takes the value from 0.5 to 0.6. The 15
    // units sideways must add nothing.
    mUI->Drag(QPointF(20, 100), QPointF(35, 84)); // 16 up, sideways ignored
    EXPECT_NEAR(mBackend->Value(), 0.6, 1e-3);
    // 400 units down is far more than the travel, and the value stops at exactly 0, hence the
    // comparison without tolerance.
    mUI->Drag(QPointF(20, 100), QPointF(20, 500));
    EXPECT_EQ(mBackend->Value(), 0.0);

    // The knob's centre line (its light stripe) sits at the value.
    mBackend->SetValue(0.25);
    ASSERT_TRUE(cControlsHarness::Ready(fader));
    // The top of the fader is 1, so the distance from the top is 1 - value. At 0.25 the knob has
    // moved 120 of the 160 units, and half its height of 40 brings its centre line to y = 140.
    const int centre = static_cast<int>((1 - 0.25) * 160 + 20);
    EXPECT_COLOUR_AT(mUI->Picture(), QPoint(20, centre), QColor(209, 211, 212), 6);

    // A tap attaches it; the knob then wears its highlighted outline.
    mUI->Tap(QPointF(20, centre));
    EXPECT_TRUE(mBackend->IsConnected());
    // The outline is an item that the fader exposes as a property. It is asserted first because a
    // missing property would give a null pointer here.
    QQuickItem* glow = fader->property("glow").value<QQuickItem*>();
    ASSERT_TRUE(glow);
    EXPECT_TRUE(glow->isVisible());
}

TEST_F(QmlKnobs, AFaderDragWithControlMovesAnEighth_KeptWithinItsTravel)
{
    // Both faders 200 high with a 40-unit knob: 160 of travel.
    const QByteArray faders[] = {
        "Fader { width: 40; height: 200 }",
        "FactoryFaderMeter { width: 50; height: 200 }",
    };
    struct sCase
    {
        double mFrom;
        QPointF mBy;
        Qt::KeyboardModifiers mModifiers;
        double mExpected;
    };
    // With Control 16 units give 16 / 160 / 8 = 0.0125 and the whole travel gives 0.125. From 0.95
    // that would reach 1.075 and from 0.05 it would fall to -0.075, so both cases end at the
    // limits.
    const sCase cases[] = {
        {0.5, {0, -16}, Qt::NoModifier, 0.6},         {0.5, {0, -16}, Qt::ControlModifier, 0.5125},
        {0.5, {0, 16}, Qt::ControlModifier, 0.4875},  {0.5, {30, -16}, Qt::ControlModifier, 0.5125}, // sideways ignored
        {0.5, {0, -160}, Qt::ControlModifier, 0.625}, // the whole travel moves an eighth
        {0.95, {0, -160}, Qt::ControlModifier, 1.0},  // kept within the travel
        {0.05, {0, 160}, Qt::ControlModifier, 0.0},   {0.5, {0, 400}, Qt::NoModifier, 0.0},
    };
    mUI->Resize(50, 200);
    for (const QByteArray& control : faders)
    {
        QQuickItem* fader = mUI->Make(control);
        ASSERT_TRUE(fader) << control.constData();
        fader->setProperty("driver", QVariant::fromValue<QObject*>(mBackend.get()));
        ASSERT_TRUE(cControlsHarness::Ready(fader)) << control.constData();
        for (const sCase& c : cases)
        {
            // The start value is set anew for each case, since the drags work from the current
            // value.
            mBackend->SetValue(c.mFrom);
            // The press is at y = 100, the knob's centre only for a value of 0.5. At 0.95 the
            // centre is at y = 28, yet the value still moves by the distance dragged and does not
            // jump to the pointer.
            mUI->Drag(QPointF(20, 100), QPointF(20, 100) + c.mBy, c.mModifiers);
            EXPECT_NEAR(mBackend->Value(), c.mExpected, 1e-3)
                << control.constData() << " from " << c.mFrom << " by " << c.mBy.y() << " control "
                << (c.mModifiers == Qt::ControlModifier);
        }
        mUI->DestroyAll();
    }
}

TEST_F(QmlKnobs, APanTurnsAlongItsArcAndLightsItsRimWhileAttached)
{
    QQuickItem* pan = mUI->Make("Pan { width: 60; height: 30; tftConnectable: true; enableMouseControl: true }");
    ASSERT_TRUE(pan);
    pan->setProperty("driver", QVariant::fromValue<QObject*>(mBackend.get()));
    mUI->Resize(60, 30);
    ASSERT_TRUE(cControlsHarness::Ready(pan));
    // baseName tells which picture the pan shows, so the state can be read without looking at
    // pixels.
    EXPECT_EQ(pan->property("baseName").toString(), QStringLiteral("PAN_INACTIVE"));

    // The pan uses the same measure as the knob, 270 units for the full range, so 27 to the right
    // add 0.1.
    mUI->Drag(QPointF(30, 15), QPointF(57, 15));
    EXPECT_NEAR(mBackend->Value(), 0.6, 1e-3);
    // The drag before this must not have attached the pan: this tap would then detach it, and the
    // active picture expected next would not appear.
    mUI->Tap(QPointF(30, 15));
    EXPECT_EQ(pan->property("baseName").toString(), QStringLiteral("PAN_ACTIVE"));
    ASSERT_TRUE(cControlsHarness::Ready(pan));
    // The tick at the arc's top centre is drawn in the rim's colour.
    EXPECT_COLOUR_AT(mUI->Picture(), QPoint(30, 12), cRimOn, 6);
}

TEST_F(QmlKnobs, TheLabelledKnobWithItsOwnDriverIsNamedAndLabelled)
{
    // This control brings its own driver, so no back end is handed to it. The name given in the
    // QML text is the one registered on the network, and formatValue turns the driver's word into
    // the label's text.
    QQuickItem* knob = mUI->Make("KVNetLabelledRotary { netObjectName: \"QML Labelled Knob\"; "
                                 "rotaryAlias.enableMouseControl: true; "
                                 "formatValue: function(word) { return word + \" w\" } }");
    ASSERT_TRUE(knob);
    mUI->Resize(80, 80);
    EXPECT_TRUE(cControlsHarness::NameRegistered("QML Labelled Knob"));
    auto* driver = knob->property("rotaryDriver").value<cQtSignalSlotContinuousControllerDriver*>();
    ASSERT_TRUE(driver);
    mUI->Drag(QPointF(30, 30), QPointF(57, 30));
    // The knob starts at 0 and 27 units of 270 are a tenth: 0.1 * 65535 = 6553.5. The tolerance of
    // 3 leaves room for rounding.
    EXPECT_NEAR(driver->GetNetworkValue(), 6554, 3); // a tenth of the word's range
    auto* label = knob->property("textLabelAlias").value<QQuickItem*>();
    ASSERT_TRUE(label);
    // Compared with the word the driver really holds, not with 6554, so a result within the
    // tolerance above cannot make the label check fail.
    EXPECT_EQ(label->property("text").toString(), QStringLiteral("%1 w").arg(driver->GetNetworkValue()));
}

namespace
{
// Every control in its states, at the scale s of the program and the
// controls together.
const char* const cGallery = R"(
Item {
    id: root
    property real s: 1
    property QtObject knob: null
    property QtObject attachedKnob: null
    width: 640 * s
    height: 360 * s
    Row {
        x: 10 * s; y: 10 * s; spacing: 8 * s
        Rotary { width: 60 * root.s; height: 60 * root.s; scaleFactor: root.s; driver: root.knob }
        Rotary { width: 60 * root.s; height: 60 * root.s; scaleFactor: root.s; driver: root.attachedKnob; style: "RED" }
        Rotary { width: 60 * root.s; height: 60 * root.s; scaleFactor: root.s; driver: root.knob; enabled: false }
        Rotary { width: 60 * root.s; height: 60 * root.s; scaleFactor: root.s; style: "BLUE" }
        LabelledRotary { scaleFactor: root.s; driver: root.knob; text: "Gain"; rotaryAlias.style: "YELLOW" }
        KVNetLabelledRotary { scaleFactor: root.s; rotaryAlias.style: "GREEN" }
    }
    Column {
        x: 10 * s; y: 100 * s; spacing: 10 * s
        Pan { width: 60 * root.s; height: 30 * root.s; scaleFactor: root.s; driver: root.knob }
        Pan { width: 60 * root.s; height: 30 * root.s; scaleFactor: root.s; driver: root.attachedKnob }
        Pan { width: 60 * root.s; height: 30 * root.s; scaleFactor: root.s; driver: root.knob; enabled: false }
        Pan { width: 60 * root.s; height: 30 * root.s; scaleFactor: root.s; panBaseImage: "PAN_INACTIVE_AUX" }
    }
    Row {
        x: 90 * s; y: 100 * s; spacing: 10 * s
        Fader { width: 40 * root.s; height: 200 * root.s; scaleFactor: root.s; driver: root.knob }
        Fader { width: 40 * root.s; height: 200 * root.s; scaleFactor: root.s; driver: root.attachedKnob }
        Fader { width: 40 * root.s; height: 200 * root.s; scaleFactor: root.s }
        FactoryFaderMeter {
            width: 50 * root.s; height: 200 * root.s; scaleFactor: root.s; driver: root.knob
            meter.driver: QtObject { property real value: 0.7; property real peak: 0.85
                                     property int bottomOfMeter: -15360; property int topOfMeter: 0 }
        }
        FactoryMeter {
            width: 8 * root.s; height: 200 * root.s
            driver: QtObject { property real value: 0.5; property real peak: 0.9
                               property int bottomOfMeter: -15360; property int topOfMeter: 0 }
        }
        FactoryMeter {
            width: 8 * root.s; height: 200 * root.s; style: "GR_METER"; inverted: true
            driver: QtObject { property real value: 0.3; property real peak: 0.3
                               property int bottomOfMeter: -5120; property int topOfMeter: 0 }
        }
        FactoryMeter {
            width: 8 * root.s; height: 200 * root.s; style: "DEFAULT_TINY_METER"; radius: 2 * root.s
            driver: QtObject { property real value: 1.4; property real peak: 1.4
                               property int bottomOfMeter: -15360; property int topOfMeter: 0 }
        }
        FactoryMeter { width: 8 * root.s; height: 200 * root.s }
        KVNetFactoryMeter { width: 8 * root.s; height: 200 * root.s }
    }
    Column {
        x: 440 * s; y: 10 * s; spacing: 10 * s
        GateGraph { objectName: "gate"; width: 184 * root.s; height: 92 * root.s; scaleFactor: root.s }
        GateGraph { objectName: "ducker"; width: 184 * root.s; height: 92 * root.s; scaleFactor: root.s }
        GateGraph { width: 184 * root.s; height: 92 * root.s; scaleFactor: root.s }
    }
}
)";
} // namespace

// Builds one scene with the controls in their different states and saves a picture of it at each
// scale. No pixels are compared; the test fails only if an item cannot be made, found or made
// ready, or if saving fails.
TEST_F(QmlKnobs, GalleryOfKnobsFadersMetersAndGateGraphs)
{
    cQMLContinuousControllerBackend attached("Attached Knob Back End", 0, 65535, false, &mManager);
    attached.SetValue(0.8);
    // Puts the back end into the attached state by a direct call, with no tap, so that the
    // controls bound to it are drawn in their attached look.
    attached.ConnectedToExternalControl();
    mBackend->SetValue(0.3);
    // Room for the scene at the larger scale: 640 * 1.5 = 960 by 360 * 1.5 = 540.
    mUI->Resize(960, 540);
    for (double scale : {1.0, 1.5})
    {
        cControlsHarness::SetProgramScale(scale);
        QQuickItem* scene = mUI->Make(QByteArray(cGallery));
        ASSERT_TRUE(scene);
        scene->setProperty("s", scale);
        // The scene's knob and attachedKnob properties start as null and the controls bind to
        // them, so setting the two on the root reaches all the controls that use them.
        scene->setProperty("knob", QVariant::fromValue<QObject*>(mBackend.get()));
        scene->setProperty("attachedKnob", QVariant::fromValue<QObject*>(&attached));
        // Starts again from 0 in each pass, so the second scene uses the same net object names as
        // the first. That relies on the first scene having been destroyed by then.
        int gateNumber = 0;
        // Only the two graphs with an objectName are set up; the third stays at its defaults for
        // the picture.
        for (const char* graph : {"gate", "ducker"})
        {
            QQuickItem* gate = scene->findChild<QQuickItem*>(QLatin1String(graph));
            ASSERT_TRUE(gate);
            auto* threshold = gate->property("thresholdDriverAlias").value<cQtSignalSlotContinuousControllerDriver*>();
            auto* depth = gate->property("depthDriverAlias").value<cQtSignalSlotContinuousControllerDriver*>();
            threshold->SetNetworkValue(GainToUWORD(-10 * 256));
            depth->SetNetworkValue(GainToUWORD(20 * 256));
            // The increment happens here, and the lines below use the new number. The order
            // matters: the depth name shares the threshold's number, and the type becomes 0 for
            // the first graph and 1 for the second.
            threshold->setNetObjectName(QStringLiteral("Gallery Gate %1 Threshold").arg(++gateNumber));
            depth->setNetObjectName(QStringLiteral("Gallery Gate %1 Depth").arg(gateNumber));
            gate->property("typeDriverAlias").value<cQtSignalSlotSwitchDriver*>()->SetValue(gateNumber - 1);
            gate->property("bypassDriverAlias").value<cQtSignalSlotSwitchDriver*>()->SetValue(1);
        }
        for (QQuickItem* item : scene->findChildren<QQuickItem*>())
            if (item->property("ready").isValid())
                ASSERT_TRUE(cControlsHarness::Ready(item)) << item->metaObject()->className();
        // Cuts the picture to the scene, because at scale 1 it fills only 640 by 360 of the
        // window.
        const QImage picture = mUI->Picture().copy(0, 0, qRound(640 * scale), qRound(360 * scale));
        EXPECT_TRUE(Gallery::Save(picture, QStringLiteral("WidgetGallery"),
                                  scale == 1.0 ? QStringLiteral("ControlsGalleryKnobs")
                                               : QStringLiteral("ControlsGalleryKnobsScaled")));
        // Removes the items while both back ends still exist; the one declared in this test ends
        // with it, and the scene holds a plain pointer to it.
        mUI->DestroyAll();
    }
}

// The drawing of a controller on the engine's real Lumbra and Fennix
// managers: which object each key and knob or fader is drawn with, its
// fill and texts, which changes refresh it, the presses, and renders of
// both models standard and expanded.

#include "cIPCtlrAdvancedWorld.h"

#include "TestSupport/ColourProbes.h"
#include "TestSupport/GalleryImages.h"
#include "TestSupport/QmlWarnings.h"
#include "TestSupport/cTraceCapture.h"
#include "QtGUIComponents/qml/QQmlObjectListModel.h"
#include "TouchScreen/Forms/Setup/IPControllerAdvanced/cIPCtlrAdvancedSetupWidget.h"
#include "TouchScreen/Forms/Setup/IPControllerAdvanced/cIPCtlrStripBackend.h"
#include "ZEMCommon/SoftSettings/cChannelSoftSettings.h"
#include "ZEMCommon/SoftSettings/cGlobalSoftSettings.h"
#include "ZEMCommon/SoftSettings/cSceneSoftSettings.h"
#include "ZEMCommon/TouchScreen/UIManagers/Channels/cChannel.h"
#include "ZEMCommon/TouchScreen/UIManagers/Channels/cChannelManager.h"
#include "TestSupport/WaitUntil.h"

#include <QPointer>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace IPCtlrAdvancedDrawingTest
{
// Builds the controller drawing for one model at a time on the managers of the base world and
// checks it at three depths: the object list of a single strip, the mapping and texts, and the
// rendered pixels. Settings go in through UI(), the widget's slots turn them into colours and
// texts on cColourAndTextObject instances, and the tests read these back through KeyObject and
// ControllerObject or from a grabbed picture. The UI manager is linked to one model at a time, so
// a test that needs the Fennix as the linked model calls Linked before it makes that drawing.
// Refreshes may arrive through the event loop, which is why many checks poll with WaitUntil.
class IPCtlrAdvancedDrawing : public cIPCtlrQmlWorld
{
protected:
    // The base runs first because it links the UI manager that Make hands to the widget. The page
    // size goes through At, and the render test derives its expected strip widths from the same
    // At(798), so the two must change together.
    void SetUp() override
    {
        cIPCtlrQmlWorld::SetUp();
        mPage.resize(At(798), At(420));
    }
    // The drawings hold the UI manager and show QML, so they are released while both still exist;
    // the base then leaves QML and takes the managers down.
    void TearDown() override
    {
        mLumbra.reset();
        mFennix.reset();
        cIPCtlrQmlWorld::TearDown();
    }
    // The widget has two owners at once, the page as its Qt parent and the returned pointer. That
    // works as long as the pointer is released first, because a deleted child takes itself off its
    // parent's list.
    std::unique_ptr<cIPCtlrAdvancedSetupWidget> Make(eIPControllerManagerType type)
    {
        auto widget = std::make_unique<cIPCtlrAdvancedSetupWidget>(mServices, UI(), type, &mPage);
        widget->setGeometry(0, 0, mPage.width(), mPage.height());
        return widget;
    }
    // Alpha zero stands for an LED that is off. A default QColor() would not do here: it is an
    // invalid colour and compares unequal to this one.
    static QColor Transparent() { return QColor(0, 0, 0, 0); }
    // Takes the number as shown, counted from one, while sChannelStripKey counts from zero: the
    // key {eChannelStripInput, 4} is compared with Input(5).
    static QString Input(int number)
    {
        return cProjectUIUtility::GetChannelTypeShortName(eChannelStripInput, true) + QStringLiteral(" %1").arg(number);
    }
    // QList::value gives null for a position outside the list, so a wrong position fails a
    // comparison instead of reading past the end. This overload would hide the inherited At for
    // lengths, hence the using declaration after it.
    cColourAndTextObject* At(cIPCtlrStripBackend* strip, int position) const
    {
        return qobject_cast<cColourAndTextObject*>(strip->colourAndTextObjects.value(position));
    }
    using cIPCtlrAdvancedWorld::At;
    // The index runs on past the channel strips: the Lumbra has six of them, strip0 to strip5, and
    // strip7 is its layer strip, while on the Fennix strip7 is still a fader strip. The result is
    // null if no item has the name or the QML root was not loaded.
    static QQuickItem* FindStrip(const cIPCtlrAdvancedSetupWidget& widget, int index)
    {
        return Find(widget.rootObject(), QStringLiteral("strip%1").arg(index));
    }

    // Declared before the two drawings so that it is destroyed after them. The other way round the
    // page would delete its children and the smart pointers would delete them a second time.
    QWidget mPage;
    std::unique_ptr<cIPCtlrAdvancedSetupWidget> mLumbra;
    std::unique_ptr<cIPCtlrAdvancedSetupWidget> mFennix;
};

// Works on the back end alone, without a widget, and pins who owns the objects in its list.
TEST_P(IPCtlrAdvancedDrawing, AStripBackEndHoldsBlankObjectsAndDeletesThem)
{
    cIPCtlrStripBackend empty(0);
    EXPECT_TRUE(empty.colourAndTextObjects.isEmpty());
    // A plain new lets the test choose the moment of deletion and look at the object list's fate
    // afterwards.
    auto* strip = new cIPCtlrStripBackend(4);
    ASSERT_EQ(strip->colourAndTextObjects.size(), 4);
    // QPointer turns null when its object is destroyed, so it can be asked after the strip is
    // gone, when a raw pointer could not.
    QPointer<QObject> last = strip->colourAndTextObjects[3];
    for (QObject* o : strip->colourAndTextObjects)
    {
        EXPECT_EQ(o->property("colour").value<QColor>(), Transparent());
        EXPECT_TRUE(o->property("text1").toString().isEmpty());
        EXPECT_TRUE(o->property("text2").toString().isEmpty());
    }
    auto* first = qobject_cast<cColourAndTextObject*>(strip->colourAndTextObjects[0]);
    QSignalSpy colour(first, &cColourAndTextObject::ColourChanged);
    // The object is already transparent at this point, yet one signal is expected: the setter
    // reports each call and does not filter out an equal colour.
    first->SetColour(Transparent());
    EXPECT_EQ(colour.count(), 1);
    delete strip;
    EXPECT_TRUE(last.isNull());
}

// Pins the index arithmetic. On the Lumbra, keys 0 to 11 form two rows of six, so key 7 is 7 - 6 =
// 1, the lower key of the second strip; keys 12 to 18 are positions 0 to 6 of the utility strip.
// Controllers split the same way: 9 is 9 - 6 = 3, the shift knob of the fourth strip.
TEST_P(IPCtlrAdvancedDrawing, KeysAndControllersMapToTheirStripObjects)
{
    mLumbra = Make(eIPControllerLumbra);
    cIPCtlrAdvancedSetupWidget& w = *mLumbra;
    ASSERT_EQ(w.GetChannelStrips()->count(), 6);
    EXPECT_EQ(w.GetChannelStrips()->at(0)->colourAndTextObjects.size(), 4);
    EXPECT_EQ(w.GetUtilityStrip()->colourAndTextObjects.size(), 7);
    EXPECT_EQ(w.KeyObject(7), At(w.GetChannelStrips()->at(1), cIPCtlrAdvancedSetupWidget::LOWER_KEY));
    EXPECT_EQ(w.KeyObject(12), At(w.GetUtilityStrip(), 0));
    EXPECT_EQ(w.KeyObject(18), At(w.GetUtilityStrip(), 6));
    EXPECT_EQ(w.ControllerObject(9),
              At(w.GetChannelStrips()->at(3), cIPCtlrAdvancedSetupWidget::CONTINUOUS_CONTROLLER_SHIFT));
    {
        cTraceCapture traces;
        // Both indices are one past the end. Key 19 would be position 7 of the utility strip,
        // which has 0 to 6, and controller 12 becomes strip 12 - 6 = 6 where the last is 5. The
        // slots have to trace this and return without touching a null object.
        w.SwitchSettingChangedSlot(0, 19);
        w.CCSettingChangedSlot(0, 12);
        EXPECT_TRUE(traces.Contains("ColourAndTextObject is NULL"));
        EXPECT_TRUE(traces.Contains("Strip is NULL for StripIndex 6"));
    }

    Linked(eIPControllerFennix);
    mFennix = Make(eIPControllerFennix);
    ASSERT_EQ(mFennix->GetChannelStrips()->count(), 8);
    EXPECT_EQ(mFennix->ControllerObject(7),
              At(mFennix->GetChannelStrips()->at(7), cIPCtlrAdvancedSetupWidget::CONTINUOUS_CONTROLLER_MAIN));
    QSignalSpy keys(mFennix.get(), &cIPCtlrAdvancedSetupWidget::SwitchWidgetPressed);
    cTraceCapture traces;
    // The Fennix has one fader per strip and no shift row, so 8 is used as the strip index
    // unchanged, one past the last strip, 7.
    mFennix->CCSettingChangedSlot(0, 8);
    EXPECT_TRUE(traces.Contains("Strip is NULL for StripIndex 8"));
    // The total is an exclusive bound: with 23 soft keys the valid indices are 0 to 22. The single
    // signal counted after both presses shows that the refused one emitted nothing.
    mFennix->switchWidgetPressed(23);
    EXPECT_TRUE(traces.Contains("index 23 out of bounds. Total number of soft keys is 23"));
    mFennix->switchWidgetPressed(22);
    ASSERT_EQ(keys.count(), 1);
    EXPECT_EQ(keys[0][0].toInt(), 22);
}

// The text builders are static and need only a setting, so no drawing is made here. Numbers are
// stored from zero and shown from one: scene 4 reads "5", layer 2 reads "3" and effect 3 reads
// "FX: 4".
TEST_P(IPCtlrAdvancedDrawing, KeyTextsByFunction)
{
    struct sCase
    {
        // Held by pointer to the base class because the rows use different setting classes.
        std::shared_ptr<cSoftSetting> mSetting;
        const char* mText1;
        QString mText2;
    };
    // Rows to note: the wedge and stereo IEM keys show the type name without a number, DCA index
    // 24 reads as mute group "1", and a tap tempo setting whose first argument is true shows no
    // effect number although it carries the same 3.
    const sCase cases[] = {
        {std::make_shared<cChannelBasedSoftSetting>(eSoftFunctionMute, sChannelStripKey(eChannelStripInput, 4),
                                                    eRGBLEDOff),
         "Mute", Input(5)},
        {std::make_shared<cChannelBasedSoftSetting>(eSoftFunctionSel, sChannelStripKey(eChannelStripStereoIEM, 1),
                                                    eRGBLEDGreen),
         "Sel", QStringLiteral("St IEM")},
        {std::make_shared<cChannelBasedSoftSetting>(eSoftFunctionMix, sChannelStripKey(eChannelStripMonoWedge, 2),
                                                    eRGBLEDBlue),
         "Mix", QStringLiteral("Wedge")},
        {std::make_shared<cSceneRecallSoftSetting>(4, eRGBLEDGreen), "Scene", QStringLiteral("5")},
        {std::make_shared<cSceneGoSoftSetting>(false, eRGBLEDGreen), "Scene", QStringLiteral("Go")},
        {std::make_shared<cSceneControlSoftSetting>(eSceneControlStore, eRGBLEDGreen), "Scene",
         QStringLiteral("Store")},
        {std::make_shared<cSceneControlSoftSetting>(eSceneControlPrevious, eRGBLEDGreen), "Scene",
         QStringLiteral("Prev")},
        {std::make_shared<cIPCtlrLayerSoftSetting>(eSoftFunctionIPCtlrLayer, 2, eRGBLEDGreen), "Layer",
         QStringLiteral("3")},
        {std::make_shared<cChannelBasedSoftSetting>(eSoftFunctionMuteGroup, sChannelStripKey(eChannelStripDCA, 24),
                                                    eRGBLEDRed),
         "Mute Grp", QStringLiteral("1")},
        {std::make_shared<cTapTempoSoftSetting>(false, 3, true, eRGBLEDYellow), "T. Tempo", QStringLiteral("FX: 4")},
        {std::make_shared<cTapTempoSoftSetting>(true, 3, true, eRGBLEDYellow), "T. Tempo", QString()},
        {std::make_shared<cPAFLClearSoftSetting>(1, false, eRGBLEDYellow), "PAFL Clr", QString()},
        {std::make_shared<cIPCtlrLCDViewSoftSetting>(eSoftFunctionIPCtlrLCDView, eRGBLEDWhite), "View", QString()},
        {std::make_shared<cUnusedSoftSetting>(eRGBLEDOff), "", QString()},
    };
    for (const sCase& c : cases)
    {
        SCOPED_TRACE(int(c.mSetting->GetFunction()));
        EXPECT_EQ(cIPCtlrAdvancedSetupWidget::BuildSwitchDescriptionText1(*c.mSetting), QLatin1String(c.mText1));
        EXPECT_EQ(cIPCtlrAdvancedSetupWidget::BuildSwitchDescriptionText2(*c.mSetting), c.mText2);
    }
    // Controllers have their own pair of builders. The space in front of "Pan" is part of the
    // expected text.
    const cIPCtlrContinuousControllerSetting pan(eIPCtlrCCPan, {eChannelStripInput, 2}, {}, 0, 74, false);
    EXPECT_EQ(cIPCtlrAdvancedSetupWidget::BuildCCDescriptionText1(pan), Input(3));
    EXPECT_EQ(cIPCtlrAdvancedSetupWidget::BuildCCDescriptionText2(pan), QStringLiteral(" Pan"));
}

// A setting of any function, for the texts that follow the function alone.
class cAnyFunctionSetting : public cSoftSetting
{
public:
    // The cast from int lets a test go past the last real function, as the table test does with
    // 23. The complemented set has every bit on, so whichever number is given is contained in it.
    explicit cAnyFunctionSetting(int function)
        : cSoftSetting(eSoftFunction(function), eRGBLEDOff, ~tSoftFunctionSet(0))
    {
    }
    // Copying through the copy constructor keeps the function number, including one that no real
    // setting class has.
    cSoftSetting* CreateNewCopy() const override { return new cAnyFunctionSetting(*this); }
};

// The key's first line for every function, the scene modes' second line and
// the controllers' second line, entry by entry.
TEST_P(IPCtlrAdvancedDrawing, EveryFunctionsKeyAndControllerText)
{
    // The position in the table is the numeric value of the function, 0 to 23, so a value inserted
    // in the middle of the enumeration shifts the rows after it and fails here.
    const char* const text1[] = {"",        "On",      "Mute",    "Sel",   "Mix",      "PAFL",     "",      "Level +",
                                 "Level -", "Level +", "Level -", "Talk",  "T. Tempo", "Scene",    "MIDI",  "PAFL Clr",
                                 "Scene",   "Scene",   "",        "Layer", "View",     "Mute Grp", "MG On", ""};
    // Opened before the loop because the trace for function 23 is written while its text is built;
    // the blank text alone would not tell it from functions 0, 6 and 18, which are blank too.
    cTraceCapture trace;
    for (int function = 0; function < 24; ++function)
        EXPECT_EQ(cIPCtlrAdvancedSetupWidget::BuildSwitchDescriptionText1(cAnyFunctionSetting(function)),
                  QLatin1String(text1[function]))
            << function;
    EXPECT_TRUE(trace.Contains("Invalid soft setting function 23"));

    // Again indexed by enumeration value: mode 0 is "Store" and mode 4 is "Prev".
    const char* const modes[] = {"Store", "New", "Update", "Next", "Prev"};
    for (int mode = 0; mode < 5; ++mode)
        EXPECT_EQ(cIPCtlrAdvancedSetupWidget::BuildSwitchDescriptionText2(
                      cSceneControlSoftSetting(eSceneControlMode(mode), eRGBLEDGreen)),
                  QLatin1String(modes[mode]))
            << mode;

    // Functions 1 to 6 have no second line, 7 to 10 share " Pan" and 11 is " Gain".
    const char* const ccText2[] = {"", "", "", "", "", "", "", " Pan", " Pan", " Pan", " Pan", " Gain"};
    for (int function = 0; function < 12; ++function)
    {
        // The same channel goes into each setting, so the blank first line of function 0 comes
        // from the function and not from an empty channel key.
        const cIPCtlrContinuousControllerSetting setting(eIPCtlrContinuousControllerFunction(function),
                                                         {eChannelStripInput, 2}, {}, 0, 74, false);
        EXPECT_EQ(cIPCtlrAdvancedSetupWidget::BuildCCDescriptionText2(setting), QLatin1String(ccText2[function]))
            << function;
        EXPECT_EQ(cIPCtlrAdvancedSetupWidget::BuildCCDescriptionText1(setting), function == 0 ? QString() : Input(3))
            << function;
    }
}

// A key takes its setting's LED colour (transparent for off); a knob
// follows its channel's colour until it is set to "Unused"; only changes on
// the UI layer of the drawn model count.
TEST_P(IPCtlrAdvancedDrawing, ControlsFollowTheUILayerOfTheDrawnModelOnly)
{
    mLumbra = Make(eIPControllerLumbra);
    // From here on the manager's change signals refresh the drawing; the key checks below depend
    // on it, as they never call the key slot themselves.
    mLumbra->ListenToSignals(true);
    const cChannelBasedSoftSetting mute(eSoftFunctionMute, sChannelStripKey(eChannelStripInput, 4), eRGBLEDOff);
    UI()->SetSoftSwitchSetting(0, 7, &mute);
    cColourAndTextObject* key = mLumbra->KeyObject(7);
    ASSERT_TRUE(WaitUntil([&] {
        QCoreApplication::processEvents();
        return key->mText1 == QLatin1String("Mute");
    }));
    EXPECT_EQ(key->mText2, Input(5));
    EXPECT_EQ(key->mColour, Transparent());
    // Function and channel are the same as before and only the LED colour differs, so a change of
    // colour alone has to refresh the key.
    const cChannelBasedSoftSetting red(eSoftFunctionMute, sChannelStripKey(eChannelStripInput, 4), eRGBLEDRed);
    UI()->SetSoftSwitchSetting(0, 7, &red);
    ASSERT_TRUE(WaitUntil([&] {
        QCoreApplication::processEvents();
        return key->mColour == cIPCtlrUIUtility::GetQColour(eRGBLEDRed);
    }));

    // Another layer's change does not reach the drawing until it shows.
    const cChannelBasedSoftSetting sel(eSoftFunctionSel, sChannelStripKey(eChannelStripInput, 1), eRGBLEDGreen);
    // Layer 1 is written while layer 0 shows. Exchange then gives a wrong refresh the time to
    // arrive; without it the unchanged text would prove nothing.
    UI()->SetSoftSwitchSetting(1, 7, &sel);
    Exchange();
    EXPECT_EQ(key->mText1, QStringLiteral("Mute"));
    // No setting is written here: the layer change by itself has to redraw the key from what layer
    // 1 already holds.
    UI()->UILayerChange(1);
    ASSERT_TRUE(WaitUntil([&] {
        QCoreApplication::processEvents();
        return key->mText1 == QLatin1String("Sel");
    }));
    // Back to layer 0, because the knob checks below write to that layer and the drawing shows the
    // UI layer only.
    UI()->UILayerChange(0);
    Exchange();

    // The shift rotary of strip 2 on input 3's colour.
    cChannel* input3 = mHolder->GetChannelManager()->GetChannel(sChannelStripKey(eChannelStripInput, 2));
    ASSERT_NE(input3, nullptr);
    const cIPCtlrContinuousControllerSetting pan(eIPCtlrCCPan, {eChannelStripInput, 2}, {}, 0, 74, false);
    UI()->SetContinuousControllerSetting(0, 7, &pan);
    // Called directly, so the knob can be checked at once without waiting for the signal.
    mLumbra->CCSettingChangedSlot(0, 7);
    cColourAndTextObject* knob = mLumbra->ControllerObject(7);
    EXPECT_EQ(knob->mColourSource, input3);
    EXPECT_EQ(knob->mColour, input3->GetQColour());
    EXPECT_EQ(knob->mText2, QStringLiteral(" Pan"));
    QSignalSpy recoloured(knob, &cColourAndTextObject::ColourChanged);
    // The test emits the channel's signal itself. The knob has to follow it with no change to any
    // controller setting.
    emit input3->ColourChanged(QColor(1, 2, 3));
    EXPECT_EQ(knob->mColour, QColor(1, 2, 3));
    // A default-constructed setting is the unused one. Setting it must also cut the tie to the
    // channel: the later colour (4, 5, 6) from input 3 has to leave the knob transparent.
    const cIPCtlrContinuousControllerSetting unused;
    UI()->SetContinuousControllerSetting(0, 7, &unused);
    mLumbra->CCSettingChangedSlot(0, 7);
    EXPECT_EQ(knob->mColour, Transparent());
    EXPECT_TRUE(knob->mText1.isEmpty());
    EXPECT_EQ(knob->mColourSource, nullptr);
    emit input3->ColourChanged(QColor(4, 5, 6));
    EXPECT_EQ(knob->mColour, Transparent());

    // The Fennix drawing ignores the Lumbra's changes.
    mFennix = Make(eIPControllerFennix);
    mFennix->ListenToSignals(true);
    // Layer 0 of the linked Lumbra still holds Mute on key 7, so a drawing that did not compare
    // models would show "Mute". Calling the slot directly rules out that the key stays blank just
    // because no signal came.
    mFennix->SwitchSettingChangedSlot(0, 7);
    EXPECT_TRUE(mFennix->KeyObject(7)->mText1.isEmpty());
}

// Rendered at both scales.
class IPCtlrAdvancedRender : public IPCtlrAdvancedDrawing
{
};

TEST_P(IPCtlrAdvancedRender, RendersBothModelsAndExpandsAStripByItsHeader)
{
    // Collects QML warnings from before the first drawing is made until the last line of the test,
    // so both models and their expanded strips are covered.
    cQmlWarnings warnings(*cQQuickWidgetWithOwnContext::GetQmlEngine());
    const cChannelBasedSoftSetting mute(eSoftFunctionMute, sChannelStripKey(eChannelStripInput, 0), eRGBLEDRed);
    // Set before the drawing exists, so the red key also shows that a new drawing fills itself
    // from the stored settings.
    UI()->SetSoftSwitchSetting(0, 0, &mute);
    Exchange();
    mLumbra = Make(eIPControllerLumbra);
    mLumbra->ListenToSignals(true);
    mPage.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&mPage, cWaitBoundMs));
    ASSERT_NE(mLumbra->rootObject(), nullptr);
    QCoreApplication::processEvents();
    const double s = Scale();
    QImage picture = mLumbra->grabFramebuffer();
    EXPECT_TRUE(ColourProbe::Near(picture.pixelColor(2, 2), QColor(10, 11, 12)))
        << ColourProbe::Describe(picture.pixelColor(2, 2));
    QQuickItem* strip = FindStrip(*mLumbra, 0);
    ASSERT_NE(strip, nullptr);
    // A standard strip takes 7.5 % of the page width: 0.075 * 798 = 59.85 at scale 1.0.
    const double w = 0.075 * At(798);
    EXPECT_NEAR(strip->width(), w, 1.0);
    // The header: its grey, then the strip number's light text on it.
    const QPoint header = strip->mapToScene(QPointF(3 * s, 5 * s)).toPoint();
    EXPECT_TRUE(ColourProbe::Near(picture.pixelColor(header), QColor::fromRgbF(0.45, 0.48, 0.52)))
        << ColourProbe::Describe(picture.pixelColor(header));
    // Key 0 in its LED's red.
    const QPoint upperKey =
        strip->mapToScene(QPointF(strip->width() / 2, 30 * s + 0.05 * strip->height() + 8 * s)).toPoint();
    EXPECT_TRUE(ColourProbe::Near(picture.pixelColor(upperKey), cIPCtlrUIUtility::GetQColour(eRGBLEDRed), 8))
        << ColourProbe::Describe(picture.pixelColor(upperKey));
    EXPECT_TRUE(Gallery::Save(picture, QStringLiteral("IPCtlrAdvanced"), QStringLiteral("Lumbra") + Suffix()));

    // A touch on the header expands the strip; one on strip 2's shrinks
    // strip 1 again; one on the expanded header shrinks it.
    const QPoint headerCentre = strip->mapToScene(QPointF(strip->width() / 2, 15 * s)).toPoint();
    QTest::mouseClick(mLumbra.get(), Qt::LeftButton, Qt::NoModifier, headerCentre);
    // The limit of 1.5 w, about 90 at scale 1.0, lies between the standard width of about 60 and
    // the expanded 1.7 w of about 102, so one limit serves for growing and shrinking.
    ASSERT_TRUE(WaitUntil([&] {
        QCoreApplication::processEvents();
        return strip->width() > 1.5 * w;
    }));
    EXPECT_NEAR(strip->width(), 1.7 * w, 1.0);
    picture = mLumbra->grabFramebuffer();
    EXPECT_TRUE(Gallery::Save(picture, QStringLiteral("IPCtlrAdvanced"), QStringLiteral("LumbraExpanded") + Suffix()));
    // The centre is mapped again because it moved when the strip grew.
    const QPoint expandedHeader = strip->mapToScene(QPointF(strip->width() / 2, 15 * s)).toPoint();
    QTest::mouseClick(mLumbra.get(), Qt::LeftButton, Qt::NoModifier, expandedHeader);
    ASSERT_TRUE(WaitUntil([&] {
        QCoreApplication::processEvents();
        return strip->width() < 1.5 * w;
    }));
    // The layer strip expands over the whole layer area.
    QQuickItem* layers = FindStrip(*mLumbra, 7);
    ASSERT_NE(layers, nullptr);
    const QPoint bar = layers->mapToScene(QPointF(layers->width() - 10 * s, layers->height() / 2)).toPoint();
    QTest::mouseClick(mLumbra.get(), Qt::LeftButton, Qt::NoModifier, bar);
    ASSERT_TRUE(WaitUntil([&] {
        QCoreApplication::processEvents();
        // At scale 1.0 this is about 389, far above any single strip; the exact check against the
        // page width follows.
        return layers->width() > 6.5 * w;
    }));
    EXPECT_NEAR(layers->width(), At(798), 1.0);

    // The Lumbra drawing leaves the page before the manager is linked to the other model, so just
    // one drawing is alive for the rest of the test.
    mLumbra.reset();
    Linked(eIPControllerFennix);
    mFennix = Make(eIPControllerFennix);
    mFennix->ListenToSignals(true);
    ASSERT_NE(mFennix->rootObject(), nullptr);
    QCoreApplication::processEvents();
    // Grabbed before the click so that it shows the standard strips; it is saved at the end, after
    // the expanded picture.
    picture = mFennix->grabFramebuffer();
    EXPECT_TRUE(ColourProbe::Near(picture.pixelColor(2, 2), QColor(9, 10, 11)))
        << ColourProbe::Describe(picture.pixelColor(2, 2));
    QQuickItem* fader = FindStrip(*mFennix, 7);
    ASSERT_NE(fader, nullptr);
    QTest::mouseClick(mFennix.get(), Qt::LeftButton, Qt::NoModifier,
                      fader->mapToScene(QPointF(fader->width() / 2, 15 * Scale())).toPoint());
    ASSERT_TRUE(WaitUntil([&] {
        QCoreApplication::processEvents();
        return fader->width() > 1.5 * 0.075 * At(798);
    }));
    EXPECT_TRUE(Gallery::Save(mFennix->grabFramebuffer(), QStringLiteral("IPCtlrAdvanced"),
                              QStringLiteral("FennixExpanded") + Suffix()));
    EXPECT_TRUE(Gallery::Save(picture, QStringLiteral("IPCtlrAdvanced"), QStringLiteral("Fennix") + Suffix()));
    EXPECT_TRUE(warnings.mWarnings.isEmpty()) << warnings.mWarnings.join(QLatin1Char('\n')).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Scales, IPCtlrAdvancedDrawing, ::testing::Values(1.0));
// A suite's parameters belong to its fixture name, which is why rendering has a derived fixture:
// mapping and texts run at one scale, the pixel and width checks at 1.0 and 1.5.
INSTANTIATE_TEST_SUITE_P(Scales, IPCtlrAdvancedRender, ::testing::Values(1.0, 1.5));
} // namespace IPCtlrAdvancedDrawingTest

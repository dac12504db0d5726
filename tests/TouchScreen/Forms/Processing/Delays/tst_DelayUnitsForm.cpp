// The delay units table and the delay options' content on the engine's real
// "Delay Settings": units and temperature both ways, the temperature field
// only for distances, the three kinds' lists, names and places, and the
// delay texts every unit gives.

#include "cDelaysFixture.h"

#include "KVNet/Core/cRegistryRouter.h"
#include "QtGUIComponents/KVNetDrivers/cListboxControlDriverWrapper.h"
#include "QtGUIComponents/KVNetDrivers/cUserControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/Lists/cListSelectionWidget.h"
#include "QtGUIComponents/Widgets/Lists/cListboxWidget.h"
#include "QtGUIComponents/Widgets/Texts/cLabeledComponent.h"
#include "QtGUIComponents/Widgets/Texts/cTextDisplay.h"
#include "QtGUIComponents/Widgets/Values/cKVCCFormat.h"
#include "QtGUIComponents/Widgets/Values/cValueInterpreterQObject.h"
#include "QtGUIComponents/Widgets/Values/cValueWidget.h"
#include "QtGUIComponents/qml/cTextFitCheck.h"
#include "TestSupport/GalleryImages.h"
#include "TouchScreen/Forms/Delays/DelayUnitsTable.h"
#include "TouchScreen/Forms/Delays/cDelayUnitsForm.h"

#include <QLayout>
#include <QSignalSpy>

#include <cmath>
#include <memory>

namespace
{
using K = cDelayUnitsForm;

// Test cases may hold several kinds of form at once over the same settings, so the forms built by
// Make() are kept here together. The scale comes from the suite's parameter, which is why sizes in
// the cases go through At() or Scale().
class DelayUnitsForm : public cDelaysFixture
{
protected:
    void TearDown() override
    {
        // The forms were built on the base fixture's services, so they must go before the base
        // tears down. Left to the member's own destructor they would outlive TearDown().
        mForms.clear();
        cDelaysFixture::TearDown();
    }
    // The form gets no parent, so mForms is its sole owner. The returned pointer stays good when
    // another kind is made: a growing vector moves the unique_ptrs, not the forms they point to.
    // Links are built before returning, so a case can read stored values at once.
    cDelayUnitsForm* Make(K::eDelayUnitsChannelType kind)
    {
        mForms.emplace_back(new cDelayUnitsForm(mServices, kind, nullptr));
        BuildLinks();
        return mForms.back().get();
    }
    // A row chosen by touch.
    void Choose(cListSelectionWidget* list, int row)
    {
        // The row is set on the list's user control, not on the list widget, so the choice takes
        // the path of an operator's input and is sent on. BuildLinks() then runs before the caller
        // reads the settings.
        list->GetUserControl()->SetSelectedIndex(row);
        BuildLinks();
    }
    std::vector<std::unique_ptr<cDelayUnitsForm>> mForms;
};

// Temperature word to degrees and speed of sound, against a computation of
// its own in single precision.
TEST(DelayUnitsTable, TemperatureWordsAndSpeeds)
{
    struct sCase
    {
        UWORD mWord;
        float mDegrees;
        double mSpeed;
    };
    // A word is 256 steps per degree around 32768. 0x9400 is 37888, so (37888 - 32768) / 256 = 20
    // degrees and 331.3 + 0.606 * 20 = 343.42 m/s; 27648 lies 5120 below the middle and gives -20.
    const sCase cases[] = {
        {0x8000, 0.0f, 331.30}, {0x9400, 20.0f, 343.42}, {27648, -20.0f, 319.18}, {43008, 40.0f, 355.54}};
    for (const sCase& c : cases)
    {
        const float degrees = DelayUnits::TemperatureOfWord(c.mWord);
        // Exact equality holds for floats here because dividing by 256 loses nothing in binary.
        // The speeds below need a tolerance, since 331.3 and 0.606 have no exact binary form.
        EXPECT_EQ(degrees, c.mDegrees) << c.mWord;
        const float speed = 331.3f + 0.606f * float((int(c.mWord) - 32768) / 256.0f);
        EXPECT_NEAR(cChannelDelayWidget::SpeedOfSound(degrees), double(speed), 1e-4) << c.mWord;
        EXPECT_NEAR(cChannelDelayWidget::SpeedOfSound(degrees), c.mSpeed, 0.005) << c.mWord;
    }
}

TEST(DelayUnitsTable, DelayWordsInEveryUnit)
{
    struct sCase
    {
        UWORD mWord;
        int mUnit;
        const char* mText;
    };
    // The words count samples, 96 to the millisecond. Results are cut to two decimals, not
    // rounded: 65535 / 96 = 682.656 reads 682.65. At 20 degrees 9600 samples are 0.1 s, so 34.342
    // m reads 34.34, and with 3.28 feet to the metre 112.64 ft.
    const sCase cases[] = {
        {96, 0, "1.00 ms"},     {65535, 0, "682.65 ms"}, {9600, 1, "34.34 m"}, {9600, 2, "112.64 ft"},
        {48000, 1, "171.70 m"}, {48000, 2, "563.20 ft"}, {9600, 3, "9600 S"},  {0, 0, "0.00 ms"},
    };
    const double speed = cChannelDelayWidget::SpeedOfSound(20.0f);
    for (const sCase& c : cases)
    {
        // The speed of sound is passed for all units, though milliseconds and samples do not
        // depend on it. The table index is the unit number the settings store.
        const cValueUnitStrings text = gDelayUnitsTable[c.mUnit].mFormat->InterpretValue(c.mWord, speed);
        EXPECT_EQ(text.mValue + QLatin1Char(' ') + text.mUnits.trimmed(), QString::fromUtf8(c.mText))
            << c.mWord << " unit " << c.mUnit;
    }
    // Both arrays are in unit order, the same order as the table and the rows of the lists, so a
    // unit's number is also its row.
    const char* names[] = {"Milliseconds (ms)", "Metres (m)", "Feet (ft)", "Samples (S)"};
    const bool distance[] = {false, true, true, false};
    for (int unit = 0; unit < cDelayUnitCount; ++unit)
    {
        EXPECT_EQ(DelayUnits::Text(unit), QString::fromLatin1(names[unit]));
        EXPECT_EQ(DelayUnits::NeedsTemperature(unit), distance[unit]) << unit;
    }
    // Four is one past the last unit: the text is empty there, and the temperature question
    // further down answers false on both sides of the range.
    EXPECT_TRUE(DelayUnits::Text(4).isEmpty());
    // What the options bind is the engine's own: input units 4096, mix (and
    // PAFL) units 4098, temperature 4102, stored +20 degrees by default.
    EXPECT_STREQ(DelayUnits::cSettingsObject, cDelaySettings::cName);
    EXPECT_STREQ(DelayUnits::cSettingsObject, "Delay Settings");
    // The options' constant and the engine's are each compared with a literal, not just with each
    // other, so a change made to both alike still fails. Storing them as int allows one table for
    // constants of different types.
    const struct
    {
        int mOptions, mEngine, mExpected;
        const char* mWhat;
    } numbers[] = {
        {DelayUnits::cInputUnitsParameter, cDelaySettings::P_INPUT_UNITS, 4096, "input units"},
        {DelayUnits::cMixUnitsParameter, cDelaySettings::P_MIX_UNITS, 4098, "mix units"},
        {DelayUnits::cTemperatureParameter, cDelaySettings::P_TEMPERATURE, 4102, "temperature"},
        {DelayUnits::cDefaultTemperatureWord, cDelaySettings::cDefaultTemperature, 0x9400, "default temperature"},
    };
    for (const auto& n : numbers)
    {
        EXPECT_EQ(n.mOptions, n.mExpected) << n.mWhat;
        EXPECT_EQ(n.mEngine, n.mExpected) << n.mWhat;
    }
    EXPECT_FALSE(DelayUnits::NeedsTemperature(-1));
    EXPECT_FALSE(DelayUnits::NeedsTemperature(4));
}

// What the form does whatever the scale (the stored units, the temperature
// and the shared parameter): at the design scale only. Lists, captions,
// places and pictures are checked at each scale by the form's own cases.
class DelayUnitsBehaviour : public DelayUnitsForm
{
};

// All three kinds are alive together here, which the check of their registered names needs: two
// kinds sharing a name would not show with one form at a time.
TEST_P(DelayUnitsForm, KindsBuildTheirListsCaptionsAndPlaces)
{
    cDelayUnitsForm* input = Make(K::INPUT_DELAYS);
    cDelayUnitsForm* mix = Make(K::MIX_DELAYS);
    cDelayUnitsForm* pafl = Make(K::PAFL_DELAYS);
    EXPECT_EQ(input->objectName(), QStringLiteral("DelayUnitsForm"));
    EXPECT_EQ(input->size(), QSize(At(300), At(300)));

    // Input and mix forms have both lists but enable just their own. The PAFL form builds no input
    // list or driver, so those getters return null and callers must check; its input combo exists
    // but stays hidden.
    EXPECT_TRUE(input->GetInputUnitsList()->isEnabled());
    EXPECT_FALSE(input->GetMixUnitsList()->isEnabled());
    EXPECT_FALSE(mix->GetInputUnitsList()->isEnabled());
    EXPECT_TRUE(mix->GetMixUnitsList()->isEnabled());
    EXPECT_EQ(pafl->GetInputUnitsList(), nullptr);
    EXPECT_EQ(pafl->GetInputUnitsDriver(), nullptr);
    EXPECT_TRUE(pafl->GetInputUnitsCombo()->isHidden());
    EXPECT_TRUE(pafl->GetMixUnitsList()->isEnabled());

    EXPECT_EQ(input->GetInputUnitsCombo()->geometry(), QRect(At(50), At(60), At(200), At(60)));
    EXPECT_EQ(input->GetMixUnitsCombo()->geometry(), QRect(At(50), At(130), At(200), At(60)));
    // With no input combo above it, the PAFL list stands higher and is taller: 55 and 70 in design
    // units, against 130 and 60 in the input form.
    EXPECT_EQ(pafl->GetMixUnitsCombo()->geometry(), QRect(At(50), At(55), At(200), At(70)));
    EXPECT_EQ(input->GetTemperatureTextField()->geometry(), QRect(At(105), At(210), At(90), At(65)));
    EXPECT_EQ(input->GetTemperatureField()->size(), QSize(At(80), At(40)));
    // The height is rounded, not cut: at scale 1.5, 35 * 1.5 = 52.5 becomes 53.
    EXPECT_EQ(input->GetMixUnitsList()->size(), QSize(At(200), int(std::lround(35 * Scale()))));

    // The caption is the first item of the component's layout. A missing layout or an item of
    // another class gives an empty string, so the comparison fails instead of the test crashing.
    const auto caption = [](cLabeledComponent* component) {
        QLayoutItem* item = component->layout() ? component->layout()->itemAt(0) : nullptr;
        auto* label = item ? qobject_cast<cTextDisplay*>(item->widget()) : nullptr;
        return label ? label->GetText() : QString();
    };
    EXPECT_EQ(caption(input->GetInputUnitsCombo()), QStringLiteral("Input Delay Units"));
    EXPECT_EQ(caption(input->GetMixUnitsCombo()), QStringLiteral("Mix Delay Units"));
    EXPECT_EQ(caption(pafl->GetMixUnitsCombo()), QStringLiteral("PAFL Delay Units"));
    EXPECT_EQ(caption(input->GetTemperatureTextField()), QStringLiteral("Temperature"));
    ASSERT_EQ(input->GetInputUnitsList()->Count(), 4);

    // Every kind's objects have names of their own.
    for (const char* name :
         {"Input Delay Temperature TextField", "Input Delay Input Units Combo", "Input Delay Mix Units Combo",
          "Mix Delay Temperature TextField", "Mix Delay Input Units Combo", "Mix Delay Mix Units Combo",
          "PAFL Delay Temperature TextField", "PAFL Delay Mix Units Combo"})
        EXPECT_NE(gRegistryRouter->LookupHandle(name), KVNet::cNoHandle) << name;
    EXPECT_EQ(gRegistryRouter->LookupHandle("PAFL Delay Input Units Combo"), KVNet::cNoHandle);

    // Temperature field limited to -20..+40 degrees.
    EXPECT_EQ(input->GetTemperatureDriver()->GetControllerRangeLower(), 27648);
    // The limits in words are 32768 - 20 * 256 = 27648 and 32768 + 40 * 256 = 43008.
    EXPECT_EQ(input->GetTemperatureDriver()->GetControllerRangeUpper(), 43008);

    Settle();
    input->show();
    Settle();
    EXPECT_TRUE(Gallery::Save(Render(input), QStringLiteral("TouchScreenGallery"),
                              QStringLiteral("DelayUnitsForm_Input") + Suffix()));
    pafl->show();
    Settle();
    // In the program's fonts every caption fits across its component:
    // "Temperature" whole above its field among them.
    for (cLabeledComponent* component : {input->GetInputUnitsCombo(), input->GetMixUnitsCombo(),
                                         input->GetTemperatureTextField(), pafl->GetMixUnitsCombo()})
    {
        QLayoutItem* item = component->layout() ? component->layout()->itemAt(0) : nullptr;
        auto* label = item ? qobject_cast<cTextDisplay*>(item->widget()) : nullptr;
        ASSERT_NE(label, nullptr);
        QString text;
        QRect area;
        QRect needed;
        // ShownText() fills all three results; the width needed is the one compared, and the text
        // serves to name the caption in a failure.
        label->ShownText(&text, &area, &needed);
        EXPECT_LE(needed.width(), component->width()) << text.toStdString();
    }
    // And the check of every text shown finds none cut by the component it
    // labels, nor any other.
    for (const sTextMisfit& misfit : cTextFitCheck::Check({input, pafl}, {}))
        ADD_FAILURE() << misfit.Describe().toStdString();
    EXPECT_TRUE(Gallery::Save(Render(pafl), QStringLiteral("TouchScreenGallery"),
                              QStringLiteral("DelayUnitsForm_PAFL") + Suffix()));
}

TEST_P(DelayUnitsBehaviour, ShowsAndSetsTheStoredUnits)
{
    // Feet are stored before the form exists, so row 2 below proves that a new form takes its rows
    // from the settings. The input units are untouched and show row 0.
    SetOnSettings([](cDelaySettings& s) { s.SetMixUnits(eDelayUnitsFeet); });
    cDelayUnitsForm* input = Make(K::INPUT_DELAYS);
    // The spy is attached after Make(), so whatever the form emits while it is built is not
    // recorded.
    QSignalSpy units(input, &cDelayUnitsForm::DelayUnitsChanged);
    EXPECT_EQ(input->GetMixUnitsList()->CurrentIndex(), 2);
    EXPECT_EQ(input->GetMixUnitsList()->GetSelectedItemText(), QStringLiteral("Feet (ft)"));
    EXPECT_EQ(input->GetInputUnitsList()->CurrentIndex(), 0);
    EXPECT_FALSE(input->GetTemperatureField()->isEnabled());

    Choose(input->GetInputUnitsList(), 1);
    EXPECT_EQ(mSettings->GetInputUnits(), eDelayUnitsMetres);
    EXPECT_TRUE(input->GetTemperatureField()->isEnabled());
    // The number of signals is left open and the last one counts. The assertion also guards
    // last(), which must not be called on an empty list.
    ASSERT_FALSE(units.isEmpty());
    EXPECT_EQ(units.last().at(0).value<UBYTE>(), 1);

    // The rows go 1, 3, 2, 0, alternating distance and time units, so the temperature field has to
    // switch on and off at each step.
    Choose(input->GetInputUnitsList(), 3);
    EXPECT_EQ(mSettings->GetInputUnits(), eDelayUnitsSamples);
    EXPECT_FALSE(input->GetTemperatureField()->isEnabled());
    Choose(input->GetInputUnitsList(), 2);
    EXPECT_TRUE(input->GetTemperatureField()->isEnabled());
    Choose(input->GetInputUnitsList(), 0);
    EXPECT_FALSE(input->GetTemperatureField()->isEnabled());

    // The disabled mix list follows its parameter; its changes are not this kind's.
    const int reported = units.count();
    // Metres would enable the temperature field if the form went by the mix units. Its own units
    // are milliseconds again, so the field must stay disabled and the signal count unchanged.
    SetOnSettings([](cDelaySettings& s) { s.SetMixUnits(eDelayUnitsMetres); });
    EXPECT_EQ(input->GetMixUnitsList()->GetSelectedItemText(), QStringLiteral("Metres (m)"));
    EXPECT_EQ(units.count(), reported);
    EXPECT_FALSE(input->GetTemperatureField()->isEnabled());
}

TEST_P(DelayUnitsBehaviour, TemperatureFollowsTheSettingsWhateverTheUnits)
{
    cDelayUnitsForm* mix = Make(K::MIX_DELAYS);
    QSignalSpy temperature(mix, &cDelayUnitsForm::TemperatureChanged);
    struct sCase
    {
        UWORD mWord;
        float mDegrees;
    };
    // The stored default is +20 degrees, so starting at -20 makes the first step a real change.
    // Ending at +20 leaves the text that is checked after the loop.
    for (const sCase& c : {sCase{27648, -20.0f}, sCase{43008, 40.0f}, sCase{0x8000, 0.0f}, sCase{0x9400, 20.0f}})
    {
        SetOnSettings([&](cDelaySettings& s) { s.SetTemperature(c.mWord); });
        ASSERT_FALSE(temperature.isEmpty()) << c.mWord;
        EXPECT_EQ(temperature.last().at(0).toFloat(), c.mDegrees) << c.mWord;
    }
    // Milliseconds: the field is disabled but still reports.
    EXPECT_FALSE(mix->GetTemperatureField()->isEnabled());
    EXPECT_TRUE(mix->GetTemperatureField()->GetText().startsWith(QStringLiteral("20")))
        << mix->GetTemperatureField()->GetText().toStdString();
    // Set on the screen: sent to the settings, held inside the range.
    Choose(mix->GetMixUnitsList(), 1);
    ASSERT_TRUE(mix->GetTemperatureField()->isEnabled());
    // The list must be on metres first, as the field is disabled for milliseconds. 50000 stands
    // for (50000 - 32768) / 256, about 67 degrees, well above the limit of 40.
    mix->GetTemperatureDriver()->PostContinuousControllerValue(50000);
    BuildLinks();
    EXPECT_LE(mSettings->GetTemperature(), 43008);
    EXPECT_GE(mSettings->GetTemperature(), 27648);
}

TEST_P(DelayUnitsBehaviour, PAFLAndMixListsShareOneParameter)
{
    cDelayUnitsForm* mix = Make(K::MIX_DELAYS);
    cDelayUnitsForm* pafl = Make(K::PAFL_DELAYS);
    // The spy sits on the PAFL form while the choice is made on the mix form, so its signal can
    // come only through the shared parameter.
    QSignalSpy paflUnits(pafl, &cDelayUnitsForm::DelayUnitsChanged);
    Choose(mix->GetMixUnitsList(), 2);
    EXPECT_EQ(mSettings->GetMixUnits(), eDelayUnitsFeet);
    EXPECT_EQ(pafl->GetMixUnitsList()->CurrentIndex(), 2);
    ASSERT_FALSE(paflUnits.isEmpty());
    EXPECT_EQ(paflUnits.last().at(0).value<UBYTE>(), 2);
    Choose(pafl->GetMixUnitsList(), 3);
    EXPECT_EQ(mix->GetMixUnitsList()->CurrentIndex(), 3);
    // The engine also keeps PFL units of its own. They stay at 0, since the PAFL form writes the
    // mix units instead.
    EXPECT_EQ(mSettings->GetPFLUnits(), 0);
}

INSTANTIATE_TEST_SUITE_P(Scales, DelayUnitsForm, ::testing::Values(1.0, 1.5));
// The derived class gives these cases a suite name of their own, so they run once at 1.0 and are
// not picked up by the two scales above.
INSTANTIATE_TEST_SUITE_P(DesignScale, DelayUnitsBehaviour, ::testing::Values(1.0));
} // namespace

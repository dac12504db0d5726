// The rack overview's unit buttons: number, logo and texts, the two meters
// linked to the "Metering Repeater" at the unit's meter points and shown by
// the unit's patch, and a left press that asks the parent to select.

#include "FXPanelWorld.h"

#include "TestSupport/GalleryImages.h"
#include "TestSupport/cProbeObject.h"

#include "DedodUri/Protocol/MeteringRepeaterProtocol.h"
#include "KVNet/Controls/cMeterNet.h"
#include "QtGUIComponents/KVNetDrivers/cMeterWidgetDisplayDriver.h"
#include "QtGUIComponents/KVNetDrivers/cMeterWidgetDriverWrapper.h"
#include "QtGUIComponents/Widgets/Drawing/cFontManager.h"
#include "QtGUIComponents/Widgets/Meters/cMeterWidget.h"
#include "QtGUIComponents/Widgets/Texts/cTextDisplay.h"
#include "QtGUIComponents/qml/cTextFitCheck.h"
#include "ZEMCommon/TouchScreen/FXUnits/cFXGUIIdentity.h"
#include "ZEMCommon/TouchScreen/FXUnits/cFXUnitButton.h"
#include "ZEMQtGUIComponents/Styles/cZEMScreenScaling.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QPalette>
#include <QtTest/QTest>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <utility>
#include <vector>

namespace FXUnitButtonTest
{
// A stand-in of the metering repeater that sends values with their peaks.
class cRepeaterProbe : public cProbeObject
{
public:
    using cNetObject::InformSubscribersBytes;
    using cProbeObject::cProbeObject;
};

class cRecordingParent : public cFXUnitParent
{
public:
    void FXUnitSelected(UBYTE number, bool selected) override { mSelected.emplace_back(number, selected); }
    std::vector<std::pair<UBYTE, bool>> mSelected;
};

cMeterNet* MeterObject(const cMeterWidget* meter)
{
    const auto* wrapper = meter->findChild<cMeterWidgetDriverWrapper*>();
    return wrapper != nullptr && wrapper->GetDisplayDriver() != nullptr ? wrapper->GetDisplayDriver()->GetMeterObject()
                                                                        : nullptr;
}

QString NumberText(const cFXUnitButton& button)
{
    for (const cTextDisplay* display : button.findChildren<cTextDisplay*>())
        if (display != button.GetReceivePointNameDisplay() && display != button.GetProgramNameDisplay() &&
            display != button.GetEffectNameDisplay())
            return display->GetText();
    return QString();
}
} // namespace FXUnitButtonTest

using namespace FXUnitButtonTest;

class FXUnitButtons : public cFXPanelWorldFixture
{
protected:
    void SetUp() override
    {
        mWithEngine = true;
        cFXPanelWorldFixture::SetUp();
        // A stand-in of the metering repeater, as far as the FX meter points.
        mRepeater = std::make_unique<cRepeaterProbe>(MeteringRepeaterProtocol::cName, 2000);
        mRack = std::make_unique<QWidget>();
        for (int unit = 0; unit < cFXRack::cNumberOfUnits; ++unit)
        {
            mButtons.push_back(new cFXUnitButton(&mParent, Unit(unit), mRack.get(), Context()));
            mButtons.back()->move((unit % 8) * mButtons.back()->width(), (unit / 8) * mButtons.back()->height());
        }
        Pump();
        Settle();
    }
    void TearDown() override
    {
        mRack.reset();
        mRepeater.reset();
        cFXPanelWorldFixture::TearDown();
    }
    void Level(UWORD method, SWORD level)
    {
        // Value and peak, as the repeater sends them.
        const UBYTE hi = UBYTE(UWORD(level) >> 8);
        const UBYTE lo = UBYTE(UWORD(level));
        mRepeater->InformSubscribersBytes(method, {hi, lo, hi, lo});
        Pump();
    }
    std::pair<bool, bool> Meters(int unit) const
    {
        return {mButtons[size_t(unit)]->GetLeftMeter()->isVisibleTo(mButtons[size_t(unit)]),
                mButtons[size_t(unit)]->GetRightMeter()->isVisibleTo(mButtons[size_t(unit)])};
    }
    void FeedOutputs(int unit, std::initializer_list<cAudioReceivePoint*> targets)
    {
        QList<sASRPMTask> tasks = static_cast<const cAudioSendPointParent*>(Unit(unit))->CreateUnassignSendPointTasks();
        for (cAudioReceivePoint* target : targets)
            tasks.append({sASRPMTask::TASK_SET_TARGET_TO_HAVE_SOURCE, target, Unit(unit)->GetAudioSendPoint(0)});
        Points()->PerformTasks(tasks);
        Pump();
        Settle();
    }

    cRecordingParent mParent;
    std::unique_ptr<cRepeaterProbe> mRepeater;
    std::unique_ptr<QWidget> mRack;
    std::vector<cFXUnitButton*> mButtons;
};

class FXUnitButtonPictures : public FXUnitButtons, public ::testing::WithParamInterface<double>
{
protected:
    double Scale() const override { return GetParam(); }
};

TEST_P(FXUnitButtonPictures, ShowNumberLogoAndLevels_AtTheUnitsMeterPoints)
{
    const int s100 = int(100 * Scale());
    EXPECT_EQ(QSize(92 * s100 / 100, 78 * s100 / 100), mButtons[0]->size());
    for (int unit = 0; unit < cFXRack::cNumberOfUnits; ++unit)
    {
        SCOPED_TRACE(unit);
        const cFXUnitButton& button = *mButtons[size_t(unit)];
        EXPECT_EQ(QString::number(unit + 1), NumberText(button));
        // 5936 + 16 (n / 2) + 2 (n mod 2), and the next one for the right.
        const UWORD left = UWORD(5936 + 16 * (unit / 2) + 2 * (unit % 2));
        ASSERT_NE(MeterObject(button.GetLeftMeter()), nullptr);
        Level(left, SWORD(-1000 - unit));
        Level(UWORD(left + 1), SWORD(-2000 - unit));
        EXPECT_EQ(-1000 - unit, MeterObject(button.GetLeftMeter())->GetDisplayedValue());
        EXPECT_EQ(-2000 - unit, MeterObject(button.GetRightMeter())->GetDisplayedValue());
    }
    EXPECT_EQ(QStringLiteral("FX Unit 16 Button Meter Right"), mButtons[15]->GetRightMeter()->objectName());

    // The label at the left, the logo right of it, both scaled.
    RecallEngine(4, IFX_ECHO_PROG, "Echo");
    cFXUnitButton& button = *mButtons[4];
    EXPECT_EQ(FX_UNIT_ECHO, button.GetFXUnitType());
    mRack->show();
    Settle();
    QImage picture(button.size(), QImage::Format_ARGB32);
    picture.fill(Qt::black);
    button.render(&picture);
    cFXImages* images = mHolder->GetFXImages();
    const QImage label = images->GetFXUnitLabelNumberOff();
    const QImage logo = images->GetFXUnitButtonLogoOff(FX_UNIT_ECHO);
    ASSERT_FALSE(label.isNull());
    ASSERT_FALSE(logo.isNull());
    const int labelWidth = int(label.width() * Scale());
    // Below the effect's name, above the plate's lamp strip.
    EXPECT_EQ(logo.pixel(12, 36), picture.pixel(labelWidth + int(12 * Scale()), int(36 * Scale())));
    // The label where the number text leaves it free.
    EXPECT_EQ(label.pixel(label.width() / 2, 2), picture.pixel(labelWidth / 2, int(2 * Scale())));
    EXPECT_EQ(label.pixel(1, label.height() - 2), picture.pixel(1, int((label.height() - 2) * Scale())));
    mButtons[0]->SetOn(true);
    QImage rack(mRack->size(), QImage::Format_ARGB32);
    rack.fill(Qt::black);
    mRack->render(&rack);
    EXPECT_TRUE(Gallery::Save(rack, QStringLiteral("FXWidgets"),
                              QStringLiteral("FXUnitButtons_%1").arg(Scale() == 1.0 ? "1" : "1.5")));
}

// The number, the two name lines and the two meters where the design puts
// them, scaled.
TEST_P(FXUnitButtonPictures, ElementsStandAtTheirDesignedPlaces)
{
    const cFXUnitButton& button = *mButtons[9];
    const cTextDisplay* number = nullptr;
    for (const cTextDisplay* display : button.findChildren<cTextDisplay*>())
        if (display->GetText() == QStringLiteral("10"))
            number = display;
    ASSERT_NE(number, nullptr);
    const struct
    {
        const QWidget* element;
        int x, y, width, height;
    } places[] = {{number, 1, 0, 24, 45},
                  {button.GetReceivePointNameDisplay(), 0, 49, 90, 12},
                  {button.GetProgramNameDisplay(), 0, 62, 90, 12},
                  {button.GetLeftMeter(), 81, 0, 6, 45},
                  {button.GetRightMeter(), 86, 0, 6, 45}};
    for (const auto& place : places)
        EXPECT_EQ(cZEMScreenScaling::GetScaledGeometry(place.x, place.y, place.width, place.height),
                  place.element->geometry())
            << place.x << "," << place.y;
    if (Scale() == 1.0)
    {
        EXPECT_EQ(QRect(86, 0, 6, 45), button.GetRightMeter()->geometry());
    }
}

TEST_F(FXUnitButtons, ShowTheirMetersByThePatch)
{
    // Unpatched: the unit feeds its FX return, which counts as stereo.
    PatchInputs(Unit(1), nullptr, nullptr);
    EXPECT_EQ(std::make_pair(true, true), Meters(1));
    // Fed by its FX send, returning to its FX return: both.
    PatchInputs(Unit(1), Send(eAudioSourceFXSend, 1), Send(eAudioSourceFXSend, 1));
    ASSERT_EQ(eAudioTargetFXReturnSource, Unit(1)->GetAudioTargetForFirstAudioSendPoint().mTargetType);
    EXPECT_EQ(std::make_pair(true, true), Meters(1));
    // A Tarvex output keeps the FX return first (a short return), so both
    // still show.
    FeedOutputs(1, {Points()->GetReceivePoint(eAudioTargetDedodUriOutput, 0)});
    EXPECT_EQ(std::make_pair(true, true), Meters(1));
    // Only into another unit, which is no return into the console: none.
    FeedOutputs(1, {Unit(5)->GetAudioReceivePoint(0)});
    ASSERT_EQ(eAudioTargetFXUnitInput, Unit(1)->GetAudioTargetForFirstAudioSendPoint().mTargetType);
    EXPECT_EQ(std::make_pair(false, false), Meters(1));
    // Unpatched again, whatever the outputs feed: the left one.
    PatchInputs(Unit(1), nullptr, nullptr);
    EXPECT_TRUE(Meters(1).first);
    // Expanded I/O: none, whatever the patch.
    eIFXDSPProgType expanded = IFX_NUM_PROG_TYPES;
    for (int program = 0; program < IFX_MUTE_PROG && expanded == IFX_NUM_PROG_TYPES; ++program)
        if (cFXGUIIdentity::GetSFXUnitType(eIFXDSPProgType(program)).mExpandedIO.mExpandedIOType != 0)
            expanded = eIFXDSPProgType(program);
    ASSERT_NE(IFX_NUM_PROG_TYPES, expanded);
    RecallEngine(1, expanded, "Matrix");
    ASSERT_NE(0, Unit(1)->GetExpandedIOType());
    EXPECT_EQ(std::make_pair(false, false), Meters(1));
}

TEST_F(FXUnitButtons, ALeftPressAsksToSelect_ALogoFollowsTheUnitType)
{
    mRack->show();
    Settle();
    QTest::mouseClick(mButtons[6], Qt::RightButton, Qt::NoModifier, QPoint(10, 10));
    EXPECT_TRUE(mParent.mSelected.empty());
    QTest::mouseClick(mButtons[6], Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    ASSERT_EQ(1u, mParent.mSelected.size());
    EXPECT_EQ(std::make_pair(UBYTE(6), true), mParent.mSelected[0]);
    EXPECT_FALSE(mButtons[6]->IsOn());

    // Two chorus programs keep the logo; a flanger swaps it.
    RecallEngine(6, IFX_CHORUS_PROG, "Chorus");
    ASSERT_EQ(FX_UNIT_CHORUS, mButtons[6]->GetFXUnitType());
    RecallEngine(6, IFX_CHORUS_PROG, "Chorus 2");
    EXPECT_EQ(FX_UNIT_CHORUS, mButtons[6]->GetFXUnitType());
    EXPECT_EQ(QStringLiteral("Chorus 2"), mButtons[6]->GetProgramNameDisplay()->GetText());
    RecallEngine(6, IFX_FLANGER_PROG, "Flanger");
    EXPECT_EQ(FX_UNIT_FLANGER, mButtons[6]->GetFXUnitType());
}

INSTANTIATE_TEST_SUITE_P(Scales, FXUnitButtonPictures, ::testing::Values(1.0, 1.5));

// The slot keys at the scale of a screen 768 pixels high, whose names'
// font is raised to the readable size.
class FXUnitButtonsOnASmallScreen : public FXUnitButtonPictures
{
};
INSTANTIATE_TEST_SUITE_P(Scale, FXUnitButtonsOnASmallScreen, ::testing::Values(0.66));

// Both name lines stand whole in the key, one under the other: each as
// tall as its font's line (each box was shorter than its line), the second
// ending inside the key.
TEST_P(FXUnitButtonsOnASmallScreen, BothNameLinesStandWholeInTheKey)
{
    const cFXUnitButton& button = *mButtons[0];
    const cTextDisplay* receive = button.GetReceivePointNameDisplay();
    const cTextDisplay* program = button.GetProgramNameDisplay();
    for (const cTextDisplay* line : {receive, program})
    {
        EXPECT_GE(QFontInfo(line->ShownFont()).pixelSize(), 8);
        EXPECT_GE(line->height(), QFontMetrics(line->ShownFont()).height()) << line->GetText().toStdString();
        EXPECT_LE(line->geometry().bottom(), button.height() - 1) << line->GetText().toStdString();
    }
    EXPECT_LE(receive->geometry().bottom(), program->geometry().top() - 1);
}

// The longest effects' names on the plate at a laptop's scale: each whole
// or cut short at its end, in the readable size, its letters above the
// plate's lamp strip, and nothing the text check reports on the key.
TEST_P(FXUnitButtonsOnASmallScreen, EachEffectsNameReadsOnThePlateAboveItsLampStrip)
{
    // The name lines under the plates on the FX screen's dark ground.
    QPalette dark = mRack->palette();
    dark.setColor(QPalette::Window, Qt::black);
    mRack->setPalette(dark);
    mRack->setAutoFillBackground(true);
    mRack->show();
    const struct
    {
        eIFXDSPProgType mProgram;
        const char* mName;
    } cases[] = {
        {IFX_STEREO_BEAT_DELAY_PROG, "Stereo Tap Delay"},
        {IFX_MULTI_B_COMP_THREE_PROG, "Multi Band Comp Three"},
        {IFX_SUB_HARMONIC_SYNTH_PROG, "Sub Harmonic Synth"},
        {IFX_TWO_TAP_DELAY_SUB_TS_PROG, "2Tap Digital Delay"},
        {IFX_ECHO_PROG, "Echo"},
    };
    for (int i = 0; i < int(std::size(cases)); ++i)
        RecallEngine(i, cases[i].mProgram, "Preset");
    Settle();
    // The plate's lamp strip starts 8 design pixels above its foot.
    const int strip = int(37 * Scale());
    for (int i = 0; i < int(std::size(cases)); ++i)
    {
        SCOPED_TRACE(cases[i].mName);
        cFXUnitButton* button = mButtons[size_t(i)];
        const cTextDisplay* name = button->GetEffectNameDisplay();
        QString shown;
        QRect area, needed;
        ASSERT_TRUE(name->ShownText(&shown, &area, &needed));
        const QString whole = QString::fromLatin1(cases[i].mName);
        QString read = shown;
        read.replace(QLatin1Char('\n'), QLatin1Char(' '));
        if (read != whole)
        {
            ASSERT_TRUE(read.endsWith(QChar(0x2026))) << read.toStdString();
            EXPECT_TRUE(whole.startsWith(read.chopped(1).trimmed())) << read.toStdString();
        }
        EXPECT_GE(QFontInfo(name->ShownFont()).pixelSize(), 8);
        EXPECT_TRUE(area.contains(needed)) << needed.height() << " in " << area.height();
        EXPECT_LE(name->geometry().top() + needed.bottom(), strip);
        for (const sTextMisfit& misfit : cTextFitCheck::Check({button}, {}, eTextCheck::FitAndLegibility))
            ADD_FAILURE() << misfit.Describe().toStdString();
    }
    QImage rack(mRack->size(), QImage::Format_ARGB32);
    rack.fill(Qt::black);
    mRack->render(&rack);
    EXPECT_TRUE(Gallery::Save(rack, QStringLiteral("FXWidgets"), QStringLiteral("FXUnitButtonsEffectNames_0.66")));
}

// A program's name of up to the 18 characters a library name holds stands
// whole on one line of the slot key, a long one written smaller; a short
// one keeps the key's size.
TEST_P(FXUnitButtonPictures, EveryProgramNameStandsWholeOnItsLine)
{
    mRack->show();
    const sFontStyle& style = cFontManager::Instance()->mWhite8DemiBold;
    const char* const names[] = {"Sub Harmonic Synth", "2Tap Digital Delay", "Dimension Chorus", "Gated Resonator",
                                 "Echo"};
    for (int i = 0; i < int(std::size(names)); ++i)
        RecallEngine(i, IFX_ECHO_PROG, names[i]);
    for (int i = 0; i < int(std::size(names)); ++i)
    {
        SCOPED_TRACE(names[i]);
        const cTextDisplay* line = mButtons[size_t(i)]->GetProgramNameDisplay();
        QString shown;
        QRect area, needed;
        ASSERT_TRUE(line->ShownText(&shown, &area, &needed));
        EXPECT_EQ(shown, QString::fromLatin1(names[i]));
        // One line (a wrapped one needs two lines' height) within the box.
        EXPECT_LE(needed.width(), area.width());
        EXPECT_LE(needed.height(), area.height() * 3 / 2);
        // The key's own size where that fits (the display measures its
        // line within a pixel of the metrics).
        if (QFontMetrics(style.mFont->mFont).horizontalAdvance(shown) < area.width())
            EXPECT_NEAR(needed.width(), QFontMetrics(style.mFont->mFont).boundingRect(area, 0, shown).width(), 1);
    }
    QImage rack(mRack->size(), QImage::Format_ARGB32);
    rack.fill(Qt::black);
    mRack->render(&rack);
    EXPECT_TRUE(Gallery::Save(rack, QStringLiteral("FXWidgets"),
                              QStringLiteral("FXUnitButtonsLongNames_%1").arg(Scale() == 1.0 ? "1" : "1.5")));
}

// A program's name too wide for the slot key's line even at the smallest
// size the touch screen writes a text in (its 6-point style, scaled) is
// written at that size and cut short at its end, never smaller; a name
// that fits keeps the key's own size.
TEST_P(FXUnitButtonPictures, AProgramNameTooWideStaysReadableAndIsCutShort)
{
    mRack->show();
    const QFont& own = cFontManager::Instance()->mWhite8DemiBold.mFont->mFont;
    const int readable = QFontInfo(cFontManager::Instance()->mScaledFont6.mFont).pixelSize();
    const struct
    {
        const char* mName;
        bool mWhole;
    } cases[] = {{"WWWWWWWWWWWWWWWWWW", false}, {"MMMMMMMM MMMMMMMMM", false}, {"Echo", true}};
    for (int i = 0; i < int(std::size(cases)); ++i)
        RecallEngine(i, IFX_ECHO_PROG, cases[i].mName);
    for (int i = 0; i < int(std::size(cases)); ++i)
    {
        const QString name = QString::fromLatin1(cases[i].mName);
        SCOPED_TRACE(cases[i].mName);
        const cTextDisplay* line = mButtons[size_t(i)]->GetProgramNameDisplay();
        EXPECT_EQ(name, line->GetText());
        QString shown;
        QRect area, needed;
        ASSERT_TRUE(line->ShownText(&shown, &area, &needed));
        // Within the line's width (a line may stand a little taller than
        // its box, whose ink it fits).
        EXPECT_GE(needed.left(), area.left());
        EXPECT_LE(needed.right(), area.right());
        EXPECT_LE(needed.height(), area.height() * 3 / 2);
        const QFont drawn = line->FontStyle().mFont->mFont;
        if (cases[i].mWhole)
        {
            EXPECT_EQ(name, shown);
            EXPECT_EQ(QFontInfo(own).pixelSize(), QFontInfo(drawn).pixelSize());
            continue;
        }
        EXPECT_GE(QFontInfo(drawn).pixelSize(), readable);
        EXPECT_EQ(QFont::Unstretched, drawn.stretch());
        // The name's beginning, then the ellipsis (three dots in a font without one).
        QString kept = shown;
        if (kept.endsWith(QChar(0x2026)))
            kept.chop(1);
        else if (kept.endsWith(QLatin1String("...")))
            kept.chop(3);
        EXPECT_LT(kept.size(), shown.size()) << shown.toStdString();
        EXPECT_FALSE(kept.isEmpty());
        EXPECT_TRUE(name.startsWith(kept)) << shown.toStdString();
    }
    QImage rack(mRack->size(), QImage::Format_ARGB32);
    rack.fill(Qt::black);
    mRack->render(&rack);
    EXPECT_TRUE(Gallery::Save(rack, QStringLiteral("FXWidgets"),
                              QStringLiteral("FXUnitButtonsCutNames_%1").arg(Scale() == 1.0 ? "1" : "1.5")));
}

// Each slot's plate names the effect its unit runs, by the unit type's name,
// "Empty Rack" while the slot is empty; the name stands whole on the part of
// the plate that shows, in ink that reads on it.
TEST_P(FXUnitButtonPictures, EachPlateNamesTheEffectItsSlotRuns)
{
    mRack->show();
    Settle();
    const cFXUnitButton& empty = *mButtons[3];
    EXPECT_EQ(QStringLiteral("Empty Rack"), empty.GetEffectNameDisplay()->GetText());
    const struct
    {
        eIFXDSPProgType mProgram;
        const char* mName;
    } cases[] = {
        {IFX_ECHO_PROG, "Echo"},
        {IFX_SUB_HARMONIC_SYNTH_PROG, "Sub Harmonic Synth"},
        {IFX_MULTI_B_COMP_THREE_PROG, "Multi Band Comp Three"},
        {IFX_TWO_TAP_DELAY_SUB_TS_PROG, "2Tap Digital Delay"},
        // A type without a plate of its own shows the empty slot's plate, named.
        {IFX_TREMOLO_PROG, "Tremelo"},
        {IFX_FLANGER_PROG, "Flanger"},
    };
    for (const auto& row : cases)
    {
        SCOPED_TRACE(row.mName);
        RecallEngine(3, row.mProgram, "Preset");
        Settle();
        const cTextDisplay* name = empty.GetEffectNameDisplay();
        EXPECT_EQ(QString::fromLatin1(row.mName), name->GetText());
        QString shown;
        QRect area, needed;
        ASSERT_TRUE(name->ShownText(&shown, &area, &needed));
        EXPECT_TRUE(area.contains(needed))
            << needed.width() << " x " << needed.height() << " in " << area.width() << " x " << area.height();
        // On the part of the plate between the number and the meters.
        const QRect box = name->geometry();
        EXPECT_GE(box.left(), int(25 * Scale()));
        EXPECT_LE(box.right(), empty.GetLeftMeter()->geometry().left());
        // Its ink stands out of the plate's ground.
        QImage picture(empty.size(), QImage::Format_ARGB32);
        picture.fill(Qt::black);
        const_cast<cFXUnitButton&>(empty).render(&picture);
        const QRect ink = needed.translated(box.topLeft());
        const QColor ground = picture.pixelColor(box.left() + 1, box.top() + 1);
        int far = 0;
        for (int y = ink.top(); y <= ink.bottom(); ++y)
            for (int x = ink.left(); x <= ink.right(); ++x)
            {
                const QColor c = picture.pixelColor(x, y);
                far = std::max(far, std::abs(qGray(c.rgb()) - qGray(ground.rgb())));
            }
        EXPECT_GT(far, 120);
    }
    RecallEngine(3, IFX_EMPTY_RACK_PROG, "Empty Rack");
    Settle();
    EXPECT_EQ(QStringLiteral("Empty Rack"), empty.GetEffectNameDisplay()->GetText());
    // For the gallery: the names side by side, one slot selected.
    for (size_t i = 0; i < std::size(cases); ++i)
        RecallEngine(int(8 + i), cases[i].mProgram, "Preset");
    mButtons[9]->SetOn(true);
    Settle();
    QImage rack(mRack->size(), QImage::Format_ARGB32);
    rack.fill(Qt::black);
    mRack->render(&rack);
    EXPECT_TRUE(Gallery::Save(rack, QStringLiteral("FXWidgets"),
                              QStringLiteral("FXUnitButtonsNamed_%1").arg(Scale() == 1.0 ? "1" : "1.5")));
}

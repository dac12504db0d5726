// The colour selector, the name editor with its stand-in keyboard, and the
// quick-name grid against the surface's quick-name manager.

#include "TouchScreen/Core/NamePopups/cChannelColourSelectWidget.h"
#include "TouchScreen/Core/NamePopups/cNameEditWidget.h"
#include "TouchScreen/Core/NamePopups/cPlainNameKeyboard.h"
#include "TouchScreen/Core/NamePopups/cQuickNameWidget.h"
#include "TouchScreen/Core/cShellPopupFixture.h"

#include "QtGUIComponents/Widgets/Buttons/cSwitchWidget.h"
#include "QtGUIComponents/Widgets/Drawing/cStyledPanel.h"
#include "TestSupport/ColourProbes.h"
#include "TestSupport/GalleryImages.h"
#include "TestSupport/WaitUntil.h"
#include "TestSupport/cTraceCapture.h"
#include "ZEMCommon/TouchScreen/UIManagers/Clients/cQuickNameManagerClient.h"
#include "ZEMQtGUIComponents/Styles/cTouchScreenFontManager.h"

#include <QGraphicsDropShadowEffect>
#include <QGridLayout>
#include <QLayout>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <vector>

namespace
{
// Accepts a nearly opaque, fairly bright grey: neighbouring channels less than 30 apart and the
// largest above 90. (160, 170, 175) passes and (80, 80, 80) is too dark. Red and blue are not
// compared directly, so they may be up to 58 apart.
bool IsSilver(QColor colour)
{
    return colour.alpha() > 200 && std::abs(colour.red() - colour.green()) < 30 &&
           std::abs(colour.green() - colour.blue()) < 30 && colour.value() > 90;
}

// Reduces a pixel to one grey level from 0 to 255, so that two places can be compared whatever
// their hue. The point must lie inside the image.
int Brightness(const QImage& image, QPoint point)
{
    return qGray(image.pixel(point));
}
} // namespace

// Adds nothing to the shell fixture but a suite name, since each test builds its selector on the
// stack.
class ColourSelect : public cShellPopupFixture
{
};

namespace
{
// The cases of ColourSelect whose outcome no scale changes (what is sent,
// stored, traced or shown as text, a state, a link): at the default scale
// only; sizes, places and pictures stay at each scale.
class ColourSelectBehaviour : public ColourSelect
{
};
} // namespace

TEST_P(ColourSelect, EightRoundSwitchesInARowWithARimAndAGlowOnTheSelectedOne)
{
    cChannelColourSelectWidget selector(nullptr);
    // As the name and colour popup sizes it: SetButtonSize(50), scaled.
    selector.setFixedSize(At(455), At(70));
    selector.show();
    Settle();
    const double s = Scale();
    // What is left after seven gaps of 5 and two margins of 10 is shared among eight switches:
    // (455 - 35 - 20) / 8 = 50 at scale 1. Each step along the row is then one width and one gap,
    // which puts the last switch at 350 + 35 + 10 = 395.
    const int width = int((At(455) - 35 * s - 20 * s) * 0.125);
    for (int i = 0; i < cChannelColourSelectWidget::cColourCount; ++i)
        EXPECT_EQ(selector.GetColourButton(i)->geometry(),
                  QRect(int(width * i + i * 5 * s + 10 * s), int(10 * s), width, int(At(70) - 20 * s)))
            << "switch " << i;
    if (Scale() == 1.0)
        EXPECT_EQ(selector.GetColourButton(7)->geometry(), QRect(395, 10, 50, 50));

    std::vector<int> changed;
    std::vector<int> user;
    // The context object for both connections. It is declared after the vectors and so destroyed
    // before them, which cuts the connections while the lambdas' references are still valid.
    QObject listening;
    QObject::connect(&selector, &cChannelColourSelectWidget::ColourSelectionChanged, &listening,
                     [&](eLCDBacklightColours colour) { changed.push_back(int(colour)); });
    QObject::connect(&selector, &cChannelColourSelectWidget::UserColourSelection, &listening,
                     [&](eLCDBacklightColours colour) { user.push_back(int(colour)); });
    selector.SetSelectedColour(eLCDBacklightColours(3));
    // Selecting the same colour again must emit nothing, so one 3 is recorded for two calls. A
    // colour set by code is also never reported as the user's choice.
    selector.SetSelectedColour(eLCDBacklightColours(3));
    EXPECT_EQ(changed, std::vector<int>{3});
    EXPECT_TRUE(user.empty());
    for (int i = 0; i < cChannelColourSelectWidget::cColourCount; ++i)
        EXPECT_EQ(selector.IsGlowing(i), i == 3) << "switch " << i;

    // The pictures: a one-unit silver rim, two when selected, around the colour.
    const QPixmap unselected = selector.CreateColourButtonPixmap(cProjectUIUtility::GetQColour(1), 0);
    const QPixmap selected = selector.CreateColourButtonPixmap(cProjectUIUtility::GetQColour(1), 1);
    const QImage off = unselected.toImage();
    const QImage on = selected.toImage();
    const int middle = width / 2;
    // The rim starts below the top row, which stays transparent. Two units down the selected
    // picture is still silver, while the unselected one has reached its colour one pixel further
    // on. Near the rim the colour may be off by 12, in the middle only by 3.
    EXPECT_EQ(on.pixelColor(middle, 0).alpha(), 0);
    EXPECT_TRUE(IsSilver(on.pixelColor(middle, At(2)))) << on.pixelColor(middle, At(2)).name().toStdString();
    EXPECT_TRUE(ColourProbe::Near(off.pixelColor(middle, At(2) + 1), cProjectUIUtility::GetQColour(1), 12))
        << off.pixelColor(middle, At(2) + 1).name().toStdString();
    EXPECT_TRUE(ColourProbe::Near(on.pixelColor(middle, on.height() / 2), cProjectUIUtility::GetQColour(1), 3));
    // A transparent corner shows that the picture is round and does not fill its square.
    EXPECT_EQ(on.pixelColor(0, 0).alpha(), 0);

    // The glow lightens what lies round the selected switch only.
    const QImage picture = ShellPopups::Render(&selector);
    const QRect three = selector.GetColourButton(3)->geometry();
    const QRect one = selector.GetColourButton(1)->geometry();
    // Both points lie three units above a switch, inside the selector's own top margin of 10,
    // where only a glow can lighten the background. Switch 1 is dark and serves as the reference.
    const QPoint aboveThree(three.center().x(), three.top() - At(3));
    const QPoint aboveOne(one.center().x(), one.top() - At(3));
    EXPECT_GT(Brightness(picture, aboveThree), Brightness(picture, aboveOne) + 20);
    EXPECT_TRUE(
        Gallery::Save(picture, QStringLiteral("TouchScreenGallery"), QStringLiteral("ColourSelect") + Suffix()));

    QTest::mouseClick(selector.GetColourButton(5), Qt::LeftButton);
    // A click is reported by both signals, the user's and the general one, whereas
    // SetSelectedColour() raised only the general one.
    EXPECT_EQ(user, std::vector<int>{5});
    EXPECT_EQ(changed, (std::vector<int>{3, 5}));
    // The glow follows SetSelectedColour only.
    EXPECT_TRUE(selector.IsGlowing(3));

    cTraceCapture trace;
    // The switches are numbered 0 to 7, so 8 is the first number out of range. Both handlers must
    // trace it and emit nothing, which the unchanged counts confirm.
    selector.UserRadioSelection(8);
    selector.RadioSelectionChanged(8);
    EXPECT_TRUE(trace.Contains("Too many buttons"));
    EXPECT_EQ(user.size(), 1u);
    EXPECT_EQ(changed.size(), 2u);
}

// Each colour switch's name and glow, and the selector's size hints.
TEST_P(ColourSelect, SwitchNamesGlowsAndSizeHints)
{
    cChannelColourSelectWidget selector(nullptr);
    for (int i = 0; i < 8; ++i)
    {
        SCOPED_TRACE(i);
        cSwitchWidget* button = selector.GetColourButton(i);
        EXPECT_EQ(button->objectName(), QStringLiteral("ColourSelectButton%1").arg(i));
        // The glow is an effect each switch carries from the start, merely disabled. Selecting a
        // colour enables it, so nothing has to be created or removed later.
        auto* glow = qobject_cast<QGraphicsDropShadowEffect*>(button->graphicsEffect());
        ASSERT_NE(glow, nullptr);
        EXPECT_EQ(glow->color(), QColor(255, 255, 255, 255));
        EXPECT_EQ(glow->blurRadius(), 20);
        EXPECT_EQ(glow->offset(), QPointF(0, 0));
        EXPECT_FALSE(glow->isEnabled());
    }
    // The hints already include the scale: 355 by 40 at scale 1, and 533 by 60 at 1.5, where 532.5
    // rounds up.
    const QSize hint(qRound(355 * Scale()), qRound(40 * Scale()));
    EXPECT_EQ(selector.sizeHint(), hint);
    EXPECT_EQ(selector.minimumSizeHint(), hint);
    selector.SetButtonSize(50);
    // SetButtonSize() works in design units: 8 * 50 + 35 + 20 = 455 and 50 + 20 = 70 at either
    // scale. Unlike the hints, the size is left for the owner to scale.
    EXPECT_EQ(selector.size(), QSize(455, 70));
}

// The glow goes with the colour selected, through every colour to the last,
// white: the one selected glows, every other switch goes dark.
TEST_P(ColourSelectBehaviour, TheGlowGoesWithEachColourSelected_TheLastToo)
{
    cChannelColourSelectWidget selector(nullptr);
    for (int colour = 0; colour < 8; ++colour)
    {
        // The first pass selects colour 0 on a fresh selector, so the glow must appear even though
        // no other colour was selected before it.
        selector.SetSelectedColour(eLCDBacklightColours(colour));
        for (int i = 0; i < 8; ++i)
            EXPECT_EQ(selector.IsGlowing(i), i == colour) << "colour " << colour << ", switch " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Scales, ColourSelect, ::testing::Values(1.0, 1.5));
INSTANTIATE_TEST_SUITE_P(DesignScale, ColourSelectBehaviour, ::testing::Values(1.0));

class NameEditing : public cShellPopupFixture
{
protected:
    // The unchecked cast relies on the fixture's services making a cPlainNameKeyboard. It gives
    // the tests the line edit itself, for real key clicks and for the selection, which the editor
    // does not offer.
    static QLineEdit* Edit(cNameEditWidget& editor)
    {
        return static_cast<cPlainNameKeyboard*>(editor.GetKeyboard())->GetEdit();
    }
};

namespace
{
// The cases of NameEditing whose outcome no scale changes (what is sent,
// stored, traced or shown as text, a state, a link): at the default scale
// only; sizes, places and pictures stay at each scale.
class NameEditingBehaviour : public NameEditing
{
};
} // namespace

TEST_P(NameEditingBehaviour, TheKeyboardsActionsApplyCutToEightOrClose)
{
    // The true asks for a Cancel button beside Apply. Without it the keyboard would have no second
    // button for the click further down.
    cNameEditWidget editor(eChannelQuickName, true, mServices.GetNameEditorServices(), nullptr);
    QSignalSpy applied(&editor, &cNameEditWidget::NameApplied);
    QSignalSpy closed(&editor, &cNameEditWidget::Close);
    QSignalSpy tab(&editor, &cNameEditWidget::TabPressed);
    editor.show();

    editor.SetText(QStringLiteral("Twelve chars"));
    // SetText() keeps all twelve characters and selects them, so the next key typed replaces the
    // lot. The cut to eight comes only when the name is applied.
    EXPECT_EQ(Edit(editor)->selectedText(), QStringLiteral("Twelve chars"));
    QTest::keyClick(Edit(editor), Qt::Key_Return);
    ASSERT_EQ(applied.count(), 1);
    // Taking the signal out of the spy brings its count back to 0, so each later check sees only
    // what came after it.
    EXPECT_EQ(applied.takeFirst().at(0).toString(), QStringLiteral("Twelve c"));
    // Unchanged, it is applied all the same.
    editor.Apply();
    EXPECT_EQ(applied.takeFirst().at(0).toString(), QStringLiteral("Twelve c"));

    // Typing stops at eight.
    Edit(editor)->clear();
    // Nine characters are typed and the ninth is refused. Typing is thus limited in the line edit,
    // while text set by code is limited when applied.
    QTest::keyClicks(Edit(editor), QStringLiteral("Overhead1"));
    EXPECT_EQ(editor.GetText(), QStringLiteral("Overhead"));

    QTest::keyClick(Edit(editor), Qt::Key_Tab);
    EXPECT_EQ(tab.count(), 1);
    QTest::keyClick(Edit(editor), Qt::Key_Escape);
    EXPECT_EQ(closed.count(), 1);
    auto* keyboard = static_cast<cPlainNameKeyboard*>(editor.GetKeyboard());
    // The settings hold three buttons, but one without text is not made, which leaves Apply at 0
    // and Cancel at 1.
    ASSERT_EQ(keyboard->GetButtons().size(), 2);
    QTest::mouseClick(keyboard->GetButtons().at(1), Qt::LeftButton);
    EXPECT_EQ(closed.count(), 2);

    // Another keyboard's result is not the editor's.
    cPlainNameKeyboard other(sNameKeyboardSettings{}, nullptr);
    // The result is a positive one, so only the check of which keyboard sent it keeps the editor
    // from applying its text.
    editor.KeyboardResult(&other, MESSAGE_RESULT_POSITIVE_ACTION);
    EXPECT_EQ(applied.count(), 0);
}

TEST_P(NameEditing, QuickNamesFillTheGridAndAPressedOneReplacesTheText)
{
    for (UBYTE i = 0; i < cQuickNameWidget::cCellCount; ++i)
        if (i != 9)
            mQuickNames->SetQuickNameAndInform(eChannelQuickName, i, QStringLiteral("Q%1").arg(i));
    Pump();
    // The names reach the holder's client some time after they are set on the surface. The last
    // one is waited for, so that the editor made next finds all of them there.
    ASSERT_TRUE(WaitUntil([&] {
        Settle();
        return mHolder->GetQuickNameManagerClient()->GetQuickNames(eChannelQuickName).at(14) == "Q14";
    }));
    cNameEditWidget editor(mServices.GetNameEditorServices(), nullptr);
    cQuickNameWidget* grid = editor.GetQuickNameWidget();
    EXPECT_EQ(grid->size(),
              QSize(editor.GetKeyboard()->sizeHint().width(), qRound(cNameEditWidget::cQuickNameHeight * GetParam())));
    QSignalSpy selected(grid, &cQuickNameWidget::QuickNameSelected);
    for (int i = 0; i < cQuickNameWidget::cCellCount; ++i)
    {
        int row = -1, column = -1, rows = 0, columns = 0;
        grid->GetGridLayout()->getItemPosition(grid->GetGridLayout()->indexOf(grid->GetCells().at(i)), &row, &column,
                                               &rows, &columns);
        // Cells fill rows of eight: cell 9 goes to row 1, column 1 and cell 14 to row 1, column 6.
        // That leaves the last place, (1, 7), for the Store button.
        EXPECT_EQ(std::make_pair(row, column), std::make_pair(i / 8, i % 8)) << "cell " << i;
        EXPECT_EQ(grid->GetCells().at(i)->GetLabelText(), i == 9 ? QString() : QStringLiteral("Q%1").arg(i));
    }
    int row = -1, column = -1, rows = 0, columns = 0;
    grid->GetGridLayout()->getItemPosition(grid->GetGridLayout()->indexOf(grid->GetStoreButton()), &row, &column, &rows,
                                           &columns);
    EXPECT_EQ(std::make_pair(row, column), std::make_pair(1, 7));

    // Store before any cell was pressed stores nothing.
    editor.SetText(QStringLiteral("Bass"));
    QTest::mouseClick(grid->GetStoreButton(), Qt::LeftButton);
    Pump();
    EXPECT_EQ(mQuickNames->GetQuickName(0), QStringLiteral("Q0"));

    QTest::mouseClick(grid->GetCells().at(3), Qt::LeftButton);
    EXPECT_EQ(editor.GetText(), QStringLiteral("Q3"));
    // An empty cell still counts as pressed and emits the signal, hence three in all, but it must
    // not wipe the text already in the editor.
    QTest::mouseClick(grid->GetCells().at(9), Qt::LeftButton);
    EXPECT_EQ(editor.GetText(), QStringLiteral("Q3"));
    QTest::mouseClick(grid->GetCells().at(5), Qt::LeftButton);
    EXPECT_EQ(selected.count(), 3);
    // One cell at most is lit: pressing 5 has to put out 3 and 9. The lit cell is the one that
    // Store writes to.
    for (int i = 0; i < cQuickNameWidget::cCellCount; ++i)
        EXPECT_EQ(grid->GetCells().at(i)->GetStateProperty(), i == 5 ? 1u : 0u) << "cell " << i;

    // Store writes the text into the lit cell and stores it on the surface.
    editor.SetText(QStringLiteral("Bass"));
    QTest::mouseClick(grid->GetStoreButton(), Qt::LeftButton);
    // The label changes at once, before Pump() lets the surface take the name, so the grid does
    // not wait for the surface to answer.
    EXPECT_EQ(grid->GetCells().at(5)->GetLabelText(), QStringLiteral("Bass"));
    Pump();
    EXPECT_EQ(mQuickNames->GetQuickName(5), QStringLiteral("Bass"));

    // The surface's change reaches the cells later; a change told for another
    // type relabels nothing meanwhile.
    mQuickNames->SetQuickNameAndInform(eChannelQuickName, 2, QStringLiteral("Snare"));
    Pump();
    grid->QuickNamesChanged(eQuickNameType(1));
    EXPECT_EQ(grid->GetCells().at(2)->GetLabelText(), QStringLiteral("Q2"));
    ASSERT_TRUE(WaitUntil([&] {
        Settle();
        return grid->GetCells().at(2)->GetLabelText() == QLatin1String("Snare");
    }));
}

// The grid's design: fifteen cells named Cell0 to Cell14 in the cell font,
// the Store switch, their sizes, the grid's margins and spacing, the panel.
TEST_P(NameEditing, TheQuickNameGridsDesign)
{
    cNameEditWidget editor(mServices.GetNameEditorServices(), nullptr);
    cQuickNameWidget* grid = editor.GetQuickNameWidget();
    ASSERT_EQ(grid->GetCells().size(), 15);
    const sFontStyle& cellFont = cTouchScreenFontManager::Instance()->Style(54);
    for (int i = 0; i < 15; ++i)
    {
        SCOPED_TRACE(i);
        cSwitchWidget* cell = grid->GetCells().at(i);
        EXPECT_EQ(cell->objectName(), QStringLiteral("Cell%1").arg(i));
        EXPECT_EQ(cell->size(), QSize(At(80), At(35)));
        EXPECT_EQ(cell->GetOffStyle().mFont, cellFont.mFont);
        EXPECT_EQ(cell->GetOnStyle().mFont, cellFont.mFont);
    }
    EXPECT_EQ(grid->GetStoreButton()->GetLabelText(), QStringLiteral("Store"));
    EXPECT_EQ(grid->GetStoreButton()->size(), QSize(At(80), At(35)));
    EXPECT_EQ(grid->GetGridLayout()->contentsMargins(), QMargins(At(9), At(9), At(9), At(9)));
    EXPECT_EQ(grid->GetGridLayout()->spacing(), At(10));
    // The minimum hint is the same at both scales, unlike the sizes above, which grow with At().
    EXPECT_EQ(grid->minimumSizeHint(), QSize(90, 45));
    auto* panel = qobject_cast<cStyledPanel*>(grid->GetGridLayout()->parentWidget());
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->GetBaseStyle(), QStringLiteral("GREY_BLUE_BACKGROUND_SILVER_BORDER"));
}

// The keyboard each editor asks for: its three action buttons, character
// set 3 and at most 8 characters; the editor's own layout.
TEST_P(NameEditing, TheKeyboardsActionButtons)
{
    struct sButton
    {
        const char* mText;
        int mResult;
        int mWidth;
        const char* mStyle;
    };
    const sButton apply{"Apply", 0, 80, "MOMENTARY_GREEN"};
    const sButton cancel{"Cancel", 2, 80, "MOMENTARY_RED"};
    // An unused place has no text and no width, yet carries the same result number as Cancel.
    const sButton none{"", 2, 0, "MOMENTARY_DEFAULT"};
    const struct
    {
        bool mCancel;
        sButton mButtons[3];
    } editors[] = {{false, {apply, none, none}}, {true, {apply, cancel, none}}};
    for (const auto& e : editors)
    {
        SCOPED_TRACE(e.mCancel);
        // A copy, so replacing its keyboard maker leaves the fixture's services as they are for
        // the other pass.
        sNameEditorServices services = mServices.GetNameEditorServices();
        sNameKeyboardSettings asked;
        // The real maker is saved before the member is overwritten. The lambda notes the settings
        // and passes them on to it, so the editor still gets a working keyboard; calling
        // services.mKeyboard there would call the lambda itself.
        const cNameKeyboard::tMaker maker = services.mKeyboard;
        services.mKeyboard = [&](const sNameKeyboardSettings& settings, QWidget* parent) {
            asked = settings;
            return cNameKeyboard::Make(maker, settings, parent);
        };
        cNameEditWidget editor(eChannelQuickName, e.mCancel, services, nullptr);
        for (int i = 0; i < 3; ++i)
        {
            SCOPED_TRACE(i);
            // The settings were noted while the editor was being constructed, so they can be
            // checked straight away, without showing it or pressing a key.
            EXPECT_EQ(asked.mButtons[size_t(i)].mText, QString::fromLatin1(e.mButtons[i].mText));
            EXPECT_EQ(int(asked.mButtons[size_t(i)].mResult), e.mButtons[i].mResult);
            EXPECT_EQ(asked.mButtons[size_t(i)].mWidth, e.mButtons[i].mWidth);
            EXPECT_EQ(asked.mButtons[size_t(i)].mStyle, QString::fromLatin1(e.mButtons[i].mStyle));
        }
        EXPECT_EQ(asked.mCharacterSet, 3);
        EXPECT_EQ(asked.mMaxLength, 8);
        ASSERT_NE(editor.layout(), nullptr);
        EXPECT_EQ(editor.layout()->contentsMargins(), QMargins(0, 0, 0, 0));
        // The spacing is 5 at both scales, because nothing has scaled this editor; it stands
        // alone, without an owner.
        EXPECT_EQ(editor.layout()->spacing(), 5);
        EXPECT_EQ(editor.layout()->indexOf(editor.GetKeyboard()), 0);
        EXPECT_EQ(editor.layout()->indexOf(editor.GetQuickNameWidget()), 1);
    }
}

// The parameter is the scale, so each case of the suite runs twice, and GetParam() in the grid's
// height check gives this same number.
INSTANTIATE_TEST_SUITE_P(Scales, NameEditing, ::testing::Values(1.0, 1.5));
INSTANTIATE_TEST_SUITE_P(DesignScale, NameEditingBehaviour, ::testing::Values(1.0));

// The "Name & Colour" form on the holder's name and colour manager, with the
// engine's own identification object telling which inputs run as stereo
// pairs: what it shows, the task lists of each edit, and its listening.

#include "cConfigFormsWorld.h"

#include "DesignedLayout.h"
#include "TestSupport/GalleryImages.h"
#include "TestSupport/cTraceCapture.h"
#include "QtGUIComponents/KVNetDrivers/cUserControlDataRepresenter.h"
#include "QtGUIComponents/Widgets/Buttons/cSwitchWidget.h"
#include "QtGUIComponents/Widgets/Drawing/cStyledPanel.h"
#include "QtGUIComponents/Widgets/Lists/cListSelectionWidget.h"
#include "QtGUIComponents/Widgets/Texts/cLabeledComponent.h"
#include "QtGUIComponents/Widgets/Values/cValueWidget.h"
#include "QtGUIComponents/qml/cTextFitCheck.h"
#include "TouchScreen/Core/Help/cTouchScreenHelp.h"
#include "TouchScreen/Core/NamePopups/cChannelColourSelectWidget.h"
#include "TouchScreen/Core/NamePopups/cNameEditWidget.h"
#include "TouchScreen/Core/NamePopups/cNamePopup.h"
#include "TouchScreen/Core/NamePopups/cQuickNameWidget.h"
#include "TouchScreen/Forms/Keyboards/cKeyboardForm.h"
#include "TouchScreen/Forms/Keyboards/cKeyboardKey.h"
#include "TouchScreen/Forms/Keyboards/cOnScreenNameKeyboard.h"
#include "TouchScreen/Forms/Setup/Config/cNameAndColourForm.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUINameColourManager.h"
#include "ZEMQtGUIComponents/Highlights/BlockingWidget.h"
#include "ZEMQtGUIComponents/Popups/PopupMessage.h"
#include "ZEMQtGUIComponents/Styles/cProjectUIUtility.h"
#include "ZEMQtGUIComponents/Styles/cZEMScreenScaling.h"

#include <QPointer>

#include <gtest/gtest.h>

#include <thread>

namespace NameAndColourFormTest
{
eLCDBacklightColours Colour(int value)
{
    return eLCDBacklightColours(value);
}

class NameAndColourForm : public cConfigFormsWorld
{
protected:
    void SetUp() override
    {
        cConfigFormsWorld::SetUp();
        // Inputs 5 and 6 run as a stereo pair, as the channel model's
        // configuration says.
        sInputConfigurationSettings pairs;
        pairs.mPairIsStereo[2] = 1;
        Discovery()->SendInputConfigurationSetMessage(pairs);
        ASSERT_TRUE(Delivered([&] { return Discovery()->GetInputConfiguration() == pairs; }));
    }
    void TearDown() override
    {
        delete mNamesForm.data();
        cConfigFormsWorld::TearDown();
    }
    cNameAndColourForm* Make()
    {
        mNamesForm = Host(new cNameAndColourForm(mServices, nullptr));
        return mNamesForm;
    }
    cUINameColourManager* Names() const { return mHolder->GetUINameColourManager(); }
    void Select(int typeIndex, UWORD start, UWORD end)
    {
        mNamesForm->GetTypeSelect()->SetCurrentIndex(typeIndex);
        Settle();
        {
            cSyscallPollLocker lock;
            mNamesForm->GetEndRepresenter()->SetSelectedData(end);
            mNamesForm->GetStartRepresenter()->SetSelectedData(start);
        }
        // The boxes take the values through their drivers.
        ASSERT_TRUE(
            Delivered([&] { return mNamesForm->GetStartChannel() == start && mNamesForm->GetEndChannel() == end; }));
        Settle();
    }
    QString NameOf(UBYTE input) const { return Names()->GetName(eChannelStripInput, input); }
    int ColourOf(UBYTE input) const { return int(Names()->GetLCDBacklightColour(eChannelStripInput, input)); }
    // Answers the question the form shows.
    void Answer(cPopupMessage* popup, eMessageResult result)
    {
        ASSERT_NE(nullptr, popup);
        ASSERT_TRUE(popup->IsDisplaying());
        popup->Close();
        mNamesForm->ActionPopupResult(popup, result);
        Settle();
    }

    QPointer<cNameAndColourForm> mNamesForm;
};

TEST_P(NameAndColourForm, StartsOnTheFirstInputWithItsNameAndColour_InItsPlaces)
{
    Names()->SetName(sChannelStripKey(eChannelStripInput, 0), QStringLiteral("Kick"));
    Names()->SetColour(sChannelStripKey(eChannelStripInput, 0), Colour(4));
    Make();
    EXPECT_EQ(eChannelStripInput, mNamesForm->GetCurrentType());
    EXPECT_EQ(0, mNamesForm->GetStartChannel());
    EXPECT_EQ(0, mNamesForm->GetEndChannel());
    EXPECT_EQ(QStringLiteral("Kick"), mNamesForm->GetNameEditButton()->GetLabelText());
    EXPECT_TRUE(mNamesForm->GetNameEditButton()->isEnabled());
    EXPECT_EQ(4, int(mNamesForm->GetColourSelect()->GetSelectedColour()));
    EXPECT_TRUE(mNamesForm->IsListening());
    for (const cPermissionBlockingWidget* overlay : mNamesForm->GetTypeOverlays())
        EXPECT_EQ(eUserPermissionInputNameAndColour, overlay->GetPermission());
    EXPECT_EQ(QStringLiteral("NameAndColour"), mNamesForm->mHelpKey);

    // The colour buttons, centred in their panel.
    const QRect colours = mNamesForm->GetColourSelect()->geometry();
    EXPECT_EQ(QSize(cZEMScreenScaling::ScaleRounded(455), cZEMScreenScaling::ScaleRounded(70)), colours.size());
    EXPECT_NEAR((mNamesForm->GetColourPanel()->width() - colours.width()) / 2, colours.x(), 1);
    EXPECT_EQ(cZEMScreenScaling::GetScaledGeometry(313, 253, 450, 242), mNamesForm->GetColourPanel()->geometry());
    EXPECT_TRUE(Gallery::Save(mNamesForm->grab().toImage(), QStringLiteral("SetupGallery"),
                              QStringLiteral("NameAndColour%1").arg(Suffix())));
}

// The name popup, with the program's on-screen keyboard: the form holds no
// name editor (most of the widgets it would hold) until a name is asked for,
// and then the editor fills the popup at the form's scale.
TEST_P(NameAndColourForm, MakesItsNameEditorWhenANameIsFirstAskedFor)
{
    mServices.SetNameKeyboardMaker(cOnScreenNameKeyboard::Maker());
    Names()->SetName(sChannelStripKey(eChannelStripInput, 0), QStringLiteral("Kick"));
    Make();
    cNamePopup* popup = mNamesForm->GetNamePopup();
    EXPECT_TRUE(popup->findChildren<QWidget*>().isEmpty());
    EXPECT_TRUE(mNamesForm->findChildren<cKeyboardForm*>().isEmpty());
    const QSize size = popup->size();
    const QRect place = popup->GetLayerRect();

    mNamesForm->NameEditButtonPressed();
    Settle();
    auto* keyboard = mNamesForm->findChild<cOnScreenNameKeyboard*>();
    ASSERT_NE(nullptr, keyboard);
    EXPECT_EQ(QStringLiteral("Kick"), keyboard->GetText());
    EXPECT_EQ(size, popup->size());
    EXPECT_EQ(place, popup->GetLayerRect());
    EXPECT_EQ(size, popup->GetNameEditWidget()->size());
    EXPECT_EQ(size, popup->GetNameEditWidget()->parentWidget()->size());
    EXPECT_TRUE(Gallery::Save(popup->grab().toImage(), QStringLiteral("SetupGallery"),
                              QStringLiteral("NameAndColourNamePopup%1").arg(Suffix())));
    // Made once: asked again, the same editor takes the name.
    cNameEditWidget* editor = popup->GetNameEditWidget();
    mNamesForm->ApplyName(QStringLiteral("Snare"));
    ASSERT_TRUE(Delivered([&] { return NameOf(0) == QStringLiteral("Snare"); }));
    mNamesForm->NameEditButtonPressed();
    Settle();
    EXPECT_EQ(editor, popup->GetNameEditWidget());
    EXPECT_EQ(QStringLiteral("Snare"), keyboard->GetText());
    EXPECT_EQ(1, mNamesForm->findChildren<cNameEditWidget*>().size());
}

// The name popup lies over the form's keys and boxes: while it is shown help
// leaves the form's bubbles off it, and shows them again once it closes.
TEST_P(NameAndColourForm, WhileTheNamePopupIsShownHelpLeavesThePagesBubblesOffIt)
{
    mServices.SetNameKeyboardMaker(cOnScreenNameKeyboard::Maker());
    Make();
    const QStringList page = cTouchScreenHelp::BuildHelpPath(mNamesForm.data());
    ASSERT_TRUE(page.contains(QStringLiteral("NameAndColour"))) << page.join(QLatin1Char(',')).toStdString();
    mNamesForm->NameEditButtonPressed();
    Settle();
    ASSERT_EQ(mNamesForm->GetLinkedChild(), static_cast<cHelpLinkedObject*>(mNamesForm->GetNamePopup()));
    const QStringList popup = cTouchScreenHelp::BuildHelpPath(mNamesForm.data());
    EXPECT_FALSE(popup.contains(QStringLiteral("NameAndColour"))) << popup.join(QLatin1Char(',')).toStdString();
    mNamesForm->GetNamePopup()->Close();
    Settle();
    EXPECT_EQ(cTouchScreenHelp::BuildHelpPath(mNamesForm.data()), page);
}

INSTANTIATE_TEST_SUITE_P(Scales, NameAndColourForm, ::testing::Values(1.0, 1.5));

// The name popup at the scales the program gives the touch screen: its first
// size on a 1080-line screen, 1, an enlargement, and the largest on a
// 1080-line and on a 2160-line screen.
class NameAndColourNamePopup : public NameAndColourForm
{
protected:
    // A rectangle of a widget below the popup, in the popup's coordinates.
    QRect InPopup(const QWidget* widget) const
    {
        return QRect(widget->mapTo(mNamesForm->GetNamePopup(), QPoint(0, 0)), widget->size());
    }
    // Each lies inside the box and none over another; the first misplaced
    // and the first overlapping pair are named.
    void ExpectInsideApart(const QList<QWidget*>& widgets, QRect box) const
    {
        QStringList outside;
        QStringList overlaps;
        for (int i = 0; i < widgets.size(); ++i)
        {
            const QRect place = InPopup(widgets[i]);
            if (!box.contains(place))
                outside << QStringLiteral("%1 at %2,%3 %4x%5")
                               .arg(widgets[i]->objectName())
                               .arg(place.x())
                               .arg(place.y())
                               .arg(place.width())
                               .arg(place.height());
            for (int j = 0; j < i; ++j)
                if (place.intersects(InPopup(widgets[j])))
                    overlaps << widgets[i]->objectName() + QStringLiteral(" over ") + widgets[j]->objectName();
        }
        EXPECT_TRUE(outside.isEmpty()) << outside.size()
                                       << " outside their box, the first: " << outside.value(0).toStdString();
        EXPECT_TRUE(overlaps.isEmpty()) << overlaps.size()
                                        << " overlaps, the first: " << overlaps.value(0).toStdString();
    }
};

// The popup as the form scales it holds the editor at the scale the editor
// made itself in: the keyboard's keys and the quick names keep their design
// sizes scaled once, inside their panels, and every text fits its key.
TEST_P(NameAndColourNamePopup, HoldsItsKeysAndQuickNamesInsideTheirBoxes)
{
    using Scaling = cZEMScreenScaling;
    mServices.SetNameKeyboardMaker(cOnScreenNameKeyboard::Maker());
    Names()->SetName(sChannelStripKey(eChannelStripInput, 0), QStringLiteral("Kick"));
    Make();
    // Shown, as its page shows it, so that the popup shows on its layer and
    // its texts are measured as they show.
    mNamesForm->AboutToShowForm();
    mNamesForm->NameEditButtonPressed();
    cNamePopup* popup = mNamesForm->GetNamePopup();
    ASSERT_TRUE(WaitUntil([&] {
        QCoreApplication::processEvents();
        return popup->isVisible();
    }));

    // 744 x 450 as the form scaled its fixed size, the editor filling it
    // with a room of 10 on each side.
    const QSize size(Scaling::ScaleRounded(744), Scaling::ScaleRounded(450));
    EXPECT_EQ(size, popup->size());
    // Centred in the form's local area of 790 x 637, where the layer shows it.
    const QPoint centred(int((790 * Scale() - size.width()) * 0.5), int((637 * Scale() - size.height()) * 0.5));
    EXPECT_EQ(QRect(centred, size), popup->GetLayerRect());
    EXPECT_EQ(QRect(centred, size), popup->geometry());
    cNameEditWidget* editor = popup->GetNameEditWidget();
    EXPECT_EQ(QRect(QPoint(0, 0), size), InPopup(editor));
    const int room = Scaling::ScalePlain(10);
    EXPECT_EQ(QMargins(room, room, room, room), editor->contentsMargins());
    const QRect inside = editor->contentsRect();

    auto* keyboard = static_cast<cOnScreenNameKeyboard*>(editor->GetKeyboard())->GetKeyboard();
    cQuickNameWidget* quickNames = editor->GetQuickNameWidget();
    ExpectInsideApart({keyboard, quickNames}, inside);

    // Every key and action button inside the keyboard's panel, none over
    // another; a key no smaller than its design size: the character keys
    // 48 x 44, Backspace 76 x 44, Caps 98 x 44, Ctrl 80 x 44, Alt 70 x 44.
    auto* keyPanel = keyboard->findChild<cStyledPanel*>(QString(), Qt::FindDirectChildrenOnly);
    ASSERT_NE(nullptr, keyPanel);
    QList<QWidget*> keys;
    for (cSwitchWidget* key : keyPanel->findChildren<cSwitchWidget*>())
        if (key->isVisible())
            keys.append(key);
    EXPECT_GE(keys.size(), 47 + 2);
    ExpectInsideApart(keys, InPopup(keyPanel));
    const auto expectAtLeast = [&](const QWidget* key, int width, int height) {
        EXPECT_GE(key->width(), Scaling::ScaleRounded(width)) << key->objectName().toStdString();
        EXPECT_GE(key->height(), Scaling::ScaleRounded(height)) << key->objectName().toStdString();
    };
    ASSERT_EQ(47, keyboard->GetKeys().size());
    for (const cKeyboardKey* key : keyboard->GetKeys())
        expectAtLeast(key, 48, 44);
    const struct
    {
        const char* mName;
        int mWidth;
    } wideKeys[] = {{"btnBackSpace", 76}, {"btnCaps", 98},     {"btnCtrlLeft", 80},
                    {"btnAltLeft", 70},   {"btnAltRight", 70}, {"btnCtrlRight", 80}};
    for (const auto& wide : wideKeys)
    {
        SCOPED_TRACE(wide.mName);
        const auto* key = keyPanel->findChild<cSwitchWidget*>(QString::fromLatin1(wide.mName));
        ASSERT_NE(nullptr, key);
        expectAtLeast(key, wide.mWidth, 44);
    }

    // The fifteen quick names and Store, 80 x 35 each, in two rows of eight
    // inside the grid's panel.
    QList<QWidget*> cells;
    for (cSwitchWidget* cell : quickNames->GetCells())
        cells.append(cell);
    cells.append(quickNames->GetStoreButton());
    ASSERT_EQ(16, cells.size());
    ExpectInsideApart(cells, InPopup(quickNames->GetGridLayout()->parentWidget()));
    for (int i = 0; i < cells.size(); ++i)
    {
        SCOPED_TRACE(i);
        EXPECT_EQ(QSize(Scaling::ScalePlain(80), Scaling::ScalePlain(35)), cells[i]->size());
        EXPECT_EQ(cells[i / 8 * 8]->y(), cells[i]->y());
        if (i % 8 > 0)
            EXPECT_GT(cells[i]->x(), cells[i - 1]->x());
    }
    EXPECT_GT(cells[8]->y(), cells[0]->y());

    // Every text, the keys' legends and the Store label among them, fits.
    const QList<sTextMisfit> misfits = cTextFitCheck::Check({popup}, {});
    EXPECT_TRUE(misfits.isEmpty()) << misfits.size() << " do not fit, the first: "
                                   << (misfits.isEmpty() ? std::string() : misfits[0].Describe().toStdString());
}

INSTANTIATE_TEST_SUITE_P(Scales, NameAndColourNamePopup, ::testing::Values(0.94, 1.0, 1.26, 1.5, 2.54));

class NameAndColourFormEdits : public NameAndColourForm
{
};

// Each type: the permission over its name and colour controls, the colour
// its reset question names, and whether it has a range at all.
TEST_P(NameAndColourFormEdits, EachTypeHasItsPermissionDefaultColourAndRange)
{
    Make();
    // Every entry of the type list: its strip type, name, default colour
    // and the permission that guards it.
    struct sRow
    {
        int mIndex;
        int mType;
        const char* mName;
        int mPermission;
        const char* mColour;
        bool mRange;
    };
    const sRow rows[] = {
        {0, 1, "Input", 9, "Green", true},           {1, 2, "Mono Group", 9, "Blue", true},
        {2, 3, "Stereo Group", 9, "Blue", true},     {3, 4, "Mono Aux", 16, "Cyan", true},
        {4, 5, "Stereo Aux", 16, "Cyan", true},      {5, 6, "Mono FX Send", 25, "Cyan", true},
        {6, 7, "Stereo FX Send", 25, "Cyan", true},  {7, 8, "Main", 16, "Yellow", true},
        {8, 10, "Mono Matrix", 16, "Magenta", true}, {9, 11, "Stereo Matrix", 16, "Magenta", true},
        {10, 12, "FX Return", 25, "Green", true},    {11, 13, "DCA", 23, "Red", true},
        {12, 14, "Mono Wedge", 0, "Red", false},     {13, 15, "Stereo IEM", 0, "Red", false},
        {14, 16, "MIDI", 37, "White", true},
    };
    ASSERT_EQ(mNamesForm->GetTypeSelect()->Count(), 15);
    EXPECT_EQ(ItemTexts(mNamesForm->GetTypeSelect()).value(0), QStringLiteral("Input"));
    for (const sRow& row : rows)
    {
        mNamesForm->GetTypeSelect()->SetCurrentIndex(row.mIndex);
        Settle();
        EXPECT_EQ(row.mType, int(mNamesForm->GetCurrentType())) << row.mIndex;
        EXPECT_EQ(ItemTexts(mNamesForm->GetTypeSelect()).value(row.mIndex), QLatin1String(row.mName));
        for (const cPermissionBlockingWidget* overlay : mNamesForm->GetTypeOverlays())
            EXPECT_EQ(row.mPermission, int(overlay->GetPermission())) << row.mIndex;
        EXPECT_TRUE(mNamesForm->ColourResetMessage().contains(QString::fromLatin1(row.mColour))) << row.mIndex;
        EXPECT_EQ(row.mRange, mNamesForm->GetRangeStartEdit()->isVisibleTo(mNamesForm)) << row.mIndex;
        EXPECT_EQ(row.mRange, mNamesForm->GetSelectAllButton()->isVisibleTo(mNamesForm)) << row.mIndex;
        EXPECT_EQ(row.mRange, mNamesForm->GetNameResetButton()->isEnabled()) << row.mIndex;
        EXPECT_EQ(row.mRange, mNamesForm->GetNameEditButton()->isEnabled()) << row.mIndex;
    }
}

TEST_P(NameAndColourFormEdits, RenamingAStereoInputPairNamesBothChannels_AMonoInputOnlyItself)
{
    Make();
    Select(0, 4, 4);
    EXPECT_EQ(QStringLiteral("5/6"), mNamesForm->GetStartRepresenter()->GetText());
    ASSERT_EQ(2, mNamesForm->NameTasks(QStringLiteral("Keys")).size());
    mNamesForm->NameEditButtonPressed();
    mNamesForm->ApplyName(QStringLiteral("Keys"));
    Settle();
    EXPECT_EQ(QStringLiteral("Keys"), NameOf(4));
    EXPECT_EQ(QStringLiteral("Keys"), NameOf(5));
    EXPECT_EQ(QStringLiteral("Keys"), mNamesForm->GetNameEditButton()->GetLabelText());

    const QString next = NameOf(8);
    Select(0, 7, 7);
    ASSERT_EQ(1, mNamesForm->NameTasks(QStringLiteral("Snare")).size());
    mNamesForm->ApplyName(QStringLiteral("Snare"));
    EXPECT_EQ(QStringLiteral("Snare"), NameOf(7));
    EXPECT_EQ(next, NameOf(8));
}

TEST_P(NameAndColourFormEdits, ResetsAndColoursCoverTheRange_AndTheRightInputOfAStereoEndPair)
{
    Make();
    for (UBYTE input = 1; input < 7; ++input)
        Names()->SetName(sChannelStripKey(eChannelStripInput, input), QStringLiteral("Ch%1").arg(input));
    Select(0, 2, 4);
    EXPECT_FALSE(mNamesForm->IsListening());
    EXPECT_FALSE(mNamesForm->GetNameEditButton()->isEnabled());
    EXPECT_TRUE(mNamesForm->GetNameEditButton()->GetLabelText().isEmpty());
    EXPECT_EQ(2, int(mNamesForm->GetColourSelect()->GetSelectedColour()));

    // No: nothing changes. A second press replaces the question.
    mNamesForm->NameResetButtonPressed();
    QPointer<cPopupMessage> first = mNamesForm->GetNameResetPopup();
    EXPECT_EQ(QStringLiteral("Reset the name of Input Channels 3 to 5/6 to default.\nContinue?"),
              mNamesForm->NameResetMessage());
    mNamesForm->NameResetButtonPressed();
    EXPECT_TRUE(first.isNull());
    Answer(mNamesForm->GetNameResetPopup(), MESSAGE_RESULT_NEGATIVE_ACTION);
    EXPECT_EQ(QStringLiteral("Ch3"), NameOf(3));
    mNamesForm->NameResetButtonPressed();
    Answer(mNamesForm->GetNameResetPopup(), MESSAGE_RESULT_POSITIVE_ACTION);
    EXPECT_EQ(QStringLiteral("Ch1"), NameOf(1));
    // Inputs 5 and 6 share one name: the right-hand input's default is set last.
    EXPECT_EQ((std::vector<QString>{"3", "4", "6", "6"}),
              (std::vector<QString>{NameOf(2), NameOf(3), NameOf(4), NameOf(5)}));
    EXPECT_EQ(QStringLiteral("Ch6"), NameOf(6));

    const int before = ColourOf(6);
    mNamesForm->ApplyColour(Colour(5));
    EXPECT_EQ((std::vector<int>{5, 5, 5, 5, before}),
              (std::vector<int>{ColourOf(2), ColourOf(3), ColourOf(4), ColourOf(5), ColourOf(6)}));
    mNamesForm->ColourResetButtonPressed();
    EXPECT_EQ(QStringLiteral("Reset the colour of Input Channels 3 to 5/6 to Green.\nContinue?"),
              mNamesForm->ColourResetMessage());
    Answer(mNamesForm->GetColourResetPopup(), MESSAGE_RESULT_POSITIVE_ACTION);
    EXPECT_EQ(2, ColourOf(5));
    EXPECT_EQ(2, int(mNamesForm->GetColourSelect()->GetSelectedColour()));
}

// A start above the end covers no channel: not even the right-hand input
// of a stereo end pair.
TEST_P(NameAndColourFormEdits, AStartAboveTheEndMakesNoTasks)
{
    Make();
    Select(0, 4, 4);
    {
        cSyscallPollLocker lock;
        mNamesForm->GetStartRepresenter()->SetSelectedData(8);
    }
    ASSERT_TRUE(Delivered([&] { return mNamesForm->GetStartChannel() == 8; }));
    ASSERT_GT(mNamesForm->GetStartChannel(), mNamesForm->GetEndChannel());
    EXPECT_TRUE(mNamesForm->ResetNameTasks().isEmpty());
    EXPECT_TRUE(mNamesForm->ColourTasks(Colour(3)).isEmpty());
}

TEST_P(NameAndColourFormEdits, SelectAllAndANewMixerConfigurationSetTheRange)
{
    Make();
    mNamesForm->GetTypeSelect()->SetCurrentIndex(3);
    Settle();
    mNamesForm->SelectAllChannels();
    ASSERT_TRUE(Delivered([&] { return mNamesForm->GetEndChannel() > 0; }));
    const UWORD last = mNamesForm->GetEndRepresenter()->GetSelectedData();
    EXPECT_EQ(0, mNamesForm->GetStartChannel());
    EXPECT_EQ(last, mNamesForm->GetEndChannel());
    EXPECT_GT(last, 0);
    Q_EMIT mHolder->MixerConfigurationChanged(false);
    ASSERT_TRUE(Delivered([&] { return mNamesForm->GetEndChannel() == 0; }));
    EXPECT_EQ(eChannelStripMonoAux, mNamesForm->GetCurrentType());
    EXPECT_EQ(0, mNamesForm->GetStartChannel());
    EXPECT_EQ(0, mNamesForm->GetEndChannel());
}

// Changes from another thread reach the form on the GUI thread, and only
// for the channel it still shows; a form gone meanwhile hears nothing.
TEST_P(NameAndColourFormEdits, NameChangesFromAnotherThread_ReachOnlyTheShownChannel)
{
    Make();
    Select(0, 9, 9);
    std::thread([&] { Names()->SetName(sChannelStripKey(eChannelStripInput, 9), QStringLiteral("Far")); }).join();
    ASSERT_TRUE(Delivered([&] { return mNamesForm->GetNameEditButton()->GetLabelText() == QStringLiteral("Far"); }));

    cTraceCapture trace(false);
    mNamesForm->NameChanged(sChannelStripKey(eChannelStripInput, 3), QStringLiteral("Wrong"));
    EXPECT_TRUE(trace.Contains("Listening to wrong channel strip key"));
    EXPECT_EQ(QStringLiteral("Far"), mNamesForm->GetNameEditButton()->GetLabelText());

    std::thread([&] { Names()->SetName(sChannelStripKey(eChannelStripInput, 9), QStringLiteral("Late")); }).join();
    delete mNamesForm.data();
    Settle();
    EXPECT_EQ(QStringLiteral("Late"), NameOf(9));
}

INSTANTIATE_TEST_SUITE_P(Scale1, NameAndColourFormEdits, ::testing::Values(1.0));
} // namespace NameAndColourFormTest

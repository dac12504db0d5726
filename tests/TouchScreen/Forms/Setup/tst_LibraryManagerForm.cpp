// The library manager tab on the holder's library client: the sorted lists
// and the drive, the selection kept across rebuilds after a copy, deletes
// hitting the library pressed, renames with refused and blank names.

#include "cMemoryFormsWorld.h"
#include "DesignedLayout.h"

#include "QtGUIComponents/Widgets/Drawing/cImageWidget.h"
#include "QtGUIComponents/Widgets/Drawing/cStyledPanel.h"
#include "TestSupport/GalleryImages.h"
#include "TouchScreen/Forms/Setup/Memory/cLibraryManagerForm.h"
#include "ZEMCommon/Surface/cLibraryData.h"
#include "ZEMCommon/TouchScreen/UIManagers/Clients/Library/cLibraryManagerClient.h"
#include "ZEMQtGUIComponents/Lists/cListWidgetPainters.h"

#include <QPointer>

#include <gtest/gtest.h>

namespace LibraryManagerFormTest
{
// Drives a cLibraryManagerForm against a library client seeded with four user libraries and one on
// the USB drive. SetUp() fills the client and plugs in the drive before building the form, so its
// first lists are already complete. The tests then press its buttons, answer its popups and read
// the result back through Rows(), whose text covers order, name, type and selection in one
// comparison. The derived suite reuses this setup to compare places, texts and styles with the
// design and to save a picture.
class LibraryManagerForm : public cMemoryFormsWorld
{
protected:
    void SetUp() override
    {
        cMemoryFormsWorld::SetUp();
        mClient = mHolder->GetLibraryManagerClient();
        // A failed ASSERT returns from SetUp() before the form exists. TearDown() still runs then,
        // and deleting the null pointer does nothing.
        ASSERT_NE(mClient, nullptr);
        Seed("bravo", eLibraryLocationUser, eLibraryTypeGate);
        // Three libraries share a name apart from its case and differ in type. The order in which
        // they are added here is the one the sort has to keep among them.
        Seed("Alpha", eLibraryLocationUser, eLibraryTypeCompressor);
        Seed("alpha", eLibraryLocationUser, eLibraryTypeGate);
        Seed("Alpha", eLibraryLocationUser, eLibraryTypePEQ);
        Seed("Stick", eLibraryLocationUSB, eLibraryTypeFX);
        Plug(true);
        mLibraries = Host(new cLibraryManagerForm(mServices, nullptr));
    }
    void TearDown() override
    {
        // The form goes before the world whose services it was built with. QPointer gives null if
        // something else has already deleted it.
        delete mLibraries.data();
        cMemoryFormsWorld::TearDown();
    }
    void Seed(const char* name, eLibraryLocation location, eLibraryType type)
    {
        ASSERT_TRUE(mClient->AddLibrary(new cLibraryData(sLibraryKey(QLatin1String(name), location, type))));
    }
    // "<name>/<type alias>" of each row, and "*" before the selected one.
    QStringList Rows(bool usb) const
    {
        QStringList rows;
        const cZEMListboxWidget* list = mLibraries->GetList(usb);
        for (int i = 0; i < list->GetItems().size(); ++i)
        {
            const auto* row = qobject_cast<cLibraryListWidgetPainter*>(list->GetItems()[i]);
            const sLibraryKey& key = row->GetLibraryKey();
            // With row 3 of the seeded user list selected, its text is "*bravo/Gate".
            // GetTypeAlias(true) supplies the short type, such as "Comp" for the compressor.
            rows << QStringLiteral("%1%2/%3").arg(list->GetSelectedIndex() == i ? QStringLiteral("*") : QString(),
                                                  key.mName, key.GetTypeAlias(true));
        }
        return rows;
    }
    QStringList Displayed() const { return cMemoryFormsWorld::Displayed(mLibraries); }

    cLibraryManagerClient* mClient = nullptr;
    QPointer<cLibraryManagerForm> mLibraries;
};

TEST_P(LibraryManagerForm, ListsAreSortedIgnoringCaseAndKeepTheClientsOrderForEqualNames)
{
    // The three alphas count as equal, so they stay as seeded: Comp, Gate, PEQ. A case-sensitive
    // sort would put both "Alpha" rows before "alpha/Gate".
    EXPECT_EQ(Rows(false), (QStringList{"Alpha/Comp", "alpha/Gate", "Alpha/PEQ", "bravo/Gate"}));
    EXPECT_EQ(Rows(true), QStringList{"Stick/FX"});
    EXPECT_EQ(mLibraries->GetPanel(true)->GetTitleText(), "USB Libraries");
    // A rebuild keeps that order.
    mLibraries->LibraryChangedSlot(eLibraryLocationUser);
    EXPECT_EQ(Rows(false), (QStringList{"Alpha/Comp", "alpha/Gate", "Alpha/PEQ", "bravo/Gate"}));

    for (bool usb : {false, true})
    {
        EXPECT_FALSE(mLibraries->GetDeleteButton(usb)->isEnabled());
        // isVisibleTo() asks whether the icon would show if the form did, so the result does not
        // depend on the form being on screen.
        EXPECT_FALSE(mLibraries->GetDeleteIcon(usb)->isVisibleTo(mLibraries));
    }
    Select(mLibraries->GetList(false), 1);
    EXPECT_TRUE(mLibraries->GetDeleteButton(false)->isEnabled());
    EXPECT_TRUE(mLibraries->GetDeleteIcon(false)->isVisibleTo(mLibraries));

    Plug(false);
    EXPECT_EQ(Rows(true), QStringList{});
    EXPECT_EQ(mLibraries->GetPanel(true)->GetTitleText(), "USB - Unplugged");
    EXPECT_FALSE(mLibraries->GetCopyToUSBButton()->isEnabled());
    Plug(true);
    EXPECT_EQ(Rows(true), QStringList{"Stick/FX"});
    EXPECT_TRUE(mLibraries->GetCopyToDeskButton()->isEnabled());
}

TEST_P(LibraryManagerForm, ACopyStaysSelectedOnBothSidesUntilAFailedCopy)
{
    Select(mLibraries->GetList(false), 3);
    Click(mLibraries->GetCopyToUSBButton());
    EXPECT_EQ(Displayed(), QStringList{});
    EXPECT_EQ(Rows(true), (QStringList{"*bravo/Gate", "Stick/FX"}));
    EXPECT_EQ(Rows(false), (QStringList{"Alpha/Comp", "alpha/Gate", "Alpha/PEQ", "*bravo/Gate"}));
    // Later rebuilds keep them.
    Plug(false);
    // Unplugging empties the USB list, yet the star comes back with the drive, so the remembered
    // selection cannot live in the rows themselves.
    Plug(true);
    EXPECT_EQ(Rows(true), (QStringList{"*bravo/Gate", "Stick/FX"}));

    // Onto the same name and type: refused, both selections forgotten.
    Click(mLibraries->GetCopyToUSBButton());
    EXPECT_EQ(Displayed(), QStringList{"ErrorPopup"});
    Press(mLibraries->GetNameExistsPopup(), "OK");
    mLibraries->LibraryChangedSlot(eLibraryLocationUSB);
    EXPECT_EQ(Rows(true), (QStringList{"bravo/Gate", "Stick/FX"}));
    EXPECT_EQ(Rows(false), (QStringList{"Alpha/Comp", "alpha/Gate", "Alpha/PEQ", "bravo/Gate"}));
}

TEST_P(LibraryManagerForm, AConfirmedDeleteRemovesTheLibraryPressedEvenAfterTheListChanged)
{
    Select(mLibraries->GetList(false), 1);
    Click(mLibraries->GetDeleteButton(false));
    EXPECT_EQ(Displayed(), QStringList{"DeleteSBCLibrary"});
    // The surface announces a change under the question; the user moves on.
    Seed("Aardvark", eLibraryLocationUser, eLibraryTypeMix);
    mLibraries->LibraryChangedSlot(eLibraryLocationUser);
    Select(mLibraries->GetList(false), 0);
    // Aardvark now holds row 0 and is selected, and alpha/Gate has moved from row 1 to row 2.
    // Deleting by the current selection would take Aardvark, and by the old row number Alpha/Comp;
    // only what was remembered at the press leads to alpha/Gate.
    Press(mLibraries->GetDeletePopup(false), "Yes");
    EXPECT_EQ(Rows(false), (QStringList{"Aardvark/Mix", "Alpha/Comp", "Alpha/PEQ", "bravo/Gate"}));

    // No answers nothing.
    Select(mLibraries->GetList(true), 0);
    Click(mLibraries->GetDeleteButton(true));
    Press(mLibraries->GetDeletePopup(true), "No");
    EXPECT_EQ(Rows(true), QStringList{"*Stick/FX"});
}

TEST_P(LibraryManagerForm, RenameRefusesBlankAndTakenNames)
{
    Select(mLibraries->GetList(false), 3);
    Click(mLibraries->GetRenameButton(false));
    // Fetched once and used through later openings, so the form has to go on using the same
    // keyboard object.
    cKeyboardForm* keyboard = mLibraries->GetRenameKeyboard(false);
    ASSERT_NE(keyboard, nullptr);
    EXPECT_EQ(keyboard->GetText(), "bravo");
    for (const char* blank : {"", "   "})
    {
        Type(keyboard, blank);
        EXPECT_EQ(Displayed(), QStringList{"Empty NamePopup"});
        // A blank name leaves the keyboard open, so the next name is typed without pressing Rename
        // again.
        EXPECT_TRUE(keyboard->IsOpen());
        Press(mLibraries->GetEmptyNamePopup(), "OK");
    }
    // Its own name, and another's of the same type, are taken.
    for (const char* taken : {"bravo", "alpha"})
    {
        Type(keyboard, taken);
        EXPECT_EQ(Displayed(), QStringList{"ErrorPopup"});
        Press(mLibraries->GetNameExistsPopup(), "OK");
        // After a taken name, Rename is pressed again before typing. The last round leaves the
        // keyboard ready for "Charlie".
        Click(mLibraries->GetRenameButton(false));
    }
    Type(keyboard, "Charlie");
    EXPECT_FALSE(keyboard->IsOpen());
    // The renamed library keeps its type and has no star: the selection is not carried over to the
    // new name.
    EXPECT_EQ(Rows(false), (QStringList{"Alpha/Comp", "alpha/Gate", "Alpha/PEQ", "Charlie/Gate"}));
}

class LibraryManagerFormPictures : public LibraryManagerForm
{
};

// The panels with their titles, each side's buttons and icons, the middle
// panel's copy buttons, and the four popups.
TEST_P(LibraryManagerFormPictures, ThePanelsButtonsAndPopupsAreAsDesigned)
{
    const char* const titled = "TITLEBAR_COMPRESSED_GREY_BLUE_BACKGROUND_SILVER_BORDER";
    for (bool usb : {false, true})
    {
        // In design units the panels span 7 to 299 and 471 to 763, so the middle panel, from 305
        // to 465, leaves a gap of 6 on both sides.
        const int x = usb ? 471 : 7;
        // Also the prefix of the object name, so that the lookup below finds "USBRenameIcon" or
        // "SBCRenameIcon".
        const char* side = usb ? "USB" : "SBC";
        EXPECT_TRUE(WidgetMatchesDesign(mLibraries->GetPanel(usb),
                                        {side, x, 7, 292, 488, titled, usb ? "USB Libraries" : "Qirvo Libraries"},
                                        Scale()));
        // Places are relative to the panel, so both sides share them. Each icon sits 5 units in
        // from its button's top left corner, which centres its height of 20 in the button's 30.
        ExpectPlacedAsDesigned(
            {
                {mLibraries->GetDeleteButton(usb), {side, 10, 406, 120, 30, "MOMENTARY_RED", "Delete"}},
                {mLibraries->GetDeleteIcon(usb), {side, 15, 411, 20, 20, nullptr, nullptr}},
                {mLibraries->GetRenameButton(usb), {side, 162, 406, 120, 30, "MOMENTARY_BLUE", "Rename"}},
                {mLibraries->GetPanel(usb)->findChild<cImageWidget*>(QStringLiteral("%1RenameIcon").arg(side)),
                 {side, 167, 411, 20, 20, nullptr, nullptr}},
            },
            Scale());
    }
    ExpectPlacedAsDesigned(
        {
            {mLibraries->GetCopyToDeskButton()->parentWidget(),
             {"mLibraryManipulationPanel", 305, 38, 160, 325, "GREY_BLUE_BACKGROUND_SILVER_BORDER", nullptr}},
            {mLibraries->GetCopyToDeskButton(),
             {"mCopyToSBCButton", 10, 190, 140, 30, "MOMENTARY_DEFAULT", "<< Copy To Qirvo"}},
            {mLibraries->GetCopyToUSBButton(),
             {"mCopyToUSBButton", 10, 250, 140, 30, "MOMENTARY_DEFAULT", "Copy To USB >>"}},
        },
        Scale());

    const std::initializer_list<sDesignedButton> yesNo = {{"Yes", "MOMENTARY_GREEN"}, {"No", "MOMENTARY_RED"}};
    EXPECT_TRUE(
        ReadsAsDesigned(mLibraries->GetDeletePopup(false), "Delete?", "Delete Qirvo library.\nContinue?", yesNo));
    // The delete test expects this same name from Displayed(), so the two must change together.
    EXPECT_EQ(QStringLiteral("DeleteSBCLibrary"), mLibraries->GetDeletePopup(false)->objectName());
    EXPECT_TRUE(ReadsAsDesigned(mLibraries->GetDeletePopup(true), "Delete?", "Delete USB library.\nContinue?", yesNo));
    EXPECT_EQ(QStringLiteral("DeleteUSBLibrary"), mLibraries->GetDeletePopup(true)->objectName());
    EXPECT_TRUE(ReadsAsDesigned(mLibraries->GetNameExistsPopup(), "Error", "Library name already exists",
                                {{"OK", "MOMENTARY_GREEN"}}));
    EXPECT_TRUE(
        ReadsAsDesigned(mLibraries->GetCopyingPopup(), "Copying", "Copying libraries - do not remove USB...", {}));
}

TEST_P(LibraryManagerFormPictures, TheLayoutSitsWhereTheDesignPutsIt)
{
    EXPECT_TRUE(Near(mLibraries->GetPanel(false)->geometry(), 7, 7, 292, 488));
    EXPECT_TRUE(Near(mLibraries->GetPanel(true)->geometry(), 471, 7, 292, 488));
    EXPECT_TRUE(Near(mLibraries->GetList(false)->geometry(), 10, 45, 272, 311));
    EXPECT_TRUE(Near(mLibraries->GetDeleteButton(false)->geometry(), 10, 406, 120, 30));
    EXPECT_TRUE(Near(mLibraries->GetRenameButton(true)->geometry(), 162, 406, 120, 30));
    // Gives the picture a selected row, and with it the enabled delete button and its icon.
    Select(mLibraries->GetList(false), 0);
    EXPECT_TRUE(Gallery::Save(mLibraries->grab().toImage(), QStringLiteral("SetupGallery"),
                              QStringLiteral("LibraryManager%1").arg(Suffix())));
}

// The behaviour at one scale; the pictures and geometry at both.
INSTANTIATE_TEST_SUITE_P(Scale1, LibraryManagerForm, ::testing::Values(1.0));
INSTANTIATE_TEST_SUITE_P(Scales, LibraryManagerFormPictures, ::testing::Values(1.0, 1.5));
} // namespace LibraryManagerFormTest

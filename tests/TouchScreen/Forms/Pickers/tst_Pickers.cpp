// The channel picker (with and without mute groups) and the mute group
// picker on the holder's real name/colour manager: the order of the
// signals, the type lists, stored keys, mute groups 24 to 31, the cross for
// a pick outside the configuration, a configuration change keeping the
// number, and callbacks for another key than the picked one.

#include "../cFormsWorldFixture.h"
#include "../Setup/DesignedLayout.h"

#include "TestSupport/GalleryImages.h"
#include "TestSupport/cTraceCapture.h"

#include "QtGUIComponents/KVNetDrivers/cUserControlDataRepresenter.h"
#include "QtGUIComponents/Widgets/Drawing/cImageWidget.h"
#include "QtGUIComponents/Widgets/Lists/cListSelectionWidget.h"
#include "QtGUIComponents/Widgets/Texts/cTextDisplay.h"
#include "QtGUIComponents/Widgets/Values/cValueWidget.h"
#include "TouchScreen/Forms/Pickers/cChannelSelectForm.h"
#include "TouchScreen/Forms/Pickers/cMuteGroupSelectForm.h"

#include <QSignalSpy>

#include <memory>
#include <vector>

namespace PickerTests
{
// The order matters: a type's place here is its index in the type list, so SetCurrentIndex(1)
// picks the mono auxes. Calls pass the array with a hand-written count of 3, which has to follow a
// change of length.
const eChannelStripType cTypes[] = {eChannelStripInput, eChannelStripMonoAux, eChannelStripMain};
// Starts with a type that cTypes lacks but still offers the inputs, so a test can tell "moves to
// the first type" from "keeps the pick because its type is still there".
const eChannelStripType cOtherTypes[] = {eChannelStripMonoGroup, eChannelStripInput};

// Builds one picker per test on the base fixture's form and services. Tests change the picker,
// call Exchange() so that the change gets through, and only then read it.
class Pickers : public cFormsWorldFixture
{
protected:
    // The tests compare captions with names read from mHolder and emit its configuration signal,
    // so the holder has to be there while they run.
    bool KeepsHolder() const override { return true; }
    void SetUp() override
    {
        // Set up before the base fixture and cleaned up after it in TearDown, so the utility
        // outlasts all that the base fixture builds.
        cProjectUIUtility::Init();
        cFormsWorldFixture::SetUp();
        mFormHolder->AboutToShowForm();
    }
    void TearDown() override
    {
        // The pickers are built on mForm but owned by these pointers, so they go while the form
        // still exists. A widget that its Qt parent deletes first would be deleted a second time
        // by its unique_ptr. Pump() then runs before the base fixture goes.
        mPicker.reset();
        mMuteGroups.reset();
        Pump();
        cFormsWorldFixture::TearDown();
        cProjectUIUtility::CleanUp();
    }
    // tPicker has to derive from cChannelSelectForm, since mPicker holds it by that base. A test
    // that needs the derived calls casts the pointer back. On return the picker is shown with the
    // three types of cTypes and the caption "Channel".
    template<typename tPicker>
    void Make()
    {
        mPicker = std::make_unique<tPicker>(mServices, mForm.data(), QStringLiteral("Test Picker"), mForm.data());
        mPicker->SetChannelTypes(sChannelTypes{cTypes, 3}, QStringLiteral("Channel"));
        Exchange();
        mPicker->show();
        Settle();
    }
    // The signals' names in the order they came.
    void Record()
    {
        // Drops what an earlier recording left. Call this once per picker: a second call would
        // connect again and enter each signal twice.
        mOrder.clear();
        // The picker is also the context object, so these connections end with it. The lambdas
        // write to the fixture's mOrder, which outlives the picker because TearDown resets it.
        QObject::connect(mPicker.get(), &cChannelSelectForm::SelectedChannelStripKeyChanged, mPicker.get(),
                         [this] { mOrder.push_back("key"); });
        QObject::connect(mPicker.get(), &cChannelSelectForm::SelectedTypeChanged, mPicker.get(),
                         [this] { mOrder.push_back("type"); });
        QObject::connect(mPicker.get(), &cChannelSelectForm::SelectionValidityChanged, mPicker.get(),
                         [this] { mOrder.push_back("valid"); });
        QObject::connect(mPicker.get(), &cChannelSelectForm::FormControlsChanged, mPicker.get(),
                         [this] { mOrder.push_back("controls"); });
    }
    // The number box's driver takes a new number through the message pump.
    static void Exchange()
    {
        // Several rounds of both queues, because handling a message in one can post work to the
        // other. With a single round a test could read the picker halfway through a change.
        for (int i = 0; i < 3; ++i)
        {
            Pump();
            QCoreApplication::processEvents();
        }
    }
    std::unique_ptr<cChannelSelectForm> mPicker;
    std::unique_ptr<cMuteGroupSelectForm> mMuteGroups;
    std::vector<std::string> mOrder;
};

// One scale is enough here: the layout test compares with sizes in pixels and passes 1.0 itself.
INSTANTIATE_TEST_SUITE_P(Scales, Pickers, ::testing::Values(1.0));

TEST_P(Pickers, ATypeChangeReportsTheKeyBeforeTheTypeAndListens)
{
    Make<cChannelSelectForm>();
    Record();
    // Index 1 is eChannelStripMonoAux in cTypes.
    mPicker->GetTypeSelect()->SetCurrentIndex(1);
    Exchange();
    // The whole sequence is compared, so an extra or missing signal fails as well as a swapped
    // one. With "key" ahead of "type", a slot on the type signal runs after the new key has been
    // reported. "controls" comes twice, once after the validity and once after the type.
    EXPECT_EQ(mOrder, (std::vector<std::string>{"key", "valid", "controls", "type", "controls"}));
    EXPECT_EQ(mPicker->mSelectedChannelStripKey.mType, eChannelStripMonoAux);
    EXPECT_TRUE(mPicker->IsListening());
    EXPECT_FALSE(mPicker->GetValidImage()->isVisible());
    EXPECT_EQ(mPicker->GetNameLabel()->GetText(),
              mHolder->GetUINameColourManager()->GetName(mPicker->mSelectedChannelStripKey));
    // The same list again keeps pick and caption; another resets.
    mPicker->SetSelectedChannelStripKey(sChannelStripKey(eChannelStripInput, 7));
    Exchange();
    // Equal types make the whole call a no-op: the new caption is dropped along with the list, so
    // the label still reads "Channel" below.
    mPicker->SetChannelTypes(sChannelTypes{cTypes, 3}, QStringLiteral("Other caption"));
    Exchange();
    EXPECT_EQ(mPicker->mSelectedChannelStripKey, sChannelStripKey(eChannelStripInput, 7));
    EXPECT_EQ(mPicker->GetTypeLabel()->GetText(), QString("Channel"));
    // The inputs are in this list too, yet input 7 is not kept: the pick moves to the first type,
    // the mono groups.
    mPicker->SetChannelTypes(sChannelTypes{cOtherTypes, 2}, QStringLiteral("Other caption"));
    Exchange();
    EXPECT_EQ(mPicker->mSelectedChannelStripKey.mType, eChannelStripMonoGroup);
    EXPECT_EQ(mPicker->GetTypeLabel()->GetText(), QString("Other caption"));
}

TEST_P(Pickers, StoredKeysMainsAndLockedTypes)
{
    Make<cChannelSelectForm>();
    cTraceCapture traces;
    // cTypes has no FX returns, so the key is refused by its type before its number matters.
    mPicker->SetSelectedChannelStripKey(sChannelStripKey(eChannelStripFXReturn, 1));
    Exchange();
    EXPECT_TRUE(traces.Contains("Channel type 12 not available in current selection"));
    // The mains are an offered type, so only the number is out of range. It becomes 0 instead of
    // being reported, unlike the aux number 250 below.
    mPicker->SetSelectedChannelStripKey(sChannelStripKey(eChannelStripMain, 200));
    Exchange();
    EXPECT_EQ(mPicker->mSelectedChannelStripKey, sChannelStripKey(eChannelStripMain, 0)) << "a main falls back to 0";
    mPicker->SetSelectedChannelStripKey(sChannelStripKey(eChannelStripMonoAux, 250));
    Exchange();
    EXPECT_TRUE(traces.Contains("Channel type number 250 not available in current data selection"));
    // The last argument locks the type: the list is disabled until Reset() enables it again, which
    // also puts the number back to 0.
    mPicker->SetChannelType(eChannelStripMonoAux, QStringLiteral("Aux"), true);
    Exchange();
    EXPECT_FALSE(mPicker->GetTypeSelect()->isEnabled());
    mPicker->Reset();
    Exchange();
    EXPECT_TRUE(mPicker->GetTypeSelect()->isEnabled());
    EXPECT_EQ(mPicker->mSelectedChannelStripKey.mNumber, 0);
}

// A control assigned to no channel shows the picker on "no channel", which
// has no name or colour to follow, from its first number to the form's end.
TEST_P(Pickers, NoChannelFollowsNoNameOrColour)
{
    Make<cChannelSelectForm>();
    cTraceCapture traces;
    // The steps go into "no channel", to a high number in it, out to real types and back in, so
    // both directions of the change run under the trace capture.
    mPicker->SetChannelType(eChannelStripNone, QStringLiteral("None"), true);
    Exchange();
    mPicker->SetSelectedChannelStripKey(sChannelStripKey(eChannelStripNone, 127));
    Exchange();
    mPicker->SetChannelTypes(sChannelTypes{cTypes, 3}, QStringLiteral("Channel"));
    Exchange();
    mPicker->SetChannelType(eChannelStripNone, QStringLiteral("None"), true);
    Exchange();
    // Destroyed here and not in TearDown, so that traces from the destructor are caught before the
    // checks below.
    mPicker.reset();
    EXPECT_FALSE(traces.Contains("Unhandled channel strip type"));
    // The colour reader's own spelling.
    EXPECT_FALSE(traces.Contains("Unhandeled channel strip type"));
}

TEST_P(Pickers, CallbacksForAnotherKeyAreTracedAndIgnored)
{
    Make<cChannelSelectForm>();
    mPicker->SetSelectedChannelStripKey(sChannelStripKey(eChannelStripInput, 2));
    Exchange();
    const QString shown = mPicker->GetNameLabel()->GetText();
    const QColor colour = mPicker->GetPanelColour();
    cTraceCapture traces;
    // Calls the callbacks directly with input 3 while input 2 is picked, as a late notice for an
    // earlier pick would arrive.
    mPicker->NameChanged(sChannelStripKey(eChannelStripInput, 3), QStringLiteral("Stale"));
    mPicker->ColourChanged(sChannelStripKey(eChannelStripInput, 3), eLCDBacklightColours(1));
    EXPECT_TRUE(traces.Contains("Linked to unknown Channel Strip Key"));
    EXPECT_EQ(mPicker->GetNameLabel()->GetText(), shown);
    EXPECT_EQ(mPicker->GetPanelColour(), colour);
    // The same callback with the picked key does change the label, which shows that the key made
    // the difference above.
    mPicker->NameChanged(sChannelStripKey(eChannelStripInput, 2), QStringLiteral("Kick"));
    EXPECT_EQ(mPicker->GetNameLabel()->GetText(), QString("Kick"));
}

TEST_P(Pickers, ANumberOutsideTheConfigurationShowsTheCrossAndAChangeKeepsTheNumber)
{
    Make<cChannelSelectForm>();
    mPicker->SetSelectedChannelStripKey(sChannelStripKey(eChannelStripMonoAux, 3));
    Exchange();
    ASSERT_EQ(mPicker->mSelectedChannelStripKey, sChannelStripKey(eChannelStripMonoAux, 3));
    // The expected state is asked from the configuration, so the test holds whether or not it
    // starts with a fourth aux.
    const bool valid = cProjectUIUtility::IsChannelStripKeyInCurrentConfig(sChannelStripKey(eChannelStripMonoAux, 3));
    EXPECT_EQ(mPicker->IsSelectionValid(), valid);
    // isVisibleTo() asks whether the cross would show if the picker were visible, so hidden
    // parents do not affect the answer.
    EXPECT_EQ(mPicker->GetValidImage()->isVisibleTo(mPicker.get()), !valid);
    QSignalSpy validity(mPicker.get(), &cChannelSelectForm::SelectionValidityChanged);
    // Numbers count from 0: with two auxes only 0 and 1 exist, and the picked number 3 is the
    // fourth.
    mConfiguration.mMixer.mNumberOfMonoAuxes = 2;
    // Writing the field tells nobody; the picker looks again on this signal.
    emit mHolder->MixerConfigurationChanged(false);
    Exchange();
    Settle();
    EXPECT_EQ(mPicker->mSelectedChannelStripKey, sChannelStripKey(eChannelStripMonoAux, 3)) << "number kept";
    // Stops the test here if nothing came, since back() on an empty list is undefined.
    ASSERT_FALSE(validity.isEmpty());
    EXPECT_FALSE(validity.back()[0].toBool()) << "aux 4 of 2";
    EXPECT_TRUE(mPicker->GetValidImage()->isVisibleTo(mPicker.get()));
}

TEST_P(Pickers, TheMuteGroupEntryComesAfterTheTypes)
{
    Make<cChannelSelectWithMuteGroupsForm>();
    auto* picker = static_cast<cChannelSelectWithMuteGroupsForm*>(mPicker.get());
    // The entry's index equals the number of types: three types take 0 to 2, the mute groups get
    // 3, and the list counts four.
    EXPECT_EQ(picker->GetMuteGroupIndex(), 3);
    EXPECT_EQ(picker->GetTypeSelect()->Count(), 4);
    Record();
    picker->GetTypeSelect()->SetCurrentIndex(3);
    Exchange();
    // A mute group is stored as a DCA key from 24 on, and its shown number is the key's number
    // minus 23: 24 gives "Mute Group 1".
    EXPECT_EQ(picker->mSelectedChannelStripKey, sChannelStripKey(eChannelStripDCA, 24));
    EXPECT_EQ(picker->GetNameLabel()->GetText(), QString("Mute Group 1"));
    EXPECT_EQ(picker->GetPanelColour(), QColor(0, 0, 0));
    // A mute group's caption and black panel do not come from a strip, so there is nothing to
    // listen to.
    EXPECT_FALSE(picker->IsListening());
    EXPECT_EQ(mOrder.front(), "key");
    // A stored mute group needs type 13 among the offered types.
    cTraceCapture traces;
    // Refused although the list has a mute group entry: the check is on the offered types, and
    // cTypes has no DCAs.
    picker->SetSelectedChannelStripKey(sChannelStripKey(eChannelStripDCA, 31));
    Exchange();
    EXPECT_TRUE(traces.Contains("Channel type 13 not available in current selection"));
    const eChannelStripType withDCA[] = {eChannelStripInput, eChannelStripDCA};
    picker->SetChannelTypes(sChannelTypes{withDCA, 2}, QStringLiteral("Target"));
    // The entry moves with the list's length, from 3 to 2, so its index has to be asked for and
    // not remembered.
    EXPECT_EQ(picker->GetMuteGroupIndex(), 2);
    picker->SetSelectedChannelStripKey(sChannelStripKey(eChannelStripDCA, 31));
    Exchange();
    EXPECT_EQ(picker->mSelectedChannelStripKey, sChannelStripKey(eChannelStripDCA, 31));
    EXPECT_EQ(picker->GetNameLabel()->GetText(), QString("Mute Group 8"));
    // The fallback of a main to 0 does not help here: the mains are no longer offered, so the type
    // is reported.
    picker->SetSelectedChannelStripKey(sChannelStripKey(eChannelStripMain, 200));
    Exchange();
    EXPECT_TRUE(traces.Contains("Channel type 8 not available in current selection"));
}

// Type 13 holds the DCAs 0 to 23 and the mute groups from 24: the 24th DCA
// is a channel with a name and colour of its own, not a mute group.
TEST_P(Pickers, TheLastDCAIsAChannelNotAMuteGroup)
{
    Make<cChannelSelectForm>();
    const eChannelStripType dcas[] = {eChannelStripDCA};
    mPicker->SetChannelTypes(sChannelTypes{dcas, 1}, QStringLiteral("DCA"));
    Exchange();
    mPicker->SetSelectedChannelStripKey(sChannelStripKey(eChannelStripDCA, 23));
    Exchange();
    ASSERT_EQ(mPicker->mSelectedChannelStripKey, sChannelStripKey(eChannelStripDCA, 23));
    EXPECT_TRUE(mPicker->IsListening());
    EXPECT_EQ(mPicker->GetNameLabel()->GetText(),
              mHolder->GetUINameColourManager()->GetName(sChannelStripKey(eChannelStripDCA, 23)));
    // Checked apart from the comparison above, which would also pass if the manager itself gave a
    // mute group's name.
    EXPECT_FALSE(mPicker->GetNameLabel()->GetText().startsWith(QStringLiteral("Mute Group")));
}

TEST_P(Pickers, TheMuteGroupPickerReportsType13From24To31)
{
    mMuteGroups = std::make_unique<cMuteGroupSelectForm>(mServices, QStringLiteral("Test MuteGroup"), mForm.data());
    EXPECT_EQ(mMuteGroups->mSelectedChannelStripKey, sChannelStripKey(eChannelStripDCA, 24));
    QSignalSpy keys(mMuteGroups.get(), &cMuteGroupSelectForm::SelectedChannelStripKeyChanged);
    cTraceCapture traces;
    // Right type but a number below 24; the next key has a number within 24 to 31 but the wrong
    // type. Each is refused with its own trace, and neither emits a key signal.
    mMuteGroups->SetSetSelectedChannelStripKey(sChannelStripKey(eChannelStripDCA, 5));
    Exchange();
    EXPECT_TRUE(traces.Contains("Channel type number 5 not available in current data selection"));
    mMuteGroups->SetSetSelectedChannelStripKey(sChannelStripKey(eChannelStripInput, 30));
    Exchange();
    EXPECT_TRUE(traces.Contains("Channel type 1 not available in current selection"));
    EXPECT_TRUE(keys.isEmpty());
    mMuteGroups->SetSetSelectedChannelStripKey(sChannelStripKey(eChannelStripDCA, 31));
    Exchange();
    EXPECT_EQ(mMuteGroups->mSelectedChannelStripKey, sChannelStripKey(eChannelStripDCA, 31));
    mMuteGroups->Reset();
    Exchange();
    ASSERT_FALSE(keys.isEmpty());
    // The last signal counts, since the change to 31 may have reported a key before the reset did.
    EXPECT_EQ(keys.back()[0].value<sChannelStripKey>(), sChannelStripKey(eChannelStripDCA, 24));
}

// Both pickers' designed layouts, entry by entry, with their number
// drivers' names; the mute group picker's numbers 24 to 31 shown as 1 to 8.
TEST_P(Pickers, BothPickersAreLaidOutAsTheirTablesSay)
{
    Make<cChannelSelectForm>();
    EXPECT_EQ(mPicker->objectName(), QString("Test Picker"));
    EXPECT_EQ(mPicker->size(), QSize(478, 85));
    // The components are reached through their children's parents; the casts below make sure these
    // are the labelled components and not the picker itself.
    const QWidget* typeComponent = mPicker->GetTypeSelect()->parentWidget();
    const QWidget* numberComponent = mPicker->GetNumberEdit()->parentWidget();
    ASSERT_TRUE(qobject_cast<const cLabeledComponent*>(typeComponent));
    ASSERT_TRUE(qobject_cast<const cLabeledComponent*>(numberComponent));
    EXPECT_EQ(mPicker->GetTypeLabel()->parentWidget(), typeComponent);
    EXPECT_EQ(mPicker->GetNameLabel()->parentWidget(), mPicker->GetColourPanel());
    // Each entry gives name, x, y, width, height, style and text, with positions relative to the
    // parent: the name label is at 0, 0 inside the colour panel, which is at 330, 25. The cross
    // ends at 460 + 18 = 478, the picker's width.
    ExpectPlacedAsDesigned(
        {
            {typeComponent, {"mChannelTypeComponent", 0, 0, 190, 57, nullptr, "Channel"}},
            {mPicker->GetTypeSelect(), {"mChannelTypeSelect", 0, 22, 190, 35, nullptr, nullptr}},
            {mPicker->GetTypeLabel(), {"mChannelTypeLabel", 0, 0, 190, 22, nullptr, "Channel"}},
            {mPicker->GetColourPanel(), {"mLCDColourPanel", 330, 25, 120, 30, "GREY_INNER_SUB_PANEL", nullptr}},
            {mPicker->GetNameLabel(), {"mChannelNameLabel", 0, 0, 120, 30, nullptr, nullptr}},
            {numberComponent, {"mChannelNumberCompenent", 200, 0, 120, 85, nullptr, "Channel Number"}},
            {mPicker->GetValidImage(), {"mValidImage", 460, 31, 18, 18, nullptr, nullptr}},
        },
        1.0);
    // Renamed after its label, without the blank a network name may not hold.
    EXPECT_EQ(numberComponent->objectName(), QString("ChannelNumber"));
    // Equal minimum and maximum sizes fix the widget's size, so a layout cannot stretch it.
    EXPECT_EQ(mPicker->GetTypeSelect()->minimumSize(), QSize(190, 35));
    EXPECT_EQ(mPicker->GetTypeSelect()->maximumSize(), QSize(190, 35));
    EXPECT_EQ(mPicker->GetNumberEdit()->minimumSize(), QSize(80, 40));
    EXPECT_EQ(mPicker->GetNumberEdit()->maximumSize(), QSize(80, 40));
    EXPECT_EQ(mPicker->GetNumberDriver()->GetAudioObject()->GetName(),
              std::string("Test Picker Channel Number Driver"));
    mMuteGroups = std::make_unique<cMuteGroupSelectForm>(mServices, QStringLiteral("Test MuteGroup"), mForm.data());
    // This picker's object name is its class name; the name passed in goes into its driver's name
    // below.
    EXPECT_EQ(mMuteGroups->objectName(), QString("cMuteGroupSelectForm"));
    EXPECT_EQ(mMuteGroups->size(), QSize(121, 85));
    const QWidget* groupComponent = mMuteGroups->GetNumberEdit()->parentWidget();
    ExpectPlacedAsDesigned({{groupComponent, {"mChannelNumberCompenent", 0, 0, 121, 85, nullptr, "Mute Group:"}}}, 1.0);
    EXPECT_EQ(mMuteGroups->GetNumberEdit()->minimumSize(), QSize(80, 40));
    EXPECT_EQ(mMuteGroups->GetNumberEdit()->maximumSize(), QSize(80, 40));
    EXPECT_EQ(mMuteGroups->GetNumberDriver()->GetAudioObject()->GetName(),
              std::string("Test MuteGroup Channel Number Driver"));
    for (int group = 1; group <= 8; ++group)
    {
        // Group 1 is key number 24 and group 8 is 31, while the driver's text shows 1 to 8.
        mMuteGroups->SetSetSelectedChannelStripKey(sChannelStripKey(eChannelStripDCA, UWORD(23 + group)));
        Exchange();
        EXPECT_EQ(mMuteGroups->mSelectedChannelStripKey, sChannelStripKey(eChannelStripDCA, UWORD(23 + group)));
        EXPECT_EQ(mMuteGroups->GetNumberDriver()->GetText(), QString::number(group));
    }
}

TEST_P(Pickers, Pictures)
{
    Make<cChannelSelectWithMuteGroupsForm>();
    mPicker->SetSelectedChannelStripKey(sChannelStripKey(eChannelStripInput, 0));
    Exchange();
    Settle();
    // Rendered after Settle(), so that the picture shows the finished state. The content check
    // catches an empty picture before it is saved to the gallery.
    const QImage picker = KeyboardWorld::Render(mPicker.get());
    EXPECT_EQ(picker.size(), QSize(478, 85));
    EXPECT_TRUE(Gallery::HasContent(picker));
    EXPECT_TRUE(Gallery::Save(picker, QStringLiteral("Pickers"), QStringLiteral("ChannelPicker")));
    mMuteGroups = std::make_unique<cMuteGroupSelectForm>(mServices, QStringLiteral("Test MuteGroup"), mForm.data());
    mMuteGroups->show();
    Settle();
    const QImage groups = KeyboardWorld::Render(mMuteGroups.get());
    EXPECT_TRUE(Gallery::HasContent(groups));
    EXPECT_TRUE(Gallery::Save(groups, QStringLiteral("Pickers"), QStringLiteral("MuteGroupPicker")));
}
} // namespace PickerTests

// The library popup on the real library client of the UI manager holder,
// which mirrors the surface's "Library File Manager" in this process, over a
// form of a processing tab's size.

#include "../cFormsWorldFixture.h"
#include "../Setup/DesignedLayout.h"
#include "../cLibraryStoreWorld.h"

#include "TestSupport/ColourProbes.h"
#include "TestSupport/UIWorldStandIns.h"
#include "TestSupport/GalleryImages.h"
#include "TestSupport/WaitUntil.h"
#include "TestSupport/cRouterFixture.h"
#include "TestSupport/cTemporaryDataRoot.h"
#include "TestSupport/cTraceCapture.h"

#include "QtGUIComponents/Widgets/Bases/cScreenScaling.h"
#include "QtGUIComponents/Widgets/Buttons/cSwitchImages.h"
#include "QtGUIComponents/Widgets/Buttons/cSwitchWidget.h"
#include "QtGUIComponents/Widgets/Drawing/cGraphicsFactory.h"
#include "QtGUIComponents/Widgets/Drawing/cStyledPanel.h"
#include "QtGUIComponents/Widgets/Popups/cGlobalLayer.h"
#include "QtGUIComponents/Widgets/Popups/cLayeredWidgetLayout.h"
#include "Surface/Core/UserFiles/cLibraryFileManager.h"
#include "TouchScreen/Core/NetObjects/cLibraryFormIntermediate.h"
#include "TouchScreen/Core/Help/cTouchScreenHelp.h"
#include "TouchScreen/Core/cTouchScreenServices.h"
#include "TouchScreen/Forms/Keyboards/cKeyboardForm.h"
#include "TouchScreen/Forms/Keyboards/cKeyboardKey.h"
#include "TouchScreen/Forms/Library/cLibraryForm.h"
#include "ZEMCommon/Audio/sInputConfigurationSettings.h"
#include "ZEMCommon/Audio/sMixerConfigurationSettings.h"
#include "ZEMCommon/TouchScreen/UIManagers/Channels/cChannel.h"
#include "ZEMCommon/TouchScreen/UIManagers/Channels/cChannelManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/Clients/Library/cLibraryManagerClient.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUIManagerHolder.h"
#include "ZEMQtGUIComponents/Forms/FormBase.h"
#include "ZEMQtGUIComponents/Forms/FormHolder.h"
#include "ZEMQtGUIComponents/Graphics/ProjectGraphicsGlobals.h"
#include "ZEMQtGUIComponents/Highlights/BlockingWidget.h"
#include "ZEMQtGUIComponents/Lists/cZEMListboxWidget.h"
#include "ZEMQtGUIComponents/Popups/PopupMessage.h"
#include "ZEMQtGUIComponents/Styles/cProjectUIUtility.h"
#include "ZEMQtGUIComponents/Styles/cTouchScreenFontManager.h"
#include "ZEMQtGUIComponents/Styles/cZEMScreenScaling.h"

#include <QAbstractAnimation>
#include <QCoreApplication>
#include <QImage>
#include <QPainter>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

#include <memory>
#include <set>

namespace
{

// The client and the file manager reach each other through ticks; bounded
// for a loaded machine, a reached state returns at once.
constexpr int cSyncBoundMs = 30000;

// The fixture links a real file manager, the library client that mirrors it, and one popup on the
// base's form. A test selects a channel, adds libraries with Seed, builds the popup with Make,
// opens it with OpenFully and then works its widgets with Tap and Type. The order matters: the
// popup takes its type from Make, and its first state comes from the channel and the libraries
// that exist by then.
class LibraryForm : public cFormsWorldFixture
{
protected:
    // The file manager, before the library client looks for it.
    void MakeServers() override
    {
        // Kick carries two entries, the same number of objects that the store test expects for a
        // gate. It has to agree with cKick, because SetUp waits for exactly that key.
        ASSERT_TRUE(mStore.Make({{"Kick", eLibraryLocationUser, eLibraryTypeGate, {{1}, {2}}}}));
    }
    void SetUp() override
    {
        // The base comes first because mHolder is used directly after it.
        cFormsWorldFixture::SetUp();
        mClient = mHolder->GetLibraryManagerClient();
        ASSERT_NE(mClient, nullptr);
        // The tests count on Kick being in the client before a popup is built. If the bound passes
        // without it, the fatal failure ends SetUp and GoogleTest skips the test body.
        ASSERT_TRUE(WaitUntil(
            [this] {
                Tick();
                return mClient->GetLibraryData(cKick) != nullptr;
            },
            cSyncBoundMs));
        mIntermediate = std::make_unique<cLibraryFormIntermediate>("");
        // The services are handed plain pointers to objects the fixture keeps, so both must
        // outlive each popup built on mServices.
        mServices.SetUserPermissions(&mPermissions);
        mServices.SetLibraryFormIntermediate(mIntermediate.get());
        // Input 0 suits a gate, the type most tests use. A test about another kind of channel
        // selects it before it calls Make.
        Select(eChannelStripInput, 0);
    }
    void TearDown() override
    {
        // The popup was built on mForm and mServices, so it goes before the intermediate, the
        // store and the base's world. Left to the member destructors it would still exist while
        // the base takes that world down, since those run after TearDown.
        mPopup.reset();
        mIntermediate.reset();
        mStore.Reset();
        cFormsWorldFixture::TearDown();
    }
    // A processing tab's size.
    QSize FormDesignSize() const override { return QSize(790, 560); }

    // A missing channel fails the test but returns from this helper alone: the caller goes on with
    // the old selection unless it wraps the call in ASSERT_NO_FATAL_FAILURE, as the permission
    // table does.
    void Select(eChannelStripType type, UBYTE number)
    {
        cChannel* channel = Channel(type, number);
        ASSERT_NE(channel, nullptr);
        mHolder->SetCurrentlySelectedChannel(channel);
    }
    // The popup of the type, on a shown form.
    cLibraryForm* Make(eLibraryType type)
    {
        // The old popup is destroyed first, because make_unique alone would construct the new one
        // while the old one still sat on the same form. Pointers from an earlier Make, and to
        // widgets inside that popup, are dead from here on.
        mPopup.reset();
        mPopup = std::make_unique<cLibraryForm>(mForm, mServices, type);
        // The showing is announced after the popup is built, so that a popup listening to its form
        // is there to hear it. The owner being shown is part of what enables the library for a
        // valid channel.
        mFormHolder->AboutToShowForm();
        Settle();
        return mPopup.get();
    }
    // Opened and slid all the way.
    void OpenFully()
    {
        // The slide is not waited for: setting the animation to its total duration puts the popup
        // in its final place at once. Without a running animation there is nothing to skip, hence
        // the null test.
        mPopup->Open();
        if (QAbstractAnimation* animation = mPopup->GetCurrentAnimation())
            animation->setCurrentTime(animation->totalDuration());
        Settle();
        ASSERT_TRUE(mPopup->IsOpen());
    }
    // A library put straight into the client's list, as the file manager's
    // answers do.
    void Seed(const QString& name, eLibraryLocation location, eLibraryType type)
    {
        // A seeded library exists in the client alone, not in the file manager of mStore. Seeded
        // before Make it is listed at once; for a popup that already exists the test emits
        // LibraryChangedSignal and then settles.
        ASSERT_TRUE(mClient->AddLibrary(new cLibraryData(sLibraryKey(name, location, type))));
    }
    // The events go straight to the given widget, at its own centre, whatever lies above it. A
    // passing Tap therefore says nothing about whether a finger could reach the widget.
    static void Tap(QWidget* widget)
    {
        QTest::mousePress(widget, Qt::LeftButton, Qt::NoModifier, widget->rect().center());
        QTest::mouseRelease(widget, Qt::LeftButton, Qt::NoModifier, widget->rect().center());
    }
    // The location number keeps libraries of one name apart: a factory Kick reads "Kick@0", the
    // user's "Kick@1". The order is that of the popup's rows.
    QList<QString> RowNames() const
    {
        QList<QString> names;
        for (const sLibraryKey& key : mPopup->GetRowKeys())
            names.append(key.mName + QLatin1Char('@') + QString::number(key.mLocation));
        return names;
    }
    // Types a name on the keyboard's keys, letters and digits only.
    void Type(cKeyboardForm* keyboard, const QString& text)
    {
        // Each character is looked up by what a key types without caps and shift, so "S" is found
        // on the key of "s". A character that no key carries is passed over without a failure,
        // which is why tests compare the keyboard's text afterwards where it matters.
        for (QChar c : text)
            for (cKeyboardKey* key : keyboard->GetKeys())
                if (key->GetChar(false, false) == c.toLower().toLatin1())
                {
                    // Shift is tapped once for one capital: "Snare2" taps shift, then s, n, a, r,
                    // e and 2, and the lower case after the S relies on shift ending with that
                    // key.
                    if (c.isUpper())
                        Tap(keyboard->findChild<cSwitchWidget*>(QStringLiteral("btnShiftLeft")));
                    Tap(key);
                    // Leaves the search through the keys, not the text, so that a second key with
                    // the same character does not type it again.
                    break;
                }
    }

    // The key of the library made in MakeServers. Name, location and type all count, so the
    // factory and USB libraries called Kick in some tests are different ones.
    const sLibraryKey cKick{QStringLiteral("Kick"), eLibraryLocationUser, eLibraryTypeGate};
    cLibraryStoreWorld mStore;
    // Borrowed from mHolder, so the fixture does not delete it.
    cLibraryManagerClient* mClient = nullptr;
    std::unique_ptr<cLibraryFormIntermediate> mIntermediate;
    UIWorld::cStandInPermissions mPermissions;
    // Declared last, so that it would also be the first of these members to be destroyed, ahead of
    // the permissions and the intermediate it works with.
    std::unique_ptr<cLibraryForm> mPopup;
};
} // namespace

namespace
{
// The cases of LibraryForm whose outcome no scale changes (what is sent,
// stored, traced or shown as text, a state, a link): at the default scale
// only; sizes, places and pictures stay at each scale.
class LibraryFormBehaviour : public LibraryForm
{
};
} // namespace

// Each LibraryForm test runs once per scale: the two tests written for it give four runs.
INSTANTIATE_TEST_SUITE_P(Scales, LibraryForm, ::testing::Values(1.0, 1.5));
// A parameterised suite takes its values by the name of its class, so the tests that need one
// scale have a class of their own, although it adds nothing to LibraryForm.
INSTANTIATE_TEST_SUITE_P(DesignScale, LibraryFormBehaviour, ::testing::Values(1.0));

TEST_P(LibraryForm, SlidesUpOverItsTabAndListsTheLibrariesOfItsType)
{
    // Both libraries are added before the popup is built, so no change signal is needed. Vocal is
    // a compressor library and must be missing from the gate's rows.
    Seed(QStringLiteral("Factory Gate"), eLibraryLocationFactory, eLibraryTypeGate);
    Seed(QStringLiteral("Vocal"), eLibraryLocationUser, eLibraryTypeCompressor);
    cLibraryForm* popup = Make(eLibraryTypeGate);
    EXPECT_EQ(popup->objectName(), QString("cLibraryForm - Gate"));
    // Factory Gate reached the client after Kick and still stands above it, so the rows do not
    // follow the order of arrival.
    EXPECT_EQ(RowNames(), (QList<QString>{"Factory Gate@0", "Kick@1"}));
    // isVisibleTo asks whether the button would show if the popup did. The popup is not open yet,
    // so isVisible would be false for any button in it.
    EXPECT_FALSE(popup->GetPreampButton()->isVisibleTo(popup));
    OpenFully();
    // Centred on the bottom edge of the 790 x 560 tab.
    EXPECT_EQ(popup->geometry().size(), QSize(At(340), At(300)));
    // The difference of two global positions gives the popup's place inside the form, wherever the
    // window stands. In design units that is x = (790 - 340) / 2 = 225 and y = 560 - 300 = 260.
    const QPoint place = popup->mapToGlobal(QPoint(0, 0)) - mForm->mapToGlobal(QPoint(0, 0));
    EXPECT_NEAR(place.x(), At(225), DesignedPlaceSlack(Scale()));
    EXPECT_NEAR(place.y(), At(260), DesignedPlaceSlack(Scale()));
    EXPECT_EQ(popup->GetList()->geometry().size(), QSize(At(200), At(260)));
    const QImage picture = mWindowLayer.mWindow.grab().toImage();
    EXPECT_TRUE(
        Gallery::Save(picture, QStringLiteral("TouchScreenGallery"), QStringLiteral("LibraryPopup") + Suffix()));
    // The dimmed tab beside the popup is darker than the bare tab.
    const QColor beside = picture.pixelColor(At(20), At(20));
    // The probed point at 20, 20 lies above and to the left of the popup, which starts at 225,
    // 260, so it shows the tab and not the popup.
    EXPECT_LT(beside.green(), 90) << ColourProbe::Describe(beside);
}

TEST_P(LibraryFormBehaviour, StoresOneNamePerObjectOfItsType)
{
    struct sCase
    {
        eLibraryType mType;
        eChannelStripType mStrip;
        UBYTE mNumber;
        int mCount;
    };
    // The counts belong to the type together with a channel that suits it: a gate gives 2 names,
    // an input channel 11, a mix channel 6.
    const sCase cases[] = {
        {eLibraryTypeGate, eChannelStripInput, 0, 2},  {eLibraryTypeCompressor, eChannelStripInput, 0, 1},
        {eLibraryTypePEQ, eChannelStripInput, 0, 1},   {eLibraryTypeInput, eChannelStripInput, 4, 11},
        {eLibraryTypeMix, eChannelStripMonoAux, 0, 6}, {eLibraryTypePreampModel, eChannelStripInput, 0, 1},
    };
    for (const sCase& c : cases)
    {
        SCOPED_TRACE(int(c.mType));
        Select(c.mStrip, c.mNumber);
        // Built after the selection and anew for each row, because the type is fixed when a popup
        // is constructed.
        cLibraryForm* popup = Make(c.mType);
        const QList<QString> names = popup->GetAllLibraryObjectTargetNamesForStore();
        ASSERT_EQ(names.size(), c.mCount);
        // The same number is asked of the key class, so a type that gains an object has to change
        // there, in the popup's names and in the table above.
        ASSERT_EQ(names.size(), sLibraryKey::GetNumberOfLibraryObjects(c.mType));
    }
    // A mix channel: attenuator, PEQ, compressor, GEQ, delay and preamp, the
    // last empty without a preamp.
    cChannel* aux = Channel(eChannelStripMonoAux, 0);
    Select(eChannelStripMonoAux, 0);
    cLibraryForm* popup = Make(eLibraryTypeMix);
    const QList<QString> names = popup->GetAllLibraryObjectTargetNamesForStore();
    // Qt compares a null and an empty string as equal, so either form of a missing preamp name
    // passes.
    const QString preamp = aux->HasPreamp() ? QString::fromLatin1(aux->GetPreampName()) : QString();
    EXPECT_EQ(names, (QList<QString>{aux->GetDigitalAttenuatorName(), aux->GetPEQAudioObjectName(),
                                     aux->GetCompAudioObjectName(), aux->GetGEQAudioObjectName(),
                                     aux->GetDelayAudioObjectName(), preamp}));
    // Both sides of the comparison above come from the channel, so it would also hold if all names
    // were empty. This makes sure that there is something to compare.
    EXPECT_FALSE(names[0].isEmpty());
}

TEST_P(LibraryFormBehaviour, RecallLeavesTrimAndPreampAloneUnlessAskedAndStereoImageToStereo)
{
    // Input 0 and input 4 are meant to cover a channel alone and a paired one; the check after the
    // loop makes sure that input 4 really has a partner.
    for (UBYTE number : {UBYTE(0), UBYTE(4)})
    {
        SCOPED_TRACE(int(number));
        Select(eChannelStripInput, number);
        cChannel* channel = Channel(eChannelStripInput, number);
        // A fresh popup for each input, so that the preamp switch tapped for the first one is off
        // again when the second is tested.
        cLibraryForm* popup = Make(eLibraryTypeInput);
        // An object to be left alone is one empty name, not an empty list: the object keeps its
        // place and merely has no target.
        EXPECT_EQ(popup->GetLibraryObjectTargetNames(eLibraryObjectTrim, false), QList<QString>{QString()});
        EXPECT_EQ(popup->GetLibraryObjectTargetNames(eLibraryObjectPreamp, false), QList<QString>{QString()});
        const QList<QString> image = popup->GetLibraryObjectTargetNames(eLibraryObjectStereoImage, false);
        if (channel->GetPairedChannel())
            EXPECT_EQ(image, QList<QString>{channel->GetStereoImageAudioObjectName()});
        else
            EXPECT_EQ(image, QList<QString>{QString()});
        // The rest needs a preamp. The checks above have already run for this channel, so it is
        // passed over and the next one is tried.
        if (!channel->HasPreamp())
            continue;
        ASSERT_TRUE(popup->GetPreampButton()->isEnabled());
        // One switch releases both objects: after this tap the trim and the preamp have targets.
        Tap(popup->GetPreampButton());
        EXPECT_EQ(popup->GetLibraryObjectTargetNames(eLibraryObjectTrim, false),
                  QList<QString>{channel->GetDigitalAttenuatorName()});
        // The channel's own preamp stands first and the partner's second, if there is one. Lists
        // compare in order, so swapped names would fail.
        QList<QString> preamps{QString::fromLatin1(channel->GetPreampName())};
        if (cChannel* partner = channel->GetPairedChannel())
            if (partner->HasPreamp())
                preamps.append(QString::fromLatin1(partner->GetPreampName()));
        EXPECT_EQ(popup->GetLibraryObjectTargetNames(eLibraryObjectPreamp, false), preamps);
    }
    // Without a partner here the loop would pass with its stereo branches never run.
    EXPECT_TRUE(Channel(eChannelStripInput, 4)->GetPairedChannel() != nullptr);
}

TEST_P(LibraryForm, StoreNewTakesATypedNameAndRefusesAnEmptyOne)
{
    cLibraryForm* popup = Make(eLibraryTypeGate);
    OpenFully();
    Tap(popup->GetStoreNewButton());
    // This pointer is used through all the reopenings below, so the popup has to keep one keyboard
    // and empty it instead of building a new one each time.
    cKeyboardForm* keyboard = popup->GetKeyboard();
    ASSERT_NE(keyboard, nullptr);
    EXPECT_TRUE(keyboard->IsOpen());
    // The keyboard is centred across the 790 wide tab, (790 - 734) / 2 = 28, and ends at 155 + 327
    // = 482, above the bottom edge at 560.
    EXPECT_EQ(keyboard->geometry(), cZEMScreenScaling::GetScaledGeometry(28, 155, 734, 327));
    Type(keyboard, QStringLiteral("Snare2"));
    EXPECT_EQ(keyboard->GetText(), QString("Snare2"));
    // Action button 0 accepts the name and button 1 cancels; the other tests here use them in the
    // same way.
    Tap(keyboard->GetActionButtons()[0]);
    EXPECT_FALSE(keyboard->IsOpen());
    const sLibraryKey snare(QStringLiteral("Snare2"), eLibraryLocationUser, eLibraryTypeGate);
    // No tick is run in between: the client has to list the new library at once, without waiting
    // for the file manager.
    EXPECT_NE(mClient->GetLibraryData(snare), nullptr);
    EXPECT_EQ(popup->GetSelectedKey(), snare) << "a new library is selected at once";

    // Empty: the popup says so and nothing is stored; Cancel stores nothing
    // and the next Store New starts empty.
    Tap(popup->GetStoreNewButton());
    EXPECT_EQ(keyboard->GetText(), QString());
    Tap(keyboard->GetActionButtons()[0]);
    EXPECT_TRUE(popup->GetEmptyNameError()->IsDisplaying());
    // The message is closed before the popup is used again, so that the next round starts without
    // it.
    popup->GetEmptyNameError()->Close();
    Tap(popup->GetStoreNewButton());
    Type(keyboard, QStringLiteral("Tom"));
    Tap(keyboard->GetActionButtons()[1]);
    EXPECT_FALSE(keyboard->IsOpen());
    EXPECT_EQ(mClient->GetLibraryData(sLibraryKey(QStringLiteral("Tom"), eLibraryLocationUser, eLibraryTypeGate)),
              nullptr);
    Tap(popup->GetStoreNewButton());
    // "Tom" was typed and cancelled, so a keyboard that kept its text would show it here.
    EXPECT_EQ(keyboard->GetText(), QString());
}

// Open, the library lies over its tab's controls, and the keyboard of Store
// New over both: help shows only the bubbles of what is on top, never the
// tab's over the library's list and keys; closed, the tab's again.
TEST_P(LibraryFormBehaviour, HelpShowsOnlyTheBubblesOfWhatLiesOnTop)
{
    // The tab gets a help key of its own, so that its entry in the help path can be told from
    // those of the popup and the keyboard.
    mForm->mHelpKey = QStringLiteral("PEQ");
    cLibraryForm* popup = Make(eLibraryTypePEQ);
    const QStringList tab{QStringLiteral("PEQ")};
    // The popup exists here but is closed, and a closed popup must not take the help away from its
    // tab.
    EXPECT_EQ(cTouchScreenHelp::BuildHelpPath(mForm), tab);
    OpenFully();
    EXPECT_EQ(cTouchScreenHelp::BuildHelpPath(mForm), QStringList{QStringLiteral("ProcessingLibrary")});
    Tap(popup->GetStoreNewButton());
    ASSERT_TRUE(popup->GetKeyboard() && popup->GetKeyboard()->IsOpen());
    EXPECT_EQ(cTouchScreenHelp::BuildHelpPath(mForm), QStringList{QStringLiteral("Keyboard")});
    // Cancelling uncovers the library again, so the path goes back one step and not straight to
    // the tab.
    Tap(popup->GetKeyboard()->GetActionButtons()[1]);
    EXPECT_EQ(cTouchScreenHelp::BuildHelpPath(mForm), QStringList{QStringLiteral("ProcessingLibrary")});
    popup->Close();
    // The closing slide is brought to its end by hand, as OpenFully does for the opening, so that
    // the path is read with the popup fully closed.
    if (QAbstractAnimation* animation = popup->GetCurrentAnimation())
        animation->setCurrentTime(animation->totalDuration());
    Settle();
    EXPECT_EQ(cTouchScreenHelp::BuildHelpPath(mForm), tab);
}

TEST_P(LibraryFormBehaviour, AnExistingUserNameIsOfferedForOverwriteEvenWhenTheStoreIsFull)
{
    // A factory library with the name of the user's Kick: the search for an existing name must not
    // stop at this one.
    Seed(QStringLiteral("Kick"), eLibraryLocationFactory, eLibraryTypeGate);
    cLibraryForm* popup = Make(eLibraryTypeGate);
    OpenFully();
    Tap(popup->GetStoreNewButton());
    cKeyboardForm* keyboard = popup->GetKeyboard();
    // Case exact: "kick" is a new library.
    Type(keyboard, QStringLiteral("kick"));
    Tap(keyboard->GetActionButtons()[0]);
    EXPECT_NE(mClient->GetLibraryData(sLibraryKey(QStringLiteral("kick"), eLibraryLocationUser, eLibraryTypeGate)),
              nullptr);
    // The confirmation is created when it is first needed, so null means that no question has been
    // asked so far.
    EXPECT_EQ(popup->GetOverwriteConfirmation(), nullptr);

    // Fill the user location to 250, all types together.
    for (int i = 0; mClient->GetLocalLibraryMemoryFree(); ++i)
        Seed(QStringLiteral("Full %1").arg(i), eLibraryLocationUser, eLibraryTypePEQ);
    // Row 0 is the factory Kick, since factory rows stand first. Starting from it shows that the
    // popup itself moves the selection to the user's Kick.
    popup->GetList()->SetSelectedIndex(0);
    Tap(popup->GetStoreNewButton());
    Type(keyboard, QStringLiteral("Kick"));
    Tap(keyboard->GetActionButtons()[0]);
    ASSERT_NE(popup->GetOverwriteConfirmation(), nullptr);
    EXPECT_TRUE(popup->GetOverwriteConfirmation()->IsDisplaying());
    // Overwriting adds no library, so the name has to be looked up before the free memory is
    // checked. In the other order a full store could not be overwritten.
    EXPECT_FALSE(popup->GetMemoryError()->IsDisplaying());
    EXPECT_EQ(popup->GetSelectedKey(), cKick) << "the user library, not the factory one";
    popup->GetOverwriteConfirmation()->Close();

    Tap(popup->GetStoreNewButton());
    Type(keyboard, QStringLiteral("Other"));
    Tap(keyboard->GetActionButtons()[0]);
    // The counterpart: a new name needs room, so with the store still full it ends in the memory
    // error and nothing is added.
    EXPECT_TRUE(popup->GetMemoryError()->IsDisplaying());
    EXPECT_EQ(mClient->GetLibraryData(sLibraryKey(QStringLiteral("Other"), eLibraryLocationUser, eLibraryTypeGate)),
              nullptr);
}

TEST_P(LibraryFormBehaviour, AConfirmationActsOnlyOnTheLibraryItAskedAbout)
{
    Seed(QStringLiteral("Factory Gate"), eLibraryLocationFactory, eLibraryTypeGate);
    cLibraryForm* popup = Make(eLibraryTypeGate);
    OpenFully();
    // Factory rows are read-only.
    popup->GetList()->SetSelectedIndex(0);
    EXPECT_EQ(popup->GetSelectedKey().mLocation, eLibraryLocationFactory);
    // A factory library can be recalled like any other; it is changing and deleting that are
    // closed to it.
    EXPECT_TRUE(popup->GetRecallButton()->isEnabled());
    EXPECT_FALSE(popup->GetOverwriteButton()->isEnabled());
    EXPECT_FALSE(popup->GetDeleteButton()->isEnabled());

    // Delete asked about Kick; Kick goes away elsewhere and another user
    // library is selected by the refresh before the answer.
    popup->GetList()->SetSelectedIndex(1);
    ASSERT_EQ(popup->GetSelectedKey(), cKick);
    Tap(popup->GetDeleteButton());
    ASSERT_NE(popup->GetDeleteConfirmation(), nullptr);
    // Kick is removed behind the popup's back while the question about it is still open.
    mClient->DeleteLibrary(cKick);
    Seed(QStringLiteral("Alpha"), eLibraryLocationUser, eLibraryTypeGate);
    emit mClient->LibraryChangedSignal(eLibraryLocationUser);
    // The refresh is queued, so it takes the event loop to move the selection.
    Settle();
    const sLibraryKey alpha(QStringLiteral("Alpha"), eLibraryLocationUser, eLibraryTypeGate);
    // The case depends on this: with Alpha selected, an answer applied to the current selection
    // instead of the remembered key would delete Alpha.
    ASSERT_EQ(popup->GetSelectedKey(), alpha);
    // The answer is passed in directly, together with the message it belongs to, by which the
    // popup tells a delete from an overwrite.
    popup->PopupResult(popup->GetDeleteConfirmation(), MESSAGE_RESULT_POSITIVE_ACTION);
    EXPECT_NE(mClient->GetLibraryData(alpha), nullptr) << "nobody asked to delete Alpha";
    EXPECT_TRUE(popup->GetDeleteError()->IsDisplaying());
    popup->GetDeleteError()->Close();

    // Asked and still there: deleted, in the file manager too.
    Tap(popup->GetDeleteButton());
    popup->PopupResult(popup->GetDeleteConfirmation(), MESSAGE_RESULT_POSITIVE_ACTION);
    EXPECT_EQ(mClient->GetLibraryData(alpha), nullptr);
    // "No" does nothing.
    Seed(QStringLiteral("Beta"), eLibraryLocationUser, eLibraryTypeGate);
    emit mClient->LibraryChangedSignal(eLibraryLocationUser);
    Settle();
    const sLibraryKey beta(QStringLiteral("Beta"), eLibraryLocationUser, eLibraryTypeGate);
    popup->GetList()->SetSelectedIndex(0);
    // Walks down from row 0 until Beta is selected or the rows end, so the test does not count on
    // a row number. A Beta that is missing is caught by the check that follows.
    while (popup->GetSelectedKey() != beta &&
           popup->GetList()->IndexIsInBounds(popup->GetList()->GetSelectedIndex() + 1))
        popup->GetList()->SetSelectedIndex(popup->GetList()->GetSelectedIndex() + 1);
    ASSERT_EQ(popup->GetSelectedKey(), beta);
    Tap(popup->GetOverwriteButton());
    popup->PopupResult(popup->GetOverwriteConfirmation(), MESSAGE_RESULT_NEGATIVE_ACTION);
    // Beta disappears after the question was asked, so the positive answer finds no library to
    // overwrite and must end in the error.
    mClient->DeleteLibrary(beta);
    popup->PopupResult(popup->GetOverwriteConfirmation(), MESSAGE_RESULT_POSITIVE_ACTION);
    EXPECT_TRUE(popup->GetOverwriteError()->IsDisplaying());
}

TEST_P(LibraryFormBehaviour, ARefreshKeepsTheSelectionAndADeleteReachesTheFileManager)
{
    cLibraryForm* popup = Make(eLibraryTypeGate);
    ASSERT_EQ(popup->GetSelectedKey(), cKick);
    // A library arriving before the selected one: the change signal is
    // queued, the refresh keeps Kick by name and location, not by row.
    Seed(QStringLiteral("Bass"), eLibraryLocationUser, eLibraryTypeGate);
    // A second Kick in another location: a refresh that looked for the name alone could settle on
    // this one.
    Seed(QStringLiteral("Kick"), eLibraryLocationUSB, eLibraryTypeGate);
    emit mClient->LibraryChangedSignal(eLibraryLocationUser);
    // The event loop has not run since the signal, so the old single row must still be there. The
    // new rows may appear only after Settle.
    EXPECT_EQ(RowNames(), (QList<QString>{"Kick@1"})) << "no refresh inside the client's call";
    Settle();
    const QList<QString> rows = RowNames();
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows[0], QString("Bass@1"));
    // Bass now holds row 0, where Kick was, so a selection kept by its row number would point to
    // Bass.
    EXPECT_EQ(popup->GetSelectedKey(), cKick);
    // Deleted through the popup: the file manager loses it too, and the
    // selection falls back to row 0.
    Tap(popup->GetDeleteButton());
    popup->PopupResult(popup->GetDeleteConfirmation(), MESSAGE_RESULT_POSITIVE_ACTION);
    // The deletion travels from the client to the file manager with the ticks, so the store itself
    // is polled and not the client, which may drop the library earlier.
    ASSERT_TRUE(WaitUntil(
        [&] {
            Tick();
            QCoreApplication::processEvents();
            return mStore.Get()->GetLibraryData(cKick) == nullptr;
        },
        cSyncBoundMs));
    // Bass and the USB Kick are the two rows that remain; the list is polled because its refresh
    // is queued.
    ASSERT_TRUE(WaitUntil(
        [&] {
            QCoreApplication::processEvents();
            return popup->GetRowKeys().size() == 2;
        },
        cSyncBoundMs));
    EXPECT_EQ(popup->GetSelectedKey().mName, QString("Bass"));
}

TEST_P(LibraryFormBehaviour, FollowsTheChannelTheOwnerAndTheLibraryKey)
{
    cLibraryForm* popup = Make(eLibraryTypeGate);
    // The signal carries true for disabled and false for enabled. The spy is attached after Make,
    // so it holds nothing from the construction.
    QSignalSpy disabled(popup, &cLibraryForm::LibrarySwitchDisabled);
    EXPECT_FALSE(popup->IsLibrarySwitchDisabled());
    EXPECT_TRUE(popup->GetStoreNewButton()->isEnabled());
    EXPECT_EQ(popup->GetRecallBlocker()->GetPermission(), eUserPermissionInputDynamics);

    // The key opens and closes it.
    emit mIntermediate->LibrarySwitchStatusChanged(true);
    // Either state will do, since the slide may still be running when this is read.
    EXPECT_TRUE(popup->IsOpening() || popup->IsOpen());
    OpenFully();
    // A mix channel has no gate: the popup closes and the key is disabled.
    Select(eChannelStripMonoAux, 0);
    Settle();
    EXPECT_TRUE(popup->IsClosing() || popup->IsClosed());
    EXPECT_TRUE(popup->IsLibrarySwitchDisabled());
    EXPECT_FALSE(popup->GetStoreNewButton()->isEnabled());
    EXPECT_FALSE(popup->GetRecallButton()->isEnabled());
    ASSERT_FALSE(disabled.isEmpty());
    // The last report is read rather than a count, because the number of signals on the way is not
    // what matters.
    EXPECT_TRUE(disabled.back()[0].toBool());
    // Ends the closing slide, so that the check after the next key press can ask for a closed
    // popup and not one that is still closing.
    if (QAbstractAnimation* animation = popup->GetCurrentAnimation())
        animation->setCurrentTime(animation->totalDuration());
    emit mIntermediate->LibrarySwitchStatusChanged(true);
    EXPECT_TRUE(popup->IsClosed()) << "the key does nothing while disabled";
    // Back on an input while the owner is shown: enabled again.
    Select(eChannelStripInput, 1);
    Settle();
    // The return of a suitable channel enables the key again but does not reopen the popup by
    // itself.
    EXPECT_FALSE(popup->IsLibrarySwitchDisabled());
    EXPECT_FALSE(disabled.back()[0].toBool());

    // The owner hidden disables it, and the intermediate with it; shown
    // again enables it for a valid channel.
    mForm->AboutToHideFormSignal();
    // Read without settling: unlike a change of channel, hiding and showing the owner has to act
    // at once.
    EXPECT_TRUE(popup->IsLibrarySwitchDisabled());
    EXPECT_TRUE(mIntermediate->IsDisabled());
    mForm->AboutToShowFormSignal();
    EXPECT_FALSE(popup->IsLibrarySwitchDisabled());
    EXPECT_FALSE(mIntermediate->IsDisabled());

    // Without permission 32 the whole popup is blocked.
    EXPECT_FALSE(popup->GetPopupBlocker()->GetBlockingEnabled());
    mPermissions.Withhold(eUserPermissionLibraries);
    // A permission withdrawn while the popup exists has to block it straight away, with no event
    // loop in between.
    EXPECT_TRUE(popup->GetPopupBlocker()->GetBlockingEnabled());

    // The recall permission by type and channel.
    cLibraryForm peq(mForm, mServices, eLibraryTypePEQ);
    // This second popup shares the form and the services with the first. It is local to the test
    // body, so it is gone before TearDown starts.
    EXPECT_EQ(peq.GetRecallBlocker()->GetPermission(), eUserPermissionInputEQ);
    Select(eChannelStripMonoAux, 0);
    Settle();
    EXPECT_EQ(peq.GetRecallBlocker()->GetPermission(), eUserPermissionMixPEQ);
    Select(eChannelStripMonoGroup, 0);
    Settle();
    // A group goes with the inputs here and not with the mixes: its PEQ is guarded by the input EQ
    // permission, the aux's by the mix PEQ permission.
    EXPECT_EQ(peq.GetRecallBlocker()->GetPermission(), eUserPermissionInputEQ);
}

TEST_P(LibraryFormBehaviour, RecallHandsTheSelectedLibraryToTheClientAndCloses)
{
    cLibraryForm* popup = Make(eLibraryTypeGate);
    OpenFully();
    ASSERT_EQ(popup->GetSelectedKey(), cKick);
    // Commands may already be waiting in the queue, so the test counts the difference. No tick
    // runs between the tap and the count, which could otherwise send some of them off.
    const int before = mClient->GetNumberOfQueuedCommands();
    Tap(popup->GetRecallButton());
    // The gate and its side-chain filter, one recall each.
    EXPECT_EQ(mClient->GetNumberOfQueuedCommands() - before, 2);
    EXPECT_TRUE(popup->IsClosing() || popup->IsClosed());
    // Nothing selected: Recall is disabled and recalls nothing.
    mClient->DeleteLibrary(cKick);
    emit mClient->LibraryChangedSignal(eLibraryLocationUser);
    Settle();
    EXPECT_FALSE(popup->GetRecallButton()->isEnabled());
    // Called directly because a disabled button would not pass on a click. The method itself has
    // to cope with having no selection.
    popup->RecallButtonClicked();
    EXPECT_EQ(mClient->GetNumberOfQueuedCommands() - before, 2);
}

TEST_P(LibraryFormBehaviour, UnservedTypesAreTracedAndOfferNothing)
{
    // The capture starts before Make, because the unserved type is reported while the popup is
    // being built.
    cTraceCapture traces;
    cLibraryForm* popup = Make(eLibraryTypeFX);
    // The text is compared letter by letter with the trace, so both have to change together. The 5
    // is the number of the FX type.
    EXPECT_TRUE(traces.Contains("Unsurported library type: 5"));
    EXPECT_FALSE(popup->GetStoreNewButton()->isEnabled());
    EXPECT_FALSE(popup->GetRecallButton()->isEnabled());
}

// The popup's tables, row by row, at one scale.
class LibraryTables : public LibraryForm
{
};
// These tests compare with plain design numbers such as 340 x 300, which hold at scale 1 alone.
INSTANTIATE_TEST_SUITE_P(Scale, LibraryTables, ::testing::Values(1.0));

// The recall permission by library type and channel, one row per case:
// the user permission by its number, or none (the blocker stays off). An FX
// return has no channel PEQ, so a PEQ library never follows one.
TEST_P(LibraryTables, EachTypeAndChannelIsGuardedByItsPermission)
{
    // A value that no row uses as a permission; it is the reason why the column is an int and not
    // the permission type.
    constexpr int cNone = -1;
    // The same type may need two rows or more: a compressor library is guarded by 13 on an input
    // or a group but by 20 on an aux or the main channel.
    const struct
    {
        eLibraryType mType;
        eChannelStripType mChannel;
        int mPermission;
    } rows[] = {
        {eLibraryTypeGate, eChannelStripInput, 13},
        {eLibraryTypeCompressor, eChannelStripInput, 13},
        {eLibraryTypeCompressor, eChannelStripMonoGroup, 13},
        {eLibraryTypeCompressor, eChannelStripMonoAux, 20},
        {eLibraryTypeCompressor, eChannelStripMain, 20},
        {eLibraryTypePEQ, eChannelStripInput, 12},
        {eLibraryTypePEQ, eChannelStripMonoGroup, 12},
        {eLibraryTypePEQ, eChannelStripMonoAux, 18},
        {eLibraryTypePEQ, eChannelStripMain, 18},
        {eLibraryTypeGEQ, eChannelStripMonoGroup, 12},
        {eLibraryTypeGEQ, eChannelStripMonoAux, 19},
        {eLibraryTypeFXPEQ, eChannelStripFXReturn, 26},
        {eLibraryTypePreampModel, eChannelStripInput, 10},
        {eLibraryTypeInput, eChannelStripInput, cNone},
        {eLibraryTypeMix, eChannelStripMonoAux, cNone},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(testing::Message() << "library type " << int(row.mType) << ", strip type " << int(row.mChannel));
        // Select can fail fatally inside its own body; this wrapper ends the test then, so that a
        // row is not judged on the channel of the row before.
        ASSERT_NO_FATAL_FAILURE(Select(row.mChannel, 0));
        Settle();
        // Built after the selection has settled, so the permission read below is the one for this
        // row's channel.
        cLibraryForm popup(mForm, mServices, row.mType);
        // A popup that follows no channel would make the permission checks meaningless, so an
        // unsuitable pair in the table stops here.
        ASSERT_NE(popup.GetFollowedChannel(), nullptr) << "the channel suits the type";
        // For a row without a permission the blocker must be off altogether, and its permission
        // value is then not looked at.
        EXPECT_EQ(popup.GetRecallBlocker()->IsEnabled(), row.mPermission != cNone);
        if (row.mPermission != cNone)
            EXPECT_EQ(int(popup.GetRecallBlocker()->GetPermission()), row.mPermission);
    }
}

// Each type's popup is named after its alias and titled by its row.
TEST_P(LibraryTables, EachTypeIsNamedAfterItsAliasAndTitledByItsRow)
{
    const struct
    {
        eLibraryType mType;
        const char* mAlias;
        const char* mTitle;
        bool mRecallPreamp; // the Recall Preamp switch shows
    } rows[] = {
        {eLibraryTypeGate, "Gate", "Gate Libraries", false},
        {eLibraryTypeCompressor, "Comp", "Druvo Compressor Libraries", false},
        {eLibraryTypePEQ, "PEQ", "Parametric EQ Libraries", false},
        {eLibraryTypeGEQ, "GEQ", "Graphic EQ Libraries", false},
        {eLibraryTypeFXPEQ, "FX PEQ", "FX Unit PEQ Libraries", false},
        {eLibraryTypeInput, "Input", "Input Channel Libraries", true},
        {eLibraryTypeMix, "Mix", "Mix Channel Libraries", true},
        {eLibraryTypePreampModel, "Preamp Model", "Preamp Model Libraries", false},
        {eLibraryTypeBallistics, "Ballistics", "Metering Ballistics Libraries", false},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.mAlias);
        cLibraryForm popup(mForm, mServices, row.mType);
        EXPECT_EQ(popup.objectName(), QStringLiteral("cLibraryForm - ") + row.mAlias);
        // Named "mLibraryPanel" and the alias; the panel drops the leading "m".
        EXPECT_EQ(popup.GetPanel()->objectName(), QStringLiteral("LibraryPanel") + row.mAlias);
        EXPECT_EQ(popup.GetPanel()->GetTitleText(), QString(row.mTitle));
        // These popups are not opened, so the question is again whether the switch would show
        // along with its popup.
        EXPECT_EQ(popup.GetPreampButton()->isVisibleTo(&popup), row.mRecallPreamp);
        // In design units the switch ends at 215 + 120 = 335 and 250 + 36 = 286, inside the 340 x
        // 300 panel and below the button column, which ends at 35 + 165 = 200.
        if (row.mRecallPreamp)
            ExpectPlacedAsDesigned({{popup.GetPreampButton(),
                                     {"mPreampButton", 215, 250, 120, 36, "LATCHING_GREY_GREEN", "Recall Preamp"}}},
                                   1.0);
    }
}

// The popup's designed layout, and its message popups with their titles,
// texts and buttons.
TEST_P(LibraryTables, TheLayoutAndTheMessagesFollowTheirTables)
{
    cLibraryForm* popup = Make(eLibraryTypeGate);
    OpenFully();
    EXPECT_EQ(popup->size(), QSize(340, 300));
    // The column is reached through a button that stands in it; the check of the four buttons then
    // asks for this same parent.
    const QWidget* column = popup->GetRecallButton()->parentWidget();
    ExpectPlacedAsDesigned(
        {
            {popup->GetPanel(),
             {"mLibraryPanelGate", 0, 0, 340, 300, "TITLEBAR_COMPRESSED_GREY_BLUE_BACKGROUND_SILVER_BORDER", nullptr}},
            {popup->GetList(), {"mLibraryList", 5, 35, 200, 260, nullptr, nullptr}},
            {column, {"widget", 215, 35, 120, 165, nullptr, nullptr}},
        },
        1.0);
    EXPECT_EQ(column->objectName(), QString("widget"));
    // The button column, top to bottom.
    const cSwitchWidget* buttons[] = {popup->GetRecallButton(), popup->GetStoreNewButton(), popup->GetOverwriteButton(),
                                      popup->GetDeleteButton()};
    // Texts and styles are matched by index with the buttons above and the names below, so all
    // three arrays must keep one order.
    const sDesignedButton designed[] = {{"Recall", "MOMENTARY_GREEN"},
                                        {"Store New", "MOMENTARY_YELLOW"},
                                        {"Overwrite", "MOMENTARY_YELLOW"},
                                        {"Delete", "MOMENTARY_RED"}};
    const char* const names[] = {"RecallButton", "StoreNewButton", "OverwriteButton", "DeleteButton"};
    for (int i = 0; i < 4; ++i)
    {
        SCOPED_TRACE(designed[i].mText);
        EXPECT_EQ(buttons[i]->parentWidget(), column);
        EXPECT_EQ(buttons[i]->objectName(), QString(names[i]));
        EXPECT_EQ(buttons[i]->GetLabelText(), QString(designed[i].mText));
        EXPECT_TRUE(HasSwitchLook(buttons[i], QLatin1String(designed[i].mStyle)));
        // The positions can be compared because all four buttons have the same parent. The first
        // has none before it.
        if (i > 0)
            EXPECT_GT(buttons[i]->y(), buttons[i - 1]->y());
    }

    const struct
    {
        cPopupMessage* mPopup;
        const char* mTitle;
        const char* mText;
    } errors[] = {
        {popup->GetRecallError(), "Recall Gate Error", "Select a library"},
        {popup->GetOverwriteError(), "Overwrite Gate Library Error", "Select a library"},
        {popup->GetDeleteError(), "Delete Gate Library Error", "Select a library"},
        {popup->GetEmptyNameError(), "Empty Name", "Please enter a name"},
        {popup->GetMemoryError(), "Memory Error", "Out of library memory"},
    };
    for (const auto& error : errors)
    {
        EXPECT_TRUE(ReadsAsDesigned(Showing(error.mPopup), error.mTitle, error.mText, {{"OK", "MOMENTARY_GREEN"}}));
        // Closed before the next one is shown, so that the messages do not pile up.
        error.mPopup->Close();
    }
    popup->GetList()->SetSelectedIndex(0);
    // The texts below name Kick, so it has to be the selected library when the questions are
    // asked.
    ASSERT_EQ(popup->GetSelectedKey(), cKick);
    // The confirmations, asked about the selected library.
    const struct
    {
        cSwitchWidget* mButton;
        // A pointer to the getter and not to the message: the confirmation is created when it is
        // first asked for, so its address could still be null while this table is filled.
        cPopupMessage* (cLibraryForm::*mConfirmation)() const;
        const char* mTitle;
        const char* mText;
    } confirmations[] = {
        {popup->GetOverwriteButton(), &cLibraryForm::GetOverwriteConfirmation, "Overwrite Library?",
         "Kick will lose old settings.\nContinue?"},
        {popup->GetDeleteButton(), &cLibraryForm::GetDeleteConfirmation, "Delete Library?",
         "Kick will be deleted.\nContinue?"},
    };
    for (const auto& confirmation : confirmations)
    {
        Tap(confirmation.mButton);
        // Read after the tap, when the message exists.
        cPopupMessage* asked = (popup->*confirmation.mConfirmation)();
        EXPECT_TRUE(ReadsAsDesigned(Showing(asked), confirmation.mTitle, confirmation.mText,
                                    {{"Yes", "MOMENTARY_GREEN"}, {"No", "MOMENTARY_RED"}}));
        // Answering no keeps Kick, which the Delete row after Overwrite still needs as its
        // selected library.
        popup->PopupResult(asked, MESSAGE_RESULT_NEGATIVE_ACTION);
        // The answer went directly to the popup and not through the message's own button, so the
        // message is closed here.
        asked->Close();
    }
}

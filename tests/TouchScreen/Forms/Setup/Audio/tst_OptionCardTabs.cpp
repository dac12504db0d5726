/*
 * Checks the option card page of the audio setup on a world built afresh for each case: which port
 * tabs a unit gets, what each port calls its card, and which form it shows for it. A case first
 * reports card ids to the option card manager, then builds a page and reads its slot forms, labels
 * and drawn pixels. The VOQ and AES cases also follow a choice outward, from the widget to the
 * card object, pumping events until it arrives. One page exists at a time, and it must be gone
 * before the objects it is built on.
 */
#include "cAudioFormsWorld.h"
#include "cMADISetupStandIn.h"

#include "../DesignedLayout.h"

#include "QtGUIComponents/Widgets/Buttons/cSwitchWidget.h"
#include "QtGUIComponents/Widgets/Drawing/cImageWidget.h"
#include "QtGUIComponents/Widgets/Lists/cListSelectionWidget.h"
#include "QtGUIComponents/Widgets/Texts/cTextDisplay.h"
#include "TestSupport/ColourProbes.h"
#include "TestSupport/GalleryImages.h"
#include "TestSupport/cTraceCapture.h"
#include "TouchScreen/Forms/Setup/Audio/cAESXLROptionCardForm.h"
#include "TouchScreen/Forms/Setup/Audio/cMADIMk2OptionCardForm.h"
#include "TouchScreen/Forms/Setup/Audio/cMADIOptionCardForm.h"
#include "TouchScreen/Forms/Setup/Audio/cOptionCardForms.h"
#include "TouchScreen/Forms/Setup/Audio/cVOQOptionCardForm.h"
#include "ZEMCommon/TouchScreen/OptionCards/cVOQOptionCard.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUIOptionCardManager.h"
#include "ZEMQtGUIComponents/Highlights/BlockingWidget.h"

#include <QPlainTextEdit>
#include <QTest>

#include <memory>

namespace OptionCardTabsWorld
{
namespace cards = OptionCardProtocol;
} // namespace OptionCardTabsWorld

using namespace OptionCardTabsWorld;

// Holds the one page under test. Cards are fitted before the page that shows them is built, so a
// case that changes a card calls Fit and then Build again.
class OptionCardTabs : public cAudioFormsWorld
{
protected:
    void SetUp() override
    {
        cAudioFormsWorld::SetUp();
        // Qt can carry a custom type in a queued signal only once the type is registered, so this
        // comes before a case can build the Mk2 form.
        cMADIMk2OptionCardForm::RegisterMetaTypes();
        // The page is built on the world's services and form, so it is deleted through this hook
        // while they still exist. If a case has deleted the page itself, the pointer is null and
        // the delete does nothing.
        mBeforeWorldGoes = [this] { delete mPage.data(); };
    }
    // Slots count from 0, so slot 0 is I/O Port 1. Id 0 reports an empty port, which differs from
    // a port that has had no report.
    void Fit(UBYTE slot, UBYTE id) { mHolder->GetUIOptionCardManager()->OptionCardIDReceived(slot, id); }
    cOptionCardParentForm* Build(bool surface, eUnitType type)
    {
        // Deleting the earlier page first keeps two pages from standing on the same form. On the
        // first call the pointer is null, which delete accepts.
        delete mPage.data();
        mPage = new cOptionCardParentForm(surface, &mServices, mForm, type);
        mPage->show();
        Settle();
        return mPage;
    }
    QStringList Slots() const
    {
        QStringList names;
        for (const cOptionCardForm* slot : mPage->GetSlotForms())
            names << slot->objectName();
        return names;
    }
    // The index counts the tabs of this page, not the port numbers: on a surface page index 0 is
    // I/O Port 4. An index past the last tab gives null.
    cOptionCardForm* Slot(int index) const { return mPage->GetSlotForms().value(index); }

    // Does not own the page, but turns null when the page is deleted by whatever route, so a later
    // delete cannot hit it twice.
    QPointer<cOptionCardParentForm> mPage;
};

// What is drawn or placed, at both scales; the behaviour at one.
class OptionCardTabsDrawn : public OptionCardTabs
{
};

TEST_P(OptionCardTabs, EachModelGetsATabPerPortItHas)
{
    struct sCase
    {
        bool mSurface;
        eUnitType mType;
        QStringList mSlots;
    };
    // The surface flag and the unit type are judged together: the Gristo type has three ports off
    // the surface, but as a surface it is unhandled and gets no tabs.
    const sCase cases[] = {
        {false, eUnitTypeGristoTarvex, {"OptionCard1Form", "OptionCard2Form", "OptionCard3Form"}},
        {false, eUnitTypeKorrabTarvex, {"OptionCard1Form", "OptionCard2Form", "OptionCard3Form"}},
        {false, eUnitTypeZolbinTarvex, {"OptionCard1Form"}},
        {false, eUnitTypeWexlorTarvex, {"OptionCard1Form"}},
        {true, eUnitTypeZEM168Surface, {"OptionCard4Form", "OptionCard5Form"}},
        {true, eUnitTypeUlmixSurface, {"OptionCard4Form"}},
        {true, eUnitTypeBrevixSurface, {"OptionCard4Form"}},
        {true, eUnitTypeGristoTarvex, {}},
    };
    for (const sCase& c : cases)
    {
        SCOPED_TRACE(int(c.mType));
        // Must exist before Build, since the message is written while the page is made. A new
        // capture for each case keeps one case's lines out of the next.
        cTraceCapture capture;
        Build(c.mSurface, c.mType);
        EXPECT_EQ(Slots(), c.mSlots);
        EXPECT_EQ(mPage->objectName(), QStringLiteral("OptionCardParentForm"));
        if (c.mSlots.isEmpty())
            EXPECT_TRUE(capture.Contains("Unhandled unit type"));
    }
}

TEST_P(OptionCardTabs, EachPortNamesItsCardAndShowsTheFormOfItsType)
{
    // Slot 0 is left without a report on purpose, so the three ports show three states: not
    // detected, reported empty, and fitted. The first two differ in their label only; neither has
    // a card form.
    Fit(1, 0);
    Fit(2, cards::cIdMADI);
    Build(false, eUnitTypeGristoTarvex);
    EXPECT_EQ(Slot(0)->GetTypeLabel()->GetText(), QStringLiteral("Not Detected"));
    EXPECT_EQ(Slot(0)->GetCardForm(), nullptr);
    EXPECT_EQ(Slot(1)->GetTypeLabel()->GetText(), QStringLiteral("No I/O Port Card Fitted"));
    EXPECT_EQ(Slot(1)->GetCardForm(), nullptr);
    EXPECT_EQ(Slot(2)->GetTypeLabel()->GetText(), QStringLiteral("MADI"));
    EXPECT_TRUE(qobject_cast<cMADIOptionCardForm*>(Slot(2)->GetCardForm()));

    // Each type's form, and its cover of the page's Audio Settings.
    struct sCase
    {
        UBYTE mId;
        const char* mName;
        const char* mForm;
    };
    // A null form name means that the card is named on its port but has no form, as with Waves,
    // while Waves V3 has one.
    const sCase cases[] = {
        {cards::cIdVOQ, "VOQ", "cVOQOptionCardForm"},
        {cards::cIdWavesV3, "Waves V3", "cWavesOptionCardForm"},
        {cards::cIdWaves, "Waves", nullptr},
        {cards::cIdDante, "Dante", nullptr},
        {cards::cIdAesXlr3In2Out, "AES XLR 3 In 2 Out", "cAESXLROptionCardForm"},
        {cards::cIdQuorl, "Quorl", "MADIMk2OptionCardForm"},
    };
    for (const sCase& c : cases)
    {
        SCOPED_TRACE(c.mName);
        Fit(0, c.mId);
        Build(false, eUnitTypeZolbinTarvex);
        EXPECT_EQ(Slot(0)->GetTypeLabel()->GetText(), QLatin1String(c.mName));
        QWidget* form = Slot(0)->GetCardForm();
        if (!c.mForm)
        {
            EXPECT_EQ(form, nullptr);
            // Without a form there is no cover to look for.
            continue;
        }
        ASSERT_TRUE(form);
        EXPECT_EQ(form->objectName(), QLatin1String(c.mForm));
        // The search goes through all levels below the slot form, so exactly one cover may exist
        // anywhere in it.
        const auto covers = Slot(0)->findChildren<cPermissionBlockingWidget*>();
        ASSERT_EQ(covers.size(), 1);
        EXPECT_EQ(covers[0]->GetPermission(), eUserPermissionAudioSettings);
        if (auto* waves = qobject_cast<cWavesOptionCardForm*>(form))
            EXPECT_TRUE(Gallery::HasContent(waves->GetImage()->GetPixmap().toImage()));
    }
}

// The ports' tab labels by side, and every card type's name on its port.
TEST_P(OptionCardTabs, PortTabsAndEveryCardTypesName)
{
    Build(false, eUnitTypeGristoTarvex);
    EXPECT_EQ(ShownTabLabels(mPage->GetTabWidget()), (QStringList{"I/O Port 1", "I/O Port 2", "I/O Port 3"}));
    // The surface's ports carry on the numbering, starting at 4.
    Build(true, eUnitTypeZEM168Surface);
    EXPECT_EQ(ShownTabLabels(mPage->GetTabWidget()), (QStringList{"I/O Port 4", "I/O Port 5"}));

    // Card ids of each type 0 to 14, three ports at a time.
    const std::pair<UBYTE, const char*> types[] = {
        {0, "No I/O Port Card Fitted"},
        {2, "Ethersound"},
        {3, "VOQ"},
        {4, "MADI"},
        {6, "RUX"},
        {11, "Dante"},
        {14, "Waves"},
        {17, "gigaVOQ"},
        {18, "Waves V3"},
        {25, "fibreVOQ"},
        {28, "AES XLR 0 In 5 Out"},
        {29, "AES XLR 1 In 4 Out"},
        {30, "AES XLR 2 In 3 Out"},
        {31, "AES XLR 3 In 2 Out"},
        {26, "Quorl"},
    };
    // Five passes of three take the 15 entries; the last, from 12, fits ids 30, 31 and 26. The
    // bound and the table must grow together, by threes, or first + port runs past the end.
    for (int first = 0; first < 15; first += 3)
    {
        for (int port = 0; port < 3; ++port)
            Fit(UBYTE(port), types[first + port].first);
        Build(false, eUnitTypeGristoTarvex);
        // The id is cast to int for the failure text, as a byte would print as a character.
        for (int port = 0; port < 3; ++port)
            EXPECT_EQ(Slot(port)->GetTypeLabel()->GetText(), QLatin1String(types[first + port].second))
                << int(types[first + port].first);
    }
}

TEST_P(OptionCardTabsDrawn, AVOQCardStartsInItsThirdModeAndAChoiceReachesTheCard)
{
    Fit(0, cards::cIdVOQ);
    Build(false, eUnitTypeZolbinTarvex);
    auto* form = qobject_cast<cVOQOptionCardForm*>(Slot(0)->GetCardForm());
    ASSERT_TRUE(form);
    ASSERT_TRUE(BuilderIdle());
    cListSelectionWidget* list = form->GetModeList();
    ASSERT_EQ(list->Count(), 3);
    EXPECT_EQ(list->CurrentIndex(), 2);
    EXPECT_EQ(list->GetSelectedItemText(), QStringLiteral("3- Redundancy Off: In1-32 Link1, 33-64 Link2"));
    EXPECT_TRUE(form->GetDescription()->toPlainText().startsWith(QStringLiteral("Link 1 (inputs 1-32):")));
    // Each mode's name and description, line by line.
    EXPECT_EQ(ItemTexts(list), (QStringList{"1- Redundancy On", "2- Redundancy Off: In1-64 from Link1",
                                            "3- Redundancy Off: In1-32 Link1, 33-64 Link2"}));
    const char* const descriptions[] = {
        "Used for two cable redundant backup\nAuto switches between 1&2 on cable error\n\nLink 1&2 (inputs 1-64) "
        "Example:\n- 64 channel split (e.g. FOH/Monitor)",
        "Link 1 (inputs 1-64) Example:\n- 64 channel split (e.g. FOH/Monitor)\nLink 2 (no inputs) Example:\n- Daisy "
        "chain 64 outputs to another VOQ card",
        "Link 1 (inputs 1-32):\n- 32 input channels\nPlus 64 output channels\n\nLink 2 (inputs 33-64):\n- 32 input "
        "channels\nPlus 64 output channels (same as Link 1)"};
    // The list starts at 2, so this order makes each step a real change. It must end on 0, the
    // mode the card is expected to hold at the end of the case.
    for (int mode : {1, 2, 0})
    {
        list->SetCurrentIndex(mode);
        EXPECT_EQ(form->GetDescription()->toPlainText(), QLatin1String(descriptions[mode])) << mode;
    }
    // The description's frame and ground.
    const QImage picture = form->grab().toImage();
    QPlainTextEdit* text = form->GetDescription();
    const int middle = text->y() + text->height() / 2;
    // The pixel on the left edge at mid-height belongs to the frame.
    EXPECT_TRUE(ColourProbe::Near(picture.pixelColor(text->x(), middle), QColor(185, 223, 249), 12))
        << ColourProbe::Describe(picture.pixelColor(text->x(), middle));
    // Taken 20 design pixels in from the right edge, to land on the ground beyond the frame.
    EXPECT_TRUE(
        ColourProbe::Near(picture.pixelColor(text->x() + text->width() - At(20), middle), QColor(62, 74, 83), 6))
        << ColourProbe::Describe(picture.pixelColor(text->x() + text->width() - At(20), middle));
    // The choice reaches the card through the event loop, so its mode is waited for and not read
    // at once.
    cVOQOptionCard* card = mHolder->GetUIOptionCardManager()->GetVOQOptionCard(0);
    ASSERT_TRUE(card);
    EXPECT_TRUE(PumpUntil([&] { return card->GetMode() == eVOQMode(0); }));
}

TEST_P(OptionCardTabsDrawn, AESSwitchesAreCentredForOneAndTwoInputsAndFollowTheCard)
{
    struct sCase
    {
        UBYTE mId;
        std::vector<int> mX; // design x of the visible switches
    };
    // One switch takes the middle place of the three, 317. Two stand on either side of it at 233
    // and 400, 167 apart, close to the spacing of three. With no inputs the bypass label is hidden
    // too.
    const sCase cases[] = {
        {cards::cIdAesXlr0In5Out, {}},
        {UBYTE(cards::cIdAesXlr0In5Out + 1), {317}},
        {UBYTE(cards::cIdAesXlr0In5Out + 2), {233, 400}},
        {cards::cIdAesXlr3In2Out, {150, 317, 485}},
    };
    for (const sCase& c : cases)
    {
        SCOPED_TRACE(int(c.mId));
        Fit(0, c.mId);
        Build(false, eUnitTypeZolbinTarvex);
        auto* form = qobject_cast<cAESXLROptionCardForm*>(Slot(0)->GetCardForm());
        ASSERT_TRUE(form);
        EXPECT_EQ(form->GetBypassLabel()->isVisibleTo(form), !c.mX.empty());
        for (int input = 0; input < cAESXLROptionCardForm::cInputs; ++input)
        {
            // Inputs fill the holders from index 0, so a card with two inputs shows holders 0 and
            // 1 and hides 2.
            const bool shown = input < int(c.mX.size());
            EXPECT_EQ(form->GetBypassHolder(input)->isVisibleTo(form), shown) << input;
            if (shown)
                EXPECT_EQ(form->GetBypassHolder(input)->x(), At(c.mX[size_t(input)])) << input;
        }
    }

    // The card's rate reaches the list; a choice reaches the card.
    cByteObjectStandIn card("Port B Plus AES Option Card, 01", 4);
    // Set before the form is built, so that the list has a rate to pick up: value 1 is 48kHz, the
    // entry at index 2.
    card.mBytes[0] = 1;
    Fit(0, UBYTE(cards::cIdAesXlr0In5Out + 1));
    Build(false, eUnitTypeZolbinTarvex);
    auto* form = qobject_cast<cAESXLROptionCardForm*>(Slot(0)->GetCardForm());
    ASSERT_TRUE(form);
    EXPECT_EQ(form->GetCardObjectName(), "Port B Plus AES Option Card, 01");
    ASSERT_TRUE(PumpUntil([&] { return form->GetSampleRateList()->GetSelectedItemText() == QLatin1String("48kHz"); }));
    // Each entry and the rate value it sends to the card's parameter 4096.
    EXPECT_EQ(ItemTexts(form->GetSampleRateList()), (QStringList{"96kHz", "88.2kHz", "48kHz", "44.1kHz"}));
    // The entries run from the highest rate down while the values run up, so value is 3 minus
    // index: index 1, 88.2kHz, sends 2. Starting from index 2, each step changes the selection,
    // and no value repeats the one before, so a stale byte cannot pass.
    for (const auto& [index, value] : {std::pair{1, 2}, std::pair{3, 0}, std::pair{0, 3}, std::pair{2, 1}})
    {
        form->GetSampleRateList()->SetCurrentIndex(index);
        // The value is copied into the lambda under its own name because C++17 does not let a
        // lambda capture a structured binding.
        EXPECT_TRUE(PumpUntil([&, value = value] { return card.LastByte(4096) == value; })) << index;
    }
    // This card has one input, so switch 0 is the only one in view to click.
    QTest::mouseClick(form->GetBypassSwitch(0), Qt::LeftButton, Qt::NoModifier,
                      form->GetBypassSwitch(0)->rect().center());
    EXPECT_TRUE(PumpUntil([&] { return card.LastByte(4097) == 1; }));
    EXPECT_TRUE(Gallery::Save(mPage->grab().toImage(), QStringLiteral("SetupAudioGallery"),
                              QStringLiteral("AESXLR1In%1").arg(Suffix())));
    delete mPage.data();
    BuilderIdle();
}

INSTANTIATE_TEST_SUITE_P(Scale, OptionCardTabs, ::testing::Values(1.0));
// Cases of this suite run once per scale, so a position or distance in them has to go through At,
// as the 20 pixels in the VOQ case do.
INSTANTIATE_TEST_SUITE_P(Scales, OptionCardTabsDrawn, ::testing::Values(1.0, 1.5));

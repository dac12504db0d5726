// The custom rotary popup in a form holder at two scales: where it shows,
// what it offers, when Apply and Cancel are enabled, the cross for a channel
// the configuration lacks, the dimmed area's presses, and the drivers' names.

#include "TouchScreen/Core/cTouchScreenServices.h"
#include "TouchScreen/Core/CustomRotaries/cCustomRotaryPopup.h"

#include "TouchScreen/Core/CustomRotaries/cConfigurationNotifier.h"
#include "QtGUIComponents/KVNetDrivers/cUserControlDataRepresenter.h"
#include "QtGUIComponents/Widgets/Buttons/cSwitchWidget.h"
#include "QtGUIComponents/Widgets/Drawing/cImageWidget.h"
#include "QtGUIComponents/Widgets/Drawing/cStyledPanel.h"
#include "QtGUIComponents/Widgets/Lists/cListboxWidget.h"
#include "QtGUIComponents/Widgets/Texts/cTextDisplay.h"
#include "QtGUIComponents/Widgets/Lists/cListSelectionWidget.h"
#include "QtGUIComponents/Widgets/Values/cValueWidget.h"
#include "TestSupport/UIWorld.h"
#include "TestSupport/cRouterFixture.h"
#include "TestSupport/cTraceCapture.h"
#include "ZEMCommon/Audio/sInputConfigurationSettings.h"
#include "ZEMCommon/Audio/sMixerConfigurationSettings.h"
#include "ZEMCommon/TouchScreen/UIManagers/CustomRotaries/cUICustomRotaryManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUINameColourManager.h"
#include "QtGUIComponents/Widgets/Bases/cScreenScaling.h"
#include "QtGUIComponents/Widgets/Buttons/cSwitchImages.h"
#include "QtGUIComponents/Widgets/Drawing/cFontManager.h"
#include "QtGUIComponents/Widgets/Drawing/cGraphicsFactory.h"
#include "TestSupport/GalleryImages.h"
#include "ZEMQtGUIComponents/Forms/FormBase.h"
#include "ZEMQtGUIComponents/Forms/FormHolder.h"
#include "ZEMQtGUIComponents/Forms/FormServices.h"
#include "ZEMQtGUIComponents/Forms/UIManagerServices.h"
#include "ZEMQtGUIComponents/Graphics/cProjectSwitchImageFactory.h"
#include "ZEMQtGUIComponents/Styles/cProjectUIUtility.h"

#include <gtest/gtest.h>

#include <QBoxLayout>
#include <QSignalSpy>
#include <QtTest/QTest>

#include <map>
#include <memory>

namespace CustomRotaryPopupTest
{
// Panels grey-blue, icons amber, green and red styles their colours, the
// rest grey: flat fills a probe can tell apart.
class cFlatGraphics : public cGraphicsFactoryInterface
{
public:
// Writes one override for an operation. The operation's name goes to FillFor as text, so a fill
// depends on which operation was asked and on the style. An empty size gives a null pixmap, as
// there is nothing to fill. The operations list below applies this to every name it holds.
#define CUSTOM_ROTARY_FLAT(name)                                                                                       \
    QPixmap name(QSize size, QString style) override                                                                   \
    {                                                                                                                  \
        if (size.isEmpty())                                                                                            \
            return QPixmap();                                                                                          \
        QImage image(size, QImage::Format_ARGB32);                                                                     \
        image.fill(FillFor(#name, style));                                                                             \
        return QPixmap::fromImage(image);                                                                              \
    }
    VANTOR_GRAPHICS_FACTORY_OPERATIONS(CUSTOM_ROTARY_FLAT)
#undef CUSTOM_ROTARY_FLAT

    static QColor FillFor(const std::string& operation, const QString& style)
    {
        // The operation is asked before the style, so a panel or an icon keeps its own fill even
        // if its style name contains GREEN or RED. GetIcon with "CROSS", for example, gives amber.
        if (operation == "GetPanel")
            return QColor(60, 70, 80);
        if (operation == "GetIcon")
            return QColor(250, 200, 0);
        if (style.contains(QLatin1String("GREEN")))
            return QColor(0, 160, 0);
        if (style.contains(QLatin1String("RED")))
            return QColor(200, 0, 0);
        return QColor(128, 128, 128);
    }
};

// Fills the controller release slot of the form services with a call that does nothing, as these
// tests attach no controller.
class cNoController : public iFormControllerRelease
{
public:
    void DisconnectCurrentWidget() override {}
};

// Several passes, because handling an event can post further ones, such as layout requests and
// repaints.
void Settle()
{
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
}

// A new QImage holds undefined pixels, so it is filled black first; places that nothing paints
// then have a known colour.
QImage Render(QWidget* widget)
{
    QImage image(widget->size(), QImage::Format_ARGB32);
    image.fill(Qt::black);
    widget->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

// Hands out a copy of mMixer at each request, so a test changes the configuration by writing to
// mMixer and then telling the popup to read it again. No input configuration is on offer.
class cMixes : public iProjectUIConfigurationSource
{
public:
    bool GetMixerConfiguration(sMixerConfigurationSettings& settings) const override
    {
        settings = mMixer;
        return true;
    }
    bool GetInputConfiguration(sInputConfigurationSettings&) const override { return false; }
    sMixerConfigurationSettings mMixer;
};

// Sets the mode and the channel, the two parts the dirty check is tested on; the rest keeps its
// defaults.
sCustomRotaryDefinition Definition(eCustomRotaryMode mode, eChannelStripType type, UBYTE number)
{
    sCustomRotaryDefinition definition;
    definition.mMode = mode;
    definition.mChannel = sChannelStripKey(type, number);
    return definition;
}

QColor At(const QImage& image, QPoint point)
{
    return image.pixelColor(point);
}
}

using namespace CustomRotaryPopupTest;

// Runs the popup with real rotary and name colour managers, so a choice travels through its
// drivers and comes back by way of queued messages. Global factories and the configuration source
// point at members of this fixture, so TearDown has to undo each of them before the members go.
class CustomRotaryPopup : public cRouterFixture
{
protected:
    void SetUp() override
    {
        cRouterFixture::SetUp();
        cScreenScaling::SetScalingFactor(1.0);
        UIWorld::UseFonts();
        // Each singleton is dropped as its factory pointer changes, here and in TearDown, so that
        // an instance made under the old factory is not carried over to the new one.
        cGraphicsFactory::DeleteInstance();
        gProjectGraphicsFactory = &mGraphics;
        cSwitchImageFactory::DeleteInstance();
        gProjectSwitchImageFactory = &mSwitchImages;
        mServices.SetControllerRelease(&mController);
        // The defaults are stored before the source is registered and Init runs, so any read from
        // then on finds a filled configuration.
        mMixes.mMixer = sMixerConfigurationSettings::Default();
        cProjectUIUtility::SetConfigurationSource(&mMixes);
        cProjectUIUtility::Init();
        mNameColours =
            std::make_unique<cUINameColourManager>(cUINameColourManager::cObjectName, sUnitAddress{}, sUnitAddress{});
        mRotaries = std::make_unique<cUICustomRotaryManager>(cUICustomRotaryManager::cObjectName, "");
        Pump();
    }
    void TearDown() override
    {
        // The holder with the popup goes first, since the popup was given plain pointers to both
        // managers. The pumps let queued messages run out after each step.
        mHolder.reset();
        Pump();
        mRotaries.reset();
        mNameColours.reset();
        Pump();
        cSwitchImageFactory::DeleteInstance();
        gProjectSwitchImageFactory = nullptr;
        // The reverse of SetUp: the utility is cleaned up while its source is still registered,
        // and the source is cleared afterwards.
        cProjectUIUtility::CleanUp();
        cProjectUIUtility::SetConfigurationSource(nullptr);
        // The factor is shared by the whole process, and the test at two scales leaves it at 1.5.
        cScreenScaling::SetScalingFactor(1.0);
        cGraphicsFactory::DeleteInstance();
        gProjectGraphicsFactory = nullptr;
        cRouterFixture::TearDown();
    }
    // A form in a holder the size of the main area at the scale, and the
    // popup of rotary id on it.
    cCustomRotaryPopup* Make(eCustomRotaryId id = eCustomRotary0, double scale = 1.0,
                             const QString& name = QStringLiteral("CustomRotaryForm Custom 0"))
    {
        // A test may call this more than once. The old widgets go before the scale changes, so
        // none of them lives on with sizes from the former scale. Pointers from an earlier call,
        // mForm and mPopup included, are dead from here on.
        mHolder.reset();
        Pump();
        // Scale first, then fonts, then widgets: each step builds on the one before it.
        cScreenScaling::SetScalingFactor(scale);
        ProgramFonts::Rescale();
        mForm = new cFormBase(nullptr);
        mForm->setObjectName(QStringLiteral("SurfacePreferencesForm"));
        cUIServices::Attach(mForm, &mServices);
        // At scale 1.5 the holder is 1185 by 900.
        mHolder =
            std::make_unique<cFormHolder>(TOUCH_SCREEN_TYPE_UNIFIED, mForm, QSize(int(790 * scale), int(600 * scale)));
        mHolder->show();
        mHolder->AboutToShowForm();
        sCustomRotaryPopupServices services;
        services.mRotaries = mRotaries.get();
        services.mConfigurationNotifier = &mNotifier;
        services.mNameColours = mNameColours.get();
        services.mStyles = &cTouchScreenServices::ProcessStyles();
        // The popup is handed the form, the name its drivers' names are built from, and the
        // services. Run then lets the new drivers settle, so callers get a popup whose widgets
        // show its starting choice.
        mPopup = new cCustomRotaryPopup(id, mForm, name, mForm, services);
        Run();
        return mPopup;
    }
    // What the drivers' network objects queued, and what they then tell the
    // widgets.
    static void Run()
    {
        // One round is not enough: a message delivered by Pump can post widget events, and
        // handling those can queue the next message.
        for (int i = 0; i < 3; ++i)
        {
            Pump();
            Settle();
        }
    }
    void Store(const sCustomRotaryDefinition& definition)
    {
        // Writes to rotary 0 whichever popup is open, so a test that stores must have made its
        // popup for that id, which is the default of Make.
        mRotaries->SetCustomRotarySetting(eCustomRotary0, definition);
    }
    QWidget* Blocker() const
    {
        // The dimming widget carries the popup's object name in its own. The result is null if the
        // holder has no such child.
        return mHolder->findChild<QWidget*>(QStringLiteral("BlockingLayerWidget for ") + mPopup->objectName());
    }
    static void Press(QWidget* widget, QPoint point)
    {
        QTest::mousePress(widget, Qt::LeftButton, Qt::NoModifier, point);
        QTest::mouseRelease(widget, Qt::LeftButton, Qt::NoModifier, point);
        Settle();
    }

    cFlatGraphics mGraphics;
    cProjectSwitchImageFactory mSwitchImages;
    cNoController mController;
    cUIServices mServices;
    cMixes mMixes;
    cConfigurationNotifier mNotifier;
    std::unique_ptr<cUINameColourManager> mNameColours;
    std::unique_ptr<cUICustomRotaryManager> mRotaries;
    std::unique_ptr<cFormHolder> mHolder;
    cFormBase* mForm = nullptr;
    cCustomRotaryPopup* mPopup = nullptr;
};

TEST_F(CustomRotaryPopup, ANewPopupOffersTheFourSendTypesWithMonoAuxOneChosen)
{
    // Ids count from zero and titles from one, so eCustomRotary3 reads "Custom 4".
    Make(eCustomRotary3);
    EXPECT_EQ(mPopup->GetChannelPanel()->GetTitleText(), "Custom 4 channel setup");
    EXPECT_EQ(mPopup->GetChannelTypeLabel()->GetText(), "Send Channel");
    auto* list = mPopup->GetChannelTypeSelect();
    ASSERT_EQ(list->Count(), 4);
    EXPECT_EQ(list->CurrentIndex(), 0);
    EXPECT_EQ(list->GetSelectedItemText(), cProjectUIUtility::GetChannelTypeFullName(eChannelStripMonoAux, true));
    // Channel numbers count from zero as well: key number 0 is mono aux one.
    EXPECT_EQ(mPopup->GetSelectedChannelStripKey(), sChannelStripKey(eChannelStripMonoAux, 0));
    EXPECT_FALSE(mPopup->isVisible());
    EXPECT_FALSE(mPopup->IsDisplayed());
    EXPECT_EQ(mPopup->mHelpKey, "CustomRotaryPopup");
    const sCustomRotaryDefinition ui = mPopup->GetCustomRotaryUISetting();
    EXPECT_EQ(ui.mMode, eCustomRotaryModeSendLevel);
    // Nothing is stored for this rotary, yet the popup already proposes send level with the LED
    // off.
    EXPECT_EQ(ui.mColour, eRGBLEDOff);

    // Choosing from outside: a stereo FX send's third channel; an input is
    // not offered and changes nothing.
    mPopup->SetSelectedChannelStripKey(sChannelStripKey(eChannelStripStereoFXSend, 2));
    // The choice passes through the drivers, so it is read back after the queued messages have
    // run.
    Run();
    EXPECT_EQ(mPopup->GetSelectedChannelStripKey(), sChannelStripKey(eChannelStripStereoFXSend, 2));
    // The last of the four entries, as the list too counts from zero.
    EXPECT_EQ(list->CurrentIndex(), 3);
    // The capture has to exist before the call whose trace it is meant to catch.
    cTraceCapture capture;
    mPopup->SetSelectedChannelStripKey(sChannelStripKey(eChannelStripInput, 1));
    EXPECT_TRUE(capture.Contains("Channel type 1 not available in current selection"));
    // A refused key must not half apply: both type and number stay those of the stereo FX send.
    EXPECT_EQ(mPopup->GetSelectedChannelStripKey(), sChannelStripKey(eChannelStripStereoFXSend, 2));
}

// The form's parts by their object names: where each sits, and its size,
// look and label, before the labelled components lay out their children.
TEST_F(CustomRotaryPopup, EachPartOfTheFormSitsInItsPlaceWithItsLookAndLabel)
{
    Make(eCustomRotary0);
    EXPECT_EQ(mPopup->size(), QSize(420, 320));
    EXPECT_TRUE(mPopup->windowTitle().isEmpty());
    // One row per part. A null mInside means the popup itself is the parent, and an empty
    // rectangle or size means that check is skipped for the row.
    struct sPart
    {
        const char* mName;
        const char* mInside;
        QRect mGeometry;  // empty: placed by its layout
        QSize mFixedSize; // empty: not fixed
        QSize mMinimumSize;
    };
    const sPart parts[] = {
        {"mChannelPanel", nullptr, QRect(10, 10, 400, 300), QSize(400, 300), QSize(400, 300)},
        {"layoutWidget", "mChannelPanel", QRect(20, 240, 351, 42), QSize(), QSize()},
        {"mApplyButton", "layoutWidget", QRect(), QSize(), QSize(100, 30)},
        {"mResetButton", "layoutWidget", QRect(), QSize(), QSize(100, 30)},
        {"mChannelTypeComponent", "mChannelPanel", QRect(20, 50, 191, 71), QSize(), QSize()},
        {"mChannelTypeLabel", "mChannelTypeComponent", QRect(), QSize(), QSize()},
        {"mChannelTypeSelect", "mChannelTypeComponent", QRect(), QSize(190, 35), QSize(190, 35)},
        {"verticalLayoutWidget", "mChannelPanel", QRect(240, 140, 131, 81), QSize(), QSize()},
        {"mValidImage", "mChannelPanel", QRect(370, 90, 18, 18), QSize(), QSize()},
        {"mChannelNumberCompenent", "mChannelPanel", QRect(240, 50, 130, 81), QSize(), QSize()},
        {"mChannelNumberEdit", "mChannelNumberCompenent", QRect(), QSize(80, 40), QSize(80, 40)},
    };
    // The panel, the switches and the labelled components take their texts
    // as object names: those parts are read through the popup.
    auto* numberEdit = mPopup->findChild<cValueWidget*>();
    // Checked before the table is built, because the next lines take this widget's parent.
    ASSERT_NE(numberEdit, nullptr);
    const std::map<QString, QWidget*> renamed = {
        {QStringLiteral("mChannelNumberEdit"), numberEdit},
        {QStringLiteral("mChannelNumberCompenent"), numberEdit->parentWidget()},
        {QStringLiteral("mChannelTypeComponent"), mPopup->GetChannelTypeLabel()->parentWidget()},
        {QStringLiteral("mChannelPanel"), mPopup->GetChannelPanel()},
        {QStringLiteral("mApplyButton"), mPopup->GetApplyButton()},
        {QStringLiteral("mResetButton"), mPopup->GetResetButton()},
        {QStringLiteral("mChannelTypeLabel"), mPopup->GetChannelTypeLabel()},
        {QStringLiteral("mChannelTypeSelect"), mPopup->GetChannelTypeSelect()},
        {QStringLiteral("mValidImage"), mPopup->GetValidImage()},
    };
    // The renamed parts are tried first, and what is left is searched by object name at any depth.
    // The parent check below uses the same lookup, so a part inside a renamed panel is compared
    // with the right widget.
    const auto Part = [&](const char* name) -> QWidget* {
        const auto found = renamed.find(QString::fromLatin1(name));
        return found != renamed.end() ? found->second : mPopup->findChild<QWidget*>(QString::fromLatin1(name));
    };
    for (const sPart& part : parts)
    {
        SCOPED_TRACE(part.mName);
        QWidget* widget = Part(part.mName);
        ASSERT_NE(widget, nullptr);
        EXPECT_EQ(widget->parentWidget(), part.mInside == nullptr ? mPopup : Part(part.mInside));
        if (!part.mGeometry.isEmpty())
            EXPECT_EQ(widget->geometry(), part.mGeometry);
        // A fixed size means that minimum and maximum are equal, so both are compared; for the
        // type list that is 190 by 35 twice.
        if (!part.mFixedSize.isEmpty())
        {
            EXPECT_EQ(widget->minimumSize(), part.mFixedSize);
            EXPECT_EQ(widget->maximumSize(), part.mFixedSize);
        }
        if (!part.mMinimumSize.isEmpty())
            EXPECT_EQ(widget->minimumSize(), part.mMinimumSize);
    }
    auto* buttons = mPopup->findChild<QHBoxLayout*>(QStringLiteral("mApplyResetLayout"));
    ASSERT_NE(buttons, nullptr);
    EXPECT_EQ(buttons->spacing(), 16);
    EXPECT_EQ(buttons->contentsMargins(), QMargins(6, 6, 6, 6));
    EXPECT_NE(mPopup->findChild<QVBoxLayout*>(QStringLiteral("mDisplayLayout")), nullptr);

    EXPECT_EQ(mPopup->GetChannelPanel()->GetStyle(),
              QStringLiteral("POPUP_TITLEBAR_GREY_BLUE_BACKGROUND_SILVER_BORDER"));
    EXPECT_EQ(mPopup->GetApplyButton()->GetLabelText(), QStringLiteral("Apply"));
    EXPECT_EQ(mPopup->GetResetButton()->GetLabelText(), QStringLiteral("Cancel"));
    // Building the popup and asking for its parts must not show it; that is left to Display.
    EXPECT_TRUE(mPopup->isHidden());
}

// The roles' fonts (the widget font manager's Arial at its scale) and
// colours.
TEST_F(CustomRotaryPopup, EachRoleTakesItsFontAndColour)
{
    Make(eCustomRotary0);
    const cFontManager* fonts = cFontManager::Instance();
    const cListboxWidget* list = mPopup->GetChannelTypeSelect()->GetUserControl();
    ASSERT_NE(list, nullptr);
    // mStyle is a reference into the live list box, so the popup has to outlive the table.
    struct sRole
    {
        const char* mRole;
        const sFontStyle& mStyle;
        const sFont* mFont;
        QColor mColour;
    };
    // The fourth style is expected to have no font at all, with just its colour set.
    const sRole roles[] = {
        {"list box, first style", list->GetSelectedFontStyle(), &fonts->mScaledFont12, QColor(29, 29, 29)},
        {"list box, second style", list->GetNormalFontStyle(), &fonts->mScaledFont12, QColor(209, 211, 212)},
        {"list box, third style", list->GetTouchedFontStyle(), &fonts->mScaledFont12, QColor(29, 29, 29)},
        {"list box, fourth style", list->GetInactiveFontStyle(), nullptr, QColor(255, 0, 0)},
    };
    for (const sRole& role : roles)
    {
        SCOPED_TRACE(role.mRole);
        // Compares pointers, not looks: the style must use the font manager's own scaled font, and
        // an equal copy would fail.
        EXPECT_EQ(role.mStyle.mFont, role.mFont);
        ASSERT_NE(role.mStyle.mColour, nullptr);
        EXPECT_EQ(*role.mStyle.mColour, role.mColour);
    }
    // Again the address is compared, so the title must share the manager's 14 font.
    EXPECT_EQ(mPopup->GetChannelPanel()->GetTitleFont(), &fonts->mScaledFont14.mFont) << "the title";
}

// Where the popup shows at s = 1 and 1.5, probed in pictures of the form
// holder; the pictures go to the gallery.
TEST_F(CustomRotaryPopup, ShowsCentredInTheFormAtBothScales)
{
    struct sScale
    {
        double mScale;
        QRect mRect;
        int mTitleHeight;
    };
    // Across, the popup is centred: (790 - 420) / 2 = 185, and (1185 - 630) / 2 = 277.5, cut to
    // 277. Down, it sits above the middle by 20 at scale 1 (140 - 20 = 120) and by 30 at 1.5 (210
    // - 30 = 180).
    for (const sScale& scale : {sScale{1.0, QRect(185, 120, 420, 320), 32}, sScale{1.5, QRect(277, 180, 630, 480), 48}})
    {
        SCOPED_TRACE(scale.mScale);
        Make(eCustomRotary0, scale.mScale);
        // The popup starts on mono aux one, so a configuration with no mono auxes makes the choice
        // invalid and brings up the cross. The source is changed before the call, which reads it.
        mMixes.mMixer.mNumberOfMonoAuxes = 0;
        mPopup->MixerConfigurationChanged();
        mPopup->Display();
        Settle();
        EXPECT_EQ(mPopup->GetDisplayRect(), scale.mRect);
        EXPECT_EQ(mPopup->geometry(), scale.mRect);
        // The panel keeps 400 by 300 at both scales, and the cross below keeps its place, while
        // the popup's rectangle and the title bar grow with the scale.
        EXPECT_EQ(mPopup->GetChannelPanel()->size(), QSize(400, 300));
        EXPECT_EQ(mPopup->GetChannelPanel()->GetTitleRect().height(), scale.mTitleHeight);
        auto* cross = mPopup->GetValidImage();
        EXPECT_TRUE(cross->isVisible()) << "no mono auxes in this configuration";
        EXPECT_EQ(cross->geometry(), QRect(370, 90, 18, 18));
        const QImage picture = Render(mHolder.get());
        // Ten times the scale goes into the file name, giving s10 and s15 with no decimal point.
        EXPECT_TRUE(Gallery::Save(picture, QStringLiteral("FormGallery"),
                                  QStringLiteral("CustomRotaryPopup_s%1").arg(scale.mScale * 10)));
        const QPoint popup = scale.mRect.topLeft();
        // The panel starts 10 in from the popup's corner at both scales, so probe points are given
        // relative to the panel.
        const QPoint panel = popup + QPoint(10, 10);
        // The middle of the cross: 370 + 9 and 90 + 9.
        EXPECT_EQ(At(picture, panel + QPoint(379, 99)), cFlatGraphics::FillFor("GetIcon", "CROSS")) << "the cross";
        // A bare spot of the panel, below the channel type part, which ends at 121, and above the
        // buttons, which start at 240.
        EXPECT_EQ(At(picture, panel + QPoint(100, 160)), cFlatGraphics::FillFor("GetPanel", "")) << "the panel";
        EXPECT_NE(At(picture, popup - QPoint(5, 5)), cFlatGraphics::FillFor("GetPanel", "")) << "dimmed outside";
        // Back to the defaults, so the next scale's popup is built with its channel present.
        mMixes.mMixer = sMixerConfigurationSettings::Default();
    }
}

// Apply and Cancel are enabled exactly while the choice differs from the
// stored definition: its mode 2 and the same channel.
TEST_F(CustomRotaryPopup, DirtyExactlyWhenTheStoredDefinitionIsNotModeTwoWithTheKey)
{
    Make();
    // The choice stays fixed at mono aux number 3 through the whole test; the stored definition is
    // what varies.
    mPopup->SetSelectedChannelStripKey(sChannelStripKey(eChannelStripMonoAux, 3));
    Run();
    ASSERT_EQ(mPopup->GetSelectedChannelStripKey(), sChannelStripKey(eChannelStripMonoAux, 3));
    struct sCase
    {
        sCustomRotaryDefinition mStored;
        bool mDirty;
    };
    // The first row matches in full. Each later row differs from it in one part: the number, the
    // type, and then the mode in two ways.
    const sCase cases[] = {
        {Definition(eCustomRotaryModeSendLevel, eChannelStripMonoAux, 3), false},
        {Definition(eCustomRotaryModeSendLevel, eChannelStripMonoAux, 4), true},
        {Definition(eCustomRotaryModeSendLevel, eChannelStripStereoAux, 3), true},
        {Definition(eCustomRotaryModeDirectOut, eChannelStripMonoAux, 3), true},
        {Definition(eCustomRotaryModeOff, eChannelStripMonoAux, 3), true},
    };
    auto* apply = mPopup->GetApplyButton();
    auto* cancel = mPopup->GetResetButton();
    int row = 0;
    for (const sCase& c : cases)
    {
        SCOPED_TRACE(row++);
        Store(c.mStored);
        // IsFormDirty compares at once, whereas IsDirty and the two buttons are read after
        // UpdateIsDirtyState has taken the result over.
        EXPECT_EQ(mPopup->IsFormDirty(), c.mDirty);
        mPopup->UpdateIsDirtyState();
        EXPECT_EQ(mPopup->IsDirty(), c.mDirty);
        EXPECT_EQ(apply->isEnabled(), c.mDirty);
        EXPECT_EQ(cancel->isEnabled(), c.mDirty);
    }
}

// A configuration without the chosen send channel shows the cross; the
// choice keeps its key.
TEST_F(CustomRotaryPopup, ANewConfigurationWithoutTheChannelShowsTheCross)
{
    Make();
    mPopup->SetSelectedChannelStripKey(sChannelStripKey(eChannelStripMonoAux, 7));
    Run();
    auto* cross = mPopup->GetValidImage();
    // The popup is not displayed in this test, so the cross's own hidden flag is read; isVisible
    // would be false either way.
    EXPECT_TRUE(cross->isHidden());
    // Four mono auxes have the numbers 0 to 3, so number 7 no longer exists.
    mMixes.mMixer.mNumberOfMonoAuxes = 4;
    // Goes through the notifier's signal, so this also proves that the popup is connected to it;
    // the test at two scales calls the slot directly.
    Q_EMIT mNotifier.MixerConfigurationChanged(false);
    EXPECT_FALSE(cross->isHidden());
    EXPECT_EQ(mPopup->GetSelectedChannelStripKey(), sChannelStripKey(eChannelStripMonoAux, 7));
}

// Presses on the dimmed area: inside the popup's rectangle they keep it
// open, outside they close it without ApplyPressed; Apply closes it with.
TEST_F(CustomRotaryPopup, DimmingPressesInsideKeepItOpen_OutsideCloseIt)
{
    Make();
    QSignalSpy applied(mPopup, &cCustomRotaryPopup::ApplyPressed);
    mPopup->Display();
    // A second Display on an open popup must change nothing: one press outside still closes it
    // further down.
    mPopup->Display();
    Settle();
    ASSERT_TRUE(mPopup->IsDisplayed());
    QWidget* blocker = Blocker();
    ASSERT_NE(blocker, nullptr);
    // The popup covers 185 to 604 across and 120 to 439 down, so this is its top left pixel.
    Press(blocker, QPoint(185, 120));
    EXPECT_TRUE(mPopup->IsDisplayed()) << "the edge counts as inside";
    // Outside in both directions: 100 is left of 185 and 500 is below 439.
    Press(blocker, QPoint(100, 500));
    EXPECT_FALSE(mPopup->IsDisplayed());
    EXPECT_FALSE(mPopup->isVisible());
    // Closing by a press outside drops the choice, so whoever waits for ApplyPressed hears
    // nothing.
    EXPECT_EQ(applied.count(), 0);
    mPopup->Close();
    EXPECT_FALSE(mPopup->IsDisplayed()) << "closing a hidden popup changes nothing";

    mPopup->Display();
    Settle();
    auto* apply = mPopup->GetApplyButton();
    // Apply works only while the popup is dirty. With no stored definition the proposed choice
    // already counts as a change, so the press below is taken.
    ASSERT_TRUE(apply->isEnabled()) << "nothing stored yet: dirty";
    Press(apply, QPoint(10, 10));
    EXPECT_EQ(applied.count(), 1);
    EXPECT_FALSE(mPopup->IsDisplayed());
}

// A driver's network-object name longer than 63 characters is refused with
// a trace; the popup makes no driver and still works.
TEST_F(CustomRotaryPopup, DriverNamesOver63CharactersAreRefused)
{
    // The refusal is traced while the popup is being built, so the capture starts before Make.
    cTraceCapture capture;
    // This text has 57 characters and would pass by itself. The drivers' names are longer than the
    // form's name they are built from, and that takes them over 63.
    const QString longName = QStringLiteral("CustomRotaryForm Custom 0 on a form with a very long name");
    Make(eCustomRotary0, 1.0, longName);
    EXPECT_TRUE(capture.Contains("is longer than 63 characters"));
    EXPECT_EQ(mPopup->GetChannelSelectDriver(), nullptr);
    EXPECT_EQ(mPopup->GetChannelNumberDriver(), nullptr);
    // With no drivers there is nothing to wait for, so the new type is read back without running
    // the queue.
    mPopup->SetSelectedChannelStripKey(sChannelStripKey(eChannelStripStereoAux, 4));
    EXPECT_EQ(mPopup->GetSelectedChannelStripKey().mType, eChannelStripStereoAux);

    // The same popup under the usual name of 25 characters gets both drivers, so the length alone
    // made the difference.
    Make(eCustomRotary0, 1.0, QStringLiteral("CustomRotaryForm Custom 0"));
    EXPECT_NE(mPopup->GetChannelSelectDriver(), nullptr);
    EXPECT_NE(mPopup->GetChannelNumberDriver(), nullptr);
}

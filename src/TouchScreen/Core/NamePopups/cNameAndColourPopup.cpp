/*
 * Runs a popup that edits one channel: its title, colour and name all follow mChannel. The frame
 * (size and mRect) is set up by SetFormBase, while the child widgets are built by UI() on first
 * use, so code that may run earlier tests mUI or mUICreated. Edits go from the child widgets
 * through Apply and ColourSelectionChange into the channel; outside changes come back through
 * ChannelNameChanged and ChannelColourChanged and touch only the widgets. Height depends on the
 * channel type and on the step switches, and each height change recomputes mRect, which Display
 * hands to the form's layer.
 */
#include "TouchScreen/Core/NamePopups/cNameAndColourPopup.h"
#include "TouchScreen/Core/cTouchScreenServices.h"

#include "QtGUIComponents/Widgets/Bases/cScreenScaling.h"
#include "QtGUIComponents/Widgets/Buttons/cSwitchWidget.h"
#include "QtGUIComponents/Widgets/Drawing/cDrawingUtility.h"
#include "QtGUIComponents/Widgets/Drawing/cStyledPanel.h"
#include "QtGUIComponents/Widgets/Texts/cTextDisplay.h"
#include "TouchScreen/Core/NamePopups/cChannelColourSelectWidget.h"
#include "TouchScreen/Core/NamePopups/cNameEditWidget.h"
#include "ZEMCommon/TouchScreen/UIManagers/Channels/cChannel.h"
#include "ZEMCommon/TouchScreen/UIManagers/Channels/cChannelManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUIManagerHolder.h"
#include "ZEMCommon/TouchScreen/cXcbHelper.h"
#include "ZEMQtGUIComponents/Controls/cSwitchWidgetStyleAndFonts.h"
#include "ZEMQtGUIComponents/Forms/FormBase.h"
#include "ZEMQtGUIComponents/Styles/cProjectUIUtility.h"
#include "ZEMQtGUIComponents/Styles/cTouchScreenFontManager.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace NameAndColourPopupDetail
{
// Design units on a 1024 by 768 screen; PopupUnits turns them into pixels.
constexpr int cPopupDesignWidth = 732;
constexpr int cEditorMinimumWidth = 722;
constexpr int cEditorMinimumHeight = 410;
constexpr int cTitleFontStyle = 36;
constexpr int cColourButtonSize = 50;

// Truncates instead of rounding, so sums depend on where the scaling is done: at scale 1.25, 722
// and 10 give 902 + 12 = 914, but 732 gives 915.
int PopupUnits(double value)
{
    return int(value * cScreenScaling::GetScalingFactor());
}

// One test decides three things that must agree: the title has no number, the name editor is
// hidden and the popup takes its low height.
bool IsListenBus(const cChannel* channel)
{
    const eChannelStripType type = channel->GetChannelStripType();
    return type == eChannelStripMonoWedge || type == eChannelStripStereoIEM;
}
} // namespace NameAndColourPopupDetail

using namespace NameAndColourPopupDetail;

// Plain pointers without ownership: the widgets belong to their Qt parents, so deleting this
// struct frees none of them.
struct cNameAndColourPopup::sUI
{
    QVBoxLayout* verticalLayout = nullptr;
    cStyledPanel* mMainPanel = nullptr;
    QVBoxLayout* InnerLayout = nullptr;
    cStyledPanel* mColourPanel = nullptr;
    QHBoxLayout* horizontalLayout_3 = nullptr;
    cStyledPanel* mNameAndColourPanel = nullptr;
    QHBoxLayout* horizontalLayout = nullptr;
    cTextDisplay* mNameDisplay = nullptr;
    cChannelColourSelectWidget* mColourSelect = nullptr;
    cSwitchWidget* mBackSwitch = nullptr;
    cNameEditWidget* mChannelNameWidget = nullptr;
    QHBoxLayout* mPrevNextLayout = nullptr;
    cSwitchWidget* mPrevButton = nullptr;
    cSwitchWidget* mNextButton = nullptr;
};

// Builds no child widgets. mRect stays invalid until SetFormBase calls ApplyFrame.
cNameAndColourPopup::cNameAndColourPopup(QWidget* parent, const sNameEditorServices& services, bool showPrevNext)
    : cSquishableWidget(parent, true, false)
    , mRect(0, 0, -1, -1)
    , mServices(services)
    , mShowPrevNext(showPrevNext)
{
    mHelpKey = QStringLiteral("NameAndColourPopup");
    hide();
}

cNameAndColourPopup::~cNameAndColourPopup()
{
    // Null when the popup was never opened or reached into, which delete accepts. The widgets
    // themselves go with the QWidget base.
    delete mUI;
}

// Like the other getters here, this may build the whole interior as a side effect, and returns
// null only before SetFormBase.
cNameEditWidget* cNameAndColourPopup::GetNameEditWidget() const
{
    const sUI* ui = UI();
    return ui ? ui->mChannelNameWidget : nullptr;
}
cChannelColourSelectWidget* cNameAndColourPopup::GetColourSelectWidget() const
{
    const sUI* ui = UI();
    return ui ? ui->mColourSelect : nullptr;
}
cTextDisplay* cNameAndColourPopup::GetNameDisplay() const
{
    const sUI* ui = UI();
    return ui ? ui->mNameDisplay : nullptr;
}
cStyledPanel* cNameAndColourPopup::GetNameAndColourPanel() const
{
    const sUI* ui = UI();
    return ui ? ui->mNameAndColourPanel : nullptr;
}
cSwitchWidget* cNameAndColourPopup::GetBackSwitch() const
{
    const sUI* ui = UI();
    return ui ? ui->mBackSwitch : nullptr;
}
cSwitchWidget* cNameAndColourPopup::GetPrevButton() const
{
    const sUI* ui = UI();
    return ui ? ui->mPrevButton : nullptr;
}
cSwitchWidget* cNameAndColourPopup::GetNextButton() const
{
    const sUI* ui = UI();
    return ui ? ui->mNextButton : nullptr;
}

void cNameAndColourPopup::SetFormBase(cFormBase* form)
{
    mFormBase = form;
    // A later call replaces the form pointer and nothing else.
    if (mUIWanted)
        return;
    mUIWanted = true;
    // The popup's own name and place now, its insides (the keyboard above
    // all) when it is first displayed or anything reaches into it: an owner
    // whose user never opens it holds none of them.
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("cNameAndColourPopup"));
    ApplyFrame();
}

// The width has to be fixed before ApplyHeight, because UpdateRect centres the popup using
// width(). Runs once for the bare frame and again at the end of CreateUI.
void cNameAndColourPopup::ApplyFrame()
{
    resize(PopupUnits(cPopupDesignWidth), PopupUnits(cHeightWithNavigation));
    setFixedWidth(PopupUnits(cEditorMinimumWidth) + PopupUnits(10));
    ApplyHeight();
}

// The flag is set only after CreateUI returns, so code called from CreateUI must use mUI directly;
// calling UI() there would start a second build.
const cNameAndColourPopup::sUI* cNameAndColourPopup::UI() const
{
    if (!mUICreated && mUIWanted)
    {
        // Made on first use: the popup is the same as it would have been
        // had it been made whole by SetFormBase.
        auto& popup = const_cast<cNameAndColourPopup&>(*this);
        popup.CreateUI();
        popup.mUICreated = true;
        // Catches up on a ChangeChannel that came before the widgets existed and could only set
        // the height.
        if (mChannel)
            popup.ShowChannel();
    }
    return mUI;
}

void cNameAndColourPopup::CreateUI()
{
    mUI = new sUI;
    sUI& ui = *mUI;

    ui.verticalLayout = new QVBoxLayout(this);
    ui.verticalLayout->setSpacing(0);
    ui.verticalLayout->setContentsMargins(0, 0, 0, 0);
    ui.mMainPanel = new cStyledPanel(this);
    ui.mMainPanel->setObjectName(QStringLiteral("mMainPanel"));
    ui.mMainPanel->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    ui.mMainPanel->SetStyle(QStringLiteral("GREY_BLUE_BACKGROUND_SILVER_BORDER"), false);
    ui.verticalLayout->addWidget(ui.mMainPanel);

    ui.InnerLayout = new QVBoxLayout(ui.mMainPanel);
    ui.InnerLayout->setSpacing(PopupUnits(5));
    ui.InnerLayout->setContentsMargins(PopupUnits(5), PopupUnits(5), PopupUnits(5), PopupUnits(5));

    ui.mColourPanel = new cStyledPanel(ui.mMainPanel);
    ui.mColourPanel->setObjectName(QStringLiteral("mColourPanel"));
    ui.mColourPanel->SetStyle(QStringLiteral("INSET"), false);
    ui.InnerLayout->addWidget(ui.mColourPanel);
    ui.horizontalLayout_3 = new QHBoxLayout(ui.mColourPanel);
    ui.horizontalLayout_3->setContentsMargins(PopupUnits(5), PopupUnits(5), PopupUnits(5), PopupUnits(5));

    ui.mNameAndColourPanel = new cStyledPanel(ui.mColourPanel);
    ui.mNameAndColourPanel->setObjectName(QStringLiteral("mNameAndColourPanel"));
    ui.mNameAndColourPanel->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    // Keeps the title panel between 164 and 174 units wide, so a long channel name cannot push the
    // colour selector aside.
    ui.mNameAndColourPanel->setMinimumSize(PopupUnits(164), 0);
    ui.mNameAndColourPanel->setMaximumSize(PopupUnits(174), QWIDGETSIZE_MAX);
    ui.mNameAndColourPanel->SetStyle(QStringLiteral("DEFAULT"), false);
    ui.mNameAndColourPanel->SetForeground(QColor(255, 255, 255, 255));
    ui.horizontalLayout_3->addWidget(ui.mNameAndColourPanel);
    ui.horizontalLayout = new QHBoxLayout(ui.mNameAndColourPanel);
    ui.horizontalLayout->setSpacing(0);
    ui.horizontalLayout->setContentsMargins(PopupUnits(5), PopupUnits(5), PopupUnits(5), PopupUnits(5));
    ui.mNameDisplay = new cTextDisplay(ui.mNameAndColourPanel);
    ui.mNameDisplay->setObjectName(QStringLiteral("mNameDisplay"));
    ui.mNameDisplay->SetFontStyle(cTouchScreenServices::StylesFor(this).TouchScreenFonts()->Style(cTitleFontStyle));
    ui.mNameDisplay->SetText(TitleString());
    ui.horizontalLayout->addWidget(ui.mNameDisplay);

    ui.mColourSelect = new cChannelColourSelectWidget(ui.mColourPanel);
    ui.mColourSelect->setObjectName(QStringLiteral("mColourSelect"));
    ui.mColourSelect->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // The owner's scaling of its children, as the selector leaves it.
    ui.mColourSelect->setFixedSize(PopupUnits(8 * cColourButtonSize + 55), PopupUnits(cColourButtonSize + 20));
    connect(ui.mColourSelect, &cChannelColourSelectWidget::UserColourSelection, this,
            &cNameAndColourPopup::ColourSelectionChange);
    ui.horizontalLayout_3->addWidget(ui.mColourSelect);
    // Takes up the spare width, which keeps the Close switch at the right edge.
    ui.horizontalLayout_3->addItem(new QSpacerItem(0, PopupUnits(13), QSizePolicy::Expanding, QSizePolicy::Minimum));

    ui.mBackSwitch = new cSwitchWidget(ui.mColourPanel);
    ui.mBackSwitch->setObjectName(QStringLiteral("mBackSwitch"));
    ui.mBackSwitch->SetMomentary(true);
    SetSwitchWidgetStyleAndFonts(ui.mBackSwitch, QStringLiteral("MOMENTARY_RED"));
    ui.mBackSwitch->SetLabelText(QCoreApplication::translate("cUICommonTr", "Close", "Button label"));
    ui.mBackSwitch->setFixedSize(PopupUnits(55), PopupUnits(30));
    // Acts on release, although the slot is named for a press; the step switches do the same.
    connect(ui.mBackSwitch, &cSwitchWidget::Released, this, &cNameAndColourPopup::BackSwitchPressed);
    ui.horizontalLayout_3->addWidget(ui.mBackSwitch);

    ui.mChannelNameWidget = new cNameEditWidget(mServices, ui.mMainPanel);
    ui.mChannelNameWidget->setObjectName(QStringLiteral("mChannelNameWidget"));
    ui.mChannelNameWidget->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
    ui.mChannelNameWidget->setMinimumSize(PopupUnits(cEditorMinimumWidth), PopupUnits(cEditorMinimumHeight));
    ui.mChannelNameWidget->SetQuickNameType(eChannelQuickName);
    // The editor's only way to store a name: its Apply switch and StoreEditedName both arrive at
    // Apply through this signal.
    connect(ui.mChannelNameWidget, &cNameEditWidget::NameApplied, this, &cNameAndColourPopup::Apply);
    connect(ui.mChannelNameWidget, &cNameEditWidget::Close, this, &cNameAndColourPopup::Close);
    connect(ui.mChannelNameWidget, &cNameEditWidget::TabPressed, this, &cNameAndColourPopup::TabPressed);
    connect(ui.mChannelNameWidget, &cNameEditWidget::BacktabPressed, this, &cNameAndColourPopup::BacktabPressed);
    // Signal to signal: the request for focus is passed straight on to the popup's owner.
    connect(ui.mChannelNameWidget, &cNameEditWidget::FocusNotRequired, this,
            &cNameAndColourPopup::TopLevelFocusRequested);
    ui.InnerLayout->addWidget(ui.mChannelNameWidget);

    ui.mPrevNextLayout = new QHBoxLayout;
    ui.InnerLayout->addLayout(ui.mPrevNextLayout);
    const auto makeStep = [&](const char* name, const char* label) {
        auto* button = new cSwitchWidget(ui.mMainPanel);
        button->setObjectName(QLatin1String(name));
        button->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        button->setMinimumSize(PopupUnits(70), PopupUnits(35));
        button->SetMomentary(true);
        SetSwitchWidgetStyleAndFonts(button, QStringLiteral("MOMENTARY_BLUE"));
        button->SetLabelText(QCoreApplication::translate("cUICommonTr", label, "Button label"));
        return button;
    };
    ui.mPrevButton = makeStep("mPrevButton", "<<");
    ui.mNextButton = makeStep("mNextButton", ">>");
    connect(ui.mPrevButton, &cSwitchWidget::Released, this, &cNameAndColourPopup::PrevSwitchPressed);
    connect(ui.mNextButton, &cSwitchWidget::Released, this, &cNameAndColourPopup::NextSwitchPressed);
    ui.mPrevNextLayout->addWidget(ui.mPrevButton);
    ui.mPrevNextLayout->addItem(new QSpacerItem(PopupUnits(40), 0, QSizePolicy::Expanding, QSizePolicy::Minimum));
    ui.mPrevNextLayout->addWidget(ui.mNextButton);
    // Set explicitly even while the popup is hidden: isHidden() reports this setting, and the
    // height and the Tab handling rely on it.
    ui.mPrevButton->setVisible(mShowPrevNext);
    ui.mNextButton->setVisible(mShowPrevNext);

    // Must stay last: once mUI is set, CurrentDesignHeight reads mPrevButton, so the switch has to
    // exist and have its visibility by now.
    ApplyFrame();
}

// The channel type wins over navigation: a listen bus gets 138 units with or without step
// switches. Otherwise it is 552 with them and 512 without.
int cNameAndColourPopup::CurrentDesignHeight() const
{
    if (mChannel && IsListenBus(mChannel))
        return cListenBusHeight;
    // isHidden() and not isVisible(), which would be false for both switches as long as the popup
    // itself is not shown. Before the widgets exist, the stored wish stands in for them.
    const bool navigation = mUI ? !mUI->mPrevButton->isHidden() : mShowPrevNext;
    return navigation ? cHeightWithNavigation : cHeightWithoutNavigation;
}

void cNameAndColourPopup::ApplyHeight()
{
    setFixedHeight(PopupUnits(CurrentDesignHeight()));
    UpdateRect();
}

// Centred in the global area at the popup's present height; while shown it
// moves there at once.
void cNameAndColourPopup::UpdateRect()
{
    const double s = cScreenScaling::GetScalingFactor();
    const int w = width();
    const int h = PopupUnits(CurrentDesignHeight());
    const int x = int(1024 * s * 0.5 - w / 2);
    const int y = int(768 * s * 0.5 - h / 2);
    // QRect's corner points are inclusive, hence the - 1: the example ends at 877, 659.
    mRect = QRect(QPoint(x, y), QPoint(x + w - 1, y + h - 1));
    // Until it is displayed, only mRect changes; Display passes it to the layer.
    if (mDisplayed)
        setGeometry(mRect);
}

void cNameAndColourPopup::resizeEvent(QResizeEvent* event)
{
    cSquishableWidget::resizeEvent(event);
    // Before the widgets exist, ApplyHeight alone keeps mRect current.
    if (mUI)
        UpdateRect();
}

// Two lines: the channel's name, then its type and, for most types, its number. Empty without a
// channel.
QString cNameAndColourPopup::TitleString() const
{
    if (!mChannel)
        return QString();
    const eChannelStripType type = mChannel->GetChannelStripType();
    const int number = mChannel->GetChannelStripTypeNumber();
    QString title = mChannel->GetName() + QStringLiteral("\n");
    if (type == eChannelStripMain)
        return title + cProjectUIUtility::GetMainChannelTypeDescription(UBYTE(number));
    if (IsListenBus(mChannel))
        return title + cProjectUIUtility::GetChannelTypeShortName(type, true);
    title += QStringLiteral("%1 ").arg(cProjectUIUtility::GetChannelTypeShortName(type, true));
    // Type numbers count from 0 and the title from 1: a stereo input with number 4 reads "5/6", a
    // mono one "5".
    if (type == eChannelStripInput && mChannel->IsStereo())
        return title + QCoreApplication::translate("cUIArgumentOrderTr", "%1/%2",
                                                   "Stereo channel separator - %1:Left channel number, "
                                                   "%2:Right channel number")
                           .arg(number + 1)
                           .arg(number + 2);
    // arg() binds to the literal and not to the whole title, so a "%1" inside a channel's name is
    // left as it is.
    return title + QStringLiteral("%1").arg(number + 1);
}

void cNameAndColourPopup::ShowChannelName()
{
    // Remembered as the baseline against which StoreEditedName decides whether the user changed
    // anything.
    mShownName = mChannel->GetName();
    mUI->mChannelNameWidget->SetText(mShownName);
}

// Null keeps the present channel, so a step that yields no neighbour changes nothing. Calls before
// SetFormBase are ignored too.
void cNameAndColourPopup::ChangeChannel(cChannel* Channel)
{
    if (!Channel || !mUIWanted)
        return;
    mChannel = Channel;
    if (mUICreated)
        ShowChannel();
    else
        ApplyHeight();
}

// Needs both mUI and mChannel; the callers check them.
void cNameAndColourPopup::ShowChannel()
{
    mUI->mNameDisplay->SetText(TitleString());
    mUI->mNameAndColourPanel->SetForeground(mChannel->GetQColour());
    // Setting the colour from code is not reported as a user selection, so nothing is written back
    // to the channel.
    mUI->mColourSelect->SetSelectedColour(mChannel->GetColour());
    ShowChannelName();
    // Hiding an editor that is on screen makes it emit FocusNotRequired, which leaves here as
    // TopLevelFocusRequested.
    mUI->mChannelNameWidget->setVisible(!IsListenBus(mChannel));
    ApplyHeight();
}

// Ignores channels other than the one shown. The editor text is replaced as well, and the baseline
// moves with it, so the new name does not later count as a user's edit.
void cNameAndColourPopup::ChannelNameChanged(QString, cChannel* Channel)
{
    if (!mUICreated || !Channel || Channel != mChannel)
        return;
    mUI->mNameDisplay->SetText(TitleString());
    ShowChannelName();
}

void cNameAndColourPopup::ChannelColourChanged(eLCDBacklightColours LCDColour, QColor Colour, cChannel* Channel)
{
    if (!mUICreated || !Channel || Channel != mChannel)
        return;
    mUI->mNameAndColourPanel->SetForeground(Colour);
    mUI->mColourSelect->SetSelectedColour(LCDColour);
}

void cNameAndColourPopup::Apply(QString Text)
{
    // The editor already cuts the text, but this is a public slot that can be called with any
    // length.
    Text = Text.left(cNameEditWidget::cMaxNameLength);
    if (mChannel)
    {
        mChannel->SetName(Text);
        // Read back from the channel, so the baseline is what it really holds. After applying
        // "Vox", a step finds "Vox" unchanged and does not store it again.
        mShownName = mChannel->GetName();
    }
    if (mUICreated)
        mUI->mNameDisplay->SetText(TitleString());
}

// Changes only the channel; the title and editor follow when the owner forwards the change to
// ChannelNameChanged.
void cNameAndColourPopup::ResetName()
{
    if (mChannel)
        mChannel->ResetName();
}

void cNameAndColourPopup::ColourSelectionChange(eLCDBacklightColours Colour)
{
    if (!mChannel || !mUICreated)
        return;
    mChannel->SetColour(Colour);
    // The popup does not listen to the channel, so it updates its own widgets here.
    mUI->mColourSelect->SetSelectedColour(Colour);
    mUI->mNameAndColourPanel->SetForeground(cProjectUIUtility::GetQColour(Colour));
}

void cNameAndColourPopup::StoreEditedName()
{
    if (!mChannel || !mUICreated)
        return;
    const QString typed = mUI->mChannelNameWidget->GetText().left(cNameEditWidget::cMaxNameLength);
    // Example: the popup shows "Kick" and the channel is renamed "Snare" unnoticed. An untouched
    // "Kick" equals mShownName and is dropped, while a typed "Tom" differs from both and is
    // stored.
    if (typed != mShownName && typed != mChannel->GetName())
        mUI->mChannelNameWidget->Apply();
}

void cNameAndColourPopup::Step(bool next)
{
    // Must come before ChangeChannel: the editor's signal reaches Apply at once, which writes to
    // whatever mChannel is then. It also runs when there is no channel manager to step with.
    StoreEditedName();
    cChannelManager* channels = mServices.mHolder ? mServices.mHolder->GetChannelManager() : nullptr;
    if (!channels || !mChannel)
        return;
    ChangeChannel(next ? channels->GetNextChannel(mChannel) : channels->GetPreviousChannel(mChannel));
}

void cNameAndColourPopup::PrevSwitchPressed()
{
    Step(false);
}

void cNameAndColourPopup::NextSwitchPressed()
{
    Step(true);
}

// With the step switches enabled, Tab moves to the next channel; otherwise the key is passed on to
// the window. Backtab mirrors this.
void cNameAndColourPopup::TabPressed()
{
    if (mUI && !mUI->mNextButton->isHidden())
        NextSwitchPressed();
    else
        emit WindowTabPressed();
}

void cNameAndColourPopup::BacktabPressed()
{
    if (mUI && !mUI->mPrevButton->isHidden())
        PrevSwitchPressed();
    else
        emit WindowBacktabPressed();
}

void cNameAndColourPopup::EnablePrevNext(bool enable)
{
    if (!mUIWanted)
        return;
    // Kept even when the widgets do not exist yet: CreateUI reads it for the switches and
    // CurrentDesignHeight for the height.
    mShowPrevNext = enable;
    if (mUICreated)
    {
        mUI->mPrevButton->setVisible(enable);
        mUI->mNextButton->setVisible(enable);
    }
    // After the visibility changes, since the height is derived from them.
    ApplyHeight();
    cDrawingUtility::Update(this);
}

void cNameAndColourPopup::Display()
{
    if (!mFormBase || mDisplayed)
        return;
    // Builds the widgets first, as that settles the height and the mRect handed to the layer
    // below.
    UI();
    mDisplayed = true;
    mFormBase->AddToGlobalLayer(this, mRect, eUILayer(cGlobalLayer), true);
    cXcbHelper::ActivateWindow(this);
    show();
}

// Does not store a name that was typed but not applied; only Apply and stepping do.
void cNameAndColourPopup::Close()
{
    if (!mFormBase || !mDisplayed)
        return;
    // Cleared before hide(), whose focus signal can reach the owner: IsDisplayed() is already
    // false there, and a nested Close returns at once.
    mDisplayed = false;
    hide();
    mFormBase->RemoveFromGlobalLayer(this);
}

void cNameAndColourPopup::BackSwitchPressed()
{
    Close();
}

// The point must be in the same coordinates as mRect, those of the global area and not the popup's
// own. A point on the border counts as inside.
void cNameAndColourPopup::ExternalCloseRequest(QPoint Point)
{
    if (!mRect.contains(Point))
        Close();
}

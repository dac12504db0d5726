/*
 * Builds the connection-failed screen from two tables: one row of failure texts and connected
 * flags picked by the failure subtype, and one placement per text. CreateUI runs from the
 * constructor, reads the discovery objects once, fills the texts, and from the resulting flags
 * decides which buttons show and which network objects exist. Button presses then go either to
 * ShowSubForm, which wraps a content form in a cUnconnectedSubForm on first use and reuses it
 * afterwards, or to the power questions. Their answers come back through ActionPopupResult, which
 * calls the shell. The root owns the network counters and managers that the network settings form
 * is handed.
 */
#include "TouchScreen/Forms/Unconnected/cUnconnectedRootForm.h"

#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cTrace.h"
#include "QtGUIComponents/Widgets/Bases/cScreenScaling.h"
#include "QtGUIComponents/Widgets/Buttons/cSwitchWidget.h"
#include "QtGUIComponents/Widgets/Drawing/cStyledPanel.h"
#include "QtGUIComponents/Widgets/Texts/cTextDisplay.h"
#include "TouchScreen/Core/cTouchScreenServices.h"
#include "TouchScreen/Forms/Setup/Config/cNetworkFormParent.h"
#include "TouchScreen/Forms/Setup/Utility/cEventLogForm.h"
#include "TouchScreen/Forms/Setup/Utility/cFirmwareUpdateForm.h"
#include "TouchScreen/Forms/Unconnected/UnconnectedStyles.h"
#include "TouchScreen/Forms/Unconnected/cPowerQuestions.h"
#include "TouchScreen/Forms/Unconnected/cSelectTargetForms.h"
#include "ZEMCommon/Discovery/cDedodUriDiscoveryObject.h"
#include "ZEMCommon/Discovery/cDiscovery.h"
#include "ZEMCommon/Discovery/cSurfaceDiscovery.h"
#include "ZEMCommon/Discovery/cSurfaceDiscoveryObject.h"
#include "ZEMCommon/TouchScreen/UIManagers/Clients/cNetworkConnectionCounter.h"
#include "ZEMCommon/TouchScreen/UIManagers/Network/cUIFirmwareVersions.h"
#include "ZEMCommon/TouchScreen/UIManagers/Network/cUINetworkSettingsManager.h"
#include "ZEMQtGUIComponents/Controls/cSwitchWidgetStyleAndFonts.h"
#include "ZEMQtGUIComponents/Popups/PopupMessage.h"
#include "ZEMQtGUIComponents/Styles/UITranslationContexts.h"
#include "ZEMQtGUIComponents/Styles/cTouchScreenFontManager.h"
#include "ZEMQtGUIComponents/Styles/cZEMScreenScaling.h"

#include <QCoreApplication>
#include <QHideEvent>
#include <QScrollArea>
#include <QScrollBar>

namespace UnconnectedRoot
{
// The texts of each failure: title, surface state, Tarvex state; a null
// state stands for the unit's boot status, an empty one for its unit type
// after the prefix. Whether each state counts as connected.
struct sFailure
{
    // Source text, translated only when CreateUI passes it to tr().
    const char* mTitle;
    const char* mSurfaceState;
    // Copied to mSurfaceConnected only when a surface discovery object exists, so true here does
    // not by itself make the surface count as connected. mTarvexConnected follows the same rule.
    bool mSurfaceConnected;
    const char* mTarvexState;
    bool mTarvexConnected;
};

// Marked with the class name as context, so that the class's own tr() finds the translations at
// run time.
constexpr char cConnected[] = QT_TRANSLATE_NOOP("cUnconnectedRootForm", "Connected");
// This and cUnitType are markers recognised by their address, not by their characters. Rows must
// name these arrays themselves; a literal with the same text would be another object and would be
// shown as ordinary text.
constexpr char cBootStatus[] = "";
constexpr char cUnitType[] = "unit type";

// The subtype's numeric value is the row index, so the rows must keep the order of
// eTouchScreenConnectionFailedSubTypes. A row added or moved on its own would give every later
// subtype the wrong title and flags.
const sFailure cFailures[] = {
    {QT_TRANSLATE_NOOP("cUnconnectedRootForm", "Unknown error"), cConnected, true, cConnected, true},
    {QT_TRANSLATE_NOOP("cUnconnectedRootForm", "Connection to Surface failed"),
     QT_TRANSLATE_NOOP("cUnconnectedRootForm", "Touchscreen connection to Surface timed out."), false, cConnected,
     true},
    {QT_TRANSLATE_NOOP("cUnconnectedRootForm", "Surface hardware failure"), cBootStatus, true, cConnected, true},
    {QT_TRANSLATE_NOOP("cUnconnectedRootForm", "Version mismatch with Surface"),
     QT_TRANSLATE_NOOP("cUnconnectedRootForm", "Touchscreen Firmware mismatch with Surface."), false, cConnected, true},
    {QT_TRANSLATE_NOOP("cUnconnectedRootForm", "Invalid Surface type"), cUnitType, false, cConnected, true},
    {QT_TRANSLATE_NOOP("cUnconnectedRootForm", "Connection to Tarvex failed"), cConnected, true,
     QT_TRANSLATE_NOOP("cUnconnectedRootForm", "Touchscreen connection to Tarvex timed out."), false},
    {QT_TRANSLATE_NOOP("cUnconnectedRootForm", "Tarvex hardware failure"), cConnected, true, cBootStatus, true},
    {QT_TRANSLATE_NOOP("cUnconnectedRootForm", "Version mismatch with Tarvex"), cConnected, true,
     QT_TRANSLATE_NOOP("cUnconnectedRootForm", "Touchscreen Firmware mismatch with Tarvex."), false},
    {QT_TRANSLATE_NOOP("cUnconnectedRootForm", "Invalid Tarvex type"), cConnected, true, cUnitType, false},
    {QT_TRANSLATE_NOOP("cUnconnectedRootForm", "Surface's connection to Tarvex failed"),
     QT_TRANSLATE_NOOP("cUnconnectedRootForm", "Surface reports connection to Tarvex timed out."), true, cConnected,
     true},
    {QT_TRANSLATE_NOOP("cUnconnectedRootForm", "Tarvex hardware failure"),
     QT_TRANSLATE_NOOP("cUnconnectedRootForm", "Surface reports Tarvex Hardware Failure."), true, cConnected, true},
    {QT_TRANSLATE_NOOP("cUnconnectedRootForm", "Version mismatch with Tarvex"),
     QT_TRANSLATE_NOOP("cUnconnectedRootForm", "Surface reports Firmware mismatch with Tarvex."), true, cConnected,
     true},
    {QT_TRANSLATE_NOOP("cUnconnectedRootForm", "Invalid Tarvex type"),
     QT_TRANSLATE_NOOP("cUnconnectedRootForm", "Surface reports Invalid Tarvex Unit Type."), true, cConnected, true},
    {QT_TRANSLATE_NOOP("cUnconnectedRootForm", "Connection canceled"), cConnected, true,
     QT_TRANSLATE_NOOP("cUnconnectedRootForm", "Connection Canceled"), false},
};
// Follows the table, so the range check in CreateUI needs no change when rows are added. The
// present 14 rows allow subtypes 0 to 13.
constexpr int cNumberOfFailures = int(sizeof(cFailures) / sizeof(cFailures[0]));

// Position and size are in design units and go through Scaled before use; the height is
// cTextHeight for every text.
struct sTextPlace
{
    int mStyle;
    Qt::Alignment mAlignment;
    int mLeft; // design units; the title and version are placed from the panel's width
    int mTop;
    int mWidth;
};
// Indexed by eText, so the rows must stay in that enum's order. Labels are right-aligned and end
// at 280 + 140 = 420, values are left-aligned from 425, which leaves a gap of 5 units between each
// pair.
const sTextPlace cTextPlaces[cUnconnectedRootForm::eNumberOfTexts] = {
    {UnconnectedStyles::cTitleStyle, Qt::AlignHCenter, 0, 30, 400},
    {UnconnectedStyles::cValueStyle, Qt::AlignRight, 0, 35, 200},
    {UnconnectedStyles::cLabelStyle, Qt::AlignRight, 280, 205, 140},
    {UnconnectedStyles::cLabelStyle, Qt::AlignRight, 280, 235, 140},
    {UnconnectedStyles::cLabelStyle, Qt::AlignRight, 280, 265, 140},
    {UnconnectedStyles::cValueStyle, Qt::AlignLeft, 425, 205, 350},
    {UnconnectedStyles::cValueStyle, Qt::AlignLeft, 425, 235, 350},
    {UnconnectedStyles::cValueStyle, Qt::AlignLeft, 425, 265, 350},
    {UnconnectedStyles::cLabelStyle, Qt::AlignRight, 280, 365, 140},
    {UnconnectedStyles::cLabelStyle, Qt::AlignRight, 280, 395, 140},
    {UnconnectedStyles::cLabelStyle, Qt::AlignRight, 280, 425, 140},
    {UnconnectedStyles::cValueStyle, Qt::AlignLeft, 425, 365, 350},
    {UnconnectedStyles::cValueStyle, Qt::AlignLeft, 425, 395, 350},
    {UnconnectedStyles::cValueStyle, Qt::AlignLeft, 425, 425, 350},
};
constexpr int cTextHeight = 30;
constexpr int cButtonWidth = 180;
constexpr int cButtonHeight = 30;

// Turns design units into pixels, dropping the fraction: at a factor of 1.25, 75 gives 93.75 and
// so 93. Sizes taken from a panel are already in pixels and must not pass through here again.
int Scaled(double value)
{
    return int(value * cScreenScaling::GetScalingFactor());
}

// Removes every occurrence of the prefix, matching case, and leaves other text as it is: "Build.
// 12" becomes "12". The argument is a copy, so the caller's string is untouched.
QString WithoutBuild(QString text)
{
    return text.remove(QStringLiteral("Build. "), Qt::CaseSensitive);
}

// A null pointer gives an empty string. Every slash goes, not just those at the ends: "/unit/"
// becomes "unit", and "a/b" would become "ab".
QString WithoutSlashes(const char* text)
{
    return QString::fromLatin1(text ? text : "").remove(QLatin1Char('/'));
}

// The Diagnostics sub-form's event log registers its own clients, beside
// those of the utility page's.
constexpr char cEventLogAggregatorName[] = "Diagnostics Event Log";

// Returns its argument, so that a maker can attach the services and hand over the form in one
// expression. It serves the forms whose constructors are not given the services object itself.
cFormBase* Attached(cFormBase* form, cTouchScreenServices& services)
{
    cUIServices::Attach(form, &services);
    return form;
}
} // namespace UnconnectedRoot

// ------------------------------------------------------------------ sub-form

cUnconnectedSubForm::cUnconnectedSubForm(cFormBase* content, const QString& title, QWidget* parent)
    : cFormBase(parent)
    , mContent(content)
{
    // The title becomes part of the object name, which tells the sub-forms apart when looked up by
    // name.
    setObjectName(QStringLiteral("cUnconnectedSubForm ") + title);
    AddChildForm(content);
    auto* panel = new cStyledPanel(this);
    panel->SetStyle(QStringLiteral("GREY_BLUE_BACKGROUND_SILVER_BORDER"), true);
    panel->setGeometry(cZEMScreenScaling::GetScaledGeometry(0, 0, 1024, 768));
    resize(panel->size());
    // Pixels of the already scaled panel; only the constants combined with them below need
    // scaling.
    const int w = panel->width();
    const int h = panel->height();
    // Between the title and Back; content taller than that scrolls there,
    // so that every control of it can be reached.
    const int top = UnconnectedRoot::Scaled(60);
    // The title ends at 30 + 30 = 60 units, where the content starts, and the room stops 10 units
    // above Back, which sits 90 above the bottom. At a factor of 1 a panel 768 high leaves 768 -
    // 100 - 60 = 608.
    const int room = h - UnconnectedRoot::Scaled(100) - top;
    if (content->height() <= room)
    {
        // Reparenting hides a widget in Qt, which is why content->show() follows further down for
        // both branches.
        content->setParent(panel);
        content->move((w - content->width()) / 2, top);
    }
    else
    {
        mScrollArea = new QScrollArea(panel);
        mScrollArea->setObjectName(QStringLiteral("ContentScrollArea"));
        mScrollArea->setFrameShape(QFrame::NoFrame);
        // Nothing is cut off sideways without a horizontal bar, because the area is made as wide
        // as the content plus the vertical bar.
        mScrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        mScrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        // setWidget makes the scroll area the content's owner and also switches on the content's
        // background filling. The call that switches it off again must therefore come after this
        // one.
        mScrollArea->setWidget(content);
        // The panel shows through.
        mScrollArea->setAutoFillBackground(false);
        mScrollArea->viewport()->setAutoFillBackground(false);
        content->setAutoFillBackground(false);
        // Content 800 wide with a bar of 16 gives an area of 816, centred in a panel of 1024 at
        // (1024 - 816) / 2 = 104. The bar is always shown, so its width is always taken up.
        const int width = content->width() + mScrollArea->verticalScrollBar()->sizeHint().width();
        mScrollArea->setGeometry((w - width) / 2, top, width, room);
    }
    content->show();

    // Title and Back are siblings of the panel created after it, so they are stacked above it.
    mTitle = new cTextDisplay(this);
    mTitle->SetFontStyle(
        cTouchScreenServices::StylesFor(this).TouchScreenFonts()->Style(UnconnectedStyles::cTitleStyle));
    mTitle->SetAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    mTitle->setGeometry(w / 2 - UnconnectedRoot::Scaled(200), UnconnectedRoot::Scaled(30), UnconnectedRoot::Scaled(400),
                        UnconnectedRoot::Scaled(UnconnectedRoot::cTextHeight));
    mTitle->SetText(title);

    mBackButton = new cSwitchWidget(this);
    SetSwitchWidgetStyleAndFonts(mBackButton, QStringLiteral("MOMENTARY_DEFAULT"));
    mBackButton->SetLabelText(QCoreApplication::translate("cUnconnectedSubForm", "Back", "Button label"));
    mBackButton->setGeometry(w - UnconnectedRoot::Scaled(130), h - UnconnectedRoot::Scaled(90),
                             UnconnectedRoot::Scaled(75), UnconnectedRoot::Scaled(UnconnectedRoot::cButtonHeight));
    // Back only hides the sub-form. The object and its content stay alive, and the next press of
    // the root's button shows the same ones again.
    connect(mBackButton, &cSwitchWidget::Released, this, &QWidget::hide);
}

// Working from the event rather than from Back covers every way of being hidden, including the
// root itself being hidden while the sub-form is open.
void cUnconnectedSubForm::hideEvent(QHideEvent* event)
{
    cFormBase::hideEvent(event);
    AboutToHideForm();
}

// ------------------------------------------------------------------ root form

cUnconnectedRootForm::cUnconnectedRootForm(cTouchScreenServices& services, eTouchScreenConnectionFailedSubTypes subType,
                                           QWidget* parent)
    : cFormBase(parent)
    , mServices(services)
    , mFailureSubType(subType)
{
    // Must precede CreateUI, which looks up fonts and discovery through this form.
    cUIServices::Attach(this, &services);
    setObjectName(QStringLiteral("UnconnectedRootForm"));
    CreateUI();
}

// The counters go first, inside the lock's scope; the managers are deleted after it is released.
// Deleting null does nothing, so a unit that never counted as connected needs no check.
cUnconnectedRootForm::~cUnconnectedRootForm()
{
    {
        cSyscallPollLocker lock;
        delete mTarvexNetwork.mCounter;
        delete mSurfaceNetwork.mCounter;
    }
    delete mTarvexNetwork.mManager;
    delete mSurfaceNetwork.mManager;
}

cPopupMessage* cUnconnectedRootForm::GetShutDownPopup() const
{
    // mQuestions is set at the end of CreateUI, which the constructor runs, so it is there for any
    // caller holding a finished screen.
    return mQuestions->GetShutDownPopup();
}

cPopupMessage* cUnconnectedRootForm::GetRestartPopup() const
{
    return mQuestions->GetRestartPopup();
}

// Meant to run once, from the constructor. It stores the network objects in raw pointers that the
// destructor deletes, so a second run would lose the first set.
void cUnconnectedRootForm::CreateUI()
{
    mPanel = new cStyledPanel(this);
    mPanel->SetStyle(QStringLiteral("GREY_BLUE_BACKGROUND_SILVER_BORDER"), true);
    mPanel->setGeometry(cZEMScreenScaling::GetScaledGeometry(0, 0, 1024, 768));
    resize(mPanel->size());
    const int W = mPanel->width();
    const int H = mPanel->height();

    // The texts.
    for (int text = 0; text < eNumberOfTexts; ++text)
    {
        const UnconnectedRoot::sTextPlace& place = UnconnectedRoot::cTextPlaces[text];
        auto* display = new cTextDisplay(this);
        display->SetFontStyle(cTouchScreenServices::StylesFor(this).TouchScreenFonts()->Style(place.mStyle));
        display->SetAlignment(place.mAlignment | Qt::AlignVCenter);
        // The table's left is 0 for the title and version, whose real place depends on the panel's
        // width. The title starts 200 units left of the middle and is 400 wide, so it is centred;
        // the version starts 250 from the right edge and is 200 wide, ending 50 short of it.
        int left = UnconnectedRoot::Scaled(place.mLeft);
        if (text == eTitle)
            left = W / 2 - UnconnectedRoot::Scaled(200);
        else if (text == eVersion)
            left = W - UnconnectedRoot::Scaled(250);
        display->setGeometry(left, UnconnectedRoot::Scaled(place.mTop), UnconnectedRoot::Scaled(place.mWidth),
                             UnconnectedRoot::Scaled(UnconnectedRoot::cTextHeight));
        mTexts[text] = display;
    }
    mTexts[eSurfaceTargetLabel]->SetText(tr("Target Surface:"));
    mTexts[eSurfaceStateLabel]->SetText(tr("State:"));
    mTexts[eSurfaceFirmwareLabel]->SetText(tr("Firmware:"));
    mTexts[eTarvexTargetLabel]->SetText(tr("Target Tarvex:"));
    mTexts[eTarvexStateLabel]->SetText(tr("State:"));
    mTexts[eTarvexFirmwareLabel]->SetText(tr("Firmware:"));
    // The surface's target and its label are hidden, though the target's text is still filled in
    // below and can be read through GetText.
    mTexts[eSurfaceTargetLabel]->hide();
    mTexts[eSurfaceTarget]->hide();

    // Guards the table index. With 14 rows a subtype of 14 or a negative one falls back to the row
    // of TSCFST_INVALID_STATE, while GetFailureSubType still returns the value as given.
    const bool known = mFailureSubType >= 0 && mFailureSubType < UnconnectedRoot::cNumberOfFailures;
    const UnconnectedRoot::sFailure& failure =
        UnconnectedRoot::cFailures[known ? mFailureSubType : TSCFST_INVALID_STATE];
    mTexts[eTitle]->SetText(tr(failure.mTitle));
    KV_HISTORY("%s", qPrintable(mTexts[eTitle]->GetText()));

    mFirmwareVersions = std::make_unique<cUIFirmwareVersions>(mServices.GetStyles());
    mTexts[eVersion]->SetText(UnconnectedRoot::WithoutBuild(mFirmwareVersions->GetProgramVersion()));
    mTexts[eSurfaceFirmware]->SetText(UnconnectedRoot::WithoutBuild(mFirmwareVersions->GetSurfaceFirmwareVersion()));
    mTexts[eTarvexFirmware]->SetText(UnconnectedRoot::WithoutBuild(mFirmwareVersions->GetTarvexFirmwareVersion()));

    // Either discovery may be absent, or may have no object. Both cases end as a null unit, which
    // is shown as "Not Connected" and leaves its connected flag false.
    cSurfaceDiscovery* surfaceDiscovery = cTouchScreenServices::StylesFor(this).SurfaceDiscoveryIfMade();
    cDiscovery* tarvexDiscovery = cTouchScreenServices::StylesFor(this).EngineDiscoveryIfMade();
    cSurfaceDiscoveryObject* surface = surfaceDiscovery ? surfaceDiscovery->GetSurfaceDiscoveryObject() : nullptr;
    cDedodUriDiscoveryObject* tarvex = tarvexDiscovery ? tarvexDiscovery->GetDedodUriDiscoveryObject() : nullptr;
    if (surface)
    {
        // Both target names come from the surface's object. Without a surface, the Tarvex's target
        // stays unset even when a Tarvex object was found.
        mTexts[eSurfaceTarget]->SetText(UnconnectedRoot::WithoutSlashes(surface->GetHostPrefix()));
        mTexts[eTarvexTarget]->SetText(UnconnectedRoot::WithoutSlashes(surface->GetDedodUriHostName()));
    }

    auto stateText = [&](const char* state, const cDiscoveryObjectBase* unit, const char* typePrefix) {
        // Compares addresses, which is how the two markers are told from real texts. The unit is
        // used without a null check in these two branches, so call this only with an existing
        // unit.
        if (state == UnconnectedRoot::cBootStatus)
            return GetErrorString(unit->GetBootStatus());
        if (state == UnconnectedRoot::cUnitType)
            return QLatin1String(typePrefix) + QString::fromLatin1(unit->GetUnitTypeString());
        return tr(state);
    };
    if (surface)
    {
        mTexts[eSurfaceState]->SetText(stateText(failure.mSurfaceState, surface, "Invalid Surface Unit Type: "));
        // This flag later decides whether the surface gets network objects. For "Connection
        // canceled" the row says true for the surface and false for the Tarvex, so at most the
        // surface's settings can be opened.
        mSurfaceConnected = failure.mSurfaceConnected;
    }
    else
        mTexts[eSurfaceState]->SetText(tr("Not Connected"));
    if (tarvex)
    {
        mTexts[eTarvexState]->SetText(stateText(failure.mTarvexState, tarvex, "Invalid Tarvex Unit Type: "));
        mTarvexConnected = failure.mTarvexConnected;
    }
    else
        mTexts[eTarvexState]->SetText(tr("Not Connected"));

    // The buttons.
    const int w = UnconnectedRoot::Scaled(UnconnectedRoot::cButtonWidth);
    const int h = UnconnectedRoot::Scaled(UnconnectedRoot::cButtonHeight);
    // One row per button: the label, the slot for its press, and its position in pixels, already
    // scaled, unlike the positions in cTextPlaces.
    struct sButtonPlace
    {
        const char* mLabel;
        void (cUnconnectedRootForm::*mSlot)();
        int mLeft;
        int mTop;
    };
    const int right = W - w - UnconnectedRoot::Scaled(50);
    // For a panel of 1024 by 768 at a factor of 1, this row is at 384 - 15 + 220 = 589 and the
    // power row at 669. Power Down then starts at 512 - 90 - 185 = 237 and Restart at 607.
    const int bottomRow = H / 2 - h / 2 + UnconnectedRoot::Scaled(220);
    const int powerRow = H / 2 - h / 2 + UnconnectedRoot::Scaled(300);
    // Indexed by eButton, so the rows must follow that enum's order; otherwise GetButton and the
    // hiding and disabling by name would hit the wrong button.
    const sButtonPlace places[eNumberOfButtons] = {
        {QT_TR_NOOP("Choose Surface"), &cUnconnectedRootForm::ChooseSurfacePressed, UnconnectedRoot::Scaled(50),
         UnconnectedRoot::Scaled(200)},
        {QT_TR_NOOP("Choose Tarvex"), &cUnconnectedRootForm::ChooseTarvexPressed, UnconnectedRoot::Scaled(50),
         UnconnectedRoot::Scaled(360)},
        {QT_TR_NOOP("Network Settings"), &cUnconnectedRootForm::NetworkSettingsPressed, right,
         UnconnectedRoot::Scaled(360)},
        {QT_TR_NOOP("Firmware"), &cUnconnectedRootForm::FirmwareVersionsPressed, right, UnconnectedRoot::Scaled(200)},
        {QT_TR_NOOP("Change User"), &cUnconnectedRootForm::ChangeUserPressed, UnconnectedRoot::Scaled(50), bottomRow},
        {QT_TR_NOOP("Diagnostics"), &cUnconnectedRootForm::EventLogsPressed, W / 2 - w / 2, bottomRow},
        {QT_TR_NOOP("Help"), &cUnconnectedRootForm::HelpPressed, right, bottomRow},
        {QT_TR_NOOP("Power Down"), &cUnconnectedRootForm::ShutDownPressed, W / 2 - w / 2 - UnconnectedRoot::Scaled(185),
         powerRow},
        {QT_TR_NOOP("Restart"), &cUnconnectedRootForm::RestartPressed, W / 2 - w / 2 + UnconnectedRoot::Scaled(185),
         powerRow},
    };
    for (int button = 0; button < eNumberOfButtons; ++button)
    {
        auto* made = new cSwitchWidget(mPanel);
        SetSwitchWidgetStyleAndFonts(made, QStringLiteral("MOMENTARY_DEFAULT"));
        made->SetLabelText(tr(places[button].mLabel, "Button label"));
        made->setGeometry(places[button].mLeft, places[button].mTop, w, h);
        connect(made, &cSwitchWidget::Pressed, this, places[button].mSlot);
        mButtons[button] = made;
    }
    // These are created and then hidden, so mButtons has no null entries and ActionPopupResult can
    // go through its list unchecked.
    mButtons[eChooseSurface]->hide();
    mButtons[eChangeUser]->hide();
    mButtons[eHelp]->hide();
    // Depends on the surface object, not on mSurfaceConnected. After "Connection to Surface
    // failed" that flag is false, yet the choice is still offered if an object with an accepted
    // version exists.
    const bool tarvexChoice =
        surface && surface->IsVersionAccepted() && mFailureSubType != TSCFST_SURFACE_HARDWARE_FAILURE;
    mButtons[eChooseTarvex]->setVisible(tarvexChoice);
    // The same flags create the network objects below, so the button is visible only when there is
    // at least one unit to show settings for.
    mButtons[eNetworkSettings]->setVisible(mSurfaceConnected || mTarvexConnected);

    // The network objects, the surface's first.
    if (mSurfaceConnected)
    {
        {
            // The lock covers only the counter's creation; the inner braces release it before the
            // manager is made. The surface is not null here, since its flag is set only when the
            // object exists.
            cSyscallPollLocker lock;
            mSurfaceNetwork.mCounter = new cNetworkConnectionCounter(surface, "Surface UI Unit Name Manager");
        }
        mSurfaceNetwork.mManager = new cUINetworkSettingsManager(surface, false);
    }
    if (mTarvexConnected)
    {
        {
            cSyscallPollLocker lock;
            mTarvexNetwork.mCounter = new cNetworkConnectionCounter(tarvex, "Tarvex UI Unit Name Manager");
        }
        mTarvexNetwork.mManager = new cUINetworkSettingsManager(tarvex, true);
    }

    mQuestions = std::make_unique<cPowerQuestions>(this);
}

// Null until the button's sub-form has first been opened, and for buttons that have none.
cUnconnectedSubForm* cUnconnectedRootForm::GetSubForm(eButton button) const
{
    switch (button)
    {
    case eChooseSurface:
        return mSelectSurfaceSubForm;
    case eChooseTarvex:
        return mSelectTarvexSubForm;
    case eNetworkSettings:
        return mNetworkSettingsSubForm;
    case eFirmware:
        return mFirmwareSubForm;
    case eDiagnostics:
        return mDiagnosticsSubForm;
    default:
        return nullptr;
    }
}

// Takes the member pointer by reference, so that the sub-form built here is remembered. The maker
// is a plain function pointer, so the lambdas passed in capture nothing and get the screen as
// their argument.
void cUnconnectedRootForm::ShowSubForm(cUnconnectedSubForm*& subForm, cFormBase* (*make)(cUnconnectedRootForm&),
                                       const char* title)
{
    if (!subForm)
    {
        // When the maker returns null the member stays null, nothing is shown, and the next press
        // tries again.
        cFormBase* content = make(*this);
        if (!content)
            return;
        // Translated here, so callers pass the source text marked with QT_TR_NOOP.
        subForm = new cUnconnectedSubForm(content, tr(title), this);
        AddChildForm(subForm);
        subForm->hide();
    }
    // Runs at every showing, not just the first, and before the form becomes visible.
    subForm->AboutToShowForm();
    subForm->show();
    // Brings it above the root's texts and panel and above sub-forms built earlier or later.
    subForm->raise();
}

void cUnconnectedRootForm::ChooseSurfacePressed()
{
    ShowSubForm(
        mSelectSurfaceSubForm,
        [](cUnconnectedRootForm& form) -> cFormBase* {
            // No parent is given, because the sub-form's constructor places the content in its
            // panel or scroll area. This form receives the services directly, so it does not go
            // through Attached.
            return new cSelectTargetSurfaceFormParent(form.mServices, nullptr);
        },
        QT_TR_NOOP("Select Target Surface"));
}

void cUnconnectedRootForm::ChooseTarvexPressed()
{
    ShowSubForm(
        mSelectTarvexSubForm,
        [](cUnconnectedRootForm& form) -> cFormBase* {
            // Without its own background: the sub-form's panel is behind it.
            return new cSelectTargetTarvexFormParent(form.mServices, false, nullptr);
        },
        QT_TR_NOOP("Select Target Tarvex"));
}

void cUnconnectedRootForm::NetworkSettingsPressed()
{
    ShowSubForm(
        mNetworkSettingsSubForm,
        [](cUnconnectedRootForm& form) -> cFormBase* {
            // The form is given these pointers but the screen stays responsible for deleting the
            // objects.
            const sUnitNetwork& surface = form.mSurfaceNetwork;
            const sUnitNetwork& tarvex = form.mTarvexNetwork;
            cFormBase* content = nullptr;
            // With both units, the two pairs go in surface first and the heading names the
            // Tarvex's part. With one, the shorter constructor takes that unit's pair alone.
            if (surface.Exists() && tarvex.Exists())
                content = new cNetworkFormParent(form.mServices.GetStyles(), surface.mCounter, surface.mManager,
                                                 tarvex.mCounter, tarvex.mManager, tr("Tarvex Network Settings"), true,
                                                 nullptr);
            else if (surface.Exists() || tarvex.Exists())
            {
                // The one unit that answered, alone.
                const sUnitNetwork& unit = surface.Exists() ? surface : tarvex;
                content =
                    new cNetworkFormParent(form.mServices.GetStyles(), unit.mCounter, unit.mManager, true, nullptr);
            }
            else
            {
                // Returning null makes ShowSubForm build nothing. The button is hidden in this
                // state, so only a direct call of the slot gets here.
                KV_ERR("No valid network settings managers");
                return nullptr;
            }
            return UnconnectedRoot::Attached(content, form.mServices);
        },
        QT_TR_NOOP("Surface Network Settings"));
}

void cUnconnectedRootForm::FirmwareVersionsPressed()
{
    // This maker needs no written return type, because Attached already returns cFormBase*; the
    // makers that return a derived form directly have to state it.
    ShowSubForm(
        mFirmwareSubForm,
        [](cUnconnectedRootForm& form) {
            // Centred on the whole screen; with no unit connected Update only
            // asks for the restart.
            return UnconnectedRoot::Attached(new cFirmwareUpdateForm(true, true, nullptr), form.mServices);
        },
        QT_TR_NOOP("Firmware"));
}

void cUnconnectedRootForm::EventLogsPressed()
{
    // Does the work of ShowSubForm itself, because the event log is also kept under its own type
    // for the ChangeFormType call at every press.
    if (!mDiagnosticsSubForm)
    {
        mEventLogForm = new cEventLogForm(mServices, nullptr, UnconnectedRoot::cEventLogAggregatorName);
        mDiagnosticsSubForm = new cUnconnectedSubForm(mEventLogForm, tr("Diagnostics"), this);
        AddChildForm(mDiagnosticsSubForm);
        mDiagnosticsSubForm->hide();
    }
    // The detailed view, whose button deletes the logs.
    mEventLogForm->ChangeFormType(EVENT_FORM_TYPE_DETAILED);
    // Follows the change of type, so the form is already in the detailed view when it is told that
    // it will be shown.
    mDiagnosticsSubForm->AboutToShowForm();
    mDiagnosticsSubForm->show();
    mDiagnosticsSubForm->raise();
}

void cUnconnectedRootForm::ShutDownPressed()
{
    // Only asks; the shutdown itself waits for the answer in ActionPopupResult. Restart works the
    // same way.
    mQuestions->AskShutDown();
}

void cUnconnectedRootForm::RestartPressed()
{
    mQuestions->AskRestart();
}

// mQuestions turns the popup and its result into an answer. Anything other than a shutdown or
// restart ends here, with the buttons left enabled.
void cUnconnectedRootForm::ActionPopupResult(cPopupMessage* popup, eMessageResult result)
{
    const cPowerQuestions::eAnswer answer = mQuestions->Answer(popup, result);
    if (answer != cPowerQuestions::eShutDown && answer != cPowerQuestions::eRestart)
        return;
    // The buttons are disabled before the shell is called, so the screen's power buttons cannot
    // start a second request while the first is under way.
    const bool shutDown = answer == cPowerQuestions::eShutDown;
    // Diagnostics and Help stay enabled.
    for (eButton button :
         {ePowerDown, eRestart, eChooseSurface, eChooseTarvex, eNetworkSettings, eFirmware, eChangeUser})
        mButtons[button]->setEnabled(false);
    iTouchScreenShell* shell = mServices.GetShell();
    if (!shell)
    {
        KV_ERR("No touch-screen shell to %s", shutDown ? "shut down" : "restart the unit");
        return;
    }
    if (shutDown)
        shell->ShutDown();
    else
        shell->RestartSBC();
}

/*
 * Builds the engine's and the surface's audio clock pages: layout first, then locally named
 * drivers, then the links to the units' objects. Both pages hold a cWordClockOutChoice linked to
 * the same engine object, so their word-clock lists follow one value. The clock source and
 * word-clock lists pass values through slots here, while the remaining controls are tied to their
 * drivers without one. On the surface page a transparent guard over each converter switch sends a
 * press to a warning before the converter can be turned off. Drivers are made, linked and deleted
 * under cSyscallPollLocker.
 */
#include "TouchScreen/Forms/Setup/Audio/cAudioSyncForms.h"

#include "DedodUri/Protocol/ClockProtocol.h"
#include "DedodUri/Protocol/DigitalIOProtocol.h"
#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cTrace.h"
#include "KVNet/Core/sParameterLinkingCommand.h"
#include "KVNet/Protocol/ParameterLink.h"
#include "QtGUIComponents/KVNetDrivers/cListboxControlDriverWrapper.h"
#include "QtGUIComponents/KVNetDrivers/cQtSignalSlotDrivers.h"
#include "QtGUIComponents/KVNetDrivers/cSwitchWidgetDriver.h"
#include "QtGUIComponents/Widgets/Buttons/cLEDWidget.h"
#include "QtGUIComponents/Widgets/Buttons/cSwitchWidget.h"
#include "QtGUIComponents/Widgets/Drawing/cColouredWidget.h"
#include "QtGUIComponents/Widgets/Drawing/cGraphicsFactory.h"
#include "QtGUIComponents/Widgets/Drawing/cStyledPanel.h"
#include "QtGUIComponents/Widgets/Lists/cListSelectionWidget.h"
#include "QtGUIComponents/Widgets/Texts/cLabeledComponent.h"
#include "QtGUIComponents/Widgets/Texts/cTextDisplay.h"
#include "Surface/ClockListItems/cClockListItems.h"
#include "Surface/Protocol/SurfaceOutputsProtocol.h"
#include "TouchScreen/Core/cTouchScreenServices.h"
#include "TouchScreen/Forms/Setup/Audio/AudioSetupParts.h"
#include "ZEMCommon/TouchScreen/UIManagers/UnitObjectName.h"
#include "ZEMQtGUIComponents/Controls/cSwitchWidgetStyleAndFonts.h"
#include "ZEMQtGUIComponents/Highlights/BlockingWidget.h"
#include "ZEMQtGUIComponents/Popups/PopupMessage.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace AudioSyncForms
{
// Clock sources in list order (the driver's values in the same order).
constexpr UBYTE cClockSources[] = {0, 8, 1, 2, 3, 11, 9, 10};
// Word-clock list positions 0 to 2 and the values they send; the value a
// driver index (0 to 3) shows at.
constexpr UBYTE cWordClockValues[] = {1, 2, 3};
// Undoes cWordClockValues for indices 1 to 3, which show at positions 0 to 2. Index 0 has no row
// of its own and shows at position 2, as index 3 does.
constexpr int cWordClockPositionOf[] = {2, 0, 1, 2};

QString Common(const char* text, const char* comment)
{
    // Looks the text up in a context shared between classes, which tr would not search. Qt uses
    // the comment to tell equal texts apart, so it has to match the translation entry.
    return QCoreApplication::translate("cUICommonTr", text, comment);
}
// A link both ways of a unit's clock value into a local object's,
// synced at once.
void LinkNow(const std::string& source, const char* destination)
{
    // The destination has to be spelled exactly as the name its driver was made with in CreateUI,
    // since the text is all that ties them.
    ParameterLink::Make({{ParameterLink::AtMethod(source, ClockProtocol::P_VALUE),
                          ParameterLink::AtMethod(destination, ClockProtocol::P_VALUE), true, ParameterLink::cSync}},
                        ParameterLink::cLink);
}
std::string Prefixed(const QString& prefix, const char* name)
{
    // The result can be empty when a name is refused; the callers test for that before they link.
    return UnitObjectName::Join(prefix.toStdString(), name);
}
cLabeledComponent* Labelled(const QString& label, QWidget* component, QWidget* parent)
{
    auto* holder = new cLabeledComponent(parent);
    holder->Init(label, AudioSetupParts::Font(AudioSetupParts::cLabelStyle), component, 2, LABEL_ABOVE);
    return holder;
}
// The page's panel inside its 7-unit margin.
cStyledPanel* MakeMainPanel(QWidget* form)
{
    auto* outer = new QVBoxLayout(form);
    // These margins are plain layout pixels and do not go through Sized, so they stay the same at
    // every screen scale.
    outer->setContentsMargins(7, 7, 7, 7);
    auto* panel = new cStyledPanel(form);
    panel->setObjectName(QStringLiteral("mMainPanel"));
    panel->SetStyle(QStringLiteral("GREY_BLUE_BACKGROUND_SILVER_BORDER"), false);
    outer->addWidget(panel);
    return panel;
}
// The BNC socket's caption and switch, centred in the page's rows.
void AddBNCBlock(const QString& caption, QSize least, QWidget* panel, QVBoxLayout* rows, cTextDisplay*& text,
                 cSwitchWidget*& bnc)
{
    // Both widgets are handed back through the reference parameters. A page keeps them in its
    // layout on every unit, and then either hides them or gives the switch its style and driver.
    text = new cTextDisplay(caption, AudioSetupParts::Font(AudioSetupParts::cLabelStyle), panel);
    text->setObjectName(QStringLiteral("mBNCInOutTextDisplay"));
    text->SetAlignment(Qt::AlignCenter);
    text->setMinimumSize(least);
    bnc = new cSwitchWidget(panel);
    bnc->setObjectName(QStringLiteral("mBNCInOutSwitchWidget"));
    rows->addWidget(text, 0, Qt::AlignHCenter);
    rows->addWidget(bnc, 0, Qt::AlignHCenter);
}
// The BNC socket's "Out"/"In" switch of a compact unit.
void MakeBNCSwitch(cSwitchWidget* bnc)
{
    bnc->SetStyle(QStringLiteral("LATCHING_GREY_GREEN"), false);
    SetSwitchWidgetStyleAndFonts(bnc, QStringLiteral("LATCHING_GREY_GREEN"));
    bnc->SetLabelText(Common("Out", "Button label"), Common("In", "Button label"));
    bnc->setFixedSize(AudioSetupParts::Sized(60, 45));
}
} // namespace AudioSyncForms

// ---------------------------------------------------------------------------
// The word-clock output list

cWordClockOutChoice::cWordClockOutChoice(cFormBase* form, const cTouchScreenServices* services, const char* driverName,
                                         const char* listBoxName, const QString& helpName)
    : QObject(form)
    , mList(new cListSelectionWidget(form))
{
    mList->setObjectName(QStringLiteral("mWordClockOutSelect"));
    AudioSetupParts::InitList(mList, form);
    mList->GetPopup()->mHelpKey = helpName;
    mList->setFixedSize(AudioSetupParts::Sized(180, 35));
    // The rows follow cWordClockValues, and the slot below finds the value to send by row, so both
    // must keep the same order.
    for (UBYTE value : AudioSyncForms::cWordClockValues)
        mList->AddItem(new cWordClockOutListItem(eWordClockOut(value), form), false);
    // Selected before the signals are connected, so filling the list sends nothing to the driver.
    mList->SetCurrentIndex(0);
    cSyscallPollLocker lock;
    // Four values although the list offers three: 0 needs an index too, so that it can be shown
    // when it comes in.
    mDriver = new cQtSignalSlotListBoxDriver(driverName, {0, 1, 2, 3}, 50);
    mListDriver =
        new cListboxControlDriverWrapper(mList->GetUserControl(), listBoxName, AudioSetupParts::Controllers(services),
                                         cListboxControlDriverWrapper::INDEX_DRIVER);
    connect(mList, &cListSelectionWidget::CurrentIndexChanged, this,
            &cWordClockOutChoice::BNCWordClockListIndexChanged);
    connect(mDriver, &cQtSignalSlotListBoxDriver::CurrentIndexChanged, this, &cWordClockOutChoice::BNCWordClockChanged);
}

cWordClockOutChoice::~cWordClockOutChoice()
{
    // The lock covers the deletion as it covered the making of the driver.
    cSyscallPollLocker lock;
    delete mDriver;
}

void cWordClockOutChoice::Link(const ParameterLink::sAddress& wordClockOut)
{
    cSyscallPollLocker lock;
    // The qualified name calls the base class's Link, whatever overloads the driver's own class
    // has.
    mDriver->cSwitchBaseDriver::Link(wordClockOut, 0, 1);
}

void cWordClockOutChoice::BNCWordClockListIndexChanged()
{
    // A position without a table entry is traced and nothing is sent, so the driver keeps its
    // value.
    const int position = mList->CurrentIndex();
    if (position < 0 || position > 2)
    {
        KV_ERR("Unhandled mBNCWordClockSelect %d", position);
        return;
    }
    // Rows count from 0 and values from 1: the first row sends 1, the third sends 3.
    mDriver->SetValue(AudioSyncForms::cWordClockValues[position]);
}

void cWordClockOutChoice::BNCWordClockChanged()
{
    // The driver's values are 0 to 3 in order, so its index equals the value; index 2 selects the
    // second row.
    const int index = mDriver->GetCurrentIndex();
    if (index < 0 || index > 3)
    {
        KV_ERR("Unhandled mBNCWordClockDriver CurrentIndex %d", index);
        return;
    }
    mList->SetCurrentIndex(AudioSyncForms::cWordClockPositionOf[index]);
}

// ---------------------------------------------------------------------------
// The Tarvex's page

cAudioSyncForm::cAudioSyncForm(const cTouchScreenServices* services, bool compact, QWidget* parent)
    : cFormBase(parent)
{
    setObjectName(QStringLiteral("AudioSyncForm"));
    mHelpKey = QStringLiteral("AudioSync");
    resize(AudioSetupParts::Sized(844, 524));
    // The links need the drivers and the word-clock choice that CreateUI makes, so the two calls
    // keep this order.
    CreateUI(services, compact);
    CreateAssignments(services);
    new cPermissionBlockingWidget(this, eUserPermissionAudioSettings);
}

cAudioSyncForm::~cAudioSyncForm()
{
    // The BNC driver is null on a unit that is not compact, which delete accepts. The lamp's image
    // set belongs to the page and is freed here as well.
    cSyscallPollLocker lock;
    delete mLockLEDDriver;
    delete mClockSourceDriver;
    delete mBNCSwitchDriver;
    delete mLEDImages;
}

void cAudioSyncForm::CreateUI(const cTouchScreenServices* services, bool compact)
{
    using namespace AudioSyncForms;
    using AudioSetupParts::Sized;
    mMainPanel = MakeMainPanel(this);
    auto* rows = new QVBoxLayout(mMainPanel);

    mClockSourceSelect = new cListSelectionWidget(this);
    mClockSourceSelect->setObjectName(QStringLiteral("mClockSourceSelect"));
    AudioSetupParts::InitList(mClockSourceSelect, this);
    mClockSourceSelect->GetPopup()->mHelpKey = QStringLiteral("ClockSourceSelect");
    mClockSourceSelect->setFixedSize(Sized(280, 35));
    QList<UBYTE> sources;
    // Each source goes into the list and into the driver's values in the same pass, so a row and a
    // driver index mean the same source: value 8 is row 1 and index 1. ClockSourceChanged depends
    // on this.
    for (UBYTE source : cClockSources)
    {
        mClockSourceSelect->AddItem(new cClockSourcesListItem(eClockSource(source), mClockSourceSelect), false);
        sources << source;
    }
    // No slot is connected yet, so the first row is a display default and is not sent as a choice.
    mClockSourceSelect->SetCurrentIndex(0);

    mLockLED = new cLEDWidget(this);
    mLockLED->setObjectName(QStringLiteral("mSyncLockIcon"));
    // Allocated by the page, which keeps the pointer to free it in its destructor: a cross for
    // off, a tick for on.
    mLEDImages = new sLEDImages;
    const QSize icon = Sized(35, 35);
    mLEDImages->mOff =
        cTouchScreenServices::StylesFor(this).Graphics()->GetIcon(icon, QStringLiteral("CROSS")).toImage();
    mLEDImages->mOn = cTouchScreenServices::StylesFor(this).Graphics()->GetIcon(icon, QStringLiteral("TICK")).toImage();
    mLockLED->SetLEDImages(mLEDImages, true);

    auto* top = new QHBoxLayout();
    top->addStretch();
    top->addWidget(Labelled(tr("Audio Clock Source"), mClockSourceSelect, mMainPanel));
    top->addWidget(Labelled(tr("Audio Sync Lock"), mLockLED, mMainPanel));
    top->addStretch();
    rows->addStretch();
    rows->addLayout(top);
    rows->addStretch();

    AddBNCBlock(Common("Tarvex BNC Wordclock Socket", "Audio Sync"), Sized(180, 40), mMainPanel, rows, mBNCText,
                mBNCSwitch);
    rows->addStretch();

    mWordClock = new cWordClockOutChoice(this, services, "Audio BNC Wordclock Out", "Audio BNC Wordclock Out ListBox",
                                         QStringLiteral("BNCWordclockOut"));
    rows->addWidget(Labelled(tr("BNC Wordclock Out\n(Tarvex & Surface)"), mWordClock->GetList(), mMainPanel), 0,
                    Qt::AlignHCenter);
    rows->addStretch();

    // Held to the end of the method, the early return included, because drivers are made both
    // before and after that return.
    cSyscallPollLocker lock;
    mClockSourceListDriver = new cListboxControlDriverWrapper(
        mClockSourceSelect->GetUserControl(), "Audio Sync Source Select ListBox",
        AudioSetupParts::Controllers(services), cListboxControlDriverWrapper::INDEX_DRIVER);
    mClockSourceDriver = new cQtSignalSlotListBoxDriver("Audio Sync Source Select", sources, 50);
    connect(mClockSourceSelect, &cListSelectionWidget::CurrentIndexChanged, this,
            &cAudioSyncForm::ClockSourceListIndexChanged);
    connect(mClockSourceDriver, &cQtSignalSlotListBoxDriver::CurrentIndexChanged, this,
            &cAudioSyncForm::ClockSourceChanged);
    // CreateAssignments links the engine's lock state to this name, so the lamp needs no slot.
    mLockLEDDriver = new cLEDWidgetDriver(mLockLED, "Audio Sync Lock Icon LED");
    // Without the compact socket, caption and switch are hidden and no BNC driver is made;
    // CreateAssignments then skips that link because the pointer is null.
    if (!compact)
    {
        mBNCText->hide();
        mBNCSwitch->hide();
        return;
    }
    MakeBNCSwitch(mBNCSwitch);
    mBNCSwitchDriver = new cSwitchControlDriverWrapper(mBNCSwitch, "Audio Sync BNC In Out Mode Switch");
}

void cAudioSyncForm::CreateAssignments(const cTouchScreenServices* services)
{
    using namespace AudioSyncForms;
    // Without services the names are formed with an empty prefix.
    const QString prefix = services ? services->GetEnginePrefix() : QString();
    const std::string source = Prefixed(prefix, ClockProtocol::cClockSourceName);
    const std::string wordClock = Prefixed(prefix, ClockProtocol::cWordClockOutName);
    const std::string locked = Prefixed(prefix, ClockProtocol::cPLLLockedName);
    const std::string bnc = Prefixed(prefix, ClockProtocol::cWordClockBNCName);
    // All four names are tested before the first link, so the page is linked as a whole or not at
    // all. The BNC name counts even on a unit that does not show the switch.
    if (source.empty() || wordClock.empty() || locked.empty() || bnc.empty())
    {
        KV_ERR("Audio sync page not linked: the engine's name is refused");
        return;
    }
    cSyscallPollLocker lock;
    // As in cWordClockOutChoice::Link, the base class's Link is called by name.
    mClockSourceDriver->cSwitchBaseDriver::Link(ParameterLink::AtMethod(source, ClockProtocol::P_VALUE), 0, 1);
    mWordClock->Link(ParameterLink::AtMethod(wordClock, ClockProtocol::P_VALUE));
    LinkNow(locked, "Audio Sync Lock Icon LED");
    if (mBNCSwitchDriver)
        LinkNow(bnc, "Audio Sync BNC In Out Mode Switch");
}

void cAudioSyncForm::ClockSourceListIndexChanged()
{
    // The value is taken from the item and not from the row number, as the source values are not
    // in numerical order. With no current item of this type the cast gives null and nothing is
    // sent.
    auto* item = dynamic_cast<cClockSourcesListItem*>(mClockSourceSelect->CurrentItem());
    if (item)
        mClockSourceDriver->SetValue(UBYTE(item->GetClockSource()));
}

void cAudioSyncForm::ClockSourceChanged()
{
    // The index is used as the row without a table, since CreateUI filled both in one order.
    mClockSourceSelect->SetCurrentIndex(mClockSourceDriver->GetCurrentIndex());
}

// ---------------------------------------------------------------------------
// The surface's page

cSurfaceAudioSyncForm::cSurfaceAudioSyncForm(const cTouchScreenServices* services, bool compact, QWidget* parent)
    : cFormBase(parent)
{
    setObjectName(QStringLiteral("SurfaceAudioSyncForm"));
    mHelpKey = QStringLiteral("SurfaceAudioSync");
    resize(AudioSetupParts::Sized(844, 524));
    // CreatePopups connects the guards made by CreateUI, and the links come last so that an
    // incoming converter state finds its guard and popup in place.
    CreateUI(services, compact);
    new cPermissionBlockingWidget(this, eUserPermissionAudioSettings);
    CreatePopups();
    CreateAssignments(services, compact);
}

cSurfaceAudioSyncForm::~cSurfaceAudioSyncForm()
{
    // The lock is needed for the driver; the button arrays were made with new[] in CreatePopups
    // and so go with delete[].
    cSyscallPollLocker lock;
    delete mBNCSwitchDriver;
    for (sButtonDetail* buttons : mPopupButtons)
        delete[] buttons;
}

void cSurfaceAudioSyncForm::CreateUI(const cTouchScreenServices* services, bool compact)
{
    using namespace AudioSyncForms;
    using AudioSetupParts::Sized;
    mMainPanel = MakeMainPanel(this);
    auto* rows = new QVBoxLayout(mMainPanel);

    mAESPanel = new cStyledPanel(mMainPanel);
    mAESPanel->setObjectName(QStringLiteral("mAESPanel"));
    mAESPanel->SetStyle(QStringLiteral("TITLEBAR_COMPRESSED_GREY_BLUE_BACKGROUND_SILVER_BORDER"), false);
    mAESPanel->SetFont(AudioSetupParts::Font(AudioSetupParts::cCaptionStyle), false);
    // The scaled title height is narrowed to UBYTE, so it is right only while 36 design units come
    // to less than 256 pixels.
    mAESPanel->SetTitle(tr("AES"), UBYTE(Sized(0, 36).height()), Qt::Horizontal, Qt::AlignHCenter);
    mAESPanel->setFixedSize(Sized(400, 240));
    auto* aes = new QVBoxLayout(mAESPanel);
    aes->setSpacing(Sized(0, 40).height());
    // Each margin is scaled along its own axis, with 0 for the unused one. The top 56 is the 36 of
    // the title plus 20, which matches the bottom margin.
    aes->setContentsMargins(Sized(20, 0).width(), Sized(0, 56).height(), Sized(20, 0).width(), Sized(0, 20).height());

    mAESRateSelect = new cListSelectionWidget(this);
    mAESRateSelect->setObjectName(QStringLiteral("mAESSampleRateSelect"));
    AudioSetupParts::InitList(mAESRateSelect, this);
    mAESRateSelect->GetPopup()->mHelpKey = QStringLiteral("AESSampleRateSelect");
    mAESRateSelect->setFixedSize(Sized(260, 35));
    // Row and rate are the same number here, so the list's index driver can be linked to the rate
    // directly, without a slot or a table.
    for (UBYTE rate : {0, 1, 2})
        mAESRateSelect->AddItem(new cAESSampleRateListItem(eAESSampleRate(rate), this), false);
    mAESRateSelect->SetCurrentIndex(0);
    mAESRateLabel = compact ? tr("AES 9/10 Out Sample Rate") : tr("AES 9/10, 11/12, 13/14 Out Sample Rate");
    aes->addWidget(Labelled(mAESRateLabel, mAESRateSelect, mAESPanel), 0, Qt::AlignHCenter);

    auto* converters = new QVBoxLayout();
    converters->setSpacing(Sized(0, 10).height());
    const QString labels[2] = {tr("AES In 9/10 SRC Enabled"), tr("AES In 11/12 SRC Enabled")};
    for (int pair = 0; pair < 2; ++pair)
    {
        auto* label = new cTextDisplay(labels[pair], AudioSetupParts::Font(AudioSetupParts::cLabelStyle), mAESPanel);
        label->setObjectName(pair == 0 ? QStringLiteral("mAESIn9_10SRCLabel") : QStringLiteral("mAESIn11_12SRCLabel"));
        label->SetAlignment(Qt::AlignRight | Qt::AlignVCenter);
        label->setMinimumSize(Sized(200, 30));
        auto* converter = new cSwitchWidget(mAESPanel);
        converter->setObjectName(pair == 0 ? QStringLiteral("m9_10SRCSwitch") : QStringLiteral("m11_12SRCSwitch"));
        SetSwitchWidgetStyleAndFonts(converter, QStringLiteral("LATCHING_GREY_GREEN"));
        converter->SetLabelText(Common("Off", nullptr), Common("On", nullptr));
        // The switch carries the bypass value, where 0 means the converter is in use, under a
        // caption that says enabled; the inversion reconciles the two.
        converter->SetInverted(true);
        converter->SetMousePressRedirect(false);
        converter->setFixedSize(Sized(60, 30));
        auto* row = new QHBoxLayout();
        row->setSpacing(Sized(10, 0).width());
        row->addWidget(label);
        row->addWidget(converter);
        converters->addLayout(row);
        mSRCLabels[size_t(pair)] = label;
        mSRCSwitches[size_t(pair)] = converter;
        // A press on a converter in use lands on its guard, which asks first.
        auto* guard = new cColouredWidget(converter, QColor(0, 0, 0, 0));
        // The guard is a child of the switch with an alpha of 0, so the switch shows through it.
        // CreatePopups connects its Pressed signal to the warning.
        guard->setObjectName(QStringLiteral("mSRCGuard%1").arg(pair));
        guard->SetMouseReportingEnabled(true);
        guard->SetMousePressRedirect(false);
        guard->SetMouseReleaseRedirect(false);
        mGuards[size_t(pair)] = guard;
        // The guard is in no layout, so nothing resizes it with the switch; the filter watches for
        // the switch's resize and refits it.
        converter->installEventFilter(this);
        connect(converter, &cSwitchWidget::StateChangedSignal, this, &cSurfaceAudioSyncForm::SRCSwitchStateChanged);
    }
    aes->addLayout(converters);
    // Only the widgets of the second pair are hidden. Its driver, popup and link are still made,
    // so the loops over both pairs need no compact case, and its guard disappears with the switch
    // that is its parent.
    if (compact)
    {
        mSRCLabels[1]->hide();
        mSRCSwitches[1]->hide();
    }

    rows->addStretch();
    rows->addWidget(mAESPanel, 0, Qt::AlignHCenter);
    rows->addStretch();
    AddBNCBlock(Common("Surface BNC Wordclock Socket", "Audio Sync"), Sized(250, 20), mMainPanel, rows, mBNCText,
                mBNCSwitch);
    rows->addStretch();
    mWordClock =
        new cWordClockOutChoice(this, services, "Surface Audio BNC Wordclock Out",
                                "Surface Audio BNC Wordclock Out ListBox", QStringLiteral("BNCWordClockSelect"));
    rows->addWidget(Labelled(tr("BNC Wordclock Out\n(Tarvex & Surface)"), mWordClock->GetList(), mMainPanel), 0,
                    Qt::AlignHCenter);
    rows->addStretch();

    // As on the engine's page, the lock lasts to the end of the method, over the early return.
    cSyscallPollLocker lock;
    mAESRateListDriver = new cListboxControlDriverWrapper(
        mAESRateSelect->GetUserControl(), "Surface Audio AES Sample Rate ListBox",
        AudioSetupParts::Controllers(services), cListboxControlDriverWrapper::INDEX_DRIVER);
    mSRCDrivers[0] = new cSwitchControlDriverWrapper(mSRCSwitches[0], "Surface Audio AES 910 SRC Enable Switch");
    mSRCDrivers[1] = new cSwitchControlDriverWrapper(mSRCSwitches[1], "Surface Audio AES 1112 SRC Enable Switch");
    if (!compact)
    {
        // The method returns before the BNC driver is made, so the destructor deletes null and
        // CreateAssignments leaves the link out.
        mBNCText->hide();
        mBNCSwitch->hide();
        return;
    }
    MakeBNCSwitch(mBNCSwitch);
    mBNCSwitchDriver = new cSwitchControlDriverWrapper(mBNCSwitch, "Surface Audio Sync BNC In Out Mode Switch");
}

void cSurfaceAudioSyncForm::CreatePopups()
{
    const QString titles[2] = {tr("Disabling AES In 9/10 SRC"), tr("Disabling AES In 11/12 SRC")};
    for (int pair = 0; pair < 2; ++pair)
    {
        // The array is passed to the popup but stays with the page, which keeps it in
        // mPopupButtons until its destructor.
        auto* buttons = new sButtonDetail[4];
        buttons[0] = {AudioSyncForms::Common("OK", "Button label"), MESSAGE_RESULT_POSITIVE_ACTION, 80,
                      QStringLiteral("MOMENTARY_GREEN")};
        buttons[1] = {AudioSyncForms::Common("Cancel", "Button label"), MESSAGE_RESULT_NO_ACTION, 80,
                      QStringLiteral("MOMENTARY_RED")};
        // The array has four places; the two that are not used are filled with BUTTON_NONE, which
        // leaves OK and Cancel.
        buttons[2] = BUTTON_NONE;
        buttons[3] = BUTTON_NONE;
        mPopupButtons[size_t(pair)] = buttons;
        mPopups[size_t(pair)] =
            new cPopupMessage(this, titles[pair], tr("Ensure AES sources are\nsync'd with internal clock."), buttons,
                              WARNING_ICON, true, true, nullptr, false);
        // The popup is built once and shown again on each press of its guard. Its answer is
        // handled in ActionPopupResult, which finds the pair by the popup's pointer.
        connect(mGuards[size_t(pair)], &cColouredWidget::Pressed, mPopups[size_t(pair)], &cPopupMessage::Display);
    }
    // Gives the guards their first place and visibility, before any resize or state change has
    // come in.
    FitGuards();
}

void cSurfaceAudioSyncForm::CreateAssignments(const cTouchScreenServices* services, bool compact)
{
    using namespace AudioSyncForms;
    // The page uses two prefixes: the word-clock output belongs to the engine, while the AES rate,
    // the BNC mode and the digital inputs belong to the surface.
    const QString engine = services ? services->GetEnginePrefix() : QString();
    const std::string surface = services ? services->GetSurfacePrefix().toStdString() : std::string();
    const std::string wordClock = Prefixed(engine, ClockProtocol::cWordClockOutName);
    const std::string rate = UnitObjectName::Join(surface, SurfaceOutputsProtocol::cAESSampleRateName);
    const std::string bnc = UnitObjectName::Join(surface, SurfaceOutputsProtocol::cWordClockBNCName);
    std::array<std::string, 2> inputs;
    // Digital inputs are numbered from 1 in their names, so pair 0, the 9/10 converter, is input 1
    // and pair 1 is input 2.
    for (int pair = 0; pair < 2; ++pair)
        inputs[size_t(pair)] =
            UnitObjectName::Make(surface.c_str(), SurfaceOutputsProtocol::cDigitalInputNamePattern, pair + 1);
    // Five names are tested before anything is linked, so one refused name leaves the whole page
    // unlinked.
    if (wordClock.empty() || rate.empty() || bnc.empty() || inputs[0].empty() || inputs[1].empty())
    {
        KV_ERR("Surface audio sync page not linked: a unit's name is refused");
        return;
    }
    cSyscallPollLocker lock;
    mWordClock->Link(ParameterLink::AtMethod(wordClock, ClockProtocol::P_VALUE));
    mAESRateListDriver->Link(
        ParameterLink::AtMethod(rate.c_str(), ParameterFamily::Method(SurfaceOutputsProtocol::AESSampleRate::eRate, 0)),
        0);
    // The switch state is linked to the bypass parameter itself: state 1 takes the converter out,
    // state 0 puts it in.
    for (int pair = 0; pair < 2; ++pair)
        mSRCDrivers[size_t(pair)]->Link(
            ParameterLink::AtMethod(inputs[size_t(pair)].c_str(),
                                    ParameterFamily::Method(DigitalInputProtocol::eSRCBypass, 0)),
            0, 1);
    if (compact && mBNCSwitchDriver)
        LinkNow(bnc, "Surface Audio Sync BNC In Out Mode Switch");
}

void cSurfaceAudioSyncForm::ActionPopupResult(cPopupMessage* popup, eMessageResult result)
{
    // Any answer but OK leaves the switch at 0 and its guard in place, so the next press asks
    // again.
    if (result != MESSAGE_RESULT_POSITIVE_ACTION)
        return;
    // State 1 is bypass on, which is what the popup's title calls disabling the converter. A popup
    // that belongs to neither pair changes nothing.
    for (int pair = 0; pair < 2; ++pair)
        if (popup == mPopups[size_t(pair)])
            mSRCSwitches[size_t(pair)]->SetState(1);
}

void cSurfaceAudioSyncForm::SRCSwitchStateChanged(UBYTE NewState)
{
    // The pair is found through sender(), so this works only when called by a switch's signal; a
    // direct call matches no switch. At state 0 the guard appears and a press asks first. At state
    // 1 it is hidden, so the converter can be put back in use with a plain press.
    for (int pair = 0; pair < 2; ++pair)
        if (sender() == mSRCSwitches[size_t(pair)])
            mGuards[size_t(pair)]->setVisible(NewState == 0);
}

// Each guard covers its switch's whole rectangle at every size, so no edge
// of the switch takes a press past the warning.
void cSurfaceAudioSyncForm::FitGuards()
{
    // Every guard has to exist by now, as none is tested for null.
    for (int pair = 0; pair < 2; ++pair)
    {
        cColouredWidget* guard = mGuards[size_t(pair)];
        // The guard is a child of the switch, so it takes rect(), which starts at 0, 0, and not
        // geometry(), which is relative to the switch's parent.
        guard->setGeometry(mSRCSwitches[size_t(pair)]->rect());
        // Keeps the guard above any other child of the switch, which would otherwise receive the
        // press.
        guard->raise();
        // The same rule as in SRCSwitchStateChanged, applied here to the current state, since a
        // refit comes without a state change.
        guard->setVisible(mSRCSwitches[size_t(pair)]->GetStateProperty() == 0);
    }
}

bool cSurfaceAudioSyncForm::eventFilter(QObject* watched, QEvent* event)
{
    // The first switch has its filter before the second guard is made, and FitGuards uses both
    // guards. The guards are filled in order, so testing the last one is enough.
    if (event->type() == QEvent::Resize && mGuards[1] && (watched == mSRCSwitches[0] || watched == mSRCSwitches[1]))
        FitGuards();
    // The resize is only observed here; the base class decides whether the event goes on to the
    // switch.
    return cFormBase::eventFilter(watched, event);
}

void cSurfaceAudioSyncForm::resizeEvent(QResizeEvent* event)
{
    // The constructor calls resize before the guards exist, but Qt holds back the resize event of
    // a widget that has not been shown, so this runs once they are made.
    cFormBase::resizeEvent(event);
    FitGuards();
}

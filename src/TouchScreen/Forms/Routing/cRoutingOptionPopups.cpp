/*
 * Builds the two option popups of the routing screen and ties their controls to engine parameters
 * through links made by object name. The DCA popup's link belongs to one channel, so a channel
 * change takes the old link down before making the next. The direct-output popup's links go to one
 * global object and are made in its constructor. A source picked in the list goes out from
 * SourcePointComboChanged; one reported by the engine arrives in EntrypointMessage on another
 * thread and reaches the list through a queued call to NewSourcePoint.
 */
#include "TouchScreen/Forms/Routing/cRoutingOptionPopups.h"

#include "DedodUri/Protocol/DCALevelsAndMutesProtocol.h"
#include "DedodUri/Protocol/DirectOutputProtocol.h"
#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cTrace.h"
#include "KVNet/Core/sParameterLinkingCommand.h"
#include "KVNet/Protocol/ParameterLink.h"
#include "KVNet/Protocol/ParameterFamily.h"
#include "QtGUIComponents/KVNetDrivers/cListboxControlDriverWrapper.h"
#include "QtGUIComponents/KVNetDrivers/cSwitchWidgetDriver.h"
#include "QtGUIComponents/Widgets/Buttons/cSwitchWidget.h"
#include "QtGUIComponents/Widgets/Lists/cListSelectionWidget.h"
#include "QtGUIComponents/Widgets/Texts/cLabeledComponent.h"
#include "QtGUIComponents/Widgets/Texts/cTextDisplay.h"
#include "TouchScreen/Core/cTouchScreenServices.h"
#include "ZEMCommon/TouchScreen/UIManagers/Channels/cChannel.h"
#include "ZEMCommon/TouchScreen/UIManagers/Shell/cExternalControllerManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/UnitObjectName.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUIManagerHolder.h"
#include "ZEMQtGUIComponents/Controls/cSwitchWidgetStyleAndFonts.h"
#include "ZEMQtGUIComponents/Highlights/BlockingWidget.h"
#include "ZEMQtGUIComponents/Popups/PopupMessage.h"
#include "ZEMQtGUIComponents/Styles/cTouchScreenFontManager.h"

#include <QCoreApplication>
#include <QMetaObject>

namespace RoutingOptionPopups
{
constexpr char cSourcePointContext[] = "Audio Source Points";
constexpr char cContext[] = "cRoutingOptionPopups";
constexpr int cLabelFont = 1;
constexpr char cSwitchStyle[] = "LATCHING_GREY_GREEN";

const sFontStyle& Font(const iUIStyles& styles, int entry)
{
    return styles.TouchScreenFonts()->Style(entry);
}

cSwitchWidget* MakeSwitch(QWidget* parent, const char* name, QRect geometry)
{
    auto* button = new cSwitchWidget(parent);
    button->setObjectName(QString::fromLatin1(name));
    SetSwitchWidgetStyleAndFonts(button, QString::fromLatin1(cSwitchStyle));
    button->setGeometry(geometry);
    return button;
}

cSwitchControlDriverWrapper* MakeSwitchDriver(cSwitchWidget* button, const char* name)
{
    cSyscallPollLocker lock;
    return new cSwitchControlDriverWrapper(button, name);
}
} // namespace RoutingOptionPopups

const char* InputChannelSourcePoints::Name(int point)
{
    // The order is the enum's, since the point number is the index. The context written out here
    // must equal cSourcePointContext, or TranslatedName looks the texts up in the wrong place.
    static const char* const names[cCount] = {
        QT_TRANSLATE_NOOP("Audio Source Points", "Post Preamp"),
        QT_TRANSLATE_NOOP("Audio Source Points", "Post LPF"),
        QT_TRANSLATE_NOOP("Audio Source Points", "Post Gate"),
        QT_TRANSLATE_NOOP("Audio Source Points", "Post Ins A Ret"),
        QT_TRANSLATE_NOOP("Audio Source Points", "Post PEQ"),
        QT_TRANSLATE_NOOP("Audio Source Points", "Post Comp"),
        QT_TRANSLATE_NOOP("Audio Source Points", "Post Ins B Ret"),
        QT_TRANSLATE_NOOP("Audio Source Points", "Post Delay"),
    };
    // Points 0 to 7 have an entry; -1 or 8 takes the fallback and does not read outside the table.
    return point >= 0 && point < cCount ? names[point] : "";
}

QString InputChannelSourcePoints::TranslatedName(int point)
{
    return QCoreApplication::translate(RoutingOptionPopups::cSourcePointContext, Name(point));
}

// ---------------------------------------------------------------------------
// cDCASettingsMenu

cDCASettingsMenu::cDCASettingsMenu(const cTouchScreenServices& services, QWidget* parent, const std::string&)
    : cFormBase(parent)
{
    using namespace RoutingOptionPopups;
    setObjectName(QStringLiteral("DCASettingsMenu"));
    resize(270, 180);
    mLabel = new cTextDisplay(QCoreApplication::translate(cContext, "DCA Fader\nto Zero dB"),
                              Font(services.GetStyles(), cLabelFont), this);
    mLabel->setObjectName(QStringLiteral("mDCAZeroLabel"));
    mLabel->setGeometry(74, 60, 121, 36);
    mSwitch = MakeSwitch(this, "mDCAZeroSwitch", QRect(110, 110, 50, 40));
    mSwitch->SetLabelText(QCoreApplication::translate(cContext, "Off"), QCoreApplication::translate(cContext, "On"));
    // Made before ChangeChannel runs below, since LinkSwitch does nothing while there is no
    // driver.
    mSwitchDriver = MakeSwitchDriver(mSwitch, "DCA Settings Zero Fader");
    // Created after the label and the switch, so that Qt stacks it above them.
    mCover = new cPermissionBlockingWidget(this, eUserPermissionDCAOption);

    iUIChannels* channels = services.GetChannels();
    if (channels)
    {
        connect(channels->ChannelSignals(), &cUIChannelSignals::ChannelChanged, this, &cDCASettingsMenu::ChangeChannel);
        ChangeChannel(channels->GetCurrentlySelectedChannel());
    }
}

cDCASettingsMenu::~cDCASettingsMenu() = default;

void cDCASettingsMenu::LinkSwitch(cChannel* channel, UBYTE remove)
{
    // Callers pass whatever channel is selected, null included; one that is not a DCA has no such
    // parameter and is passed over.
    if (!channel || channel->GetChannelStripType() != eChannelStripDCA || !mSwitchDriver)
        return;
    // The channel's mixer name carries the engine's prefix.
    const char* object = channel->GetMixerName();
    if (!object || !*object)
        return;
    // The strip number selects the DCA within the parameter family: a strip numbered 3 gives the
    // method for index 3.
    const UWORD method =
        ParameterFamily::Method(DCALevelsAndMutesProtocol::eForceTo0dB, UBYTE(channel->GetChannelStripTypeNumber()));
    cSyscallPollLocker lock;
    mSwitchDriver->Link(ParameterLink::AtMethod(object, method), remove, 1);
}

void cDCASettingsMenu::ChangeChannel(cChannel* Channel)
{
    // The removal (0xFF) comes while mChannel is still the old channel. Were the new one stored
    // first, its link would be removed and the old DCA's would stay on the switch.
    LinkSwitch(mChannel, 0xFF);
    mChannel = Channel;
    LinkSwitch(mChannel, 0);
}

void cDCASettingsMenu::CreateAssignments(bool remove)
{
    LinkSwitch(mChannel, remove ? 0xFF : 0);
}

// ---------------------------------------------------------------------------
// cDirectOutSourceSelectMenu

cDirectOutSourceSelectMenu::cDirectOutSourceSelectMenu(const cTouchScreenServices& services, QWidget* parent,
                                                       const std::string& enginePrefix)
    : cFormBase(parent)
    , cNetObject(cObjectName, 1, false, false)
    , mEnginePrefix(enginePrefix)
{
    using namespace RoutingOptionPopups;
    setObjectName(QStringLiteral("DirectOutSourceSelectMenu"));
    resize(270, 180);
    const cTouchScreenFontManager* fonts = services.GetStyles().TouchScreenFonts();

    mSources = new cListSelectionWidget(this);
    mSources->setObjectName(QStringLiteral("Direct Out Source"));
    mSources->Init(this, this, fonts->Style(cLabelFont), fonts->Style(cTouchScreenFontManager::STYLE_LIST_SELECTED),
                   fonts->Style(cTouchScreenFontManager::STYLE_LIST_NORMAL),
                   fonts->Style(cTouchScreenFontManager::STYLE_LIST_TOUCHED),
                   fonts->Style(cTouchScreenFontManager::STYLE_LIST_INACTIVE));
    AddListSelectionWidget(mSources);
    // Rows are added in point order, so a row's index is its point's number: row 4 is "Post PEQ",
    // point 4. SourcePointComboChanged and NewSourcePoint both convert by this rule, so a row left
    // out or moved would select the wrong point.
    for (int point = 0; point < InputChannelSourcePoints::cCount; ++point)
        mSources->AddItem(InputChannelSourcePoints::TranslatedName(point), true);
    mSourcesCombo = new cLabeledComponent(this);
    mSourcesCombo->setObjectName(QStringLiteral("mSourcesCombo"));
    mSourcesCombo->Init(QCoreApplication::translate(cContext, "Global Direct Output Source"),
                        Font(services.GetStyles(), cLabelFont), mSources, 2, LABEL_ABOVE);
    mSourcesCombo->setGeometry(30, 53, 211, 50);
    if (cExternalControllerManager* controller = services.GetControllers())
    {
        cSyscallPollLocker lock;
        mListDriver = new cListboxControlDriverWrapper(mSources->GetUserControl(), "Direct Out Source List", controller,
                                                       cListboxControlDriverWrapper::INDEX_DRIVER);
    }

    mFollowFader = MakeSwitch(this, "mFollowFaderButton", QRect(30, 124, 100, 35));
    mFollowFader->SetLabelText(QCoreApplication::translate(cContext, "Follow Fader"));
    mFollowMute = MakeSwitch(this, "mFollowMuteButton", QRect(140, 124, 100, 35));
    mFollowMute->SetLabelText(QCoreApplication::translate(cContext, "Follow Mute"));
    mFollowFaderDriver = MakeSwitchDriver(mFollowFader, "Direct Out Follow Fader Switch");
    mFollowMuteDriver = MakeSwitchDriver(mFollowMute, "Direct Out Follow Mute Switch");

    connect(mSources, &cListSelectionWidget::CurrentIndexChanged, this,
            &cDirectOutSourceSelectMenu::SourcePointComboChanged);
    // The first row is chosen before CreateAssignments links this object, so this default does not
    // travel over the link to the engine's tap point.
    mSources->SetCurrentIndex(0);
    CreateAssignments();
    mCover = new cPermissionBlockingWidget(this, eUserPermissionAudioSettings);
}

cDirectOutSourceSelectMenu::~cDirectOutSourceSelectMenu()
{
    // Unregisters the network object while the list and the rest of this class still exist, under
    // the lock that guards the other network calls here. A NewSourcePoint call still queued is
    // dropped by Qt along with its receiver.
    cSyscallPollLocker lock;
    Unregister();
}

void cDirectOutSourceSelectMenu::CreateAssignments()
{
    using namespace DirectOutputProtocol;
    // Without a name for the global object there is nothing to link to, and the controls stay
    // unbound.
    const std::string global = UnitObjectName::Join(mEnginePrefix, cGlobalName);
    if (global.empty())
        return;
    using ParameterFamily::Method;
    cSyscallPollLocker lock;
    // The tap point is linked to this menu's own network object, not to the list's driver.
    // PARAMETER_BASE is therefore both the method EntrypointMessage listens for and the one
    // SourcePointComboChanged sends on.
    ParameterLink::Make({{ParameterLink::AtMethod(global, Method(Global::eTapPoint, 0)),
                          ParameterLink::AtMethod(GetName(), PARAMETER_BASE), true, ParameterLink::cSync}},
                        ParameterLink::cLink);
    if (mFollowFaderDriver)
        mFollowFaderDriver->Link(ParameterLink::AtMethod(global.c_str(), Method(Global::eFollowFader, 0)), 0, 1);
    if (mFollowMuteDriver)
        mFollowMuteDriver->Link(ParameterLink::AtMethod(global.c_str(), Method(Global::eFollowMute, 0)), 0, 1);
}

void cDirectOutSourceSelectMenu::SourcePointComboChanged(int ComboIndex)
{
    // Checked before the cast to UBYTE, which would turn -1, a list without a selection, into 255.
    if (ComboIndex < 0 || ComboIndex >= InputChannelSourcePoints::cCount)
        return;
    {
        cSyscallPollLocker lock;
        InformSubscribersUBYTE(PARAMETER_BASE, UBYTE(ComboIndex));
    }
    // The inner block has released the lock by now, so the slots of this signal run without it.
    emit SourcePointChanged();
}

void cDirectOutSourceSelectMenu::EntrypointMessage(cKVNetMessage& message)
{
    // Messages for other methods belong to the base class.
    if (message.mMethod != PARAMETER_BASE)
    {
        cNetObject::EntrypointMessage(message);
        return;
    }
    // The point is read from byte 0 below, so an empty message must stop here; the row shown stays
    // as it was.
    if (message.mLength < 1)
    {
        KV_ERR("Direct output source point without a value");
        return;
    }
    // The list is the GUI thread's: the point is stored and shown there.
    mReportedPoint = message.GetDataBufferUBYTE(0);
    // The point is read when the queued call runs, not when it is posted: if 3 and then 5 arrive
    // before the GUI thread gets a turn, both calls show 5.
    QMetaObject::invokeMethod(
        this, [this] { NewSourcePoint(eInputChannelSourcePoint(mReportedPoint.load())); }, Qt::QueuedConnection);
    InformOtherObjects(message);
}

void cDirectOutSourceSelectMenu::NewSourcePoint(eInputChannelSourcePoint Point)
{
    // A row already selected is left alone, so that a report matching the list does not set off
    // another selection. A point without a row changes nothing in the list, yet the signal below
    // still goes out.
    if (Point >= 0 && Point < InputChannelSourcePoints::cCount && mSources->CurrentIndex() != int(Point))
        mSources->SetCurrentIndex(int(Point));
    emit SourcePointChanged();
}

QString cDirectOutSourceSelectMenu::GetCurrentSource() const
{
    return mSources->GetSelectedItemText();
}

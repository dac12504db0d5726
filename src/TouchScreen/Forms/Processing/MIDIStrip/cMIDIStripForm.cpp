/*
 * Builds the page's ten rows from a constant table and keeps each row's network object linked to
 * the selected MIDI strip. The constructor makes the widgets, then the network objects, then the
 * permission cover, scales them and finally takes the current channel. From then on ChangeChannel
 * drops the old strip's links and makes the new one's, with StripName and the parameters stored in
 * each row giving the source of each link. Making, linking and deleting the network objects all
 * happen under cSyscallPollLocker.
 */
#include "TouchScreen/Forms/Processing/MIDIStrip/cMIDIStripForm.h"

#include "KVNet/Core/cSyscall.h"
#include "QtGUIComponents/Widgets/Buttons/cSwitchWidget.h"
#include "QtGUIComponents/Widgets/Drawing/cStyledPanel.h"
#include "QtGUIComponents/Widgets/Texts/cTextDisplay.h"
#include "Surface/Protocol/ChannelStripProtocol.h"
#include "TouchScreen/Core/cTouchScreenServices.h"
#include "TouchScreen/Forms/Keyboards/cCustomMIDIForm.h"
#include "TouchScreen/Forms/Processing/MIDIStrip/cMIDIStripNetObject.h"
#include "ZEMCommon/Discovery/cSurfaceDiscovery.h"
#include "ZEMCommon/Discovery/cSurfaceDiscoveryObject.h"
#include "ZEMCommon/Services/eUserPermissions.h"
#include "ZEMCommon/TouchScreen/UIManagers/Channels/cChannel.h"
#include "ZEMCommon/TouchScreen/UIManagers/UnitObjectName.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUIManagerHolder.h"
#include "ZEMQtGUIComponents/Controls/cSwitchWidgetStyleAndFonts.h"
#include "ZEMQtGUIComponents/Highlights/BlockingWidget.h"
#include "ZEMQtGUIComponents/Popups/PopupMessage.h"
#include "ZEMQtGUIComponents/Styles/cTouchScreenFontManager.h"
#include "ZEMQtGUIComponents/Styles/cZEMScreenScaling.h"

#include <QCoreApplication>

namespace MIDIStripFormDetail
{
using namespace ChannelStripProtocol::MIDI;

constexpr int cCaptionStyle = 1;
constexpr eUserPermissions cMIDIPermission = eUserPermissions(36);

// One line of the page. CreateUI adds mRecord and mKey to the parameter family bases: the mix row
// has record 9 and key 2, so it links the eSetting base + 9 and the eKeyMode base + 2.
struct sRowSpec
{
    const char* mLabel;
    int mLabelArgument; // custom rotaries: 1..4; 0 none
    const char* mEditorName;
    const char* mObjectName;
    int mRecord;
    int mKey; // -1: no Local switch
    const char* mLocalSwitchName;
    int mY;
};

// Records and keys as the strip numbers them: mute 7 / 0, PAFL 8 / 1, mix 9 / 2.
constexpr sRowSpec cRowSpecs[cMIDIStripForm::cRows] = {
    {"Fader", 0, "FaderMIDIEditForm", "Fader Midi Strip UI Object", 0, -1, nullptr, 28},
    {"Gain Rotary", 0, "RotaryGainMIDIEditForm", "Rotary Gain Midi Strip UI Object", 1, -1, nullptr, 90},
    {"Pan Rotary", 0, "RotaryPanMIDIEditForm", "Rotary Pan Midi Strip UI Object", 2, -1, nullptr, 137},
    {"Custom %1 Rotary", 1, "RotaryCustomMIDIEditForm0", "Rotary Custom 0 Midi Strip UI Object", 3, -1, nullptr, 184},
    {"Custom %1 Rotary", 2, "RotaryCustomMIDIEditForm1", "Rotary Custom 1 Midi Strip UI Object", 4, -1, nullptr, 231},
    {"Custom %1 Rotary", 3, "RotaryCustomMIDIEditForm2", "Rotary Custom 2 Midi Strip UI Object", 5, -1, nullptr, 278},
    {"Custom %1 Rotary", 4, "RotaryCustomMIDIEditForm3", "Rotary Custom 3 Midi Strip UI Object", 6, -1, nullptr, 325},
    {"Mute Switch", 0, "SwitchMuteMIDIEditForm", "Switch Mute Midi Strip UI Object", 7, 0, "MuteIsLocalSwitch", 387},
    {"Mix Switch", 0, "SwitchMixMIDIEditForm", "Switch Mix Midi Strip UI Object", 9, 2, "MixIsLocalSwitch", 434},
    {"PAFL Switch", 0, "SwitchPAFLMIDIEditForm", "Switch PAFL Midi Strip UI Object", 8, 1, "PAFLIsLocalSwitch", 481},
};
// The link order: fader, gain, pan, custom 1..4, mute, PAFL, mix.
constexpr int cLinkOrder[cMIDIStripForm::cRows] = {0, 1, 2, 3, 4, 5, 6, 7, 9, 8};

// Names the form's class as the translation context, since a free function has no tr() of its own.
QString Tr(const char* text)
{
    return QCoreApplication::translate("cMIDIStripForm", text);
}

std::string SurfacePrefix(const iUIStyles& styles)
{
    const cSurfaceDiscovery* discovery = styles.SurfaceDiscoveryIfMade();
    const cSurfaceDiscoveryObject* surface = discovery ? discovery->GetSurfaceDiscoveryObject() : nullptr;
    return surface ? std::string(surface->GetHostPrefix()) : std::string();
}
} // namespace MIDIStripFormDetail

cMIDIStripForm::cMIDIStripForm(const cTouchScreenServices& services, QWidget* parent)
    : cFormBase(parent)
    , mStyles(services.GetStyles())
{
    setObjectName(QStringLiteral("MIDIStripForm"));
    mHelpKey = QStringLiteral("MIDIStrip");
    resize(790, 510);
    mMainPanel = new cStyledPanel(this);
    mMainPanel->setObjectName(QStringLiteral("mMainPanel"));
    mMainPanel->setGeometry(10, 10, 770, 540);
    mMainPanel->SetStyle(QStringLiteral("GREY_BLUE_BACKGROUND_SILVER_BORDER"), true);
    CreateUI();
    CreatePermissionsBlocks();
    // Scaling comes after both Create calls because the geometry is written in unscaled units and
    // only children that already exist can be reached.
    cZEMScreenScaling::ScaleWidgetUIChildren(this);
    if (iUIChannels* channels = services.GetChannels())
    {
        connect(channels->ChannelSignals(), &cUIChannelSignals::ChannelChanged, this, &cMIDIStripForm::ChangeChannel);
        // The signal reports later changes, so the channel selected now is fetched by hand;
        // ChangeChannel ignores null.
        ChangeChannel(channels->GetCurrentlySelectedChannel());
    }
}

cMIDIStripForm::~cMIDIStripForm()
{
    // The row objects leave the registry under the dispatch lock.
    cSyscallPollLocker lock;
    for (sRow& row : mRows)
    {
        // The object is also a QObject child of its editor, which would otherwise delete it later,
        // without the lock. Deleting it here takes it off the editor's child list, so it is not
        // deleted twice.
        delete row.mObject;
        row.mObject = nullptr;
    }
}

void cMIDIStripForm::CreateUI()
{
    using namespace MIDIStripFormDetail;
    const sFontStyle& caption = cTouchScreenServices::StylesFor(this).TouchScreenFonts()->Style(cCaptionStyle);
    for (int r = 0; r < cRows; ++r)
    {
        const sRowSpec& spec = cRowSpecs[r];
        sRow& row = mRows[r];
        // Only the custom rotaries fill in a number: "Custom %1 Rotary" with 3 becomes "Custom 3
        // Rotary". Calling arg() on a text without a placeholder makes Qt print a warning.
        const QString label = spec.mLabelArgument > 0 ? Tr(spec.mLabel).arg(spec.mLabelArgument) : Tr(spec.mLabel);
        row.mLabel = new cTextDisplay(label, caption, mMainPanel);
        row.mLabel->setGeometry(20, spec.mY, 140, 30);
        row.mLabel->SetAlignment(Qt::AlignRight | Qt::AlignVCenter);
        row.mEditor = new cCustomMIDIForm(this, mMainPanel);
        row.mEditor->setObjectName(QString::fromLatin1(spec.mEditorName));
        row.mEditor->setGeometry(170, spec.mY, 450, 30);
        row.mEditor->AllowVarKey();
        row.mSettingParameter = UWORD(ParameterFamily::Base(eSetting) + spec.mRecord);
        // Rows without a key keep mLocalSwitch null and mLocalParameter 0; the null switch is what
        // CreateDynamicChannelAssignments tests to skip the Local link.
        if (spec.mKey >= 0)
        {
            row.mLocalLabel = new cTextDisplay(Tr("Local"), caption, mMainPanel);
            row.mLocalLabel->setGeometry(637, spec.mY, 40, 30);
            row.mLocalSwitch = new cSwitchWidget(mMainPanel);
            row.mLocalSwitch->setObjectName(QString::fromLatin1(spec.mLocalSwitchName));
            row.mLocalSwitch->setGeometry(694, spec.mY, 45, 30);
            SetSwitchWidgetStyleAndFonts(row.mLocalSwitch, QStringLiteral("LATCHING_GREY_GREEN"));
            row.mLocalSwitch->SetLabelText(QCoreApplication::translate("cUICommonTr", "OFF", "Button label"),
                                           QCoreApplication::translate("cUICommonTr", "ON", "Button label"));
            row.mLocalParameter = UWORD(ParameterFamily::Base(eKeyMode) + spec.mKey);
        }
    }
    // The objects are made once the editors and switches exist, so the lock is held for this short
    // loop and not while the widgets are built.
    cSyscallPollLocker lock;
    for (int r = 0; r < cRows; ++r)
        mRows[r].mObject = new cMIDIStripNetObject(cRowSpecs[r].mObjectName, mRows[r].mEditor, mRows[r].mLocalSwitch);
}

void cMIDIStripForm::CreatePermissionsBlocks()
{
    mPermissionBlock = new cPermissionBlockingWidget(mMainPanel, this, MIDIStripFormDetail::cMIDIPermission);
    // No channel has been taken when the constructor gets here, so the block starts disabled;
    // ChangeChannel sets it again for each MIDI channel.
    mPermissionBlock->SetEnabled(mChannel && mChannel->GetChannelStripType() == eChannelStripMIDI);
}

std::string cMIDIStripForm::StripName() const
{
    if (!mChannel || mChannel->GetChannelType() != cChannel::CHANNEL_TYPE_MIDI)
        return std::string();
    // The channel numbers its strips from 0 and the object names count from 1, so strip number 3
    // is named as 4.
    return UnitObjectName::Make(MIDIStripFormDetail::SurfacePrefix(mStyles).c_str(),
                                ChannelStripProtocol::cMIDINamePattern, int(mChannel->GetChannelStripTypeNumber()) + 1);
}

void cMIDIStripForm::CreateDynamicChannelAssignments(UBYTE remove)
{
    // An empty name means no MIDI channel has been taken, which makes the first removal from
    // ChangeChannel do nothing.
    const std::string strip = StripName();
    if (strip.empty())
        return;
    cSyscallPollLocker lock;
    for (int r : MIDIStripFormDetail::cLinkOrder)
    {
        const sRow& row = mRows[r];
        row.mObject->LinkSetting(strip.c_str(), row.mSettingParameter, remove);
        if (row.mLocalSwitch)
            row.mObject->LinkIsLocal(strip.c_str(), row.mLocalParameter, remove);
    }
}

void cMIDIStripForm::ChangeChannel(cChannel* Channel)
{
    // Selecting another kind of channel leaves the page on the last MIDI strip, links included.
    if (!Channel || Channel->GetChannelType() != cChannel::CHANNEL_TYPE_MIDI)
        return;
    // The removal must run before mChannel changes, since StripName builds the old strip's name
    // from it. This reads the previous channel object, which must therefore still be alive here.
    CreateDynamicChannelAssignments(1);
    mChannel = Channel;
    CreateDynamicChannelAssignments(0);
    if (mPermissionBlock)
        mPermissionBlock->SetEnabled(mChannel->GetChannelStripType() == eChannelStripMIDI);
}

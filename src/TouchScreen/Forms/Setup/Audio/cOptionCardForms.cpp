/*
 * Fills the audio set-up's I/O port tabs, one slot per port, each showing the controls that suit
 * the card found there. The parent form finds the unit type, turns it into a range of ports and
 * makes a slot form for each. A slot asks the option card manager for its card once, in its
 * constructor, and picks the matching card form, so a card that changes later is not followed by
 * this code. A port without a card, or with a type that has no form, keeps just its text line.
 */
#include "QtGUIComponents/Widgets/Drawing/cPictureWork.h"
#include "TouchScreen/Forms/Setup/Audio/cOptionCardForms.h"

#include "KVNet/Core/cTrace.h"
#include "QtGUIComponents/Widgets/Bases/cScreenScaling.h"
#include "QtGUIComponents/Widgets/Drawing/cImageWidget.h"
#include "QtGUIComponents/Widgets/Drawing/cStyledPanel.h"
#include "QtGUIComponents/Widgets/Texts/cTextDisplay.h"
#include "TouchScreen/Core/cTouchScreenServices.h"
#include "TouchScreen/Forms/Setup/Audio/AudioSetupParts.h"
#include "TouchScreen/Forms/Setup/Audio/cAESXLROptionCardForm.h"
#include "TouchScreen/Forms/Setup/Audio/cMADIMk2OptionCardForm.h"
#include "TouchScreen/Forms/Setup/Audio/cMADIOptionCardForm.h"
#include "TouchScreen/Forms/Setup/Audio/cVOQOptionCardForm.h"
#include "ZEMCommon/Discovery/cDedodUriDiscoveryObject.h"
#include "ZEMCommon/Discovery/cDiscovery.h"
#include "ZEMCommon/Discovery/cSurfaceDiscovery.h"
#include "ZEMCommon/Discovery/cSurfaceDiscoveryObject.h"
#include "ZEMCommon/Discovery/cSurfaceHardwareDiscoveryBase.h"
#include "ZEMCommon/TouchScreen/OptionCards/cOptionCard.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUIOptionCardManager.h"
#include "ZEMQtGUIComponents/Graphics/ProjectGraphicsGlobals.h"
#include "ZEMQtGUIComponents/Highlights/BlockingWidget.h"
#include "ZEMQtGUIComponents/Tabs/TabController.h"
#include "ZEMQtGUIComponents/Tabs/TabWidget.h"
#include "ZEMQtGUIComponents/Tabs/cTabWidgetStyles.h"

#include <QImage>
#include <QPixmap>
#include <QVBoxLayout>

// ---------------------------------------------------------------------------
// Waves V3

cWavesOptionCardForm::cWavesOptionCardForm(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("cWavesOptionCardForm"));
    resize(AudioSetupParts::Sized(635, 411));
    mImageWidget = new cImageWidget(this);
    mImageWidget->setObjectName(QStringLiteral("mImageWidget"));
    mImageWidget->setGeometry(AudioSetupParts::Place(50, 50, 267, 138));
    // Has to come before the image is loaded: Qt finds a ":/" path only among resources registered
    // by then.
    InitProjectResources();
    const QImage logo(QStringLiteral(":/Logos/WavesLogo.png"));
    // A missing logo is logged and construction carries on with a null image, so the page still
    // opens.
    if (logo.isNull())
        KV_ERR("The Waves logo is missing from the resources");
    // The picture is scaled once, straight to its final pixel width, and the widget then takes the
    // picture's size. At a factor of 1.5 the width is int(400.5) = 400.
    const int width = int(267 * cScreenScaling::GetScalingFactor());
    mImageWidget->SetPixmap(QPixmap::fromImage(cPictureWork::SmoothScaledToWidth(logo, width)),
                            cImageWidget::SCALE_MODE_FIT_WIDGET_TO_IMAGE);
}

// ---------------------------------------------------------------------------
// A port's slot

cOptionCardForm::cOptionCardForm(int portIndex, cFormBase* parentForm, const cTouchScreenServices* services)
    : cFormBase(parentForm)
    , mPortIndex(portIndex)
{
    using namespace AudioSetupParts;
    using namespace OptionCardProtocol;
    // A starting value: cOptionCardParentForm overwrites it with its own key, which differs for
    // the surface.
    mHelpKey = QStringLiteral("IOPort");
    resize(Sized(796, 521));
    auto* layout = new QVBoxLayout(this);
    mOptionCardTypeLabel = new cTextDisplay(this);
    mOptionCardTypeLabel->setObjectName(QStringLiteral("mOptionCardTypeLabel"));
    mOptionCardTypeLabel->SetAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    mOptionCardTypeLabel->SetFontStyle(Font(cLabelStyle));
    mOptionCardTypeLabel->setMinimumHeight(Sized(0, 30).height());
    mOptionCardPanel = new QWidget(this);
    mOptionCardPanel->setObjectName(QStringLiteral("mOptionCardPanel"));
    layout->addWidget(mOptionCardTypeLabel);
    layout->addWidget(mOptionCardPanel, 1);

    // No manager and no card in the port end the same way, with "Not Detected" and no card form.
    cUIOptionCardManager* cards = OptionCards(services);
    cOptionCard* card = cards ? cards->GetOptionCard(UBYTE(portIndex)) : nullptr;
    if (!card)
    {
        mOptionCardTypeLabel->SetText(tr("Not Detected"));
        return;
    }
    mOptionCardTypeLabel->SetText(card->GetOptionCardName());
    QWidget* panel = mOptionCardPanel;
    // Card forms are children of the panel but get parentForm, not this slot, where they need a
    // form, for instance to host a list's popup.
    switch (card->GetType())
    {
    case eVOQ:
        mCardForm = new cVOQOptionCardForm(portIndex, parentForm, services, panel);
        break;
    case eMADI:
        mCardForm = new cMADIOptionCardForm(UBYTE(portIndex), parentForm, services, panel);
        break;
    case eWavesV3:
        mCardForm = new cWavesOptionCardForm(panel);
        break;
    case eAesXlr0In5Out:
    case eAesXlr1In4Out:
    case eAesXlr2In3Out:
    case eAesXlr3In2Out:
        // The four input and output mixes share one form, which is also handed the card itself.
        mCardForm = new cAESXLROptionCardForm(portIndex, card, parentForm, services, panel);
        break;
    case eQuorl:
        mCardForm = new cMADIMk2OptionCardForm(UBYTE(portIndex), services, panel);
        break;
    default:
        // Leaves at once, since the lines below use mCardForm and no form was made. The card's
        // name set above stays visible.
        return;
    }
    // The panel has no layout, so the card form keeps the size it gave itself and is placed by
    // hand in the corner.
    mCardForm->move(0, 0);
    // The Audio page's "Audio Settings" cover over the card's controls; what
    // the user may change still acts at once.
    new cPermissionBlockingWidget(mCardForm, this, eUserPermissionAudioSettings);
}

// ---------------------------------------------------------------------------
// The ports' tabs

int cOptionCardParentForm::PortCount(bool surface, eUnitType type)
{
    // The result is the end of a port range, not a number of tabs: the constructor counts from
    // FirstPort(surface) up to but not including it. For a surface, 5 therefore admits port
    // indices up to 4, and 4 up to 3. The comparisons rely on the order of the eUnitType values,
    // so a new type must be inserted with these bounds in mind.
    if (!surface && type >= eUnitTypeGristoTarvex && type <= eUnitTypeWexlorTarvex)
        return type <= eUnitTypeKorrabTarvex ? 3 : 1;
    if (surface && type >= eUnitTypeZEM120Surface && type <= eUnitTypeBrevixSurface)
        return type <= eUnitTypeZEM216Surface ? 5 : 4;
    // Also reached when the type belongs to the other side, such as a surface type asked for with
    // surface false.
    return 0;
}

// Discovery may not have found the unit yet, so each step is tested for null and the answer falls
// back to eUnitTypeNone.
eUnitType cOptionCardParentForm::DiscoveredUnitType(bool surface)
{
    if (surface)
    {
        const cSurfaceDiscoveryObject* object =
            cTouchScreenServices::ProcessStyles().SurfaceDiscovery()
                ? cTouchScreenServices::ProcessStyles().SurfaceDiscovery()->GetSurfaceDiscoveryObject()
                : nullptr;
        const cSurfaceHardwareDiscoveryBase* hardware = object ? object->GetSurfaceHardwareDiscovery() : nullptr;
        return hardware ? hardware->GetUnitType() : eUnitTypeNone;
    }
    const cDedodUriDiscoveryObject* object =
        cTouchScreenServices::ProcessStyles().EngineDiscovery()
            ? cTouchScreenServices::ProcessStyles().EngineDiscovery()->GetDedodUriDiscoveryObject()
            : nullptr;
    return object ? object->GetUnitType() : eUnitTypeNone;
}

cOptionCardParentForm::cOptionCardParentForm(bool surface, const cTouchScreenServices* services, QWidget* parent,
                                             eUnitType unitType)
    : cFormBase(parent)
{
    setObjectName(QStringLiteral("OptionCardParentForm"));
    // The surface's ports have help of their own: its page has more tabs
    // above them than the rack unit's, and its ports are not the rack's.
    mHelpKey = surface ? QStringLiteral("SurfaceIOPort") : QStringLiteral("IOPort");
    // Sized here: the card forms place themselves at the screen's scale.
    resize(AudioSetupParts::Sized(888, 530));
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    mMainPanel = new cStyledPanel(this);
    mMainPanel->setObjectName(QStringLiteral("mMainPanel"));
    mMainPanel->SetStyle(QStringLiteral("GREY_BLUE_BACKGROUND_SILVER_BORDER"), false);
    layout->addWidget(mMainPanel);
    auto* inner = new QVBoxLayout(mMainPanel);
    mTabWidget = new cTabWidget(mMainPanel);
    mTabWidget->setObjectName(QStringLiteral("mTabWidget"));
    inner->addWidget(mTabWidget);

    // A type given by the caller wins; discovery is asked only when there is none.
    const eUnitType type = unitType != eUnitTypeNone ? unitType : DiscoveredUnitType(surface);
    const int count = PortCount(surface, type);
    if (count == 0)
        KV_ERR("Unhandled unit type %d", int(type));
    auto* group = new cTabGroup();
    // Ports are zero-based, but names and captions count from one: port 3 becomes
    // "OptionCard4Form" under the tab "I/O Port 4".
    for (int port = FirstPort(surface); port < count; ++port)
    {
        auto* slot = new cOptionCardForm(port, this, services);
        slot->setObjectName(QStringLiteral("OptionCard%1Form").arg(port + 1));
        // Replaces the key the slot set for itself, so that help opened on a surface port leads to
        // the surface's page.
        slot->mHelpKey = mHelpKey;
        AddChildForm(slot);
        mSlotForms.append(slot);
        group->AddTab(new cTab(tr("I/O Port %1").arg(port + 1), slot));
    }
    // An unhandled unit type leaves the group without tabs, and first() must not be called on an
    // empty QList.
    if (!group->GetTabs().isEmpty())
        group->SetActiveTab(group->GetTabs().first());
    mTabWidget->Init(UWORD(40 * cScreenScaling::GetScalingFactor()), 0, cTabWidgetStyles::GetMainTabWidgetStyle());
    mTabWidget->setContentsMargins(0, 0, 0, 0);
    mTabWidget->AddTabGroup(group);
    mTabWidget->ShowTabGroup(group);
}

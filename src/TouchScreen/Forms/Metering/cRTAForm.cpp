/*
 * Stacks a band analyser over the signal generator's settings and adds an options panel with one
 * switch. The constructor lays out and scales the page, then has CreateSetupMenuPopup make the
 * panel, the switch and its driver, and finally CreateStaticAssignments link that driver to the
 * surface's bank switcher manager. That order matters, as the link step does nothing without a
 * driver. Help requests ask the same options panel whether its setup tab is showing.
 */
#include "TouchScreen/Forms/Metering/cRTAForm.h"

#include "KVNet/Core/cSyscall.h"
#include "QtGUIComponents/KVNetDrivers/cSwitchWidgetDriver.h"
#include "QtGUIComponents/Widgets/Buttons/cSwitchWidget.h"
#include "QtGUIComponents/Widgets/Drawing/cColouredWidget.h"
#include "QtGUIComponents/Widgets/Drawing/cStyledPanel.h"
#include "QtGUIComponents/Widgets/Texts/cLabeledComponent.h"
#include "Surface/Protocol/BankSwitcherManagerProtocol.h"
#include "TouchScreen/Core/ContextMenu/cFormContextMenu.h"
#include "TouchScreen/Forms/Metering/MeteringFormParts.h"
#include "TouchScreen/Core/cTouchScreenServices.h"
#include "TouchScreen/Forms/Metering/SigGenSettingsGroup.h"
#include "ZEMQtGUIComponents/Graphs/RTAWidget.h"
#include "ZEMQtGUIComponents/Styles/cZEMScreenScaling.h"

#include <QCoreApplication>
#include <QVBoxLayout>

using namespace MeteringFormParts;

namespace RTAFormDetail
{
constexpr char cRTAContext[] = "cRTAForm";
// Shared by the analyser and the generator settings, which both receive it when they are set up.
constexpr char cNamePrefix[] = "MeteringScreen";
constexpr char cSwitchDriverName[] = "RTA Form Show Peak Band Switch";

QString RTAText(const char* text)
{
    return QCoreApplication::translate(cRTAContext, text);
}
} // namespace RTAFormDetail

cRTAForm::cRTAForm(const cTouchScreenServices& services, QWidget* parent)
    : cFormBase(parent)
{
    using namespace RTAFormDetail;
    setObjectName(QStringLiteral("RTAForm"));
    mHelpKey = QStringLiteral("RTA");
    resize(790, 557);
    auto* layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    layout->setSpacing(6);
    layout->setContentsMargins(10, 10, 10, 10);
    mMainPanel = new cStyledPanel(this);
    mMainPanel->setObjectName(QStringLiteral("mMainPanel"));
    mMainPanel->SetStyle(QStringLiteral("GREY_BLUE_BACKGROUND_SILVER_BORDER"), true);
    auto* mainLayout = new QVBoxLayout(mMainPanel);
    mainLayout->setObjectName(QStringLiteral("verticalLayout_2"));
    mRTAWidget = new cRTAWidget(mMainPanel);
    mRTAWidget->setObjectName(QStringLiteral("mRTAWidget"));
    mainLayout->addWidget(mRTAWidget);
    layout->addWidget(mMainPanel, 5);
    mSigGenSettingsPanel = new cStyledPanel(this);
    mSigGenSettingsPanel->setObjectName(QStringLiteral("mSigGenSettingsPanel"));
    mSigGenSettingsPanel->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
    mSigGenSettingsPanel->setMinimumHeight(161);
    // Free height is shared 5 to 2, but the minimum height wins: at the unscaled 557, less margins
    // of 20 and spacing of 6, 531 remain, of which two sevenths would be about 152, so this panel
    // takes its 161 and the analyser the other 370.
    layout->addWidget(mSigGenSettingsPanel, 2);

    mRTAWidget->Init(QString::fromLatin1(cNamePrefix), UBYTE(cBands));
    mSigGenSettingsPanel->SetStyle(QStringLiteral("GREY_BLUE_BACKGROUND_SILVER_BORDER"), true);
    mSigGenSettings = SigGenSettingsGroup::Make(services, mSigGenSettingsPanel, QString::fromLatin1(cNamePrefix), this);
    mSigGenSettings->move(190, 0);

    cZEMScreenScaling::ScaleWidget(this);
    cZEMScreenScaling::ScaleWidgetUIChildren(this);
    // Made after the scaling pass, so the panel's contents scale their own sizes with Scaled and
    // GetScaledGeometry.
    CreateSetupMenuPopup();
    CreateStaticAssignments();
}

cRTAForm::~cRTAForm() = default;

void cRTAForm::AppendHelpKeys(QStringList& path) const
{
    // isVisibleTo(this) asks whether the tab would show if the form did, so the answer does not
    // depend on the form itself being on screen. Without a panel the form's own key is used.
    const QWidget* tab = mOptionsPanel ? mOptionsPanel->GetSetupColouredWidget() : nullptr;
    path.append(tab && tab->isVisibleTo(this) ? QString::fromLatin1(cSetupTabHelpKey) : mHelpKey);
}

void cRTAForm::CreateSetupMenuPopup()
{
    using namespace RTAFormDetail;
    mOptionsPanel = MakeOptionsPanel(this, QSize(150, 150), RTAText("RTA Options"));
    SetContextMenu(mOptionsPanel);
    mOptionsPanel->SetMenuPanelTitle(RTAText("Options"));
    mOptionsPanel->mHelpKey = QStringLiteral("RTAOptions");
    QWidget* content = mOptionsPanel->GetMenuPanel();
    mPeakBandSwitch = new cSwitchWidget(nullptr);
    mPeakBandSwitch->setObjectName(QStringLiteral("PeakBandSwitch"));
    mPeakBandSwitch->SetStyle(QStringLiteral("LATCHING_GREY_GREEN"), false);
    mPeakBandSwitch->setFixedSize(Scaled(55), Scaled(30));
    mPeakBandSwitch->SetState(0);
    mPeakBandLabel = new cLabeledComponent(content);
    mPeakBandLabel->setObjectName(QStringLiteral("PeakBandLabel"));
    mPeakBandLabel->Init(RTAText("Show\nPeak Band"), Font(cLabelFont), mPeakBandSwitch, 2, LABEL_ABOVE);
    mPeakBandLabel->setGeometry(cZEMScreenScaling::GetScaledGeometry(30, 52, 90, 90));
    // Held to the end of the function, so it spans the making of the driver.
    cSyscallPollLocker lock;
    mPeakBandDriver = new cSwitchControlDriverWrapper(mPeakBandSwitch, cSwitchDriverName);
}

void cRTAForm::CreateStaticAssignments()
{
    const std::string manager = SurfaceObjectName(this, BankSwitcherManagerProtocol::cName);
    // Without a manager name, or before the driver exists, the switch simply stays unlinked; a
    // later call can still make the link.
    if (manager.empty() || mPeakBandDriver == nullptr)
        return;
    cSyscallPollLocker lock;
    mPeakBandDriver->Link(
        ParameterLink::AtMethod(manager.c_str(), UWORD(PARAMETER_BASE + BankSwitcherManagerProtocol::P_SHOW_PEAK_BAND)),
        0, 1);
}

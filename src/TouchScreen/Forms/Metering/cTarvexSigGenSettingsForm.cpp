#include "TouchScreen/Forms/Metering/cTarvexSigGenSettingsForm.h"

#include "QtGUIComponents/Widgets/Bases/cScreenScaling.h"
#include "QtGUIComponents/Widgets/Drawing/cFontManager.h"
#include "QtGUIComponents/Widgets/Drawing/cStyledPanel.h"
#include "QtGUIComponents/Widgets/Lists/cListSelectionWidget.h"
#include "TouchScreen/Forms/Metering/MeteringFormParts.h"
#include "TouchScreen/Core/cTouchScreenServices.h"
#include "TouchScreen/Forms/Metering/SigGenSettingsGroup.h"
#include "ZEMCommon/Services/eUserPermissions.h"
#include "ZEMQtGUIComponents/Highlights/BlockingWidget.h"
#include "ZEMQtGUIComponents/Styles/cZEMScreenScaling.h"

#include <QCoreApplication>

#include <algorithm>

cTarvexSigGenSettingsForm::cTarvexSigGenSettingsForm(const cTouchScreenServices& services, QWidget* parent)
    : cFormBase(parent)
{
    setObjectName(QStringLiteral("TarvexSigGenSettingsForm"));
    // Its own help tag: the signal generator's tab group also holds the
    // assignment page.
    mHelpKey = QStringLiteral("SigGenSettings");
    setWindowTitle(QCoreApplication::translate("cTarvexSigGenSettingsForm", "Form"));
    resize(800, 520);
    // The panels' designed colours are placeholders: the styles below paint them.
    mSignalSettingsPanel = new cStyledPanel(this);
    mSignalSettingsPanel->setObjectName(QStringLiteral("mSignalSettingsPanel"));
    mSignalSettingsPanel->setGeometry(7, 7, 756, 486);
    mSubPanel = new cStyledPanel(mSignalSettingsPanel);
    mSubPanel->setObjectName(QStringLiteral("mSubPanel"));
    mSubPanel->setGeometry(150, 140, 460, 205);
    cZEMScreenScaling::ScaleWidget(this);
    CreateUI(services);
    cZEMScreenScaling::ScaleWidgetUIChildren(this);
}

cTarvexSigGenSettingsForm::~cTarvexSigGenSettingsForm() = default;

// An open list of the group lies over the page: the page's bubbles would lie
// on it and point at what it hides. The list's own show in any case.
bool cTarvexSigGenSettingsForm::HelpKeysOnPath() const
{
    return !AListIsOpen();
}

void cTarvexSigGenSettingsForm::CreateUI(const cTouchScreenServices& services)
{
    using namespace MeteringFormParts;
    mSignalSettingsPanel->SetStyle(QStringLiteral("TITLEBAR_COMPRESSED_GREY_BLUE_BACKGROUND_SILVER_BORDER"), true);
    mSignalSettingsPanel->SetFont(Font(cTitleFont), true);
    mSignalSettingsPanel->SetTitle(QCoreApplication::translate("cUICommonTr", "Signal"),
                                   UBYTE(int(32 * cScreenScaling::GetScalingFactor())), Qt::Horizontal,
                                   Qt::AlignHCenter);
    mSubPanel->SetStyle(QStringLiteral("GREY_BLUE_BACKGROUND_SILVER_BORDER"), true);
    mSigGenSettings = SigGenSettingsGroup::Make(services, mSubPanel, QStringLiteral("TarvexSigGen"), this);
    mSigGenSettings->move(20, 20);
    mPermissionOverlay = new cPermissionBlockingWidget(this, eUserPermissionAudioSettings);
    mScenePreviewOverlay = new cScenePreviewBlockingWidget(this);
}

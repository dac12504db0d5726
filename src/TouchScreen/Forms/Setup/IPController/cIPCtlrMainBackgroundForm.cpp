/*
 * Keeps a panel title in step with the controller selected in the UI manager. Signals from the two
 * managers lead to one slot, which rebuilds the whole title from their current state instead of
 * using signal arguments, so a late or repeated signal does no harm. Both managers must exist
 * before construction, as the first title is read from them at once.
 */
#include "TouchScreen/Forms/Setup/IPController/cIPCtlrMainBackgroundForm.h"

#include "KVNet/Core/cTrace.h"
#include "QtGUIComponents/Widgets/Drawing/cStyledPanel.h"
#include "TouchScreen/Forms/Setup/IPController/IPCtlrSetupParts.h"
#include "ZEMCommon/TouchScreen/UIManagers/IPControllers/cIPCtlrStatusManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/IPControllers/cIPCtlrUIManager.h"

cIPCtlrMainBackgroundForm::cIPCtlrMainBackgroundForm(const iUIStyles& styles, cIPCtlrUIManager* uiManager,
                                                     cIPCtlrStatusManager* statusManager, QWidget* parent)
    : QWidget(parent)
    , mStyles(styles)
    , mUIManager(uiManager)
    , mStatusManager(statusManager)
{
    setFixedSize(cWidth, cHeight);
    CreateUI();
    ConnectSignals();
}

cIPCtlrMainBackgroundForm::~cIPCtlrMainBackgroundForm() = default;

void cIPCtlrMainBackgroundForm::CreateUI()
{
    mPanel = new cStyledPanel(this);
    mPanel->setObjectName(QStringLiteral("MainPanel"));
    mPanel->setFixedSize(cWidth, cHeight);
    IPCtlrSetupParts::StylePanel(mStyles, mPanel, false);
    // Sets the first title directly, without waiting for a signal; it needs mPanel to exist.
    SelectionChangedSlot();
}

void cIPCtlrMainBackgroundForm::ConnectSignals()
{
    // Queued: both are emitted on the message pump.
    connect(mUIManager, &cIPCtlrUIManager::SelectedUnitChanged, this, &cIPCtlrMainBackgroundForm::SelectionChangedSlot,
            Qt::QueuedConnection);
    connect(mStatusManager, &cIPCtlrStatusManager::IPCtlrStatusChanged, this,
            &cIPCtlrMainBackgroundForm::SelectionChangedSlot, Qt::QueuedConnection);
}

QString cIPCtlrMainBackgroundForm::TitleText() const
{
    const eIPControllerManagerType type = mUIManager->GetCurrentType();
    const UWORD slot = mUIManager->GetCurrentSlot();
    QString format;
    switch (type)
    {
    case eIPControllerLumbra:
        format = tr("Lumbra - %1");
        break;
    case eIPControllerFennix:
        format = tr("Fennix - %1");
        break;
    default:
        KV_ERR("Invalid Selected IP Controller Manager type");
        return QString();
    }
    const QString unitName = mStatusManager->GetIPStatus(type, slot).mUnitName;
    // Slots count from 0 inside, so slot 0 without a reported name reads "Lumbra - 1".
    return format.arg(unitName.isEmpty() ? QString::number(slot + 1) : unitName);
}

// Compares the panel's text with a freshly built title, so it stays false while a name change is
// still waiting in the queue.
bool cIPCtlrMainBackgroundForm::ShowsSelection(eIPControllerManagerType type, UWORD slot) const
{
    return mUIManager->GetCurrentType() == type && mUIManager->GetCurrentSlot() == slot &&
           mPanel->GetTitleText() == TitleText();
}

void cIPCtlrMainBackgroundForm::SelectionChangedSlot()
{
    IPCtlrSetupParts::SetPanelTitle(mPanel, TitleText());
}

#include "TouchScreen/Forms/Metering/cCustomMeteringForm.h"

#include "TouchScreen/Core/cTouchScreenServices.h"
#include "KVNet/Core/cBuilderIdleWait.h"
#include "KVNet/Core/cTrace.h"
#include "QtGUIComponents/Widgets/Drawing/cImageWidget.h"
#include "QtGUIComponents/Widgets/Drawing/cStyledPanel.h"
#include "QtGUIComponents/Widgets/Texts/cLabeledComponent.h"
#include "TouchScreen/Core/ContextMenu/cFormContextMenu.h"
#include "TouchScreen/Forms/Metering/MeteringFormParts.h"
#include "TouchScreen/Forms/Metering/cCustomMeteringEditMenu.h"
#include "ZEMCommon/Audio/sMixerConfigurationSettings.h"
#include "ZEMCommon/Services/eUserPermissions.h"
#include "ZEMCommon/TouchScreen/UIManagers/Clients/cCustomMeteringManagerClient.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUIManagerHolder.h"
#include "ZEMQtGUIComponents/ChannelStrips/ChannelStripWithMeters.h"
#include "ZEMQtGUIComponents/ChannelStrips/StripLayoutManager.h"
#include "ZEMQtGUIComponents/Styles/cProjectUIUtility.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QPointer>

#include <algorithm>

using namespace MeteringFormParts;

namespace CustomFormDetail
{
constexpr char cContext[] = "cCustomMeteringForm";
constexpr int cCustomStripWidth = 27;
constexpr int cCustomMeterWidth = 11;

QString FormText(const char* text)
{
    return QCoreApplication::translate(cContext, text);
}

cCustomMeteringManagerClient* CustomClient(const iUIMixModel* mix)
{
    return mix != nullptr ? mix->GetCustomMeteringManagerClient() : nullptr;
}

// What a key becomes: a strip (with the FX unit it follows, if any) or a spacer.
struct sItem
{
    bool mSpacer = true;
    const char* mBase = nullptr;
    int mUnit = -1;
    bool mSend = true;
};

sItem ItemFor(sChannelStripKey key, const sMixerConfigurationSettings& mixer)
{
    sItem item;
    switch (key.mType)
    {
    case eChannelStripNone:
        return item;
    case eChannelStripMonoFXSend:
        if (key.mNumber < mixer.mNumberOfMonoFXSends)
            item = {false, "MonoFXChannelStripRow%1Column", key.mNumber, true};
        return item;
    case eChannelStripStereoFXSend:
        if (key.mNumber < mixer.mNumberOfStereoFXSends)
            item = {false, "StereoFXChannelStripRow%1Column", key.mNumber + mixer.mNumberOfMonoFXSends, true};
        return item;
    case eChannelStripFXReturn:
        // A stored return past the rack's units keeps its place as a spacer.
        if (key.mNumber < cCustomMeteringForm::cFXUnits)
            item = {false, "FXReturnChannelStripRow%1Column", key.mNumber, false};
        return item;
    default:
        item = {false, "ChannelStripRow%1Column", -1, true};
        return item;
    }
}
} // namespace CustomFormDetail

using namespace CustomFormDetail;

cCustomMeteringForm::cCustomMeteringForm(const cTouchScreenServices& services, QString parentName,
                                         UBYTE CustomViewIndex, bool firstRowOnly, bool keepNarrowMargins,
                                         QWidget* parent)
    : cFormBase(parent)
    , mServices(services)
    , mCustomViewIndex(CustomViewIndex)
    , mParentName(std::move(parentName))
    , mFirstRowOnly(firstRowOnly)
    , mKeepNarrowMargins(keepNarrowMargins)
{
    mHelpKey = QStringLiteral("CustomMeters");
    setObjectName(QStringLiteral("CustomMeteringForm %1").arg(CustomViewIndex));
    mIdleWait = new cBuilderIdleWait(this);
    mPanel = MakeFramedPanel(this, QMargins(3, 27, 3, 3));
    auto* panelLayout = static_cast<QHBoxLayout*>(mPanel->layout());
    panelLayout->setAlignment(Qt::AlignVCenter);

    iUIChannels* const model = mServices.GetChannels();
    cChannelManager* const channels = model != nullptr ? model->GetChannelManager() : nullptr;
    mStripLayoutManager =
        new cStripLayoutManager(false, UBYTE(cSlotsPerRow), 0, true, false, false, false, channels, mPanel);
    mStripLayoutManager->setObjectName(QStringLiteral("mStripLayoutManager"));
    panelLayout->addWidget(mStripLayoutManager);

    auto* icon = new cImageWidget(nullptr);
    icon->setFixedSize(Scaled(50), Scaled(50));
    icon->SetIcon(QStringLiteral("OPTIONS_INDICATOR_ICON"), cImageWidget::SCALE_MODE_STRETCH);
    mEmptyHint = new cLabeledComponent(mPanel);
    mEmptyHint->setObjectName(QStringLiteral("mEmptyHint"));
    mEmptyHint->Init(FormText("Enter Setup to add meters"), Font(cHintFont), icon, 10, LABEL_ABOVE);
    panelLayout->addWidget(mEmptyHint, 0, Qt::AlignCenter);
    mEmptyHint->hide();

    CustomMeteringChanged(StoredLayout(), mCustomViewIndex);
    if (cCustomMeteringManagerClient* client = CustomClient(mServices.GetMixModel()))
        connect(client, &cCustomMeteringManagerClient::CustomMeteringChanged, this,
                &cCustomMeteringForm::CustomMeteringChanged, Qt::QueuedConnection);
    if (iUIChannels* channels = mServices.GetChannels())
    {
        connect(channels->ChannelSignals(), &cUIChannelSignals::MixerConfigurationChanged, this,
                &cCustomMeteringForm::MixerConfigurationChanged);
        connect(channels->ChannelSignals(), &cUIChannelSignals::InputConfigurationChanged, this,
                &cCustomMeteringForm::InputConfigurationChanged);
    }
    // In screen pixels: unlike the rest of the form, not scaled.
    setGeometry(0, 0, 790, 557);
    CreateSetupMenuPopup();
}

cCustomMeteringForm::~cCustomMeteringForm()
{
    // Nothing here waits for the system builder: a rebuild still waiting for
    // it dies unrun with its wait, a child of the form, and links still
    // queued for the strips' meters find their names gone (the builder drops
    // them), as when the other metering forms go. The strips go now, at
    // once: clearing the rows would make a new first row while the screen
    // around the form is being taken down.
    delete mStripLayoutManager;
    mStripLayoutManager = nullptr;
    if (mSetupPanel != nullptr && mSetupPanel->IsOpen())
        mSetupPanel->ForceClose();
}

QString cCustomMeteringForm::GetName(int CustomViewIndex)
{
    //: %2:Custom meter screen number
    return QCoreApplication::translate(CustomFormDetail::cContext, "User%1%2", "%2:Custom meter screen number")
        .arg(QChar(0x00A0))
        .arg(CustomViewIndex + 1);
}

QString cCustomMeteringForm::GetName() const
{
    return GetName(mCustomViewIndex);
}

QString cCustomMeteringForm::GetFullParentName(UBYTE column, UBYTE row) const
{
    return QStringLiteral("%1, %2 x%3y%4").arg(mParentName, GetName()).arg(column).arg(row);
}

tCustomMeterLayout cCustomMeteringForm::StoredLayout() const
{
    cCustomMeteringManagerClient* client = CustomClient(mServices.GetMixModel());
    return client != nullptr ? client->GetLayout(mCustomViewIndex) : tCustomMeterLayout();
}

void cCustomMeteringForm::CustomMeteringChanged(QList<QList<sChannelStripKey>> Rows, UBYTE CustomViewIndex)
{
    if (CustomViewIndex != mCustomViewIndex)
        return;
    // The strips replaced may still be named by queued links: build once the
    // builder is idle, with the latest layout received by then.
    mPendingLayout = Rows;
    if (mRebuildPending)
        return;
    mRebuildPending = true;
    mIdleWait->Request("Custom metering layout", cBuilderIdleLimitMs, [this](bool) {
        mRebuildPending = false;
        Build(mPendingLayout);
    });
}

void cCustomMeteringForm::Build(const tCustomMeterLayout& rows)
{
    mPanel->layout()->setContentsMargins(3, 10, 3, 10);
    mStripLayoutManager->Clear();
    const bool empty =
        std::all_of(rows.begin(), rows.end(), [](const QList<sChannelStripKey>& row) { return row.isEmpty(); });
    mStripLayoutManager->setVisible(!empty);
    mLayoutEmpty = empty;
    ShowEmptyHint();

    sMixerConfigurationSettings mixer;
    cProjectUIUtility::GetConfigurationSource().GetMixerConfiguration(mixer);
    int count = mFirstRowOnly ? std::min<int>(1, rows.size()) : rows.size();
    if (count > cStripLayoutWidget::cMaximumCount)
    {
        KV_ERR("A custom meter layout with %d rows: only the first %d are shown", count,
               cStripLayoutWidget::cMaximumCount);
        count = cStripLayoutWidget::cMaximumCount;
    }
    for (int r = 0; r < count; ++r)
    {
        const QList<sChannelStripKey>& keys = rows[r];
        int columns = keys.size();
        if (columns > cStripLayoutWidget::cMaximumCount)
        {
            KV_ERR("A custom meter row with %d strips: only the first %d are shown", columns,
                   cStripLayoutWidget::cMaximumCount);
            columns = cStripLayoutWidget::cMaximumCount;
        }
        for (int c = 0; c < columns; ++c)
        {
            const sItem item = ItemFor(keys[c], mixer);
            if (item.mSpacer)
            {
                mStripLayoutManager->InsertStrip(MakeSpacer(cCustomStripWidth), UBYTE(r), UBYTE(c));
                continue;
            }
            auto* strip = new cChannelStripWithMeters(keys[c], mStripLayoutManager->GetChannels(),
                                                      GetFullParentName(UBYTE(c), UBYTE(r)), true, nullptr,
                                                      Scaled(cCustomStripWidth), Scaled(cCustomMeterWidth), nullptr);
            strip->SetDynamicName(QString::fromLatin1(item.mBase).arg(r), UBYTE(c));
            QPointer<cChannelStripWithMeters> kept(strip);
            mStripLayoutManager->InsertStrip(strip, UBYTE(r), UBYTE(c));
            // A strip whose channel does not exist is discarded by the rows.
            if (kept && item.mUnit >= 0)
                FollowFXUnitShort(mServices, kept, UBYTE(item.mUnit), item.mSend);
        }
        if (r + 1 < count)
            mStripLayoutManager->AddNextRow();
    }
    if (count <= 1 && !mKeepNarrowMargins)
        mPanel->layout()->setContentsMargins(3, 70, 3, 70);
}

void cCustomMeteringForm::MixerConfigurationChanged()
{
    CustomMeteringChanged(StoredLayout(), mCustomViewIndex);
}

void cCustomMeteringForm::InputConfigurationChanged()
{
    CustomMeteringChanged(StoredLayout(), mCustomViewIndex);
}

void cCustomMeteringForm::CreateSetupMenuPopup()
{
    // Wider and taller than the main area: over the whole screen, so that
    // none of the editor is cut.
    mSetupPanel =
        MakeOptionsPanel(this, QSize(920, 595), FormText("Custom Meter Setup"), ePanelPlace::OverTheWholeScreen);
    SetContextMenu(mSetupPanel);
    mSetupPanel->SetPermission(eUserPermissionControlSetup);
    mSetupPanel->SetMenuPanelTitle(FormText("Setup"));
    mSetupPanel->GetMenuPanel()->SetStyle(QStringLiteral("POPUP_TITLEBAR_GREY_BLUE_BACKGROUND_SILVER_BORDER"), true);
    mSetupPanel->mHelpKey = QStringLiteral("CustomMeteringSetup");
    mEditMenu = new cCustomMeteringEditMenu(mServices, mCustomViewIndex, mSetupPanel->GetMenuPanel());
    mEditMenu->setGeometry(0, 0, Scaled(920), Scaled(595));
    mEditMenu->show();
    mSetupPanel->mCloseInterface = mEditMenu;
    connect(mEditMenu, &cCustomMeteringEditMenu::RequestClose, mSetupPanel,
            qOverload<>(&cFormContextMenu::ExternalCloseRequest));
    connect(mSetupPanel, &cFormContextMenu::Closed, mEditMenu, &cCustomMeteringEditMenu::HasBeenClosed);
    connect(mSetupPanel, &cFormContextMenu::Opened, this, &cCustomMeteringForm::ShowEmptyHint);
    connect(mSetupPanel, &cFormContextMenu::Closed, this, &cCustomMeteringForm::ShowEmptyHint);
    // The tab is shown and hidden by the setup switch.
    if (QWidget* tab = mSetupPanel->GetSetupColouredWidget())
        tab->installEventFilter(this);
    ShowEmptyHint();
}

void cCustomMeteringForm::ShowEmptyHint()
{
    // Once setup is entered the hint has done its job; it would only show
    // through the translucent tab beside the tab's own text and icon.
    const QWidget* tab = mSetupPanel != nullptr ? mSetupPanel->GetSetupColouredWidget() : nullptr;
    const bool inSetup = mSetupPanel != nullptr && (mSetupPanel->IsOpen() || (tab != nullptr && !tab->isHidden()));
    mEmptyHint->setVisible(mLayoutEmpty && !inSetup);
}

bool cCustomMeteringForm::eventFilter(QObject* watched, QEvent* event)
{
    const bool tab = mSetupPanel != nullptr && watched == mSetupPanel->GetSetupColouredWidget();
    if (tab && (event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent))
        ShowEmptyHint();
    return cFormBase::eventFilter(watched, event);
}

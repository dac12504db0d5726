/*
 * Lays out one metered strip per visible FX send and, beneath them, one per visible FX return,
 * inside a framed panel. CreateStrips builds the strip layout manager and its strips from the
 * channel manager; it runs once in the constructor and again for each rebuild. A mixer
 * configuration change goes through mRebuild, whose callback deletes the old layout and then calls
 * CreateStrips. Without a channel model the form holds an empty layout and follows no changes.
 */
#include "TouchScreen/Forms/Metering/cFXMeteringForm.h"

#include "TouchScreen/Core/cTouchScreenServices.h"
#include "QtGUIComponents/Widgets/Drawing/cStyledPanel.h"
#include "TouchScreen/Forms/Metering/MeteringFormParts.h"
#include "ZEMCommon/TouchScreen/UIManagers/Channels/cChannel.h"
#include "ZEMCommon/TouchScreen/UIManagers/Channels/cChannelManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUIManagerHolder.h"
#include "ZEMQtGUIComponents/ChannelStrips/ChannelStripWithMeters.h"
#include "ZEMQtGUIComponents/ChannelStrips/StripLayoutManager.h"
#include "ZEMQtGUIComponents/Styles/cZEMScreenScaling.h"

#include <QHBoxLayout>

#include <algorithm>

using namespace MeteringFormParts;

namespace FXMeteringDetail
{
constexpr int cFXStripWidth = 40;
constexpr int cMonoMeterWidth = 11;
constexpr int cStereoMeterWidth = 23;
constexpr int cFXRowHeight = 257;
constexpr int cFXMinimumHeight = 400;

cChannelStripWithMeters* MakeFXStrip(cChannel* channel, int meterWidth, const char* base, int index)
{
    auto* strip = new cChannelStripWithMeters(channel, QStringLiteral("Fx"), true, nullptr, Scaled(cFXStripWidth),
                                              Scaled(meterWidth), nullptr);
    strip->setMinimumWidth(Scaled(cFXStripWidth));
    strip->SetDynamicName(QString::fromLatin1(base), UBYTE(index));
    return strip;
}

// Rounds up to whole rows of cSlotsPerRow (16): 0 strips need 0 rows, 16 need 1 and 17 need 2.
int FXRowsFor(int strips)
{
    return (strips + cFXMeteringForm::cSlotsPerRow - 1) / cFXMeteringForm::cSlotsPerRow;
}
} // namespace FXMeteringDetail

using namespace FXMeteringDetail;

cFXMeteringForm::cFXMeteringForm(const cTouchScreenServices& services, QWidget* parent)
    : cFormBase(parent)
    , mServices(services)
    , mRebuild(this, "FX metering strips rebuild")
{
    mHelpKey = QStringLiteral("FXMeters");
    setObjectName(QStringLiteral("FXMeteringForm"));
    mPanel = MakeFramedPanel(this, QMargins(3, 0, 3, 0));
    // Only the two layouts are scaled here, since MakeFXStrip and CreateStrips pass their own
    // sizes through Scaled.
    cZEMScreenScaling::ScaleLayout(layout());
    cZEMScreenScaling::ScaleLayout(mPanel->layout());
    CreateStrips();
    if (iUIChannels* channels = mServices.GetChannels())
        connect(channels->ChannelSignals(), &cUIChannelSignals::MixerConfigurationChanged, this,
                &cFXMeteringForm::MixerConfigurationChanged);
    setGeometry(cZEMScreenScaling::GetScaledGeometry(0, 0, 790, 557));
}

cFXMeteringForm::~cFXMeteringForm() = default;

void cFXMeteringForm::CreateStrips()
{
    iUIChannels* model = mServices.GetChannels();
    cChannelManager* channels = model != nullptr ? model->GetChannelManager() : nullptr;
    mStripLayoutManager =
        new cStripLayoutManager(false, UBYTE(cSlotsPerRow), 2, true, false, false, false, channels, mPanel);
    mStripLayoutManager->setObjectName(QStringLiteral("mStripLayoutManager"));
    mPanel->layout()->addWidget(mStripLayoutManager);
    const QList<cChannel*> sends = channels != nullptr ? channels->GetVisibleFXSendChannels() : QList<cChannel*>();
    const QList<cChannel*> returns = channels != nullptr ? channels->GetVisibleFXReturnChannels() : QList<cChannel*>();
    UBYTE row = 0;
    UBYTE position = 0;
    // The position in the list also numbers the strip's dynamic name and picks the FX unit that
    // FollowFXUnitShort watches; its last argument is true for sends and false for returns.
    for (int i = 0; i < sends.size(); ++i)
    {
        const bool stereo = sends[i]->IsStereo();
        cChannelStripWithMeters* strip = MakeFXStrip(sends[i], stereo ? cStereoMeterWidth : cMonoMeterWidth,
                                                     stereo ? "StereoFXChannelStrip" : "FXChannelStrip", i);
        mStripLayoutManager->InsertStrip(strip, row, position++);
        FollowFXUnitShort(mServices, strip, UBYTE(i), true);
    }
    // The returns get a row of their own only below existing sends. With no sends they start in
    // row 0, so no blank row is left above them.
    if (!sends.isEmpty())
    {
        mStripLayoutManager->AddNextRow();
        ++row;
        position = 0;
    }
    for (int i = 0; i < returns.size(); ++i)
    {
        cChannelStripWithMeters* strip = MakeFXStrip(returns[i], cStereoMeterWidth, "FXReturnChannelStrip", i);
        mStripLayoutManager->InsertStrip(strip, row, position++);
        FollowFXUnitShort(mServices, strip, UBYTE(i), false);
    }
    // Sends and returns are rounded up separately because they never share a row: 3 sends and 3
    // returns make 2 rows, 514 units high. A single row would give 257 and is raised to the
    // minimum of 400.
    const int rows = FXRowsFor(sends.size()) + FXRowsFor(returns.size());
    mStripLayoutManager->setFixedHeight(Scaled(std::max(cFXMinimumHeight, cFXRowHeight * rows)));
}

void cFXMeteringForm::MixerConfigurationChanged()
{
    mRebuild.Request(mStripLayoutManager, [this]() {
        // Deleting the manager also takes it out of the panel's layout, so the one CreateStrips
        // adds does not end up beside it.
        delete mStripLayoutManager;
        mStripLayoutManager = nullptr;
        CreateStrips();
    });
}

/*
 * Shows one metered strip per visible input channel or mix, under a line naming the meter point in
 * use. Each derived constructor runs the shared steps in order: panel, source texts, the copy of
 * the metering sources, strips, setup panel. CreateStrips makes the scroll area and leaves its
 * filling to FillStrips, which the input form can spread over several turns of the event loop and
 * the mix form does in one go. A configuration change hides the area and makes it anew through
 * mRebuild, while the source copy stays and serves the new strips too.
 */
#include "TouchScreen/Forms/Metering/cChannelMeteringForms.h"

#include "TouchScreen/Core/Dialog/cScreensAhead.h"

#include "TouchScreen/Core/cTouchScreenServices.h"
#include "KVNet/Core/cSyscall.h"
#include "QtGUIComponents/Widgets/Drawing/cStyledPanel.h"
#include "QtGUIComponents/Widgets/Scrolling/cFlickableScrollArea.h"
#include "QtGUIComponents/Widgets/Texts/cTextDisplay.h"
#include "TouchScreen/Core/ContextMenu/cFormContextMenu.h"
#include "TouchScreen/Forms/Metering/MeteringFormParts.h"
#include "TouchScreen/Forms/Metering/cMeteringSourceSelectMenu.h"
#include "ZEMCommon/TouchScreen/UIManagers/Channels/cChannel.h"
#include "ZEMCommon/TouchScreen/UIManagers/Channels/cChannelManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUIManagerHolder.h"
#include "ZEMCommon/TouchScreen/cGUIMeteringUtility.h"
#include "ZEMQtGUIComponents/ChannelStrips/ChannelStripWithMeters.h"
#include "ZEMQtGUIComponents/ChannelStrips/StripLayoutManager.h"
#include "ZEMQtGUIComponents/Styles/cZEMScreenScaling.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QPointer>

#include <algorithm>

using namespace MeteringFormParts;

namespace ChannelMeteringDetail
{
constexpr int cStripWidth = 27;
constexpr int cMeterWidth = 11;
// Rows are counted in strips here, not in layout slots: the input form's 25th slot holds the
// narrow gap, so both forms come to 24.
constexpr int cStripsPerRowOfArea = 24;
constexpr int cRowHeight = 255;
// One row (255) would leave the area shorter than this minimum; from two rows on (510) the rows
// decide the height.
constexpr int cMinimumAreaHeight = 400;
constexpr int cAreaWidth = 747;

// A missing model or manager gives an empty list, which both forms accept. For mixes the two
// filter calls take out the mono and the stereo FX sends, so neither kind gets a strip here.
QList<cChannel*> VisibleChannels(const iUIChannels* channelModel, cMeteringSourcesSlaveQObject::eMeterLocation location)
{
    cChannelManager* channels = channelModel != nullptr ? channelModel->GetChannelManager() : nullptr;
    if (channels == nullptr)
        return {};
    if (location == cMeteringSourcesSlaveQObject::eInputMeters)
        return channels->GetVisibleInputChannels();
    QList<cChannel*> mixes = channels->GetVisibleMixOutputChannels();
    channels->FilterChannelsByType(mixes, eChannelStripMonoFXSend);
    channels->FilterChannelsByType(mixes, eChannelStripStereoFXSend);
    return mixes;
}
} // namespace ChannelMeteringDetail

using namespace ChannelMeteringDetail;

// ---------------------------------------------------------------------------
// cChannelMeteringFormBase

cChannelMeteringFormBase::cChannelMeteringFormBase(const cTouchScreenServices& services,
                                                   cMeteringSourcesSlaveQObject::eMeterLocation location,
                                                   QWidget* parent)
    : cFormBase(parent)
    , mServices(services)
    , mLocation(location)
    , mRebuild(this, "Metering strips rebuild")
{
}

cChannelMeteringFormBase::~cChannelMeteringFormBase() = default;

// Must run first, since the texts and the scroll area are put on mPanel. The input form passes
// false because its constructor scales the form and its children in a later pass; the mix form has
// no such pass and scales the two layouts here.
void cChannelMeteringFormBase::CreatePanel(bool scaleLayoutsNow)
{
    mPanel = MakeFramedPanel(this, QMargins(3, 27, 3, 3));
    if (scaleLayoutsNow)
    {
        cZEMScreenScaling::ScaleLayout(layout());
        cZEMScreenScaling::ScaleLayout(mPanel->layout());
    }
}

void cChannelMeteringFormBase::CreateSourceTexts()
{
    auto* label = new cTextDisplay(QCoreApplication::translate("cUICommonTr", "Current Meter Source Point:"),
                                   Font(cSmallTextFont), mPanel);
    label->setObjectName(QStringLiteral("SourceLabel"));
    label->setGeometry(14, 5, 170, 16);
    mSourcePointText = new cTextDisplay(QString(), Font(cSmallTextFont), mPanel);
    mSourcePointText->setObjectName(QStringLiteral("mSourcePointText"));
    mSourcePointText->SetAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    mSourcePointText->setGeometry(190, 5, 250, 16);
}

// Needs mSourcePointText, which the first report below writes to, and must precede CreateStrips,
// as MakeStrip hands the copy to each strip.
void cChannelMeteringFormBase::CreateSlave()
{
    // The engine object's name is the pattern with its %s replaced by Input or Mix. The byte array
    // is kept in a local so that constData stays valid during the constructor call.
    const QByteArray name = QString::fromLatin1(cMeteringSourcesSlaveQObject::cNamePattern)
                                .replace(QStringLiteral("%s"), mLocation == cMeteringSourcesSlaveQObject::eInputMeters
                                                                   ? QStringLiteral("Input")
                                                                   : QStringLiteral("Mix"))
                                .toLocal8Bit();
    {
        cSyscallPollLocker lock;
        mMeteringSourcesSlave = new cMeteringSourcesSlaveQObject(name.constData(), this, mServices.GetStyles());
    }
    // The text is set once by hand, because a signal sent before the connection below would not
    // reach the slot.
    MeteringSourceTypeChanged(mMeteringSourcesSlave->GetMeteringSourceType(mLocation), mLocation);
    connect(mMeteringSourcesSlave, &cMeteringSourcesSlaveQObject::MeteringSourceTypeChanged, this,
            &cChannelMeteringFormBase::MeteringSourceTypeChanged);
}

// A report may concern either meter location, so each form drops those of the other one. The
// location defaults to the inputs, which means a call with the type alone has an effect on the
// input form only.
void cChannelMeteringFormBase::MeteringSourceTypeChanged(eMeterType NewSourceType,
                                                         cMeteringSourcesSlaveQObject::eMeterLocation MeterLocation)
{
    if (MeterLocation != mLocation)
        return;
    mSourcePointText->SetText(cGUIMeteringUtility::GetMeterSourceDescription(NewSourceType));
}

// Called from the derived constructors and from the rebuild, not from the base constructor:
// FillStrips is pure virtual and could not be dispatched to the derived form there.
void cChannelMeteringFormBase::CreateStrips()
{
    mScrollArea = new cFlickableScrollArea(this);
    mScrollArea->setObjectName(QStringLiteral("mScrollArea"));
    mScrollArea->setAlignment(Qt::AlignVCenter);
    mScrollArea->SetVerticalFlick(true, 0);
    // The slots of one layout row: 25 for inputs, being 24 strips and the gap after the 12th, and
    // 24 for mixes, whose gaps are as wide as a strip and take a place of their own.
    const UBYTE places =
        UBYTE(mLocation == cMeteringSourcesSlaveQObject::eInputMeters ? cInputMeteringForm::cSlotsPerRow
                                                                      : cMixMeteringForm::cSlotsPerRow);
    iUIChannels* const model = mServices.GetChannels();
    cChannelManager* const channels = model != nullptr ? model->GetChannelManager() : nullptr;
    mStripLayoutManager = new cStripLayoutManager(false, places, 0, true, false, false, false, channels, mScrollArea);
    mStripLayoutManager->setObjectName(QStringLiteral("mStripLayoutManager"));
    mScrollArea->setWidget(mStripLayoutManager);
    mPanel->layout()->addWidget(mScrollArea);
    FillStrips();
}

// The index only names the strip and is cut to a byte, so callers keep it below 255. The strip is
// made without a parent, and the callers pass it straight to the layout manager.
cChannelStripWithMeters* cChannelMeteringFormBase::MakeStrip(cChannel* channel, int index) const
{
    const bool inputs = mLocation == cMeteringSourcesSlaveQObject::eInputMeters;
    auto* strip =
        new cChannelStripWithMeters(channel, inputs ? QStringLiteral("Input") : QStringLiteral("Mix"), !inputs,
                                    mMeteringSourcesSlave, Scaled(cStripWidth), Scaled(cMeterWidth), nullptr);
    strip->SetDynamicName(QStringLiteral("ChannelStrip"), UBYTE(index));
    return strip;
}

// Rounds the places up to whole rows and fixes the area's size. With 48 places, (48 + 23) / 24
// gives 2 rows and a height of 510; with 49 it gives 3 rows and 765; none or a single row gets the
// minimum of 400.
void cChannelMeteringFormBase::FixStripAreaSize(int places)
{
    const int rows = (places + cStripsPerRowOfArea - 1) / cStripsPerRowOfArea;
    mStripLayoutManager->setFixedHeight(Scaled(std::max(cMinimumAreaHeight, cRowHeight * rows)));
    mStripLayoutManager->setFixedWidth(Scaled(cAreaWidth));
}

void cChannelMeteringFormBase::RebuildStrips()
{
    // The strips' meter drivers may still be named by queued links.
    mRebuild.Request(mScrollArea, [this]() {
        // Deleting the scroll area deletes the layout manager set as its widget, and the strips in
        // it, so both pointers are cleared before CreateStrips sets them again.
        delete mScrollArea;
        mScrollArea = nullptr;
        mStripLayoutManager = nullptr;
        CreateStrips();
    });
}

void cChannelMeteringFormBase::CreateSetupMenuPopup()
{
    // Taken at run time, so each form's texts are looked up under its own class name. This holds
    // because the derived constructor makes the call; in the base constructor the name would be
    // the base's.
    const char* context = metaObject()->className();
    mSetupPanel =
        MakeOptionsPanel(this, QSize(260, 200), QCoreApplication::translate(context, "Metering Source Options"));
    SetContextMenu(mSetupPanel);
    mSetupPanel->SetMenuPanelTitle(QCoreApplication::translate(context, "Source Select"));
    mSetupPanel->mHelpKey = QStringLiteral("MeteringSourceSetup");
    const bool inputs = mLocation == cMeteringSourcesSlaveQObject::eInputMeters;
    mSourceSelectMenu = new cMeteringSourceSelectMenu(
        mServices, inputs ? cMeteringSourceSelectMenu::eInput : cMeteringSourceSelectMenu::eMix,
        mSetupPanel->GetMenuPanel());
    mSourceSelectMenu->setObjectName(inputs ? QStringLiteral("InputMeteringSourceSelectMenu")
                                            : QStringLiteral("MixMeteringSourceSelectMenu"));
    AddChildForm(mSourceSelectMenu);
    mSourceSelectMenu->setGeometry(0, 0, Scaled(260), Scaled(200));
    mSourceSelectMenu->show();
}

// ---------------------------------------------------------------------------
// cInputMeteringForm

cInputMeteringForm::cInputMeteringForm(const cTouchScreenServices& services, QWidget* parent)
    : cChannelMeteringFormBase(services, cMeteringSourcesSlaveQObject::eInputMeters, parent)
{
    mHelpKey = QStringLiteral("InputMeters");
    setObjectName(QStringLiteral("InputMeteringForm"));
    resize(790, 557);
    CreatePanel(false);
    CreateSourceTexts();
    CreateSlave();
    // The panel and texts so far are in design units and are scaled here. The strips come after
    // this pass, because MakeStrip and FixStripAreaSize already work in scaled pixels.
    cZEMScreenScaling::ScaleWidget(this);
    cZEMScreenScaling::ScaleWidgetUIChildren(this);
    CreateStrips();
    if (iUIChannels* channels = mServices.GetChannels())
        connect(channels->ChannelSignals(), &cUIChannelSignals::InputConfigurationChanged, this,
                &cInputMeteringForm::InputConfigurationChanged);
    CreateSetupMenuPopup();
}

// Makes every strip at once, or, while screens are built ahead, only the first row, with the rest
// in steps. mNextStrip carries the progress from step to step, and the channel list is held in
// mStripChannels so that later steps work on the same list.
void cInputMeteringForm::FillStrips()
{
    mStripChannels = VisibleChannels(mServices.GetChannels(), mLocation);
    // Strip indexes are passed on as a byte, so channels past the 255th get no strip.
    if (mStripChannels.size() > 255)
        mStripChannels.erase(mStripChannels.begin() + 255, mStripChannels.end());
    mNextStrip = 0;
    mRowsBelowWait = false;
    // Sized for the whole list at once, so the scroll range does not change as later strips
    // arrive.
    FixStripAreaSize(mStripChannels.size());
    if (!cScreensAhead::BuildingAhead())
    {
        AddStrips(mStripChannels.size());
        return;
    }
    // With 60 channels this is 48: one row is made now, the second in a deferred step, and the
    // last 12 strips wait for showEvent. With 40 channels it is 40 and nothing waits.
    const int inView = std::min<int>(mStripChannels.size(), cRowsInView * cStripsPerStep);
    mRowsBelowWait = inView < mStripChannels.size();
    // The rows below are there from the start, empty, so that the rows in
    // view lie where they lie among all the rows.
    if (mRowsBelowWait)
        for (int row = 1; row * cStripsPerStep < mStripChannels.size(); ++row)
            mStripLayoutManager->AddNextRow();
    AddStrips(std::min(inView, cStripsPerStep));
    // A strip area rebuilt meanwhile makes its strips itself.
    const QPointer<cStripLayoutManager> area = mStripLayoutManager;
    // Each step adds one row, stopping at the rows in view, and returns whether strips in view are
    // still missing.
    cScreensAhead::Defer(this, [this, area, inView]() {
        if (area.isNull() || area != mStripLayoutManager)
            return false;
        AddStrips(std::min(inView, mNextStrip + cStripsPerStep));
        return mNextStrip < inView;
    });
}

void cInputMeteringForm::showEvent(QShowEvent* event)
{
    cChannelMeteringFormBase::showEvent(event);
    if (!mRowsBelowWait)
        return;
    // Cleared before the work is queued, so that hiding and showing the form again does not start
    // a second run.
    mRowsBelowWait = false;
    const QPointer<cStripLayoutManager> area = mStripLayoutManager;
    cScreensAhead::AfterShown(this, [this, area]() {
        if (area.isNull() || area != mStripLayoutManager)
            return false;
        // The last step may ask for more than there are: with 60 channels it goes from 48 to 72,
        // and AddStrips stops at 60.
        AddStrips(mNextStrip + cStripsPerStep);
        return mNextStrip < mStripChannels.size();
    });
}

void cInputMeteringForm::AddStrips(int upTo)
{
    // Resumes where the last call stopped, so a call with upTo at or below mNextStrip adds
    // nothing. In the first row the gap follows index 11 and none follows index 23, where the row
    // ends; in the second it follows index 35.
    for (const int last = std::min<int>(upTo, mStripChannels.size()); mNextStrip < last; ++mNextStrip)
    {
        const int i = mNextStrip;
        cChannelStripWithMeters* strip = MakeStrip(mStripChannels[i], i);
        strip->setMinimumWidth(Scaled(cStripWidth));
        mStripLayoutManager->AddStrip(strip);
        // A narrow gap after each 12th strip of a row.
        if (i > 0 && (i + 1) % 12 == 0 && (i + 1) % 24 != 0)
            mStripLayoutManager->AddStrip(MakeSpacer(4));
    }
}

void cInputMeteringForm::InputConfigurationChanged()
{
    RebuildStrips();
}

// ---------------------------------------------------------------------------
// cMixMeteringForm

cMixMeteringForm::cMixMeteringForm(const cTouchScreenServices& services, QWidget* parent)
    : cChannelMeteringFormBase(services, cMeteringSourcesSlaveQObject::eMixMeters, parent)
{
    mHelpKey = QStringLiteral("MixMeters");
    setObjectName(QStringLiteral("MixMeteringForm"));
    CreatePanel(true);
    CreateSourceTexts();
    CreateSlave();
    CreateStrips();
    if (iUIChannels* channels = mServices.GetChannels())
        connect(channels->ChannelSignals(), &cUIChannelSignals::MixerConfigurationChanged, this,
                &cMixMeteringForm::MixerConfigurationChanged);
    setGeometry(cZEMScreenScaling::GetScaledGeometry(0, 0, 790, 557));
    CreateSetupMenuPopup();
}

// Fills the area in one pass, counting the gaps as places because each takes up a strip's width.
void cMixMeteringForm::FillStrips()
{
    const QList<cChannel*> channels = VisibleChannels(mServices.GetChannels(), mLocation);
    // Handled first because first() below must not be called on an empty list; the area still gets
    // its minimum size.
    if (channels.isEmpty())
    {
        FixStripAreaSize(0);
        return;
    }
    const UBYTE count = UBYTE(std::min<int>(channels.size(), 255));
    int places = count;
    // Starting from the first channel's own kind keeps a gap from being put before the first
    // strip.
    eChannelStripType previous = channels.first()->GetChannelStripKey().mType;
    for (int i = 0; i < count; ++i)
    {
        const eChannelStripType type = channels[i]->GetChannelStripKey().mType;
        // A strip-wide gap between runs of one kind.
        if (type != previous)
        {
            mStripLayoutManager->AddStrip(MakeSpacer(cStripWidth));
            previous = type;
            ++places;
        }
        mStripLayoutManager->AddStrip(MakeStrip(channels[i], i));
    }
    // The height is known only after the gaps are counted: 10 strips of one kind and 14 of another
    // make 25 places, hence two rows, where the 24 strips alone would give one.
    FixStripAreaSize(places);
}

void cMixMeteringForm::MixerConfigurationChanged()
{
    RebuildStrips();
}

/*
 * Builds a grid of assignment tiles, one per visible mix-output channel of the wanted types, and
 * links each tile's switch to its own parameter of one target object. UpdateChannelList picks the
 * channels into mChannels; UpdateLayout reads that list, throws away the old panel with its tiles
 * and builds a new one. The list therefore has to be refreshed before the layout whenever the
 * types or the mixer configuration change, while spacing, row and orientation changes need the
 * layout alone. Tiles are still shown when names or configuration rule out linking.
 */
#include "ZEMQtGUIComponents/ChannelStrips/ChannelStripAssignContainerWidget.h"

#include "KVNet/Core/cTrace.h"
#include "KVNet/Protocol/NameFormat.h"
#include "QtGUIComponents/KVNetDrivers/cSwitchWidgetDriver.h"
#include "QtGUIComponents/Widgets/Bases/cScreenScaling.h"
#include "QtGUIComponents/Widgets/Drawing/cStyledPanel.h"
#include "ZEMCommon/Audio/sMixerConfigurationSettings.h"
#include "ZEMCommon/TouchScreen/UIManagers/Channels/cChannel.h"
#include "ZEMCommon/TouchScreen/UIManagers/Channels/cChannelManager.h"
#include "ZEMQtGUIComponents/Forms/UIManagerServices.h"
#include "ZEMQtGUIComponents/ChannelStrips/ChannelStripAssignWidget.h"
#include "ZEMQtGUIComponents/Styles/cProjectUIUtility.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QSpacerItem>
#include <QVBoxLayout>

#include <cstring>

namespace ChannelStripAssignContainerDetail
{
constexpr int cPanelMargin = 6;

// Copies text into a field of size + 1 characters; false when it did not fit.
bool CopyBounded(char* field, int size, const char* text)
{
    // Null text counts as empty and fits. With a size of 63, a text of 63 characters is kept whole
    // and the terminator goes to field[63]; one of 64 loses its last character and gives false.
    const char* source = text ? text : "";
    const size_t length = std::strlen(source);
    const size_t kept = length < size_t(size) ? length : size_t(size);
    std::memcpy(field, source, kept);
    field[kept] = '\0';
    return length <= size_t(size);
}
} // namespace ChannelStripAssignContainerDetail

cChannelStripAssignContainerWidget::cChannelStripAssignContainerWidget(
    QRect Geometry, const char* SwitchNamePrefix, const char* TargetObjectName, UWORD BaseParameter,
    iUIChannels* Channels, QWidget* Parent, QList<eChannelStripType> Types, UBYTE StripsPerRow, int StripWidth,
    int StripHeight, Qt::Orientation NameTextOrientation)
    : QWidget(Parent)
    , mChannelModel(Channels)
    , mBaseParameter(BaseParameter)
    , mStripsPerRow(StripsPerRow)
    , mChannelStripTypes(std::move(Types))
    , mStripWidth(ClampedSize(int(StripWidth * cScreenScaling::GetScalingFactor()), "width"))
    , mStripHeight(ClampedSize(int(StripHeight * cScreenScaling::GetScalingFactor()), "height"))
    , mNameTextOrientation(NameTextOrientation)
{
    using namespace ChannelStripAssignContainerDetail;
    // Has to come before UpdateLayout, which fixes the panel to this widget's current size.
    setGeometry(Geometry);
    mPrefixTooLong = !CopyBounded(mSwitchNamePrefix, cMaximumPrefixLength, SwitchNamePrefix);
    mTargetTooLong = !CopyBounded(mTargetObjectName, cMaximumTargetLength, TargetObjectName);
    if (mPrefixTooLong)
        KV_ERR("Assignment switch name prefix longer than %d characters: the grid is not linked", cMaximumPrefixLength);
    if (mTargetTooLong)
        KV_ERR("Assignment target name longer than %d characters: the grid is not linked", cMaximumTargetLength);
    // Fills the list for the first layout; later refreshes come from the signal connected below or
    // from SetChannelStripTypes.
    UpdateChannelList();
    mLayout = new QVBoxLayout(this);
    mLayout->setContentsMargins(0, 0, 0, 0);
    // Scaled and cut to whole pixels: at a factor of 1.5 the gap is 7. Both spacings and mLayout
    // must be set before the UpdateLayout call below, which reads them.
    mHorizontalSpacing = UBYTE(int(5 * cScreenScaling::GetScalingFactor()));
    mVerticalSpacing = mHorizontalSpacing;
    if (mChannelModel)
        connect(mChannelModel->ChannelSignals(), &cUIChannelSignals::MixerConfigurationChanged, this,
                &cChannelStripAssignContainerWidget::MixerConfigurationChanged);
    UpdateLayout();
}

cChannelStripAssignContainerWidget::~cChannelStripAssignContainerWidget() = default;

// Brings a pixel size into the range of a UBYTE: 270 becomes 255 with a trace, -5 becomes 0
// without one. Being static, it can run in the constructor's initialiser list.
UBYTE cChannelStripAssignContainerWidget::ClampedSize(int pixels, const char* what)
{
    if (pixels > 255)
    {
        KV_ERR("Assignment tile %s of %d pixels clamped to 255", what, pixels);
        return 255;
    }
    return UBYTE(pixels < 0 ? 0 : pixels);
}

bool cChannelStripAssignContainerWidget::NamesFit() const
{
    return !mPrefixTooLong && !mTargetTooLong;
}

// Unlike the setters below, this one rebuilds even when given the same types, so it also picks up
// channels whose visibility has changed.
void cChannelStripAssignContainerWidget::SetChannelStripTypes(QList<eChannelStripType> Types)
{
    mChannelStripTypes = std::move(Types);
    UpdateChannelList();
    UpdateLayout();
}

void cChannelStripAssignContainerWidget::SetNumberOfStripsPerRow(UBYTE StripsPerRow)
{
    // An unchanged value returns early, because a layout would destroy every tile and its link
    // only to make them again.
    if (StripsPerRow == mStripsPerRow)
        return;
    mStripsPerRow = StripsPerRow;
    UpdateLayout();
}

void cChannelStripAssignContainerWidget::UseNewRowForEachChannelType(bool NewRow)
{
    if (NewRow == mNewRowForEachChannelType)
        return;
    mNewRowForEachChannelType = NewRow;
    UpdateLayout();
}

void cChannelStripAssignContainerWidget::SetHorizontalSpacing(UBYTE Spacing)
{
    if (Spacing == mHorizontalSpacing)
        return;
    mHorizontalSpacing = Spacing;
    UpdateLayout();
}

void cChannelStripAssignContainerWidget::SetVerticalSpacing(UBYTE Spacing)
{
    if (Spacing == mVerticalSpacing)
        return;
    mVerticalSpacing = Spacing;
    UpdateLayout();
}

void cChannelStripAssignContainerWidget::UseAutomaticSpacing(bool Horizontal, bool Vertical)
{
    if (Horizontal == mAutomaticHorizontalSpacing && Vertical == mAutomaticVerticalSpacing)
        return;
    mAutomaticHorizontalSpacing = Horizontal;
    mAutomaticVerticalSpacing = Vertical;
    UpdateLayout();
}

void cChannelStripAssignContainerWidget::SetNameTextOrientation(Qt::Orientation Orientation)
{
    if (Orientation == mNameTextOrientation)
        return;
    mNameTextOrientation = Orientation;
    UpdateLayout();
}

void cChannelStripAssignContainerWidget::SetStripWidth(int Width)
{
    // Pixels as given: the screen scaling is applied to the constructor's sizes only, so a caller
    // passes a size already scaled.
    const UBYTE width = ClampedSize(Width, "width");
    if (width != mStripWidth)
        mStripWidth = width;
}

void cChannelStripAssignContainerWidget::SetStripHeight(int Height)
{
    const UBYTE height = ClampedSize(Height, "height");
    if (height != mStripHeight)
        mStripHeight = height;
}

void cChannelStripAssignContainerWidget::MixerConfigurationChanged()
{
    UpdateChannelList();
    UpdateLayout();
}

// Orders the channels by the position of their type in mChannelStripTypes, then by the manager's
// own order. A type listed twice brings its channels in twice. Without a model or manager the list
// stays empty, and the next layout shows a bare panel.
void cChannelStripAssignContainerWidget::UpdateChannelList()
{
    mChannels.clear();
    cChannelManager* manager = mChannelModel ? mChannelModel->GetChannelManager() : nullptr;
    if (!manager)
        return;
    const QList<cChannel*> visible = manager->GetVisibleMixOutputChannels();
    for (eChannelStripType type : mChannelStripTypes)
        for (cChannel* channel : visible)
            if (channel && channel->GetChannelStripType() == type)
                mChannels.append(channel);
}

QList<cChannelStripAssignWidget*> cChannelStripAssignContainerWidget::GetTiles() const
{
    // Null only before the first layout.
    return mPanel ? mPanel->findChildren<cChannelStripAssignWidget*>() : QList<cChannelStripAssignWidget*>();
}

void cChannelStripAssignContainerWidget::UpdateLayout()
{
    using namespace ChannelStripAssignContainerDetail;
    // 1. A new panel in place of the old one and its tiles.
    delete mPanel;
    // Deleting the old panel also deleted its tiles and layouts and dropped their signal
    // connections, so repeated layouts don't pile up connections.
    mPanel = new cStyledPanel(this);
    mPanel->SetStyle(QStringLiteral("GREY_BLUE_BACKGROUND_SILVER_BORDER"), true);
    mPanel->setFixedSize(size());
    mLayout->addWidget(mPanel);

    // 2. Its layouts.
    auto* panelLayout = new QVBoxLayout(mPanel);
    panelLayout->setContentsMargins(cPanelMargin, cPanelMargin, cPanelMargin, cPanelMargin);
    auto* row = new QHBoxLayout();
    row->setContentsMargins(0, 0, 0, 0);
    auto* grid = new QGridLayout();
    grid->setContentsMargins(0, 0, 0, 0);
    if (!mAutomaticHorizontalSpacing)
        grid->setHorizontalSpacing(mHorizontalSpacing);
    if (!mAutomaticVerticalSpacing)
        grid->setVerticalSpacing(mVerticalSpacing);
    row->addLayout(grid);

    // 3. to 6. The tiles, placed, named and linked.
    sMixerConfigurationSettings mixer = sMixerConfigurationSettings::Default();
    const bool haveMixer = cProjectUIUtility::GetConfigurationSource().GetMixerConfiguration(mixer);
    // Decided once for the whole grid: a shortened name could address something else, and without
    // a configuration no mix number is known.
    const bool link = NamesFit() && haveMixer;
    int column = -1;
    int rowNumber = 0;
    eChannelStripType currentType = eChannelStripNone;
    bool first = true;
    for (cChannel* channel : mChannels)
    {
        if (!channel)
            continue;
        const eChannelStripType type = channel->GetChannelStripType();
        // The first channel sets the type to compare with, so it never starts a new row by itself.
        if (first)
        {
            currentType = type;
            first = false;
        }
        ++column;
        // With 4 strips per row, six channels of one type fill row 0 and columns 0 and 1 of row 1.
        // If a new type follows and each type has its own row, it starts at row 2, column 0;
        // otherwise it goes on at row 1, column 2.
        if (column >= mStripsPerRow || (type != currentType && mNewRowForEachChannelType))
        {
            ++rowNumber;
            column = 0;
            currentType = type;
        }
        auto* tile =
            new cChannelStripAssignWidget(QSize(mStripWidth, mStripHeight), channel, mNameTextOrientation, nullptr);
        // Only main tiles take part in the select and confirm exchange, which this widget relays
        // between them and its owner.
        if (type == eChannelStripMain)
        {
            connect(tile, &cChannelStripAssignWidget::MainsChannelSelectedSignal, this,
                    &cChannelStripAssignContainerWidget::MainsChannelSelectedSignal);
            connect(this, &cChannelStripAssignContainerWidget::MainsChannelSelectConfirmSignal, tile,
                    &cChannelStripAssignWidget::MainsChannelSelectedConfirmSlot);
        }
        // The tile has no parent yet, as the grid isn't attached to the panel; adding the row to
        // panelLayout below makes the tile a child of the panel.
        grid->addWidget(tile, rowNumber, column, 1, 1, Qt::AlignCenter);
        if (!link)
            continue;
        // A prefix "Talk", a short name "Aux" and number 3 give "Talk Aux 3".
        const std::string name =
            KVNetName::Format("%s %s %d", mSwitchNamePrefix, channel->GetChannelTypeShortName().toLatin1().constData(),
                              int(channel->GetChannelStripTypeNumber()));
        tile->CreateSwitchDriver(name.c_str());
        const UBYTE mix = mixer.GetNumberOfMixChannel(type, channel->GetChannelStripTypeNumber());
        // The tile stays in the grid with its driver made but no link; the other tiles carry on.
        if (mix == sMixerConfigurationSettings::cNoMix)
        {
            KV_ERR("%s has no mix number in the mixer configuration: not linked", name.c_str());
            continue;
        }
        // The target parameter is the base plus the mix number: base 200 and mix 5 switch
        // parameter 205.
        if (cSwitchControlDriverWrapper* wrapper = tile->GetSwitchDriverWrapper())
            wrapper->Link(ParameterLink::AtMethod(mTargetObjectName, UWORD(mBaseParameter + mix)), 0, 1);
    }
    // Traced once per layout rather than per tile, and not at all when the grid is empty.
    if (!first && !link)
        KV_ERR("%s: assignment tiles shown without links", mTargetObjectName);

    // 7. Spacers gather the tiles at the top left unless spacing is automatic.
    if (!mAutomaticHorizontalSpacing)
        row->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum));
    // Gives the grid and its tiles to the panel, which is what lets GetTiles find them and the
    // next layout delete them.
    panelLayout->addLayout(row);
    if (!mAutomaticVerticalSpacing)
        panelLayout->addItem(new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Expanding));
}

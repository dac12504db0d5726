#include "TouchScreen/Forms/Processing/Overview/cOverviewBlockPanels.h"

#include "DedodUri/Protocol/ChannelSelectorProtocol.h"
#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cTrace.h"
#include "QtGUIComponents/Widgets/Drawing/cStyledPanel.h"
#include "TouchScreen/Forms/Processing/Overview/OverviewPanels.h"
#include "ZEMCommon/TouchScreen/UIManagers/Channels/cChannel.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUIManagerHolder.h"
#include "ZEMQtGUIComponents/Graphs/ProcessingTypeWatchers.h"

#include <QCoreApplication>

namespace OverviewBlockPanelsDetail
{
constexpr int cGateTypeOffset = 2;        // the gate type among the gate's values
constexpr int cCompressorTypeOffset = 11; // the model among the compressor's values
constexpr int cPeakLimiter76 = 6;

QString CommonTr(const char* source)
{
    return QCoreApplication::translate("cUICommonTr", source);
}
} // namespace OverviewBlockPanelsDetail

cOverviewBlockPanel::cOverviewBlockPanel(const char* objectName, int width, int height, QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QString::fromLatin1(objectName));
    setFixedSize(width, height);
}

void cOverviewBlockPanel::BuildPanel(const QString& prefix, const QString& title)
{
    mPrefix = prefix;
    mTitle = title;
    mPanel = OverviewPanels::MakeTitledPanel(this, title, width(), height());
}

void cOverviewBlockPanel::SetTitle(const QString& title)
{
    if (mTitle == title)
        return;
    mTitle = title;
    mPanel->SetTitle(title, OverviewPanels::TitleBarHeight(), Qt::Horizontal, Qt::AlignCenter);
    mPanel->update();
}

cFiltersOverviewForm::cFiltersOverviewForm(QWidget* parent)
    : cOverviewBlockPanel("FiltersOverviewForm", 195, cFullHeight, parent)
{
}

void cFiltersOverviewForm::Init(QString prefix, QString title)
{
    BuildPanel(prefix, title);
}

cGateOverviewForm::cGateOverviewForm(QWidget* parent)
    : cOverviewBlockPanel("GateOverviewForm", 320, cFullHeight, parent)
{
    using namespace OverviewBlockPanelsDetail;
    const QString prefix = QStringLiteral("Input Overview");
    BuildPanel(prefix, CommonTr("Gate"));
    const std::string selector = OverviewPanels::SelectorName(this);
    {
        cSyscallPollLocker lock;
        mTypeWatcher = new cGateTypeWatcher(OverviewPanels::DriverName(prefix, "Gate Type Watcher").c_str(), nullptr);
        mTypeWatcher->Link(selector.c_str(), UWORD(ChannelSelectorProtocol::P_FIRST_GATE + cGateTypeOffset), 0, 1);
    }
    if (cUIManagerHolder* holder = cUIManagerHolder::Instance())
    {
        connect(holder, &cUIManagerHolder::ChannelChanged, this, &cGateOverviewForm::ChangeChannel);
        ChangeChannel(holder->GetCurrentlySelectedChannel());
    }
    connect(mTypeWatcher, &cGateTypeWatcher::gateTypeChanged, this, &cGateOverviewForm::GateTypeChanged,
            Qt::QueuedConnection);
    GateTypeChanged();
}

cGateOverviewForm::~cGateOverviewForm()
{
    cSyscallPollLocker lock;
    delete mTypeWatcher;
}

void cGateOverviewForm::ChangeChannel(cChannel* channel)
{
    if (channel != nullptr && channel->GetChannelType() == cChannel::CHANNEL_TYPE_INPUT)
        mChannel = channel;
}

void cGateOverviewForm::GateTypeChanged()
{
    const int type = mTypeWatcher->GetGateTypeValue();
    if (type == 0)
        SetTitle(QStringLiteral("Gate"));
    else if (type == 1)
        SetTitle(QStringLiteral("Ducker"));
    else
        KV_ERR("Unhandled Gate Type: %d", type);
}

cPEQOverviewForm::cPEQOverviewForm(QWidget* parent)
    : cOverviewBlockPanel("PEQOverviewForm", 320, cFullHeight, parent)
{
}

void cPEQOverviewForm::Init(QString prefix)
{
    BuildPanel(prefix, OverviewBlockPanelsDetail::CommonTr("PEQ"));
}

cCompressorOverviewForm::cCompressorOverviewForm(QWidget* parent)
    : cOverviewBlockPanel("CompressorOverviewForm", 320, cFullHeight, parent)
{
}

cCompressorOverviewForm::~cCompressorOverviewForm()
{
    cSyscallPollLocker lock;
    delete mTypeWatcher;
}

void cCompressorOverviewForm::Init(QString prefix)
{
    using namespace OverviewBlockPanelsDetail;
    BuildPanel(prefix, CommonTr("Compressor"));
    const std::string selector = OverviewPanels::SelectorName(this);
    {
        cSyscallPollLocker lock;
        mTypeWatcher =
            new cCompressorTypeWatcher(OverviewPanels::DriverName(prefix, "Comp Type Watcher").c_str(), nullptr);
        mTypeWatcher->Link(selector.c_str(), UWORD(ChannelSelectorProtocol::P_FIRST_COMPRESSOR + cCompressorTypeOffset),
                           0, 1);
    }
    connect(mTypeWatcher, &cCompressorTypeWatcher::compressorTypeChanged, this,
            &cCompressorOverviewForm::CompressorTypeChanged, Qt::QueuedConnection);
    CompressorTypeChanged();
}

QString cCompressorOverviewForm::TitleOf(int type)
{
    using namespace OverviewBlockPanelsDetail;
    static const char* const cTitles[] = {
        "Compressor Manual Peak", "Compressor Manual RMS", "Compressor Opto",           "Compressor 16T",
        "Compressor 16 VU",       "Compressor Ducker",     "Compressor Peak Limiter 76"};
    if (type < 0 || type >= int(sizeof cTitles / sizeof cTitles[0]))
        return CommonTr("Compressor");
    return CommonTr(cTitles[type]);
}

void cCompressorOverviewForm::CompressorTypeChanged()
{
    SetTitle(TitleOf(mTypeWatcher->GetCompressorTypeValue()));
}

cGEQOverviewForm::cGEQOverviewForm(QWidget* parent)
    : cOverviewBlockPanel("GEQOverviewForm", 320, cFullHeight, parent)
{
    BuildPanel(QStringLiteral("Mix Overview"), OverviewBlockPanelsDetail::CommonTr("GEQ"));
}

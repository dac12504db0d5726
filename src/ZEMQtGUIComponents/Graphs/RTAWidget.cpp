#include "QtGUIComponents/Widgets/Drawing/cPictureWork.h"
#include "ZEMQtGUIComponents/Graphs/RTAWidget.h"

#include "DedodUri/Protocol/MeteringRepeaterProtocol.h"
#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cTrace.h"
#include "KVNet/Core/sParameterLinkingCommand.h"
#include "KVNet/Protocol/ParameterLink.h"
#include "QtGUIComponents/KVNetDrivers/cMeterWidgetDriverWrapper.h"
#include "QtGUIComponents/Widgets/Bases/cScreenScaling.h"
#include "QtGUIComponents/Widgets/Drawing/cImageWidget.h"
#include "QtGUIComponents/Widgets/Drawing/cStyledPanel.h"
#include "QtGUIComponents/Widgets/Meters/cPeakBandMeterWidget.h"
#include "QtGUIComponents/Widgets/Texts/TextLegibility.h"
#include "QtGUIComponents/Widgets/Texts/cFittedTextStyle.h"
#include "QtGUIComponents/Widgets/Texts/cTextDisplay.h"
#include "Surface/Protocol/BankSwitcherManagerProtocol.h"
#include "ZEMCommon/Audio/cMeteringUtility.h"
#include "ZEMCommon/Discovery/cSurfaceDiscovery.h"
#include "ZEMCommon/Discovery/cSurfaceDiscoveryObject.h"
#include "ZEMQtGUIComponents/Graphics/cImageManager.h"
#include "ZEMQtGUIComponents/Styles/cProjectFontManager.h"
#include "ZEMQtGUIComponents/Styles/cZEMScreenScaling.h"

#include <QBoxLayout>
#include <QFontMetricsF>
#include <QLayoutItem>
#include <QSpacerItem>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace RTAPanel
{
// Design pixels.
constexpr int cPanelWidth = 701;
constexpr int cPanelHeight = 235;
constexpr int cTitleHeight = 32;
constexpr int cGroupSpacing = 20;
constexpr int cMeterWidth = 11;
constexpr int cMeterHeight = 80;
constexpr int cLabelWidth = 20;
// The bands that start a new group.
constexpr int cSecondGroup = 10;
constexpr int cThirdGroup = 20;
// The meters' range and scale offset, in 1/256 dB.
constexpr GAIN cMeterMinimum = -12288;
constexpr GAIN cMeterMaximum = 0;
constexpr GAIN cScaleOffset = 4608;
// The level below which a meter shows nothing at all.
constexpr GAIN cNoLevel = -32766;
// The project style of the band labels: Arial Narrow 7 point bold, white.
constexpr int cLabelStyle = 73;
// The logo among the image manager's images.
constexpr int cLogoImage = 9;

int Scaled(double design)
{
    return int(design * cScreenScaling::GetScalingFactor());
}

// Below the design size the labels' text stays readable (never under 8
// pixels) while the bands narrow, so "1k25" outgrows its band at a
// laptop's size: drawn a band wide it was cut at both ends and ran into
// the next label ("1k251k6"). Such a label's letters close up, by at most
// this much each, until it fits its band.
constexpr double cMostLetterTightening = 0.5;

// A band's label in its column: the column counts it a band wide, and the
// label is placed centred on that band, as wide as its text when the text
// is still wider.
class cBandLabelItem : public QWidgetItem
{
public:
    cBandLabelItem(cTextDisplay* label, int bandWidth)
        : QWidgetItem(label)
        , mBandWidth(bandWidth)
    {
        label->setFixedWidth(std::max(bandWidth, label->contentSize().width()));
        setAlignment(Qt::AlignTop);
    }
    QSize sizeHint() const override { return Banded(QWidgetItem::sizeHint()); }
    QSize minimumSize() const override { return Banded(QWidgetItem::minimumSize()); }
    QSize maximumSize() const override { return Banded(QWidgetItem::maximumSize()); }
    void setGeometry(const QRect& cell) override
    {
        QWidget* label = widget();
        const int width = label->minimumWidth();
        const int height = std::min(cell.height(), label->sizeHint().height());
        label->setGeometry(cell.x() + (cell.width() - width) / 2, cell.y(), width, height);
    }

private:
    QSize Banded(QSize size) const { return QSize(mBandWidth, size.height()); }

    int mBandWidth;
};
} // namespace RTAPanel

cRTAWidget::cRTAWidget(QWidget* parent)
    : QWidget(parent)
{
    // The panel builds itself at the scaled size: a form scaling its
    // children afterwards leaves it as it is, or it would grow past its
    // form's panel and lose its top bands.
    cZEMScreenScaling::AddExcludedClass(&staticMetaObject);
}

cRTAWidget::~cRTAWidget()
{
    // No message may reach the overrides once this part has gone.
    DeleteRTADriver();
}

void cRTAWidget::Init(const QString& name, UBYTE bands)
{
    using namespace RTAPanel;
    if (mPanel)
    {
        KV_ERR("%s - the RTA panel is set up already", name.toLocal8Bit().constData());
        return;
    }
    if (bands > RTABands::cCount)
    {
        KV_ERR("%s - %d bands refused, the analyser has %d", name.toLocal8Bit().constData(), bands, RTABands::cCount);
        return;
    }
    mBands = bands;
    mName = name;
    const double scale = cScreenScaling::GetScalingFactor();

    auto* outer = new QHBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    mPanel = new cStyledPanel(this);
    mPanel->setFixedSize(Scaled(cPanelWidth), Scaled(cPanelHeight));
    mPanel->SetStyle(QStringLiteral("SIDE_TITLEBAR_GREY_BLUE_BACKGROUND_SILVER_BORDER"), false);
    mPanel->SetTitle(QString(), UBYTE(Scaled(cTitleHeight)), Qt::Vertical, Qt::AlignHCenter);
    mPanel->SetBackground(QColor(35, 35, 120));
    outer->addWidget(mPanel, 1);

    auto* rows = new QVBoxLayout(mPanel);
    rows->setSpacing(Scaled(cGroupSpacing));
    rows->setContentsMargins(Scaled(42), Scaled(10), Scaled(10), Scaled(10));
    QHBoxLayout* sides[2] = {new QHBoxLayout(), new QHBoxLayout()};
    for (QHBoxLayout* side : sides)
    {
        side->setSpacing(0);
        side->setContentsMargins(0, 0, 0, 0);
        side->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Expanding));
    }
    const sFontStyle labelStyle = cProjectFontManager::Instance()->mStyles[cLabelStyle - 1];
    const std::string base = name.toLocal8Bit().toStdString();
    for (int n = 0; n < bands; ++n)
    {
        const QString text = QString::fromLatin1(RTABands::Label(n));
        sFont* font = LabelFont(labelStyle.mFont, text, Scaled(cLabelWidth));
        if (n == cSecondGroup || n == cThirdGroup)
            for (QHBoxLayout* side : sides)
                side->addSpacing(Scaled(cGroupSpacing));
        for (int s = 0; s < 2; ++s)
        {
            auto* column = new QVBoxLayout();
            auto* meter = new cPeakBandMeterWidget(mPanel);
            meter->setFixedSize(Scaled(cMeterWidth), Scaled(cMeterHeight));
            column->addWidget(meter, 0, Qt::AlignBottom | Qt::AlignHCenter);
            auto* label = new cTextDisplay(text, sFontStyle(font, labelStyle.mColour), mPanel);
            column->addItem(new cBandLabelItem(label, Scaled(cLabelWidth)));
            sides[s]->addLayout(column);
            meter->Init(cMeterMinimum, cMeterMaximum, cMeterWidget::METER_STYLE_DEFAULT_NO_BALLISTICS, nullptr,
                        cScaleOffset);
            const std::string driverName =
                base + (s == 0 ? " RTA Left Channel Meter " : " RTA Right Channel Meter ") + std::to_string(n);
            auto* driver = new cMeterWidgetDriverWrapper(meter, driverName.c_str());
            (s == 0 ? mLeftMeters : mRightMeters).append(meter);
            (s == 0 ? mLeftMeterDrivers : mRightMeterDrivers).append(driver);
        }
    }
    rows->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Expanding));
    for (QHBoxLayout* side : sides)
    {
        side->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Expanding));
        rows->addLayout(side);
    }
    rows->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Expanding));

    // The logo covers the panel's side title bar.
    mLogo = new cImageWidget(this);
    const QImage logo = cImageManager::Instance()->mImages[cLogoImage];
    const QSize logoSize(int(std::lround(logo.width() * scale)), int(std::lround(logo.height() * scale)));
    mLogo->SetPixmap(QPixmap::fromImage(cPictureWork::SmoothScaled(logo, logoSize)), cImageWidget::SCALE_MODE_NONE);
    mLogo->setFixedSize(logoSize);
    PlaceLogo();

    CreateDriver(name, bands);
    CreateAssignments();
}

sFont* cRTAWidget::LabelFont(sFont* font, const QString& text, int bandWidth)
{
    using namespace RTAPanel;
    // A label leaves its neighbours the least gap between letters, its
    // width counted in whole pixels as it is shown (a pixel more at most).
    const double room = bandWidth - TextLegibility::cLeastGap - 1;
    const double width = QFontMetricsF(font->mFont).horizontalAdvance(text);
    if (width <= room || text.isEmpty())
        return font;
    auto tight = std::make_unique<sFont>();
    tight->mFont = font->mFont;
    tight->mFont.setLetterSpacing(QFont::AbsoluteSpacing,
                                  -std::min(cMostLetterTightening, (width - room) / text.size()));
    // Still too wide: narrower letters, as far as they read.
    for (int stretch = QFont::Unstretched - 5;
         QFontMetricsF(tight->mFont).horizontalAdvance(text) > room && stretch >= cFittedTextStyle::cNarrowestStretch;
         stretch -= 5)
        tight->mFont.setStretch(stretch);
    mLabelFonts.push_back(std::move(tight));
    return mLabelFonts.back().get();
}

void cRTAWidget::CreateAssignments()
{
    using ParameterLink::AtMethod;
    std::vector<ParameterLink::sRow> links;
    namespace MRP = MeteringRepeaterProtocol;
    for (int n = 0; n < mLeftMeterDrivers.size(); ++n)
    {
        mLeftMeterDrivers[n]->Link(
            ParameterLink::AtMethod(MRP::cName, cMeteringUtility::GetParamPoint(eMeterRTAFirstLevel, UBYTE(n))), 0);
        mRightMeterDrivers[n]->Link(
            ParameterLink::AtMethod(MRP::cName, cMeteringUtility::GetParamPoint(eMeterRTASecondLevel, UBYTE(n))), 0);
    }
    cRTAWidgetDriver* driver = GetRTADriver();
    if (!driver)
        return;
    links.push_back({AtMethod(MRP::cName, MRP::P_RTA_PEAK_BAND),
                     AtMethod(driver->GetName(), cRTAWidgetDriver::cPeakBandMethod), false, ParameterLink::cNoSync});
    std::string surfacePrefix;
    {
        cSyscallPollLocker lock;
        cSurfaceDiscovery* discovery = cSurfaceDiscovery::InstanceIfCreated();
        const cSurfaceDiscoveryObject* surface = discovery ? discovery->GetSurfaceDiscoveryObject() : nullptr;
        if (surface)
            surfacePrefix = surface->GetHostPrefix();
    }
    const std::string bankSwitcher = surfacePrefix + BankSwitcherManagerProtocol::cName;
    links.push_back({AtMethod(bankSwitcher, PARAMETER_BASE + BankSwitcherManagerProtocol::P_SHOW_PEAK_BAND),
                     AtMethod(driver->GetName(), cRTAWidgetDriver::cShowPeakBandMethod), false, ParameterLink::cSync});
    ParameterLink::Make(links, ParameterLink::cLink);
}

void cRTAWidget::ShowPeakBand(UBYTE band)
{
    if (band >= mLeftMeters.size())
        return;
    // The repeater names band 0 when every band is silent: lit only while
    // its left meter shows a level.
    if (band == 0)
    {
        const GAIN level = GAIN(mLeftMeters[0]->GetMeterLevelProperty());
        if (level <= RTAPanel::cMeterMinimum || level < RTAPanel::cNoLevel)
            return;
    }
    MarkPeakBand(band, true);
}

void cRTAWidget::HidePeakBand(UBYTE band)
{
    if (CurrentPeakBand() == RTABands::cNone || band >= mLeftMeters.size())
        return;
    MarkPeakBand(band, false);
}

void cRTAWidget::MarkPeakBand(UBYTE band, bool peak)
{
    // The meters' pictures are the GUI thread's: queued to this widget, so
    // they change in the order asked and never once the widget has gone.
    QMetaObject::invokeMethod(
        this,
        [this, band, peak] {
            if (band < mLeftMeters.size())
            {
                mLeftMeters[band]->SetIsPeakBand(peak);
                mRightMeters[band]->SetIsPeakBand(peak);
            }
        },
        Qt::QueuedConnection);
}

void cRTAWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    PlaceLogo();
}

void cRTAWidget::PlaceLogo()
{
    if (mLogo && mPanel)
        mLogo->move(mPanel->mapTo(this, QPoint(0, 0)));
}

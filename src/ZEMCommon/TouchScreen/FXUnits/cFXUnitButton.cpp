#include "ZEMCommon/TouchScreen/FXUnits/cFXUnitButton.h"

#include "DedodUri/Protocol/MeteringRepeaterProtocol.h"
#include "QtGUIComponents/KVNetDrivers/cMeterWidgetDriverWrapper.h"
#include "QtGUIComponents/Widgets/Bases/cScreenScaling.h"
#include "QtGUIComponents/Widgets/Drawing/cDrawingUtility.h"
#include "QtGUIComponents/Widgets/Drawing/cFontManager.h"
#include "QtGUIComponents/Widgets/Meters/cMeterWidget.h"
#include "QtGUIComponents/Widgets/Texts/TextLegibility.h"
#include "QtGUIComponents/Widgets/Texts/cTextDisplay.h"
#include "ZEMCommon/Audio/cMeteringUtility.h"
#include "ZEMCommon/TouchScreen/FXUnits/cFXImages.h"
#include "ZEMCommon/TouchScreen/FXUnits/cFXUnit.h"
#include "ZEMQtGUIComponents/Forms/UIManagerServices.h"
#include "ZEMQtGUIComponents/Styles/cZEMScreenScaling.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QStringList>

#include <algorithm>
#include <cstdio>

namespace FXUnitButton
{
constexpr int cWidth = 92;
constexpr int cHeight = 78;
constexpr GAIN cMeterMinimum = -12288;
constexpr GAIN cMeterScaleOffset = 4608;
constexpr int cLeftMeterType = 33;
constexpr int cRightMeterType = 34;
// The part of the plate that shows between the number and the meters, above
// its lamp strip.
constexpr int cNumberWidth = 25;
constexpr int cNameX = 27, cNameY = 3, cNameWidth = 52, cNameHeight = 33;

int Scaled(int length)
{
    return static_cast<int>(length * cScreenScaling::GetScalingFactor());
}

// Sources that feed the unit from a port, a mix or another unit's output;
// the meters then show only when the unit returns into the console.
bool IsExternalSource(int type)
{
    switch (type)
    {
    case 0:
    case 2:
    case 3:
    case 4:
    case 7:
    case 28:
    case 29:
        return true;
    default:
        return type >= 12 && type <= 18;
    }
}

// Input channel sources, FX return inputs and mix external inputs.
bool ReturnsIntoConsole(int type)
{
    return type == 8 || type == 12 || (type >= 23 && type <= 32);
}
// The words in so many lines of the width at most, the last cut short at
// its end where the rest do not fit it, as is a word wider than a line.
QString CutToLines(const QString& text, const QFont& font, int width, int lines)
{
    const QFontMetrics metrics(font);
    QStringList words = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    QStringList shown;
    while (!words.isEmpty() && shown.size() < lines - 1)
    {
        QString line = words.takeFirst();
        while (!words.isEmpty() && metrics.horizontalAdvance(line + QLatin1Char(' ') + words.first()) <= width)
            line += QLatin1Char(' ') + words.takeFirst();
        shown << metrics.elidedText(line, Qt::ElideRight, width);
    }
    if (!words.isEmpty())
        shown << metrics.elidedText(words.join(QLatin1Char(' ')), Qt::ElideRight, width);
    return shown.join(QLatin1Char('\n'));
}
} // namespace FXUnitButton

cFXUnitButton::cFXUnitButton(cFXUnitParent* parent, cFXUnit* fxUnit, QWidget* parentWidget,
                             const sFXUnitContext& context)
    : QWidget(parentWidget)
    , mFXUnitParent(parent)
    , mContext(context)
    , mFXUnit(fxUnit)
{
    setFixedSize(FXUnitButton::Scaled(FXUnitButton::cWidth), FXUnitButton::Scaled(FXUnitButton::cHeight));
    if (cFXImages* images = mContext.mImages)
    {
        mLabelNumberOffPixmap = images->SharedPixmap(images->GetFXUnitLabelNumberOff());
        mLabelNumberOnPixmap = images->SharedPixmap(images->GetFXUnitLabelNumberOn());
    }
    mFXUnitType = mFXUnit->GetSFXUnitType().mUnitType;
    cFontManager* fonts = mContext.Styles().Fonts();
    auto* number = new cTextDisplay(QString::number(int(mFXUnit->GetFXUnitNumber()) + 1), fonts->mBlack16, this);
    number->setGeometry(cZEMScreenScaling::GetScaledGeometry(1, 0, 24, 45));
    QRect receive = cZEMScreenScaling::GetScaledGeometry(0, 49, 90, 12);
    QRect program = cZEMScreenScaling::GetScaledGeometry(0, 62, 90, 12);
    // Where a small screen's scale raised the names' font to the readable
    // size, each line is as tall as the font's, the two ending at the foot.
    if (TextLegibility::RaisedToReadable(fonts->mScaledFont8DemiBold.mFont, fonts->mFont8DemiBold))
    {
        const int line = QFontMetrics(fonts->mScaledFont8DemiBold.mFont).height();
        const int top = std::min(receive.y(), height() - 2 * line);
        receive = QRect(receive.x(), top, receive.width(), line);
        program = QRect(program.x(), top + line, program.width(), line);
    }
    mReceivePointNameDisplay = new cTextDisplay(mFXUnit->GetFirstReceivePointName(), fonts->mWhite8DemiBold, this);
    mReceivePointNameDisplay->setGeometry(receive);
    mProgramNameDisplay = new cTextDisplay(mFXUnit->GetProgramName(), fonts->mWhite8DemiBold, this);
    mProgramNameDisplay->setGeometry(program);
    mEffectNameDisplay = new cTextDisplay(QString(), fonts->mWhite8DemiBold, this);
    mEffectNameDisplay->setGeometry(cZEMScreenScaling::GetScaledGeometry(
        FXUnitButton::cNameX, FXUnitButton::cNameY, FXUnitButton::cNameWidth, FXUnitButton::cNameHeight));
    mEffectNameDisplay->setAttribute(Qt::WA_TransparentForMouseEvents);
    FitNames();
    connect(mFXUnit, &cFXUnit::FirstReceivePointNameChanged, mReceivePointNameDisplay, &cTextDisplay::TextChanged);
    connect(mFXUnit, &cFXUnit::ProgramNameChanged, mProgramNameDisplay, &cTextDisplay::TextChanged);
    connect(mFXUnit, &cFXUnit::FirstReceivePointNameChanged, this, &cFXUnitButton::FitNames);
    connect(mFXUnit, &cFXUnit::ProgramNameChanged, this, &cFXUnitButton::FitNames);
    mLeftMeter = MakeMeter(cZEMScreenScaling::GetScaledGeometry(81, 0, 6, 45), "Left", FXUnitButton::cLeftMeterType);
    mRightMeter = MakeMeter(cZEMScreenScaling::GetScaledGeometry(86, 0, 6, 45), "Right", FXUnitButton::cRightMeterType);
    connect(mFXUnit, qOverload<cFXUnit*>(&cFXUnit::ReceivePointUpdated), this, &cFXUnitButton::ShowHideMeters);
    connect(mFXUnit, qOverload<cFXUnit*>(&cFXUnit::SendPointUpdated), this, &cFXUnitButton::ShowHideMeters);
    connect(mFXUnit, &cFXUnit::ExpandedIOTypeChanged, this, &cFXUnitButton::ShowHideMeters);
    connect(mFXUnit, &cFXUnit::IFXDSPProgTypeChanged, this, &cFXUnitButton::IFXDSPProgTypeChanged);
    connect(mFXUnit, &cFXUnit::FXIsDualMonoInsert, this, &cFXUnitButton::ShowHideMeters);
    if (cMixerConfigurationSignals* configuration = mContext.mConfiguration)
        connect(configuration, &cMixerConfigurationSignals::InputConfigurationChanged, this,
                &cFXUnitButton::ShowHideMeters);
    SetButtonPixmaps();
    NameEffect();
    ShowHideMeters();
}

cFXUnitButton::~cFXUnitButton() = default;

cMeterWidget* cFXUnitButton::MakeMeter(QRect geometry, const char* side, int meterType)
{
    auto* meter = new cMeterWidget(this);
    meter->setGeometry(geometry);
    meter->Init(FXUnitButton::cMeterMinimum, 0, cMeterWidget::METER_STYLE_DEFAULT_NO_BALLISTICS, nullptr,
                FXUnitButton::cMeterScaleOffset);
    meter->DisableOverlay(true);
    char name[64];
    std::snprintf(name, sizeof name, cMeterDriverPattern, int(mFXUnit->GetFXUnitNumber()) + 1, side);
    auto* driver = new cMeterWidgetDriverWrapper(meter, name);
    driver->Link(
        ParameterLink::AtMethod(MeteringRepeaterProtocol::cName,
                                cMeteringUtility::GetParamPoint(eMeterType(meterType), mFXUnit->GetFXUnitNumber())),
        0);
    return meter;
}

void cFXUnitButton::SetOn(bool on)
{
    if (mOn.exchange(on) == on)
        return;
    cDrawingUtility::Update(this);
}

void cFXUnitButton::SetFXReceivePointName(QString name)
{
    mReceivePointNameDisplay->TextChanged(name);
    FitNames();
}

void cFXUnitButton::SetFXProgramName(QString name)
{
    mProgramNameDisplay->TextChanged(name);
    FitNames();
}

void cFXUnitButton::FitNames()
{
    // A name wider than its line is written smaller, not cut at a word; a
    // program's name no smaller than it reads, cut short at its end past that.
    const sFontStyle& style = mContext.Styles().Fonts()->mWhite8DemiBold;
    mReceivePointNameStyle.Apply(style, {mReceivePointNameDisplay});
    mProgramNameStyle.Apply(style, {mProgramNameDisplay});
}

void cFXUnitButton::SetButtonPixmaps()
{
    if (cFXImages* images = mContext.mImages)
    {
        mLogoOffPixmap = images->SharedPixmap(images->GetFXUnitButtonLogoOff(mFXUnitType));
        mLogoOnPixmap = images->SharedPixmap(images->GetFXUnitButtonLogoOn(mFXUnitType));
    }
}

void cFXUnitButton::IFXDSPProgTypeChanged(cFXUnit*)
{
    const eFXUnitType type = mFXUnit->GetSFXUnitType().mUnitType;
    if (type == mFXUnitType)
        return;
    mFXUnitType = type;
    SetButtonPixmaps();
    NameEffect();
    cDrawingUtility::Update(this);
}

void cFXUnitButton::NameEffect()
{
    mEffectNameDisplay->TextChanged(FXUnitTypes::Record(mFXUnitType).Name());
    // The ink by the plate's ground in the middle of the name's place (the
    // plate's two states differ in their lamp strip only).
    const QImage ground = mLogoOffPixmap.isNull() ? QImage() : mLogoOffPixmap.toImage();
    const QPoint middle(FXUnitButton::cNameX - FXUnitButton::cNumberWidth + FXUnitButton::cNameWidth / 2,
                        FXUnitButton::cNameY + FXUnitButton::cNameHeight / 2);
    const bool light = !ground.valid(middle) || qGray(ground.pixel(middle)) > 140;
    cFontManager* fonts = mContext.Styles().Fonts();
    const sFontStyle& style = light ? fonts->mBlack8DemiBold : fonts->mWhite8DemiBold;
    // In up to as many lines as the place holds, written smaller where the
    // name needs it.
    const auto whole = [this]() {
        QString text;
        QRect area, needed;
        return !mEffectNameDisplay->ShownText(&text, &area, &needed) || area.contains(needed);
    };
    mEffectNameDisplay->SetFontStyle(style);
    if (style.mFont == nullptr || whole())
        return;
    mEffectNameFont.mFont = style.mFont->mFont;
    for (int pixels = QFontInfo(mEffectNameFont.mFont).pixelSize() - 1; pixels >= cFittedTextStyle::cSmallestPixels;
         --pixels)
    {
        // A display takes a style again only when it is another font.
        mEffectNameDisplay->SetFontStyle(style);
        mEffectNameFont.mFont.setPixelSize(pixels);
        mEffectNameFont.mMetricsValid = false;
        mEffectNameDisplay->SetFontStyle(sFontStyle(&mEffectNameFont, style.mColour));
        if (whole())
            return;
    }
    // Where the readable size cannot hold it whole (a small screen's
    // scale), the name is cut short at its end in the lines its place
    // holds, rather than running under the lamp strip.
    const QRect place = mEffectNameDisplay->rect();
    for (int lines = place.height() / QFontMetrics(mEffectNameFont.mFont).height(); lines >= 1; --lines)
    {
        mEffectNameDisplay->TextChanged(FXUnitButton::CutToLines(FXUnitTypes::Record(mFXUnitType).Name(),
                                                                 mEffectNameFont.mFont, place.width(), lines));
        if (whole())
            return;
    }
}

void cFXUnitButton::ShowHideMeters()
{
    const int source = mFXUnit->GetAudioSourceForFirstAudioReceivePoint().mSourceType;
    const sAudioTarget target = mFXUnit->GetAudioTargetForFirstAudioSendPoint();
    if (mFXUnit->GetExpandedIOType() != 0 ||
        (FXUnitButton::IsExternalSource(source) && !FXUnitButton::ReturnsIntoConsole(target.mTargetType)))
    {
        mLeftMeter->hide();
        mRightMeter->hide();
        return;
    }
    mLeftMeter->show();
    mRightMeter->setVisible(cFXUnit::TreatTargetAsStereo(target) || mFXUnit->IsFXDualMonoInsert());
}

void cFXUnitButton::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && mFXUnitParent != nullptr)
        mFXUnitParent->FXUnitSelected(mFXUnit->GetFXUnitNumber(), true);
}

void cFXUnitButton::paintEvent(QPaintEvent*)
{
    const bool on = mOn.load();
    const QPixmap& label = on ? mLabelNumberOnPixmap : mLabelNumberOffPixmap;
    const QPixmap& logo = on ? mLogoOnPixmap : mLogoOffPixmap;
    const double s = cScreenScaling::GetScalingFactor();
    QPainter painter(this);
    if (!label.isNull())
        painter.drawPixmap(QRect(0, 0, int(label.width() * s), int(label.height() * s)), label);
    if (!logo.isNull())
        painter.drawPixmap(QRect(int(label.width() * s), 0, int(logo.width() * s), int(logo.height() * s)), logo);
}

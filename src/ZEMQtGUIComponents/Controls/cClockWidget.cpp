#include "ZEMQtGUIComponents/Controls/cClockWidget.h"

#include "QtGUIComponents/Widgets/Bases/cScreenScaling.h"
#include "QtGUIComponents/Widgets/Drawing/cStyledPanel.h"
#include "QtGUIComponents/Widgets/Texts/cTextDisplay.h"
#include "ZEMCommon/Services/cDateTimeInterface.h"
#include "ZEMQtGUIComponents/Styles/ProjectStyleConstants.h"
#include "ZEMQtGUIComponents/Styles/cApplicationUtility.h"
#include "ZEMQtGUIComponents/Styles/cProjectFontManager.h"

#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QSpacerItem>
#include <QTime>
#include <QTimer>

#include <algorithm>
#include <atomic>

namespace ClockWidgetDetail
{
// The project's clock-digit style: "Digital-7 Mono" at 36 points in
// (0, 204, 255).
constexpr int cClockDigitStyle = 124;
constexpr int cUpdateIntervalMs = 500;

std::atomic<cDateTimeInterface*> gDateTimeClient{nullptr};

// A digit field's room at scale 1: two digits side by side, a little clear
// of the field's edges.
constexpr double cDigitsWidth = 40.0;
constexpr double cDigitsHeight = 45.0;

// The digits' style: the project's, fitted so that two digits fill a field
// whatever the proportions of the face drawn (a seven-segment face of the
// system's fonts is wider than the design's). Where the digital face is
// missing (the font registration has said so) they are drawn in the
// desktop's monospaced font. The copy lives as long as the program, so that
// no clock outlives the font its fields point to.
const sFontStyle& ClockDigits()
{
    const sFontStyle& project = cProjectFontManager::Instance()->mStyles[cClockDigitStyle - 1];
    QFont font = project.mFont->mFont;
    if (!cApplicationUtility::DrawnInShippedFace(font))
        font.setFamily(QStringLiteral("DejaVu Sans Mono"));
    const double scale = cScreenScaling::GetScalingFactor();
    const QFontMetricsF full(font);
    const QRectF digits = full.tightBoundingRect(QStringLiteral("88"));
    if (digits.height() > cDigitsHeight * scale)
    {
        font.setPointSizeF(font.pointSizeF() * cDigitsHeight * scale / digits.height());
    }
    const QFontMetricsF sized(font);
    const double width = sized.horizontalAdvance(QStringLiteral("88"));
    if (width > cDigitsWidth * scale)
        font.setStretch(std::max(1, int(100.0 * cDigitsWidth * scale / width)));
    if (font == project.mFont->mFont)
        return project;
    static sFont sFitted;
    static sFontStyle sStyle;
    if (sStyle.mFont == nullptr || sFitted.mFont != font || sStyle.mColour != project.mColour)
    {
        sFitted.mFont = font;
        sFitted.mMetricsValid = false;
        sStyle = sFontStyle(&sFitted, project.mColour);
    }
    return sStyle;
}

cTextDisplay* Field(QWidget* panel, const char* name, QRect geometry)
{
    auto* field = new cTextDisplay(panel);
    field->setObjectName(QString::fromLatin1(name));
    field->setGeometry(geometry);
    field->setMinimumSize(geometry.size());
    field->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    return field;
}

QString TwoDigits(int value)
{
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}
} // namespace ClockWidgetDetail

void Ui_cClockWidget::setupUi(QWidget* clock)
{
    using ClockWidgetDetail::Field;
    if (clock->objectName().isEmpty())
        clock->setObjectName(QStringLiteral("cClockWidget"));
    clock->resize(215, 63);
    horizontalLayout = new QHBoxLayout(clock);
    horizontalLayout->setSpacing(5);
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    horizontalLayout->setContentsMargins(0, 0, 0, 0);
    mFrame = new cStyledPanel(clock);
    mFrame->setObjectName(QStringLiteral("mFrame"));
    horizontalLayout_4 = new QHBoxLayout(mFrame);
    horizontalLayout_4->setSpacing(5);
    horizontalLayout_4->setObjectName(QStringLiteral("horizontalLayout_4"));
    horizontalLayout_4->setSizeConstraint(QLayout::SetDefaultConstraint);
    horizontalLayout_4->setContentsMargins(5, 5, 5, 5);
    horizontalSpacer = new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum);
    horizontalLayout_4->addItem(horizontalSpacer);

    mHoursMinutesPanel = new cStyledPanel(mFrame);
    mHoursMinutesPanel->setObjectName(QStringLiteral("mHoursMinutesPanel"));
    mHoursMinutesPanel->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    mHoursMinutesPanel->setMinimumSize(128, 53);
    // The fixed height is held by a maximum too: below the design size the
    // form's scaling makes the unlimited maximum a finite one, and a layout
    // then stretches a fixed-height widget that has no size hint.
    mHoursMinutesPanel->setMaximumHeight(53);
    mHoursField = Field(mHoursMinutesPanel, "mHoursField", QRect(9, 2, 44, 49));
    mSeparator = Field(mHoursMinutesPanel, "mSeparator", QRect(53, 2, 22, 49));
    mMinutesField = Field(mHoursMinutesPanel, "mMinutesField", QRect(75, 2, 44, 49));
    horizontalLayout_4->addWidget(mHoursMinutesPanel);

    mSecondsPanel = new cStyledPanel(mFrame);
    mSecondsPanel->setObjectName(QStringLiteral("mSecondsPanel"));
    mSecondsPanel->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    mSecondsPanel->setMinimumSize(62, 53);
    mSecondsPanel->setMaximumHeight(53);
    mSecondsField = Field(mSecondsPanel, "mSecondsField", QRect(9, 2, 44, 49));
    horizontalLayout_4->addWidget(mSecondsPanel);

    horizontalSpacer_2 = new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum);
    horizontalLayout_4->addItem(horizontalSpacer_2);
    horizontalLayout->addWidget(mFrame);
    clock->setWindowTitle(QString());
}

cClockWidget::cClockWidget(QWidget* parent)
    : QWidget(parent)
    , mUi(std::make_unique<Ui_cClockWidget>())
{
    mUi->setupUi(this);
    ApplyStyles();
    UpdateTime();
    mUpdateTimer = new QTimer(this);
    connect(mUpdateTimer, &QTimer::timeout, this, &cClockWidget::UpdateTime);
    mUpdateTimer->start(ClockWidgetDetail::cUpdateIntervalMs);
}

cClockWidget::~cClockWidget() = default;

void cClockWidget::SetDateTimeClient(cDateTimeInterface* client)
{
    ClockWidgetDetail::gDateTimeClient.store(client);
}

cDateTimeInterface* cClockWidget::GetDateTimeClient()
{
    return ClockWidgetDetail::gDateTimeClient.load();
}

void cClockWidget::ApplyStyles()
{
    const QColor black(0, 0, 0, 255);
    mUi->mFrame->SetStyle(QStringLiteral("CLOCK_SILVER_BORDER"), true);
    for (cStyledPanel* panel : {mUi->mHoursMinutesPanel, mUi->mSecondsPanel})
    {
        panel->SetStyle(QStringLiteral("DEFAULT"), false);
        panel->SetBackground(black);
    }
    const sFontStyle& digits = ClockWidgetDetail::ClockDigits();
    for (cTextDisplay* field : {mUi->mHoursField, mUi->mSeparator, mUi->mMinutesField, mUi->mSecondsField})
        field->SetFontStyle(digits);
    mUi->mSeparator->SetText(QStringLiteral(":"));
    for (cTextDisplay* field : {mUi->mHoursField, mUi->mMinutesField, mUi->mSecondsField})
        field->SetBackground(black);
}

void cClockWidget::UpdateTime()
{
    cDateTimeInterface* client = GetDateTimeClient();
    const QTime now = client != nullptr ? client->GetDateTime().time() : QTime::currentTime();
    // A field is written only when its value changed, so that a tick within
    // the same second repaints nothing.
    const struct
    {
        int mValue;
        int& mLast;
        cTextDisplay* mField;
    } fields[] = {{now.hour(), mLastHour, mUi->mHoursField},
                  {now.minute(), mLastMinute, mUi->mMinutesField},
                  {now.second(), mLastSecond, mUi->mSecondsField}};
    for (const auto& field : fields)
    {
        if (field.mValue == field.mLast)
            continue;
        field.mLast = field.mValue;
        field.mField->SetText(ClockWidgetDetail::TwoDigits(field.mValue));
    }
}

/*
 * Builds one link's page of captions, lamps and switches and ties each indicator to a parameter of
 * the port's status object. The constructor works in a fixed order: widgets, then the drivers that
 * wrap them, then the links those drivers need. Two tables drive all three steps, so a row's
 * position, caption, driver name and status flag stay together. Data then flows without code here:
 * lamps and the count follow the status object, and a switch press travels back to it. Painting
 * adds only the lines that join the switches to their rows, measured from the placed widgets.
 */
#include "TouchScreen/Forms/Setup/Audio/cMADIOptionCardStatusWidget.h"
#include "TouchScreen/Core/cTouchScreenServices.h"

#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cTrace.h"
#include "QtGUIComponents/KVNetDrivers/StandardValueFormats.h"
#include "QtGUIComponents/KVNetDrivers/cSwitchWidgetDriver.h"
#include "QtGUIComponents/KVNetDrivers/cUserControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/Buttons/cLEDWidget.h"
#include "QtGUIComponents/Widgets/Buttons/cSwitchWidget.h"
#include "QtGUIComponents/Widgets/Texts/cTextDisplay.h"
#include "QtGUIComponents/Widgets/Values/cValueInterpreterQObject.h"
#include "QtGUIComponents/Widgets/Values/cValueWidget.h"
#include "TouchScreen/Forms/Setup/Audio/cMADIOptionCardStatusNetObject.h"
#include "ZEMCommon/TouchScreen/UIManagers/UnitObjectName.h"
#include "ZEMQtGUIComponents/Controls/cSwitchWidgetStyleAndFonts.h"
#include "ZEMQtGUIComponents/Styles/cTouchScreenFontManager.h"
#include "ZEMQtGUIComponents/Styles/cZEMScreenScaling.h"

#include <QPainter>

namespace MADIOptionCardStatusWidget
{
using tStatus = cMADIOptionCardStatusNetObject;
// The touch-screen font manager's standard label style.
constexpr int cLabelStyle = 14;
// Positions and sizes here and in the tables are design units; At() and Scaled() turn them into
// screen pixels.
constexpr int cCaptionX = 9;
constexpr int cIndicatorX = 160;
constexpr int cIndicatorSize = 18;
constexpr int cSwitchX = 233;
constexpr QColor cGreen{125, 186, 93};
constexpr QColor cAmber{211, 171, 83};
constexpr QColor cLineColour{225, 225, 225};

// One line of the page. mFlag is the lamp's eStatusFlag, which is in report order and not in row
// order: Symbol Error is flag 0 but stands in row 5. Row 0 has no lamp, hence its -1, which must
// not reach StatusFlagMethod.
struct sRow
{
    int mY;
    const char* mCaption;
    const char* mDriverName;
    int mFlag;
};
// Row 0 the channel count, then the lamps in row order.
const sRow cRowTable[cMADIOptionCardStatusWidget::cRows] = {
    {9, QT_TRANSLATE_NOOP("cMADIOptionCardStatusWidget", "Channel Count"),
     "MADI Channel Count Value Widget, Port %d, Link %d", -1},
    {32, QT_TRANSLATE_NOOP("cMADIOptionCardStatusWidget", "MADI Signal"), "MADI Signal OK LED, Port %d, Link %d",
     tStatus::eSignalOK},
    {55, QT_TRANSLATE_NOOP("cMADIOptionCardStatusWidget", "MADI Clock"), "MADI Clock OK LED, Port %d, Link %d",
     tStatus::eClockOK},
    {78, QT_TRANSLATE_NOOP("cMADIOptionCardStatusWidget", "Stream Lock"), "MADI Stream Lock LED, Port %d, Link %d",
     tStatus::eStreamLock},
    {101, QT_TRANSLATE_NOOP("cMADIOptionCardStatusWidget", "Stream OK"), "MADI Stream OK LED, Port %d, Link %d",
     tStatus::eStreamOK},
    {134, QT_TRANSLATE_NOOP("cMADIOptionCardStatusWidget", "Symbol Error"), "MADI Error LED, Port %d, Link %d",
     tStatus::eSymbolError},
    {157, QT_TRANSLATE_NOOP("cMADIOptionCardStatusWidget", "Parity Error"), "MADI Parity Error LED, Port %d, Link %d",
     tStatus::eParityError},
    {180, QT_TRANSLATE_NOOP("cMADIOptionCardStatusWidget", "Parity inverted"),
     "MADI Parity Inverted LED, Port %d, Link %d", tStatus::eParityInverted},
    {203, QT_TRANSLATE_NOOP("cMADIOptionCardStatusWidget", "Parity stuck high"),
     "MADI Stuck High LED, Port %d, Link %d", tStatus::eParityStuckHigh},
    {226, QT_TRANSLATE_NOOP("cMADIOptionCardStatusWidget", "Parity stuck low"), "MADI Stuck Low LED, Port %d, Link %d",
     tStatus::eParityStuckLow},
    {249, QT_TRANSLATE_NOOP("cMADIOptionCardStatusWidget", "Valid inverted"),
     "MADI Valid Inverted LED, Port %d, Link %d", tStatus::eValidInverted},
    {272, QT_TRANSLATE_NOOP("cMADIOptionCardStatusWidget", "Active inverted"),
     "MADI Active Inverted LED, Port %d, Link %d", tStatus::eActiveInverted},
};
// Rows follow each other by 23 units except before this one, where the step from 101 to 134 leaves
// room for the separator.
constexpr int cFirstErrorRow = 5;
constexpr int cFirstAmberRow = 5;

// mFirstMethod is the method of link 1; link 2's is the next one, so adding the zero-based link
// picks the right one.
struct sSwitch
{
    const char* mDriverName;
    UWORD mFirstMethod;
};
// Must stay in the order of eSwitch and of the tops array in CreateUI, since one index serves all
// of them. The methods themselves run in another order, with parity first and symbol errors last.
const sSwitch cSwitchTable[cMADIOptionCardStatusWidget::cSwitches] = {
    {"MADI Ignore Symbol Error Switch, Port %d, Link %d", tStatus::P_IGNORE_SYMBOL_ERRORS},
    {"MADI Ignore Parity Switch, Port %d, Link %d", tStatus::P_IGNORE_PARITY},
    {"MADI Ignore Valid Switch, Port %d, Link %d", tStatus::P_IGNORE_VALID},
    {"MADI Ignore Active Switch, Port %d, Link %d", tStatus::P_IGNORE_ACTIVE},
};

// The argument is cut to a whole number before scaling, so a half unit would be lost: 7.5 would
// count as 7. The separator therefore scales 7.5 * 2 = 15 and halves the result.
int Scaled(double design)
{
    return cZEMScreenScaling::ScalePlain(int(design));
}
QRect At(int x, int y, int width, int height)
{
    return cZEMScreenScaling::GetScaledGeometry(x, y, width, height);
}
} // namespace MADIOptionCardStatusWidget

cMADIOptionCardStatusWidget::cMADIOptionCardStatusWidget(UBYTE port, eMADILink link, QWidget* parent)
    : cTabLinkedSquishableWidget(parent, false, false)
    , mPort(port)
    , mLink(link)
{
    setObjectName(QStringLiteral("MADIOptionCardStatusWidget"));
    PackLabelsAndLEDs();
    CreateUI();
    CreateDrivers();
    CreateAssignments();
}

// The lamp and switch drivers go while their widgets are still there: Qt deletes child widgets in
// the base destructor, after this body. The lock keeps the dispatch from running into a driver
// half deleted.
cMADIOptionCardStatusWidget::~cMADIOptionCardStatusWidget()
{
    cSyscallPollLocker lock;
    for (cLEDWidgetDriver*& driver : mLEDDrivers)
    {
        delete driver;
        driver = nullptr;
    }
    for (cSwitchWidgetDriver*& driver : mSwitchDrivers)
    {
        delete driver;
        driver = nullptr;
    }
}

// There is one lamp fewer than there are captions: lamp index 0 belongs to row 1, so code that
// walks the lamps adds one to reach its row, and GetLED takes it off again.
void cMADIOptionCardStatusWidget::PackLabelsAndLEDs()
{
    for (int row = 0; row < cRows; ++row)
        mCaptions[size_t(row)] = new cTextDisplay(this);
    for (int led = 0; led < cLEDs; ++led)
        mLEDs[size_t(led)] = new cLEDWidget(this);
}

void cMADIOptionCardStatusWidget::CreateUI()
{
    const sFontStyle& label =
        cTouchScreenServices::StylesFor(this).TouchScreenFonts()->Style(MADIOptionCardStatusWidget::cLabelStyle);
    for (int row = 0; row < cRows; ++row)
    {
        cTextDisplay* caption = mCaptions[size_t(row)];
        caption->setObjectName(QStringLiteral("mCaption%1").arg(row));
        caption->SetFontStyle(label);
        caption->SetAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        caption->SetText(tr(MADIOptionCardStatusWidget::cRowTable[row].mCaption));
        caption->setGeometry(MADIOptionCardStatusWidget::At(MADIOptionCardStatusWidget::cCaptionX,
                                                            MADIOptionCardStatusWidget::cRowTable[row].mY, 160, 18));
    }
    mChannelCount = new cValueWidget(this);
    mChannelCount->setObjectName(QStringLiteral("mChannelCount"));
    mChannelCount->Init(label, cValueWidgetBase::NO_BACKGROUND_BOX);
    mChannelCount->setGeometry(MADIOptionCardStatusWidget::At(
        MADIOptionCardStatusWidget::cIndicatorX, MADIOptionCardStatusWidget::cRowTable[0].mY,
        MADIOptionCardStatusWidget::cIndicatorSize, MADIOptionCardStatusWidget::cIndicatorSize));
    // Pins the size that the scaling has just given, so that neither a layout nor a resize can
    // stretch the box out of line with the lamps below it.
    mChannelCount->setFixedSize(mChannelCount->size());
    for (int led = 0; led < cLEDs; ++led)
    {
        const int row = led + 1;
        cLEDWidget* lamp = mLEDs[size_t(led)];
        lamp->setObjectName(QStringLiteral("mLED%1").arg(row));
        // Rows 1 to 4 report a good state and light green; rows 5 to 11 report errors and light
        // amber.
        lamp->SetColour(row >= MADIOptionCardStatusWidget::cFirstAmberRow ? MADIOptionCardStatusWidget::cAmber
                                                                          : MADIOptionCardStatusWidget::cGreen);
        lamp->setGeometry(MADIOptionCardStatusWidget::At(
            MADIOptionCardStatusWidget::cIndicatorX, MADIOptionCardStatusWidget::cRowTable[row].mY,
            MADIOptionCardStatusWidget::cIndicatorSize, MADIOptionCardStatusWidget::cIndicatorSize));
        lamp->MakeRigid(lamp->width(), lamp->height());
        lamp->CreateLEDFromColours();
    }
    // Beside its row's lamp, the parity switch between rows 7 and 8.
    const int tops[cSwitches] = {
        MADIOptionCardStatusWidget::cRowTable[5].mY - 2, MADIOptionCardStatusWidget::cRowTable[7].mY + 9,
        MADIOptionCardStatusWidget::cRowTable[10].mY - 2, MADIOptionCardStatusWidget::cRowTable[11].mY - 2};
    // A switch is 22 units high and a lamp 18, so starting 2 higher centres it: for row 5, 132 +
    // 11 and 134 + 9 both give 143. The parity switch serves rows 6 to 9, which span 157 to 244;
    // from 180 + 9 = 189 its centre is 200, the middle of that span to within half a unit.
    for (int which = 0; which < cSwitches; ++which)
    {
        auto* ignore = new cSwitchWidget(this);
        ignore->setObjectName(QStringLiteral("mIgnoreSwitch%1").arg(which));
        SetSwitchWidgetStyleAndFonts(ignore, QStringLiteral("LATCHING_GREY_GREEN"));
        ignore->SetLabelText(tr("Ignore"), tr("Ignore"));
        ignore->setGeometry(MADIOptionCardStatusWidget::At(MADIOptionCardStatusWidget::cSwitchX, tops[which], 84, 22));
        mSwitches[size_t(which)] = ignore;
    }
}

void cMADIOptionCardStatusWidget::CreateDrivers()
{
    // Names count ports and links from one, while mPort and mLink count from zero. Port 0 with
    // eMADILink2 gives "MADI Signal OK LED, Port 1, Link 2".
    const int port = mPort + 1;
    const int link = mLink + 1;
    cSyscallPollLocker lock;
    const std::string countName =
        UnitObjectName::Make("", MADIOptionCardStatusWidget::cRowTable[0].mDriverName, port, link);
    // The range 0 to 64 bounds the count this box can show.
    mChannelCountDriver = new cUserControlDriverWrapper(&gFormatNoUnits, mChannelCount, countName.c_str(), 0, 64, false,
                                                        nullptr, cUserControl::ABSOLUTE);
    // The box shows the count its interpreter holds.
    mChannelCount->ConnectToValueInterpreter(mChannelCountDriver->GetValueInterpreter());
    for (int which = 0; which < cSwitches; ++which)
    {
        const std::string name =
            UnitObjectName::Make("", MADIOptionCardStatusWidget::cSwitchTable[which].mDriverName, port, link);
        mSwitchDrivers[size_t(which)] = new cSwitchWidgetDriver(mSwitches[size_t(which)], name.c_str());
    }
    for (int led = 0; led < cLEDs; ++led)
    {
        const std::string name =
            UnitObjectName::Make("", MADIOptionCardStatusWidget::cRowTable[led + 1].mDriverName, port, link);
        mLEDDrivers[size_t(led)] = new cLEDWidgetDriver(mLEDs[size_t(led)], name.c_str());
    }
}

void cMADIOptionCardStatusWidget::CreateAssignments()
{
    // This name must match the one the port's status object was created with, so both use
    // cNameFormat and the port number plus one.
    const std::string status = UnitObjectName::Make("", MADIOptionCardStatusWidget::tStatus::cNameFormat, mPort + 1);
    // Zero-based here, unlike in the driver names, because it is added to a method number. For
    // link 2 the count is at P_CHANNEL_COUNT + 1, and Stream Lock, flag 3, at P_FIRST_STATUS_FLAG
    // + 2 * 3 + 1.
    const int link = mLink;
    cSyscallPollLocker lock;
    mChannelCountDriver->Link(
        ParameterLink::AtMethod(status, UWORD(MADIOptionCardStatusWidget::tStatus::P_CHANNEL_COUNT + link)), 0, true);
    // A press arrives at the status object as a single receive value, which makes it send the
    // whole configuration of both links to the card.
    for (int which = 0; which < cSwitches; ++which)
        mSwitchDrivers[size_t(which)]->Link(
            ParameterLink::AtMethod(status, UWORD(MADIOptionCardStatusWidget::cSwitchTable[which].mFirstMethod + link)),
            0, 1);
    for (int led = 0; led < cLEDs; ++led)
        mLEDDrivers[size_t(led)]->Link(
            ParameterLink::AtMethod(status, MADIOptionCardStatusWidget::tStatus::StatusFlagMethod(
                                                MADIOptionCardStatusWidget::cRowTable[led + 1].mFlag, link)),
            0);
}

// The base class paints first, so that the lines lie on top of its background. Positions are read
// from the placed widgets and thus follow the screen's scale.
void cMADIOptionCardStatusWidget::paintEvent(QPaintEvent* event)
{
    cTabLinkedSquishableWidget::paintEvent(event);
    QPainter painter(this);
    painter.setPen(QPen(MADIOptionCardStatusWidget::cLineColour, 1));
    // Halfway between the two groups: at scale one, row 4 ends at 101 + 18 = 119 and row 5 starts
    // at 134, so the line runs at 134 - 7.5 = 126.5.
    const double separator =
        mCaptions[MADIOptionCardStatusWidget::cFirstErrorRow]->y() - MADIOptionCardStatusWidget::Scaled(7.5 * 2) / 2.0;
    painter.drawLine(QPointF(MADIOptionCardStatusWidget::Scaled(5), separator),
                     QPointF(width() - MADIOptionCardStatusWidget::Scaled(5), separator));
    const cLEDWidget* errorLED = GetLED(MADIOptionCardStatusWidget::cFirstErrorRow);
    // Lamps are 18 wide, so 22 from their left edge leaves a gap of 4 before the lines start.
    const double bracketX = errorLED->x() + MADIOptionCardStatusWidget::Scaled(22);
    for (const cSwitchWidget* ignore : mSwitches)
    {
        const double y = ignore->y() + ignore->height() / 2.0;
        painter.drawLine(QPointF(bracketX, y), QPointF(ignore->x() - MADIOptionCardStatusWidget::Scaled(5), y));
    }
    // The upright bar gathers the four parity lamps, rows 6 to 9, into one bracket. At scale one
    // it runs from 160 to 241, and the parity switch's line meets it near the middle, at 200. A
    // row inserted above them would shift these two numbers.
    const cLEDWidget* top = GetLED(6);
    const cLEDWidget* bottom = GetLED(9);
    painter.drawLine(QPointF(bracketX, top->y() + MADIOptionCardStatusWidget::Scaled(3)),
                     QPointF(bracketX, bottom->y() + bottom->height() - MADIOptionCardStatusWidget::Scaled(3)));
}

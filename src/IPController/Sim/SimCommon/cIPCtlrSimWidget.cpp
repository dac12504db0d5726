/*
 * Builds the simulated controller's page: its object names, its back ends and the QML that draws
 * it. A table per model supplies the counts and key positions, read through Limit, and Name turns
 * a zero-based index into a prefixed, one-based network name. The constructor runs SetupQML, where
 * each back end calls back into the widget for its names, then the context properties are set and
 * the model's QML is loaded. The destructor works in the opposite direction, taking down the view
 * before the objects it reads.
 */
#include "IPController/Sim/SimCommon/cIPCtlrSimWidget.h"

#include "IPController/Sim/SimCommon/IPCtlrSimQml.h"
#include "IPController/Sim/SimCommon/cIPCtlrSimStripBackends.h"
#include "IPController/Sim/SimCommon/cQtSignalSlotIPCtlrBrightnessDriver.h"
#include "KVNet/Core/cTrace.h"
#include "KVNet/Protocol/NameFormat.h"

#include <QColor>
#include <QMetaType>
#include <QQmlContext>
#include <QQuickItem>
#include <QUrl>

namespace IPCtlrSimNames
{
// Each numbered pattern takes the one-based number, padded to two digits. Name puts the prefix in
// front.
constexpr char cContinuousController[] = "IP Controller Continuous Ctlr %02d";
constexpr char cSoftSwitch[] = "IP Controller Soft Switch %02d";
constexpr char cSoftLED[] = "IP Controller Soft LED %02d";
constexpr char cLCDScreen[] = "IP Controller LCD Screen %02d";
constexpr char cRotarySwitch[] = "IP Controller Multi CC Switch %02d";
constexpr char cBrightnessObject[] = "IP Controller Brightness Object";
constexpr char cDimmerSwitch[] = "IP Controller Brightness Switch";

// The model table: Lumbra, then Fennix.
constexpr int cStrips[] = {6, 8};
// The Lumbra has two controllers per strip, main and shift (2 x 6); the Fennix has one.
constexpr int cControllers[] = {12, 8};
// Strip keys, layer keys and the view key together: 12 + 6 + 1 = 19 and 16 + 6 + 1 = 23. A change
// to the strip or layer count must be carried through this table and the two below it.
constexpr int cKeys[] = {19, 23};
constexpr int cViewKey[] = {18, 22};
constexpr int cLayerKey[] = {12, 16};
// Six strips take 6 x 0.125 = 0.75 of the width and eight take 8 x 0.1 = 0.8; the rest is left for
// other parts of the page.
constexpr double cStripWidth[] = {0.125, 0.1};
constexpr int cRotarySwitches = 6;
} // namespace IPCtlrSimNames

cIPCtlrSimWidget::cIPCtlrSimWidget(eIPControllerType type, QSize size, float scalingFactor, QString namePrefix,
                                   cExternalControllerManagerBase* externalControllerManager, QWidget* parent)
    : cQQuickWidgetWithOwnContext(parent)
    , mType(type)
    , mSize(size)
    , mScalingFactor(scalingFactor)
    , mNamePrefix(namePrefix.left(cMaximumPrefixLength))
    , mExternalControllerManager(externalControllerManager)
{
    // Keeps the simulator from taking keyboard focus when it is clicked.
    setFocusPolicy(Qt::NoFocus);
    qRegisterMetaType<QQmlObjectListModel<cIPCtlrSimChannelStripBackend>*>(
        "QQmlObjectListModel<cIPCtlrSimChannelStripBackend>*");
    qRegisterMetaType<cIPCtlrSimUtilityStripBackend*>("cIPCtlrSimUtilityStripBackend*");
    qRegisterMetaType<cQtSignalSlotIPCtlrBrightnessDriver*>("cQtSignalSlotIPCtlrBrightnessDriver*");
    // Runs after the initialiser list and the type registrations, because the back ends read the
    // type, prefix and manager from this widget while they are being built.
    SetupQML();
    show();
}

cIPCtlrSimWidget::~cIPCtlrSimWidget()
{
    // The view goes before the drivers it reads.
    delete rootObject();
    // Deleting a child removes it from its Qt parent, so the widget's base destructor will not
    // delete it again. Clearing the pointer makes the getters return null from here on.
    delete mChannelStrips;
    mChannelStrips = nullptr;
    delete mUtilityStrip;
    mUtilityStrip = nullptr;
    mBrightnessDriver.reset();
}

// Picks the model's entry from a Lumbra and Fennix pair. The 0 for any other type yields no strips
// and makes every index out of range in Name.
int cIPCtlrSimWidget::Limit(int lumbra, int fennix) const
{
    switch (mType)
    {
    case eIPCtlrSimLumbra:
        return lumbra;
    case eIPCtlrSimFennix:
        return fennix;
    }
    KV_ERR("Unknown app type");
    return 0;
}

int cIPCtlrSimWidget::GetNumberOfChannelStrips() const
{
    return Limit(IPCtlrSimNames::cStrips[0], IPCtlrSimNames::cStrips[1]);
}

int cIPCtlrSimWidget::GetViewKeyIndex() const
{
    return Limit(IPCtlrSimNames::cViewKey[0], IPCtlrSimNames::cViewKey[1]);
}

int cIPCtlrSimWidget::GetLayerKeyStartIndex() const
{
    return Limit(IPCtlrSimNames::cLayerKey[0], IPCtlrSimNames::cLayerKey[1]);
}

// Does not use Limit, whose int result would turn 0.125 into 0. Another type gives 0.0 without a
// trace.
double cIPCtlrSimWidget::GetStripWidthFactor() const
{
    return mType == eIPCtlrSimLumbra   ? IPCtlrSimNames::cStripWidth[0]
           : mType == eIPCtlrSimFennix ? IPCtlrSimNames::cStripWidth[1]
                                       : 0.0;
}

// Checks the zero-based index, then formats index + 1: with prefix "A ", controller index 8
// becomes "A IP Controller Continuous Ctlr 09". The prefix was already cut to its maximum length
// by the constructor.
QString cIPCtlrSimWidget::Name(const char* pattern, int index, int limit, const char* outOfRange) const
{
    if (index < 0 || index >= limit)
    {
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
        // The format comes from the caller and the compiler's check is switched off here, so
        // outOfRange must hold exactly one int conversion.
        KV_ERR(outOfRange, index);
#pragma GCC diagnostic pop
        return QString();
    }
    return mNamePrefix + QString::fromLocal8Bit(KVNetName::Format(pattern, index + 1).c_str());
}

QString cIPCtlrSimWidget::GetCCNetObjectName(int index) const
{
    return Name(IPCtlrSimNames::cContinuousController, index,
                Limit(IPCtlrSimNames::cControllers[0], IPCtlrSimNames::cControllers[1]),
                "Cont Controller Index %d out of range");
}

// The index covers all keys, not just the upper row: strip keys first, then layer keys, then the
// view key.
QString cIPCtlrSimWidget::GetSoftSwitchNetObjectName(int index) const
{
    return Name(IPCtlrSimNames::cSoftSwitch, index, Limit(IPCtlrSimNames::cKeys[0], IPCtlrSimNames::cKeys[1]),
                "Upper Switch Index %d out of range");
}

QString cIPCtlrSimWidget::GetSoftLEDNetObjectName(int index) const
{
    return Name(IPCtlrSimNames::cSoftLED, index, Limit(IPCtlrSimNames::cKeys[0], IPCtlrSimNames::cKeys[1]),
                "Upper LED Index %d out of range");
}

QString cIPCtlrSimWidget::GetLCDScreenNetObjectName(int index) const
{
    return Name(IPCtlrSimNames::cLCDScreen, index, GetNumberOfChannelStrips(), "LCD Index %d out of range");
}

QString cIPCtlrSimWidget::GetRotaryShiftSwitchNetObjectName(int index) const
{
    // The model is checked before the index, so on a Fennix even index 0 is traced and gives an
    // empty name.
    if (mType != eIPCtlrSimLumbra)
    {
        KV_ERR("Invalid Sim type");
        return QString();
    }
    return Name(IPCtlrSimNames::cRotarySwitch, index, IPCtlrSimNames::cRotarySwitches, "Rotary %d Index out of range");
}

QString cIPCtlrSimWidget::GetBrightnessObjectName() const
{
    return mNamePrefix + QLatin1String(IPCtlrSimNames::cBrightnessObject);
}

QString cIPCtlrSimWidget::GetDimmerSwitchNetObjectName() const
{
    return mNamePrefix + QLatin1String(IPCtlrSimNames::cDimmerSwitch);
}

QObject* cIPCtlrSimWidget::channelStrips() const
{
    return mChannelStrips;
}

QObject* cIPCtlrSimWidget::utilityStrip() const
{
    return mUtilityStrip;
}

QObject* cIPCtlrSimWidget::brightnessDriver() const
{
    return mBrightnessDriver.get();
}

void cIPCtlrSimWidget::SetupQML()
{
    // Must come before setSource, which loads from the resources registered here.
    RegisterIPCtlrSimQml();
    // The strips are complete before any QML runs: channelStrips is a CONSTANT property, so a
    // later change of the pointer would not be announced.
    mChannelStrips = new QQmlObjectListModel<cIPCtlrSimChannelStripBackend>(this);
    for (int strip = 0; strip < GetNumberOfChannelStrips(); ++strip)
        mChannelStrips->append(new cIPCtlrSimChannelStripBackend(strip, this, this));
    mUtilityStrip = new cIPCtlrSimUtilityStripBackend(this, this);
    mBrightnessDriver =
        std::make_unique<cQtSignalSlotIPCtlrBrightnessDriver>(GetBrightnessObjectName().toLocal8Bit().constData());

    // Set before setSource so that the page's bindings find these names when they are first
    // evaluated. _parent is how QML reaches the strips and the brightness driver.
    QQmlContext* context = GetPageContext();
    context->setContextProperty(QStringLiteral("_parent"), this);
    context->setContextProperty(QStringLiteral("_tftConnectable"), mExternalControllerManager != nullptr);
    context->setContextProperty(QStringLiteral("_tftActiveColour"), QColor(247, 173, 52));
    context->setContextProperty(QStringLiteral("_overallWidth"), float(mSize.width() * mScalingFactor));
    context->setContextProperty(QStringLiteral("_overallHeight"), float(mSize.height() * mScalingFactor));
    context->setContextProperty(QStringLiteral("_screenScalingFactor"), mScalingFactor);
    setResizeMode(QQuickWidget::SizeRootObjectToView);

    // A design width of 1000 at scale 0.5 gives a Lumbra strip 1000 x 0.125 x 0.5 = 62.5 wide.
    const float stripWidth = float(mScalingFactor * (mSize.width() * GetStripWidthFactor()));
    context->setContextProperty(QStringLiteral("_stripWidth"), stripWidth);
    switch (mType)
    {
    case eIPCtlrSimLumbra:
        setSource(QUrl(QStringLiteral("qrc:/LumbraSim.qml")));
        return;
    case eIPCtlrSimFennix:
        setSource(QUrl(QStringLiteral("qrc:/FennixSim.qml")));
        return;
    }
    // Reached only for an unknown type: nothing is loaded, so the destructor's rootObject() is
    // null and deleting it does nothing.
    KV_ERR("Invalid Sim type");
}

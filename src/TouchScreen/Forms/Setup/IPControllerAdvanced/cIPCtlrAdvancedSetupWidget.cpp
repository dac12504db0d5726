/*
 * Fills a QML drawing of one controller model with a colour and two short texts per control. The
 * constructor builds the strip objects first, then the index layout, then loads the QML that binds
 * to both. ListenToSignals(true) connects the manager and channel signals and does a first full
 * refresh. After that, layer and configuration changes repaint everything through RefreshControls,
 * while a single setting change goes straight to its slot. Both paths pass the same Shows test,
 * find the drawn object by index, read a copy of the setting and write it out with change signals.
 * Touches travel the other way, from QML through the two pressed methods to the signals.
 */
#include "TouchScreen/Forms/Setup/IPControllerAdvanced/cIPCtlrAdvancedSetupWidget.h"

#include "KVNet/Core/cTrace.h"
#include "QtGUIComponents/qml/QQmlObjectListModel.h"
#include "TouchScreen/Core/cTouchScreenServices.h"
#include "TouchScreen/Forms/Setup/IPControllerAdvanced/cIPCtlrStripBackend.h"
#include "ZEMCommon/IPControllers/cIPCtlrKnobSettings.h"
#include "ZEMCommon/IPControllers/cIPCtlrUIUtility.h"
#include "ZEMCommon/SoftSettings/cChannelSoftSettings.h"
#include "ZEMCommon/SoftSettings/cGlobalSoftSettings.h"
#include "ZEMCommon/SoftSettings/cSceneSoftSettings.h"
#include "ZEMCommon/TouchScreen/UIManagers/Channels/cChannel.h"
#include "ZEMCommon/TouchScreen/UIManagers/Channels/cChannelManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/IPControllers/cIPCtlrUIManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUIManagerHolder.h"
#include "ZEMQtGUIComponents/Styles/cProjectUIUtility.h"

#include <QQmlContext>
#include <QQmlEngine>
#include <QUrl>

#include <memory>

// The drawing's QML lives in this library's resources.
static void InitAdvancedSetupResources()
{
    // Q_INIT_RESOURCE declares an external function where it is expanded, so it has to sit in a
    // function outside any namespace. Moved into IPCtlrAdvancedDrawingDetail, the declaration
    // would name a function of that namespace and fail to link.
    Q_INIT_RESOURCE(IPControllerAdvanced);
}

namespace IPCtlrAdvancedDrawingDetail
{
// One object for each index from mLayerKeyStartIndex to mViewKeyIndex inclusive: 12 to 18 on
// Lumbra and 16 to 22 on Fennix, seven on both.
constexpr UBYTE cUtilityObjects = 7;
constexpr UBYTE cLayerKeys = 6;
const QColor cTransparent(0, 0, 0, 0);

// Mute group n travels as channel number 23 + n.
constexpr int cMuteGroupNumberBase = 23;

// Stereo IEM and mono wedge strips get a fixed word without a number. Other types get their short
// name and a number counted from one, so mNumber 0 is shown as 1.
QString ChannelText(sChannelStripKey key)
{
    if (key.mType == eChannelStripStereoIEM)
        return QStringLiteral("St IEM");
    if (key.mType == eChannelStripMonoWedge)
        return QStringLiteral("Wedge");
    return QStringLiteral("%1 %2")
        .arg(cProjectUIUtility::GetChannelTypeShortName(key.mType, true))
        .arg(int(key.mNumber) + 1);
}

// A setting that is not channel based yields a default key instead of a failure, so callers can
// use the result without a null check.
sChannelStripKey ChannelOf(const cSoftSetting& setting)
{
    const auto* based = dynamic_cast<const cChannelBasedSoftSetting*>(&setting);
    return based ? based->GetChannelStripKey() : sChannelStripKey();
}

void RegisterTypes()
{
    // On every construction. A QML type name starts with a capital, or Qt
    // refuses it (and with it the module's import).
    qmlRegisterUncreatableType<cIPCtlrStripBackend>(
        "KVDrivers", 1, 0, "IPCtlrStripBackend",
        QStringLiteral("cIPCtlrStripBackend should not be owned by QML forms"));
    // The static initialiser runs the resource setup once per process, on the first construction,
    // however many drawings are made.
    static const bool resources = (InitAdvancedSetupResources(), true);
    Q_UNUSED(resources);
}
} // namespace IPCtlrAdvancedDrawingDetail

cIPCtlrAdvancedSetupWidget::cIPCtlrAdvancedSetupWidget(const cTouchScreenServices& services, cIPCtlrUIManager* manager,
                                                       eIPControllerManagerType type, QWidget* parent)
    : cQQuickWidgetWithOwnContext(parent)
    , mServices(services)
    , mUIManager(manager)
    , mManagerType(type)
{
    setFocusPolicy(Qt::NoFocus);
    // The order matters: the QML is loaded in SetupQML, and the strip properties are declared
    // CONSTANT, so a binding reads them once and would keep a null created before this call. The
    // index getters that QML can call likewise need InitialiseMembers to have run. No signal is
    // connected here; the drawing stays unfilled until ListenToSignals(true).
    SetupStripsBackend();
    InitialiseMembers();
    SetupQML();
    show();
}

cIPCtlrAdvancedSetupWidget::~cIPCtlrAdvancedSetupWidget()
{
    // Drops the connections while the members that the slots use still exist.
    ListenToSignals(false);
    // Both are children of the widget: they go after the scene that
    // refers to them, which the QML widget's destructor deletes first.
}

// Defined here and not in the header because the header only forward declares the list model, and
// the conversion to QObject* needs the complete type.
QObject* cIPCtlrAdvancedSetupWidget::GetChannelStripsObject() const
{
    return mChannelStrips;
}

void cIPCtlrAdvancedSetupWidget::SetupStripsBackend()
{
    using namespace IPCtlrAdvancedDrawingDetail;
    mChannelStrips = new QQmlObjectListModel<cIPCtlrStripBackend>(this, QByteArray(), QByteArray());
    int strips = 0;
    UBYTE objects = 0;
    // The object count per strip follows eChannelStripControlType. Lumbra needs all four
    // positions, as each of its rotaries has a shifted function too. Fennix stops after
    // CONTINUOUS_CONTROLLER_MAIN and so has three. The strip counts must agree with
    // mNumberOfChannelStrips in InitialiseMembers.
    if (mManagerType == eIPControllerLumbra)
        strips = 6, objects = 4;
    else if (mManagerType == eIPControllerFennix)
        strips = 8, objects = 3;
    else
        KV_ERR("Invalid app type: %d", int(mManagerType));
    for (int s = 0; s < strips; ++s)
    {
        auto* strip = new cIPCtlrStripBackend(objects);
        // The parent gives the strip an owner on the C++ side, which also keeps the QML engine
        // from claiming and collecting it.
        strip->setParent(mChannelStrips);
        mChannelStrips->append(strip);
    }
    mUtilityStrip = new cIPCtlrStripBackend(cUtilityObjects);
    mUtilityStrip->setParent(this);
}

void cIPCtlrAdvancedSetupWidget::InitialiseMembers()
{
    // Soft keys are numbered in one run: the upper keys of all strips, the lower keys of all
    // strips, the layer keys, then the view key. Lumbra has 6 + 6 strip keys, so its layer keys
    // start at 12, take six indices and leave 18 for the view key, 19 keys in all. Fennix has 8 +
    // 8, hence 16, 22 and 23. The 12 Lumbra controllers are six rotaries counted twice, plain and
    // shifted.
    if (mManagerType == eIPControllerLumbra)
    {
        mNumberOfSoftKeys = 19;
        mNumberOfContinuousControllers = 12;
        mNumberOfChannelStrips = 6;
        mLayerKeyStartIndex = 12;
        mViewKeyIndex = 18;
    }
    else if (mManagerType == eIPControllerFennix)
    {
        mNumberOfSoftKeys = 23;
        mNumberOfContinuousControllers = 8;
        mNumberOfChannelStrips = 8;
        mLayerKeyStartIndex = 16;
        mViewKeyIndex = 22;
    }
    else
        KV_ERR("Invalid sim type: %d", int(mManagerType));
}

void cIPCtlrAdvancedSetupWidget::SetupQML()
{
    // Types and resources must be registered before setSource, which loads a document from those
    // resources.
    IPCtlrAdvancedDrawingDetail::RegisterTypes();
    QQmlContext* context = GetPageContext();
    // The strip width is taken from the parent if there is one, else from the widget itself. A
    // parent 1000 wide gives strips of 75.
    const double parentWidth = parentWidget() ? parentWidget()->width() : width();
    // Context properties are set before the source so that the bindings find them when they are
    // first evaluated. The sizes are plain numbers read at this moment, not live bindings to the
    // widget.
    context->setContextProperty(QStringLiteral("_parent"), this);
    context->setContextProperty(QStringLiteral("_channelStripWidth"), 0.075 * parentWidth);
    context->setContextProperty(QStringLiteral("_overallWidth"), width());
    context->setContextProperty(QStringLiteral("_overallHeight"), height());
    setResizeMode(QQuickWidget::SizeRootObjectToView);
    if (mManagerType == eIPControllerLumbra)
        setSource(QUrl(QStringLiteral("qrc:/Setup/IPController/Qml/LumbraAdvancedSetup.qml")));
    else if (mManagerType == eIPControllerFennix)
        setSource(QUrl(QStringLiteral("qrc:/Setup/IPController/Qml/FennixAdvancedSetup.qml")));
    else
        KV_ERR("Invalid sim type: %d", int(mManagerType));
}

// Old connections are always dropped first, so calling this twice with true doesn't connect a slot
// twice. With false, or without a manager, the list stays empty and IsListening reports false.
void cIPCtlrAdvancedSetupWidget::ListenToSignals(bool listen)
{
    for (const QMetaObject::Connection& c : mConnections)
        disconnect(c);
    mConnections.clear();
    if (!listen || !mUIManager)
        return;
    mConnections.push_back(connect(mUIManager, &cIPCtlrUIManager::SwitchSettingChanged, this,
                                   &cIPCtlrAdvancedSetupWidget::SwitchSettingChangedSlot));
    mConnections.push_back(connect(mUIManager, &cIPCtlrUIManager::CCSettingChanged, this,
                                   &cIPCtlrAdvancedSetupWidget::CCSettingChangedSlot));
    mConnections.push_back(
        connect(mUIManager, &cIPCtlrUIManager::UILayerChanged, this, &cIPCtlrAdvancedSetupWidget::UILayerChangedSlot));
    if (iUIChannels* channels = mServices.GetChannels())
    {
        mConnections.push_back(connect(channels->ChannelSignals(), &cUIChannelSignals::MixerConfigurationChanged, this,
                                       &cIPCtlrAdvancedSetupWidget::MixerConfigurationChanged));
        mConnections.push_back(connect(channels->ChannelSignals(), &cUIChannelSignals::InputConfigurationChanged, this,
                                       &cIPCtlrAdvancedSetupWidget::InputConfigurationChanged));
    }
    // Changes made while the drawing was not listening were missed, so everything is read again as
    // soon as the connections are in place.
    RefreshControls();
}

// Does nothing while the manager is set to the other model, because indices and key counts would
// not match this drawing. Otherwise it calls the two change slots for every index of the current
// layer, so a full refresh and a single change share one code path.
void cIPCtlrAdvancedSetupWidget::RefreshControls()
{
    if (!mUIManager || mUIManager->GetCurrentType() != mManagerType)
        return;
    const UBYTE layer = mUIManager->GetUILayer();
    for (UWORD k = 0; k < mNumberOfSoftKeys; ++k)
        SwitchSettingChangedSlot(layer, k);
    for (UWORD c = 0; c < mNumberOfContinuousControllers; ++c)
        CCSettingChangedSlot(layer, c);
}

// The layer argument is ignored: RefreshControls asks the manager for the layer, which also gives
// the current one if the signal arrives late.
void cIPCtlrAdvancedSetupWidget::UILayerChangedSlot(UBYTE)
{
    RefreshControls();
}

// The settings themselves may be unchanged here, but the visibility of their channels and the
// colours taken from them are worked out again on each refresh.
void cIPCtlrAdvancedSetupWidget::MixerConfigurationChanged()
{
    RefreshControls();
}

void cIPCtlrAdvancedSetupWidget::InputConfigurationChanged()
{
    RefreshControls();
}

// Gate for both change slots. The manager reports changes on any layer, but the objects hold one
// layer only, so a change on layer 2 while layer 0 is shown is dropped and picked up by the
// refresh when the layer changes.
bool cIPCtlrAdvancedSetupWidget::Shows(UBYTE layer) const
{
    return mUIManager && mUIManager->GetCurrentType() == mManagerType && layer == mUIManager->GetUILayer();
}

// Turns a soft key index back into a strip and a position. On Lumbra, index 8 is past the six
// upper keys and below 12, so it is the lower key of strip 8 - 6 = 2. Index 14 is position 14 - 12
// = 2 on the utility strip, and 18 is position 6, the view key. An index beyond the view key
// leaves strip null and returns null.
cColourAndTextObject* cIPCtlrAdvancedSetupWidget::KeyObject(UWORD index) const
{
    cIPCtlrStripBackend* strip = nullptr;
    int position = 0;
    if (index < mNumberOfChannelStrips)
        strip = mChannelStrips->at(index), position = UPPER_KEY;
    else if (index < mLayerKeyStartIndex)
        strip = mChannelStrips->at(index - mNumberOfChannelStrips), position = LOWER_KEY;
    else if (index <= mViewKeyIndex)
        strip = mUtilityStrip, position = index - mLayerKeyStartIndex;
    if (!strip || position >= strip->colourAndTextObjects.size())
        return nullptr;
    return qobject_cast<cColourAndTextObject*>(strip->colourAndTextObjects[position]);
}

// On Lumbra the controller indices run through the strips twice: index 2 is the main function of
// strip 2, and index 8 the shifted function of the same strip. Fennix has no second run, so its
// index is the strip number.
cColourAndTextObject* cIPCtlrAdvancedSetupWidget::ControllerObject(UWORD index) const
{
    const bool shift = mManagerType == eIPControllerLumbra && index >= mNumberOfChannelStrips;
    cIPCtlrStripBackend* strip = mChannelStrips->at(shift ? index - mNumberOfChannelStrips : index);
    const int position = shift ? CONTINUOUS_CONTROLLER_SHIFT : CONTINUOUS_CONTROLLER_MAIN;
    if (!strip || position >= strip->colourAndTextObjects.size())
        return nullptr;
    return qobject_cast<cColourAndTextObject*>(strip->colourAndTextObjects[position]);
}

// Sets both texts before the first signal goes out, so a binding that reads the pair never sees a
// new first line with an old second one. The fields are assigned directly, so without these
// signals QML would not notice the change.
void cIPCtlrAdvancedSetupWidget::Write(cColourAndTextObject& object, const QString& text1, const QString& text2)
{
    object.mText1 = text1;
    object.mText2 = text2;
    emit object.Text1Changed();
    emit object.Text2Changed();
}

// Works on a copy of the setting, which the unique_ptr frees on each way out.
void cIPCtlrAdvancedSetupWidget::SwitchSettingChangedSlot(UBYTE LayerIndex, UWORD SwitchIndex)
{
    using namespace IPCtlrAdvancedDrawingDetail;
    if (!Shows(LayerIndex))
        return;
    cColourAndTextObject* object = KeyObject(SwitchIndex);
    if (!object)
    {
        KV_ERR("ColourAndTextObject is NULL");
        return;
    }
    std::unique_ptr<cSoftSetting> copy(mUIManager->GetSoftSwitchSettingCopy(LayerIndex, SwitchIndex));
    if (!copy)
        return;
    QString text1;
    QString text2;
    // Starting from transparent and empty texts means a key whose channels are not visible is
    // wiped, not left with its former label. A visible key whose LED is off keeps the transparent
    // fill but still gets its texts.
    object->mColour = cTransparent;
    if (cIPCtlrUIUtility::ChannelsAreVisibleInSoftSetting(*copy))
    {
        if (copy->GetLEDColour() != eRGBLEDOff)
            object->mColour = cIPCtlrUIUtility::GetQColour(copy->GetLEDColour());
        text1 = BuildSwitchDescriptionText1(*copy);
        text2 = BuildSwitchDescriptionText2(*copy);
    }
    emit object->ColourChanged();
    Write(*object, text1, text2);
}

// Ties the object's colour to one channel, so that a later colour change reaches the drawing
// without a setting change. A null channel ends the tie and makes the object transparent.
void cIPCtlrAdvancedSetupWidget::FollowChannelColour(cColourAndTextObject& object, cChannel* channel)
{
    // The former channel must be let go first; otherwise a knob moved from one channel to another
    // would still be recoloured by the first.
    if (object.mColourSource)
        disconnect(object.mColourSource, QOverload<QColor>::of(&cChannel::ColourChanged), &object,
                   &cColourAndTextObject::SetColour);
    object.mColourSource = channel;
    if (channel)
    {
        connect(channel, QOverload<QColor>::of(&cChannel::ColourChanged), &object, &cColourAndTextObject::SetColour);
        // The connection reports later changes only, so the present colour is copied here.
        object.mColour = channel->GetQColour();
    }
    else
        object.mColour = IPCtlrAdvancedDrawingDetail::cTransparent;
    emit object.ColourChanged();
}

// Differs from the switch slot in where the colour comes from: a key shows its LED colour, a
// controller follows the colour of its first channel.
void cIPCtlrAdvancedSetupWidget::CCSettingChangedSlot(UBYTE LayerIndex, UWORD CCIndex)
{
    if (!Shows(LayerIndex))
        return;
    const bool shift = mManagerType == eIPControllerLumbra && CCIndex >= mNumberOfChannelStrips;
    const int stripIndex = shift ? CCIndex - mNumberOfChannelStrips : CCIndex;
    if (!mChannelStrips->at(stripIndex))
    {
        KV_ERR("Strip is NULL for StripIndex %d", stripIndex);
        return;
    }
    cColourAndTextObject* object = ControllerObject(CCIndex);
    if (!object)
    {
        KV_ERR("cColourAndTextObject is NULL");
        return;
    }
    std::unique_ptr<cIPCtlrContinuousControllerSetting> copy(
        mUIManager->GetSoftContinuousControllerSettingCopy(LayerIndex, CCIndex));
    if (!copy)
    {
        KV_ERR("Unable to get CC settings for LayerIndex %d and CCIndex %d", int(LayerIndex), int(CCIndex));
        return;
    }
    if (cIPCtlrUIUtility::ChannelsAreVisibleInCCSetting(*copy) && copy->GetFunction() != eIPCtlrCCUnused)
    {
        iUIChannels* channelModel = mServices.GetChannels();
        cChannelManager* channels = channelModel ? channelModel->GetChannelManager() : nullptr;
        cChannel* channel = channels ? channels->GetChannel(copy->GetFirstChannel()) : nullptr;
        if (!channel)
            return;
        FollowChannelColour(*object, channel);
        Write(*object, BuildCCDescriptionText1(*copy), BuildCCDescriptionText2(*copy));
        return;
    }
    // An unused controller, or one whose channels are not visible, must also stop following its
    // channel; otherwise the next colour change there would fill a blank control.
    FollowChannelColour(*object, nullptr);
    Write(*object, QString(), QString());
}

// First line: what the key does. Static and free of widget state, so it depends on the setting
// alone. Functions without a label return an empty string quietly, while a function missing from
// the switch is logged.
QString cIPCtlrAdvancedSetupWidget::BuildSwitchDescriptionText1(const cSoftSetting& setting)
{
    switch (setting.GetFunction())
    {
    case eSoftFunctionUnused:
    case eSoftFunctionSelMixPAFL:
    case eSoftFunctionSelMixPAFLScene:
        return QString();
    case eSoftFunctionOn:
        return QStringLiteral("On");
    case eSoftFunctionMute:
        return QStringLiteral("Mute");
    case eSoftFunctionSel:
        return QStringLiteral("Sel");
    case eSoftFunctionMix:
        return QStringLiteral("Mix");
    case eSoftFunctionPAFL:
        return QStringLiteral("PAFL");
    case eSoftFunctionLevelUp:
    case eSoftFunctionSendLevelUp:
        return QStringLiteral("Level +");
    case eSoftFunctionLevelDown:
    case eSoftFunctionSendLevelDown:
        return QStringLiteral("Level -");
    case eSoftFunctionTalkbackAssign:
        return QStringLiteral("Talk");
    case eSoftFunctionTapTempo:
        return QStringLiteral("T. Tempo");
    case eSoftFunctionSceneRecall:
    case eSoftFunctionSceneGo:
    case eSoftFunctionSceneControl:
        return QStringLiteral("Scene");
    case eSoftFunctionCustomMIDI:
        return QStringLiteral("MIDI");
    case eSoftFunctionPAFLClear:
        return QStringLiteral("PAFL Clr");
    case eSoftFunctionIPCtlrLayer:
        return QStringLiteral("Layer");
    case eSoftFunctionIPCtlrLCDView:
        return QStringLiteral("View");
    case eSoftFunctionMuteGroup:
        return QStringLiteral("Mute Grp");
    case eSoftFunctionMuteGroupOn:
        return QStringLiteral("MG On");
    default:
        KV_ERR("Invalid soft setting function %d", int(setting.GetFunction()));
        return QString();
    }
}

// Second line: what the key acts on, such as a channel, scene, layer or mute group. It covers the
// same functions as the first line, so a new function needs a case in both. Where a cast to the
// expected setting class fails, the result is an empty string or a logged error, not a null
// access.
QString cIPCtlrAdvancedSetupWidget::BuildSwitchDescriptionText2(const cSoftSetting& setting)
{
    using namespace IPCtlrAdvancedDrawingDetail;
    switch (setting.GetFunction())
    {
    case eSoftFunctionOn:
    case eSoftFunctionMute:
    case eSoftFunctionSel:
    case eSoftFunctionMix:
    case eSoftFunctionPAFL:
    case eSoftFunctionLevelUp:
    case eSoftFunctionLevelDown:
    case eSoftFunctionSendLevelUp:
    case eSoftFunctionSendLevelDown:
    case eSoftFunctionTalkbackAssign:
        return ChannelText(ChannelOf(setting));
    case eSoftFunctionUnused:
    case eSoftFunctionSelMixPAFL:
    case eSoftFunctionCustomMIDI:
    case eSoftFunctionPAFLClear:
    case eSoftFunctionSelMixPAFLScene:
    case eSoftFunctionIPCtlrLCDView:
        return QString();
    case eSoftFunctionTapTempo:
    {
        const auto* tap = dynamic_cast<const cTapTempoSoftSetting*>(&setting);
        // The unit is named only when the tap tempo is not global; unit 0 then reads "FX: 1".
        return tap && !tap->GetGlobalMode() ? QStringLiteral("FX: %1").arg(int(tap->GetFXUnit()) + 1) : QString();
    }
    case eSoftFunctionSceneRecall:
    {
        const auto* recall = dynamic_cast<const cSceneRecallSoftSetting*>(&setting);
        return recall ? QString::number(int(recall->GetSceneNumber()) + 1) : QString();
    }
    case eSoftFunctionSceneGo:
        return QStringLiteral("Go");
    case eSoftFunctionSceneControl:
    {
        const auto* control = dynamic_cast<const cSceneControlSoftSetting*>(&setting);
        // Indexed by the mode's numeric value, so the words must stay in the order of the mode
        // enumerators. A failed cast gives -1, which falls through to the error below.
        static const char* const cModes[] = {"Store", "New", "Update", "Next", "Prev"};
        const int mode = control ? int(control->GetMode()) : -1;
        if (mode >= 0 && mode < 5)
            return QString::fromLatin1(cModes[mode]);
        KV_ERR("Invalid eSceneSelectMode type");
        return QString();
    }
    case eSoftFunctionIPCtlrLayer:
    {
        const auto* layer = dynamic_cast<const cIPCtlrLayerSoftSetting*>(&setting);
        return layer ? QString::number(int(layer->GetLayer()) + 1) : QString();
    }
    case eSoftFunctionMuteGroup:
    case eSoftFunctionMuteGroupOn:
        // Channel number 24 is shown as 24 - 23 = 1.
        return QString::number(int(ChannelOf(setting).mNumber) - cMuteGroupNumberBase);
    default:
        KV_ERR("Invalid soft setting function: %d", int(setting.GetFunction()));
        return QString();
    }
}

// Names the first channel only, also for sends, which have a second one. The unused function is
// handled before the range check because it is valid but has no channel to show.
QString cIPCtlrAdvancedSetupWidget::BuildCCDescriptionText1(const cIPCtlrContinuousControllerSetting& setting)
{
    const int function = setting.GetFunction();
    if (function == eIPCtlrCCUnused)
        return QString();
    if (function < 0 || function >= cNumberOfIPCtlrCCFunctions)
    {
        KV_ERR("Invalid CC function: %d", function);
        return QString();
    }
    const sChannelStripKey key = setting.GetFirstChannel();
    return QStringLiteral("%1 %2")
        .arg(cProjectUIUtility::GetChannelTypeShortName(key.mType, true))
        .arg(int(key.mNumber) + 1);
}

QString cIPCtlrAdvancedSetupWidget::BuildCCDescriptionText2(const cIPCtlrContinuousControllerSetting& setting)
{
    const int function = setting.GetFunction();
    // Relies on the pan functions lying next to each other in the enumeration, from eIPCtlrCCPan
    // to eIPCtlrCCMatrixSendPan. Level functions reach the end and get no second text.
    if (function >= eIPCtlrCCPan && function <= eIPCtlrCCMatrixSendPan)
        return QStringLiteral(" Pan");
    if (function == eIPCtlrCCGain)
        return QStringLiteral(" Gain");
    if (function < 0 || function >= cNumberOfIPCtlrCCFunctions)
        KV_ERR("Invalid CC function: %d", function);
    return QString();
}

// Entry point for touches from QML. The index is checked against this model's count, so Lumbra
// passes on 0 to 18 and logs anything else, and receivers of the signal get an index that exists
// on the model.
void cIPCtlrAdvancedSetupWidget::switchWidgetPressed(int index)
{
    if (index >= 0 && index < int(mNumberOfSoftKeys))
        emit SwitchWidgetPressed(index);
    else
        KV_ERR("index %d out of bounds. Total number of soft keys is %d", index, int(mNumberOfSoftKeys));
}

// As for the keys, with the controller count as the limit: 0 to 11 on Lumbra, where 6 to 11 are
// the shifted functions, and 0 to 7 on Fennix.
void cIPCtlrAdvancedSetupWidget::continuousControllerWidgetPressed(int index)
{
    if (index >= 0 && index < int(mNumberOfContinuousControllers))
        emit ContinuousControllerWidgetPressed(index);
    else
        KV_ERR("index %d out of bounds. Total number of continuous controllers is %d", index,
               int(mNumberOfContinuousControllers));
}

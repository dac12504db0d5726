/*
 * Gives QML and C++ drivers one object that answers two requests about an on-screen control: what
 * to call its QML-side object, and to link that object to the surface. The public pairs take the
 * control's numbers or postfix; the private Name and Link take the same values plus a control
 * number. The link shapes in between fix how the two ends are joined, and CreateDelayedAssignment
 * is where a request is either queued or passed on. The class declares no instance data, so the
 * switch between queuing and sending is shared by the whole program. Startup has to end with
 * ProcessDelayedAssignments, or the links requested while the QML was built stay in the queue.
 */
#pragma once

// The one place that knows both names of every on-screen control: the name
// of the QML-side object that a driver creates, and the name of the surface
// object of the same function it is linked to. A name operation (qml...Name)
// gives the QML-side name; its link operation (create...Link) asks the
// system builder for the link(s), built from the same arguments. While the
// program builds its QML the requests are queued; ProcessDelayedAssignments
// hands them over in one batch and later requests go at once.
//
// Surface names get the surface discovery object's host prefix ("" offline,
// "host/" connected); QML-side names never carry one. A name that does not
// fit a path field is refused with a trace and nothing is linked; a name of
// 64 characters or more is traced and still used.
//
// GUI thread only.

#include "KVNet/Core/KVTypes.h"

#include <QObject>
#include <QString>

// The engines appear below only as pointers, so forward declarations are enough and files
// including this header don't pull in the QML headers. The surrounding macros matter when Qt is
// built inside a namespace: without them these lines would declare two unrelated global classes.
QT_BEGIN_NAMESPACE
class QQmlEngine;
class QJSEngine;
QT_END_NAMESPACE

class cQmlAssignmentsUtility : public QObject
{
    Q_OBJECT

public:
    // Rotary functions of a strip: 1 to 7.
    static constexpr int cNumberOfRotaryTypes = 7;
    // A network object name holds at most this many characters.
    static constexpr int cMaximumNetObjectNameLength = 63;

    // The constructor is private, so code outside the class gets its object here and can't make a
    // second one. The link operations are instance methods because moc exposes them to QML that
    // way, not because the object holds data of its own.
    static cQmlAssignmentsUtility* GetInstance();
    // The QML singleton's provider; the engines are not used.
    static QObject* GetQmlAssignmentUtility(QQmlEngine* engine, QJSEngine* scriptEngine);
    // Registers the singleton "QmlAssignmentsUtility" in "KVQml" 1.0.
    static void RegisterQmlType();

    // Queues the command while the program builds its QML, else hands it to
    // the system builder.
    static void CreateDelayedAssignment(const char* sourcePath, UWORD sourceParameter, const char* destinationPath,
                                        UWORD destinationParameter, bool bidirectional, UBYTE remove, UBYTE sync);
    // Hands every queued command over, in request order; later requests go at once.
    static void ProcessDelayedAssignments();
    // Queues requests again; what is queued stays queued.
    static void ResetDelayedAssignments();
    // Tells which way the next CreateDelayedAssignment goes: true means it is queued, false means
    // it is handed over at once. ProcessDelayedAssignments turns this to false and
    // ResetDelayedAssignments back to true, so a reset needs another ProcessDelayedAssignments
    // later or the new requests wait without end.
    static bool IsDelayingAssignments();
    // Counts commands, not controls: a link operation may ask for more than one link, so the
    // number can exceed the calls made. With three commands waiting, ResetDelayedAssignments
    // leaves the count at three, and a command requested while nothing is being delayed doesn't
    // raise it.
    static int GetNumberOfDelayedAssignments();

    // The link shapes. Names are checked before any prefix is added; the
    // surface names are given without the prefix.
    void CheckNameLength(const char* name) const;
    // The surface end comes first and the QML end second, each name followed by its own parameter.
    // Both names are plain character pointers and both parameters have one type, so swapped ends
    // compile without a warning. Because the length check comes before the prefix, a surface name
    // of 60 characters counts as 60 however long the host part is.
    void CreateSurfaceLink(const char* surfaceName, UWORD surfaceParameter, const char* qmlName,
                           UWORD qmlParameter) const;
    // Takes no parameters, unlike the general form above: the kind of control settles them, so a
    // caller only supplies the two names. Use the shape that matches the control, since the names
    // alone don't tell a switch from an LED.
    void CreateSurfaceSwitchLink(const char* surfaceName, const char* qmlName) const;
    // Has the same signature as the switch and continuous controller shapes, so the compiler can't
    // catch a call to the wrong one of the three.
    void CreateSurfaceLEDLink(const char* surfaceName, const char* qmlName) const;
    // For controls with a range of values rather than two states, again with the surface name
    // first.
    void CreateSurfaceContinuousControllerLink(const char* surfaceName, const char* qmlName) const;
    // A meter needs one parameter from the caller in addition to the names. It stands last here,
    // whereas the general form puts each parameter right after its name.
    void CreateSurfaceMeterLink(const char* surfaceName, const char* qmlName, UWORD parameter) const;
    // There is no surface name to pass: the surface end is fixed by the shape and the parameter
    // alone picks the function on it. A wrong parameter therefore reaches another function of the
    // same object instead of failing on an unknown name.
    void CreateSurfaceSwitchManagerLink(UWORD surfaceParameter, const char* qmlName) const;
    // Bank 2 is the middle bank switcher, 3 the right one, any other number the left one.
    void CreateSurfaceBankSwitcherLink(int bankNumber, UWORD surfaceParameter, const char* qmlName, UWORD qmlParameter,
                                       bool isSwitch) const;
    // The bank only selects which switcher object is the surface end; the parameter selects the
    // function on it. With bankNumber 2 the link goes to the middle switcher, with 3 to the right
    // one, and with 1, 0 or 7 to the left one, so a wrong number lands on the left bank without a
    // trace.
    void CreateSurfaceBankSwitcherSwitchLink(int bankNumber, UWORD surfaceParameter, const char* qmlName,
                                             bool isSwitch) const;
    // Lacks the isSwitch argument of the two forms above, as the LED shape already settles that.
    // The bank is chosen by the same rule, including the fall back to the left switcher.
    void CreateSurfaceBankSwitcherLEDLink(int bankNumber, UWORD surfaceParameter, const char* qmlName) const;
    // Differs from the LED form in its purpose only, not in its signature, so the two are easy to
    // exchange by mistake. The strip's PrePost and On functions each have a switch, an LED and a
    // mode operation, matching this family of three shapes.
    void CreateSurfaceBankSwitcherModeLink(int bankNumber, UWORD surfaceParameter, const char* qmlName) const;
    // The strip displays, through the surface model's bank switcher names;
    // a bank outside 1 to 3 is traced and links nothing.
    void CreateSurfaceBankDisplayLink(int bankNumber, UWORD surfaceParameter, const char* qmlName) const;

    // Moves the talk key's engine-side link between the latching and the
    // momentary parameter; never queued.
    Q_INVOKABLE void relinkSurfaceTalkbackSwitch(bool Latching) const;

    // The controls (generated from the link table).
    Q_INVOKABLE QString qmlControlSurfaceChannelMuteSwitchName(int ChannelNumber) const;
    // Has to get the same ChannelNumber as the name operation above. If a driver names its object
    // with channel 5 and links with channel 6, the link is aimed at the name of strip 6 and the
    // object of strip 5 stays unconnected. The same holds for the numbers of the other pairs.
    Q_INVOKABLE void createControlSurfaceChannelMuteSwitchLink(int ChannelNumber) const;
    // A separate control from the mute switch of the same strip. Linking the switch doesn't link
    // this LED, so a strip showing both needs both link calls.
    Q_INVOKABLE QString qmlControlSurfaceChannelDCAMuteLEDName(int ChannelNumber) const;
    Q_INVOKABLE void createControlSurfaceChannelDCAMuteLEDLink(int ChannelNumber) const;
    // Select and DisplaySelect are two controls with two names, although both take just the
    // channel. A strip that offers both must create and link two objects.
    Q_INVOKABLE QString qmlControlSurfaceChannelSelectSwitchName(int ChannelNumber) const;
    Q_INVOKABLE void createControlSurfaceChannelSelectSwitchLink(int ChannelNumber) const;
    Q_INVOKABLE QString qmlControlSurfaceChannelDisplaySelectSwitchName(int ChannelNumber) const;
    Q_INVOKABLE void createControlSurfaceChannelDisplaySelectSwitchLink(int ChannelNumber) const;
    // The Mix switch and the Mix LED below are linked separately, one as something to press and
    // one as something to show. An object created under the switch's name isn't reached by the
    // LED's link.
    Q_INVOKABLE QString qmlControlSurfaceChannelMixSwitchName(int ChannelNumber) const;
    Q_INVOKABLE void createControlSurfaceChannelMixSwitchLink(int ChannelNumber) const;
    Q_INVOKABLE QString qmlControlSurfaceChannelMixLEDName(int ChannelNumber) const;
    Q_INVOKABLE void createControlSurfaceChannelMixLEDLink(int ChannelNumber) const;
    Q_INVOKABLE QString qmlControlSurfaceChannelPAFLSwitchName(int ChannelNumber) const;
    Q_INVOKABLE void createControlSurfaceChannelPAFLSwitchLink(int ChannelNumber) const;
    // The methods can be called from QML because they are Q_INVOKABLE, and QML finds them by their
    // text when it runs. Renaming one compiles cleanly in C++ and only fails once the QML that
    // calls it is executed, so search the QML sources first.
    Q_INVOKABLE QString qmlControlSurfaceChannelMotorFaderName(int ChannelNumber) const;
    Q_INVOKABLE void createControlSurfaceChannelMotorFaderLink(int ChannelNumber) const;
    Q_INVOKABLE QString qmlControlSurfaceChannelRotaryLEDName(int ChannelNumber) const;
    Q_INVOKABLE void createControlSurfaceChannelRotaryLEDLink(int ChannelNumber) const;
    // The strip has two meters, this one and the GRMeter below. They share the argument but not
    // the name, so each needs its own QML-side object and its own link.
    Q_INVOKABLE QString qmlControlSurfaceChannelMeterName(int ChannelNumber) const;
    Q_INVOKABLE void createControlSurfaceChannelMeterLink(int ChannelNumber) const;
    Q_INVOKABLE QString qmlControlSurfaceChannelGRMeterName(int ChannelNumber) const;
    Q_INVOKABLE void createControlSurfaceChannelGRMeterLink(int ChannelNumber) const;
    Q_INVOKABLE QString qmlControlSurfaceChannelGateActiveLEDName(int ChannelNumber) const;
    Q_INVOKABLE void createControlSurfaceChannelGateActiveLEDLink(int ChannelNumber) const;
    // RotaryType comes first and must be 1 to cNumberOfRotaryTypes, which is 7; the channel
    // follows. Both are ints, so the order isn't checked by the compiler: (3, 12) means function 3
    // on strip 12, while (12, 3) asks for a function outside the range.
    Q_INVOKABLE QString qmlControlSurfaceChannelRotaryName(int RotaryType, int ChannelNumber) const;
    // One strip has a separate link for each rotary function, so a driver that offers all of them
    // on one strip makes seven calls, with RotaryType running from 1 to 7 and ChannelNumber
    // unchanged.
    Q_INVOKABLE void createControlSurfaceChannelRotaryLink(int RotaryType, int ChannelNumber) const;
    Q_INVOKABLE QString qmlControlSurfaceChannelPadSwitchName(int StripNumber) const;
    // From here on a strip is addressed by its bank and its position in that bank instead of a
    // single channel number. The position repeats from bank to bank, so both values are needed to
    // tell two strips apart. Passing a channel number as StripIndexInBank compiles but names
    // something else.
    Q_INVOKABLE QString qmlControlSurfaceChannelPrePostSwitchName(int BankNumber, int StripIndexInBank) const;
    Q_INVOKABLE void createControlSurfaceChannelPrePostSwitchLink(int BankNumber, int StripIndexInBank) const;
    Q_INVOKABLE QString qmlControlSurfaceChannelPrePostLEDName(int BankNumber, int StripIndexInBank) const;
    Q_INVOKABLE void createControlSurfaceChannelPrePostLEDLink(int BankNumber, int StripIndexInBank) const;
    // The mode is a third value beside the PrePost switch and LED, with an object and a link of
    // its own. A driver that shows only the switch can leave it out.
    Q_INVOKABLE QString qmlControlSurfaceChannelPrePostModeName(int BankNumber, int StripIndexInBank) const;
    Q_INVOKABLE void createControlSurfaceChannelPrePostModeLink(int BankNumber, int StripIndexInBank) const;
    // The On function repeats the switch, LED and mode set of PrePost with the same arguments. The
    // two sets are independent: linking one has no bearing on the other.
    Q_INVOKABLE QString qmlControlSurfaceChannelOnSwitchName(int BankNumber, int StripIndexInBank) const;
    Q_INVOKABLE void createControlSurfaceChannelOnSwitchLink(int BankNumber, int StripIndexInBank) const;
    Q_INVOKABLE QString qmlControlSurfaceChannelOnLEDName(int BankNumber, int StripIndexInBank) const;
    Q_INVOKABLE void createControlSurfaceChannelOnLEDLink(int BankNumber, int StripIndexInBank) const;
    Q_INVOKABLE QString qmlControlSurfaceChannelOnModeName(int BankNumber, int StripIndexInBank) const;
    Q_INVOKABLE void createControlSurfaceChannelOnModeLink(int BankNumber, int StripIndexInBank) const;
    // Stands for one value per strip and so takes no RotaryType, unlike the rotaries themselves,
    // which take a type and a channel number. Don't pass the arguments of one to the other; both
    // accept two ints.
    Q_INVOKABLE QString qmlControlSurfaceChannelRotaryTypeName(int BankNumber, int StripIndexInBank) const;
    Q_INVOKABLE void createControlSurfaceChannelRotaryTypeLink(int BankNumber, int StripIndexInBank) const;
    // QML must use this exact spelling. The name can't be derived from the link operation below by
    // exchanging the prefix and the ending, as it can for the neighbouring pairs, so code that
    // builds method names by rule needs an exception here.
    Q_INVOKABLE QString qmlControlSurfaceChannePeakLEDName(int BankNumber, int StripIndexInBank) const;
    Q_INVOKABLE void createControlSurfaceChannelPeakLEDLink(int BankNumber, int StripIndexInBank) const;
    // The repeated word follows the pattern of the other operations: the control is ChannelName,
    // and the last Name marks the operation that returns the QML-side name. Its link partner ends
    // in NameLink for the same reason.
    Q_INVOKABLE QString qmlControlSurfaceChannelNameName(int BankNumber, int StripIndexInBank) const;
    Q_INVOKABLE void createControlSurfaceChannelNameLink(int BankNumber, int StripIndexInBank) const;
    Q_INVOKABLE QString qmlControlSurfaceChannelTypeName(int BankNumber, int StripIndexInBank) const;
    Q_INVOKABLE void createControlSurfaceChannelTypeLink(int BankNumber, int StripIndexInBank) const;
    Q_INVOKABLE QString qmlControlSurfaceChannelColorName(int BankNumber, int StripIndexInBank) const;
    Q_INVOKABLE void createControlSurfaceChannelColorLink(int BankNumber, int StripIndexInBank) const;
    // The second number is a layer here, not a strip, though the signature is the same as that of
    // the strip operations above. Bank first, layer second: (2, 3) is layer 3 of bank 2, and (3,
    // 2) is layer 2 of bank 3.
    Q_INVOKABLE QString qmlControlSurfaceFaderBankLayerSwitchName(int BankNumber, int LayerNumber) const;
    Q_INVOKABLE void createControlSurfaceFaderBankLayerSwitchLink(int BankNumber, int LayerNumber) const;
    Q_INVOKABLE QString qmlControlSurfaceFaderBankLayerPeakLEDName(int BankNumber, int LayerNumber) const;
    Q_INVOKABLE void createControlSurfaceFaderBankLayerPeakLEDLink(int BankNumber, int LayerNumber) const;
    // Begins with Processing where the pair above has ControlSurface, and takes the same bank and
    // layer. Since the two are separate controls, a page with its own layer switches can exist
    // beside the surface's without sharing an object name.
    Q_INVOKABLE QString qmlProcessingFaderBankLayerSwitchName(int BankNumber, int LayerNumber) const;
    Q_INVOKABLE void createProcessingFaderBankLayerSwitchLink(int BankNumber, int LayerNumber) const;
    Q_INVOKABLE QString qmlControlSurfaceViewSwitchName(int SwitchNumber) const;
    Q_INVOKABLE void createControlSurfaceViewSwitchLink(int SwitchNumber) const;
    // Encoder function switches and view switches are numbered separately, so SwitchNumber 1 here
    // and in the view pair above are two different controls.
    Q_INVOKABLE QString qmlControlSurfaceEncoderFunctionSwitchName(int SwitchNumber) const;
    Q_INVOKABLE void createControlSurfaceEncoderFunctionSwitchLink(int SwitchNumber) const;
    Q_INVOKABLE QString qmlControlSurfaceSoftKeySwitchName(int SoftKeyNumber) const;
    Q_INVOKABLE void createControlSurfaceSoftKeySwitchLink(int SoftKeyNumber) const;
    // Written Led, whereas the strip operations have LED. Method lookup from QML is
    // case-sensitive, so the spelling must be copied exactly; the PAFL, TalkActive and Auto
    // indicators further down are written this way too.
    Q_INVOKABLE QString qmlControlSurfaceSoftKeyLedName(int SoftKeyNumber) const;
    Q_INVOKABLE void createControlSurfaceSoftKeyLedLink(int SoftKeyNumber) const;
    // Page numbers belong to their own group: page 2 here and page 2 of the settings pair below
    // are two controls, and an object named through one isn't reached by the link of the other.
    Q_INVOKABLE QString qmlControlSurfaceProcessingPageSwitchName(int PageNumber) const;
    Q_INVOKABLE void createControlSurfaceProcessingPageSwitchLink(int PageNumber) const;
    Q_INVOKABLE QString qmlControlSurfaceSettingsPageSwitchName(int PageNumber) const;
    Q_INVOKABLE void createControlSurfaceSettingsPageSwitchLink(int PageNumber) const;
    // PostFix separates objects that stand for the same function, for example when the switch
    // appears in two places. The default argument makes moc register the method both with and
    // without the parameter, so QML may leave it out. A call without it means the empty postfix,
    // not any postfix.
    Q_INVOKABLE QString qmlControlSurfaceMetersSwitchName(const QString& PostFix = QString()) const;
    // Must get the PostFix the name operation got. If the object was named with "Popup" and this
    // is called without an argument, the link is built for the plain name and the popup's switch
    // isn't connected.
    Q_INVOKABLE void createControlSurfaceMetersSwitchLink(const QString& PostFix = QString()) const;
    Q_INVOKABLE QString qmlControlSurfaceFXSwitchName(const QString& PostFix = QString()) const;
    Q_INVOKABLE void createControlSurfaceFXSwitchLink(const QString& PostFix = QString()) const;
    Q_INVOKABLE QString qmlControlSurfaceIOSwitchName(const QString& PostFix = QString()) const;
    Q_INVOKABLE void createControlSurfaceIOSwitchLink(const QString& PostFix = QString()) const;
    Q_INVOKABLE QString qmlControlSurfaceScenesSwitchName(const QString& PostFix = QString()) const;
    Q_INVOKABLE void createControlSurfaceScenesSwitchLink(const QString& PostFix = QString()) const;
    Q_INVOKABLE QString qmlControlSurfaceGangingSwitchName(const QString& PostFix = QString()) const;
    Q_INVOKABLE void createControlSurfaceGangingSwitchLink(const QString& PostFix = QString()) const;
    Q_INVOKABLE QString qmlControlSurfaceSetupTarvexSwitchName(const QString& PostFix = QString()) const;
    Q_INVOKABLE void createControlSurfaceSetupTarvexSwitchLink(const QString& PostFix = QString()) const;
    Q_INVOKABLE QString qmlControlSurfaceSetupSurfaceSwitchName(const QString& PostFix = QString()) const;
    Q_INVOKABLE void createControlSurfaceSetupSurfaceSwitchLink(const QString& PostFix = QString()) const;
    Q_INVOKABLE QString qmlControlSurfaceSetupUtilitySwitchName(const QString& PostFix = QString()) const;
    Q_INVOKABLE void createControlSurfaceSetupUtilitySwitchLink(const QString& PostFix = QString()) const;
    Q_INVOKABLE QString qmlControlSurfaceRoutingSwitchName(const QString& PostFix = QString()) const;
    Q_INVOKABLE void createControlSurfaceRoutingSwitchLink(const QString& PostFix = QString()) const;
    Q_INVOKABLE QString qmlControlSurfaceProcessingSwitchName(const QString& PostFix = QString()) const;
    Q_INVOKABLE void createControlSurfaceProcessingSwitchLink(const QString& PostFix = QString()) const;
    // The LED operations down to the Processing pair cover the same ten functions as the switches
    // above, in the same order. The LED is an object of its own, so a lit button takes two names
    // and two links, and the PostFix has to reach all four calls.
    Q_INVOKABLE QString qmlControlSurfaceMetersLEDName(const QString& PostFix = QString()) const;
    Q_INVOKABLE void createControlSurfaceMetersLEDLink(const QString& PostFix = QString()) const;
    Q_INVOKABLE QString qmlControlSurfaceFXLEDName(const QString& PostFix = QString()) const;
    Q_INVOKABLE void createControlSurfaceFXLEDLink(const QString& PostFix = QString()) const;
    Q_INVOKABLE QString qmlControlSurfaceIOLEDName(const QString& PostFix = QString()) const;
    Q_INVOKABLE void createControlSurfaceIOLEDLink(const QString& PostFix = QString()) const;
    Q_INVOKABLE QString qmlControlSurfaceScenesLEDName(const QString& PostFix = QString()) const;
    Q_INVOKABLE void createControlSurfaceScenesLEDLink(const QString& PostFix = QString()) const;
    Q_INVOKABLE QString qmlControlSurfaceGangingLEDName(const QString& PostFix = QString()) const;
    Q_INVOKABLE void createControlSurfaceGangingLEDLink(const QString& PostFix = QString()) const;
    Q_INVOKABLE QString qmlControlSurfaceSetupTarvexLEDName(const QString& PostFix = QString()) const;
    Q_INVOKABLE void createControlSurfaceSetupTarvexLEDLink(const QString& PostFix = QString()) const;
    Q_INVOKABLE QString qmlControlSurfaceSetupSurfaceLEDName(const QString& PostFix = QString()) const;
    Q_INVOKABLE void createControlSurfaceSetupSurfaceLEDLink(const QString& PostFix = QString()) const;
    Q_INVOKABLE QString qmlControlSurfaceSetupUtilityLEDName(const QString& PostFix = QString()) const;
    Q_INVOKABLE void createControlSurfaceSetupUtilityLEDLink(const QString& PostFix = QString()) const;
    Q_INVOKABLE QString qmlControlSurfaceRoutingLEDName(const QString& PostFix = QString()) const;
    Q_INVOKABLE void createControlSurfaceRoutingLEDLink(const QString& PostFix = QString()) const;
    Q_INVOKABLE QString qmlControlSurfaceProcessingLEDName(const QString& PostFix = QString()) const;
    Q_INVOKABLE void createControlSurfaceProcessingLEDLink(const QString& PostFix = QString()) const;
    // From here to the SettingsHelp pair the functions have a switch but no LED operation beside
    // it. They still accept a PostFix and follow the same rule of equal arguments.
    Q_INVOKABLE QString qmlControlSurfaceLibrariesSwitchName(const QString& PostFix = QString()) const;
    Q_INVOKABLE void createControlSurfaceLibrariesSwitchLink(const QString& PostFix = QString()) const;
    Q_INVOKABLE QString qmlControlSurfaceSetupSwitchName(const QString& PostFix = QString()) const;
    Q_INVOKABLE void createControlSurfaceSetupSwitchLink(const QString& PostFix = QString()) const;
    Q_INVOKABLE QString qmlControlSurfaceListenSwitchName(const QString& PostFix = QString()) const;
    Q_INVOKABLE void createControlSurfaceListenSwitchLink(const QString& PostFix = QString()) const;
    Q_INVOKABLE QString qmlControlSurfaceSettingsViewSwitchName(const QString& PostFix = QString()) const;
    Q_INVOKABLE void createControlSurfaceSettingsViewSwitchLink(const QString& PostFix = QString()) const;
    Q_INVOKABLE QString qmlControlSurfaceSettingsHelpSwitchName(const QString& PostFix = QString()) const;
    Q_INVOKABLE void createControlSurfaceSettingsHelpSwitchLink(const QString& PostFix = QString()) const;
    // The controls without arguments start here. Nothing in the call can tell two objects apart,
    // so two QML objects named through the same operation would get the same name; a control that
    // must appear twice needs an argument in its pair.
    Q_INVOKABLE QString qmlControlSurfaceSpillActiveSwitchName() const;
    Q_INVOKABLE void createControlSurfaceSpillActiveSwitchLink() const;
    Q_INVOKABLE QString qmlControlSurfaceRotaryFunctionIndexSwitchName() const;
    Q_INVOKABLE void createControlSurfaceRotaryFunctionIndexSwitchLink() const;
    Q_INVOKABLE QString qmlControlSurfaceCopySwitchName() const;
    Q_INVOKABLE void createControlSurfaceCopySwitchLink() const;
    Q_INVOKABLE QString qmlControlSurfacePasteSwitchName() const;
    Q_INVOKABLE void createControlSurfacePasteSwitchLink() const;
    Q_INVOKABLE QString qmlControlSurfaceResetSwitchName() const;
    Q_INVOKABLE void createControlSurfaceResetSwitchLink() const;
    // The indicator for the surface as a whole, not for a strip; the strips have their own PAFL
    // switch, which takes a channel number.
    Q_INVOKABLE QString qmlControlSurfacePAFLLedName() const;
    Q_INVOKABLE void createControlSurfacePAFLLedLink() const;
    Q_INVOKABLE QString qmlControlSurfacePAFLClearSwitchName() const;
    Q_INVOKABLE void createControlSurfacePAFLClearSwitchLink() const;
    // Left, right and mono are three controls rather than one with a number, so a driver for the
    // main meters makes three name calls and three link calls.
    Q_INVOKABLE QString qmlControlSurfaceMainLeftMeterName() const;
    Q_INVOKABLE void createControlSurfaceMainLeftMeterLink() const;
    Q_INVOKABLE QString qmlControlSurfaceMainRightMeterName() const;
    Q_INVOKABLE void createControlSurfaceMainRightMeterLink() const;
    Q_INVOKABLE QString qmlControlSurfaceMainMonoMeterName() const;
    Q_INVOKABLE void createControlSurfaceMainMonoMeterLink() const;
    Q_INVOKABLE QString qmlControlSurfaceTalkAssignLevelSwitchName() const;
    Q_INVOKABLE void createControlSurfaceTalkAssignLevelSwitchLink() const;
    Q_INVOKABLE QString qmlControlSurfaceTalkActiveLedName() const;
    Q_INVOKABLE void createControlSurfaceTalkActiveLedLink() const;
    // This pair joins the on-screen key; relinkSurfaceTalkbackSwitch works on the key's engine
    // side. As the relink is never queued, a call made while the QML is still being built takes
    // effect ahead of links requested earlier and still waiting.
    Q_INVOKABLE QString qmlControlSurfaceTalkSwitchName() const;
    Q_INVOKABLE void createControlSurfaceTalkSwitchLink() const;
    // Names the latching setting, not the key itself. Linking it only connects the setting's
    // object: choosing between the latching and the momentary parameter is the work of
    // relinkSurfaceTalkbackSwitch, which has to be called with the new state.
    Q_INVOKABLE QString qmlTalkbackSettingsLatchingName() const;
    Q_INVOKABLE void createTalkbackSettingsLatchingLink() const;
    Q_INVOKABLE QString qmlControlSurfaceHomeSwitchName() const;
    Q_INVOKABLE void createControlSurfaceHomeSwitchLink() const;
    Q_INVOKABLE QString qmlControlSurfaceStoreSwitchName() const;
    Q_INVOKABLE void createControlSurfaceStoreSwitchLink() const;
    Q_INVOKABLE QString qmlControlSurfaceNewSwitchName() const;
    Q_INVOKABLE void createControlSurfaceNewSwitchLink() const;
    Q_INVOKABLE QString qmlControlSurfaceUpdateSwitchName() const;
    Q_INVOKABLE void createControlSurfaceUpdateSwitchLink() const;
    Q_INVOKABLE QString qmlControlSurfacePreviousSwitchName() const;
    Q_INVOKABLE void createControlSurfacePreviousSwitchLink() const;
    Q_INVOKABLE QString qmlControlSurfaceNextSwitchName() const;
    Q_INVOKABLE void createControlSurfaceNextSwitchLink() const;
    Q_INVOKABLE QString qmlControlSurfaceGoSwitchName() const;
    Q_INVOKABLE void createControlSurfaceGoSwitchLink() const;
    Q_INVOKABLE QString qmlControlSurfaceAutoLedName() const;
    Q_INVOKABLE void createControlSurfaceAutoLedLink() const;
    // The bank is part of the method name here, not an argument. Left and middle are the banks
    // that have a PrePost and an Assign switch of this kind, so a loop over bank numbers has to
    // choose the method itself.
    Q_INVOKABLE QString qmlControlSurfaceLeftPrePostSwitchName() const;
    Q_INVOKABLE void createControlSurfaceLeftPrePostSwitchLink() const;
    Q_INVOKABLE QString qmlControlSurfaceMiddlePrePostSwitchName() const;
    Q_INVOKABLE void createControlSurfaceMiddlePrePostSwitchLink() const;
    Q_INVOKABLE QString qmlControlSurfaceLeftAssignSwitchName() const;
    Q_INVOKABLE void createControlSurfaceLeftAssignSwitchLink() const;
    Q_INVOKABLE QString qmlControlSurfaceMiddleAssignSwitchName() const;
    Q_INVOKABLE void createControlSurfaceMiddleAssignSwitchLink() const;
    Q_INVOKABLE QString qmlControlSurfaceSafesSwitchName() const;
    Q_INVOKABLE void createControlSurfaceSafesSwitchLink() const;
    Q_INVOKABLE QString qmlControlSurfaceFreezeInLayersSwitchName() const;
    Q_INVOKABLE void createControlSurfaceFreezeInLayersSwitchLink() const;
    Q_INVOKABLE QString qmlControlSurfaceGEQFaderFlipSwitchName() const;
    Q_INVOKABLE void createControlSurfaceGEQFaderFlipSwitchLink() const;
    Q_INVOKABLE QString qmlControlSurface48VSwitchName() const;
    Q_INVOKABLE void createControlSurface48VSwitchLink() const;
    Q_INVOKABLE QString qmlControlSurfacePadSwitchName() const;
    Q_INVOKABLE void createControlSurfacePadSwitchLink() const;
    Q_INVOKABLE QString qmlControlSurfacePolaritySwitchName() const;
    Q_INVOKABLE void createControlSurfacePolaritySwitchLink() const;
    Q_INVOKABLE QString qmlControlSurfaceHPFInSwitchName() const;
    Q_INVOKABLE void createControlSurfaceHPFInSwitchLink() const;
    Q_INVOKABLE QString qmlControlSurfaceLPFInSwitchName() const;
    Q_INVOKABLE void createControlSurfaceLPFInSwitchLink() const;
    Q_INVOKABLE QString qmlControlSurfaceInsertInSwitchName() const;
    Q_INVOKABLE void createControlSurfaceInsertInSwitchLink() const;
    Q_INVOKABLE QString qmlControlSurfacePreampPeakLEDName() const;
    Q_INVOKABLE void createControlSurfacePreampPeakLEDLink() const;
    Q_INVOKABLE QString qmlControlSurfaceInsertAssignedLEDName() const;
    Q_INVOKABLE void createControlSurfaceInsertAssignedLEDLink() const;
    // The LED names for gain and trim lack the word Preamp that their rotaries have below, while
    // HPF and LPF are spelled alike in both. Match GainRotaryLED with PreampGainRotary and
    // TrimRotaryLED with PreampTrimRotary when wiring a knob and its light.
    Q_INVOKABLE QString qmlControlSurfaceGainRotaryLEDName() const;
    Q_INVOKABLE void createControlSurfaceGainRotaryLEDLink() const;
    Q_INVOKABLE QString qmlControlSurfaceTrimRotaryLEDName() const;
    Q_INVOKABLE void createControlSurfaceTrimRotaryLEDLink() const;
    Q_INVOKABLE QString qmlControlSurfaceHPFRotaryLEDName() const;
    Q_INVOKABLE void createControlSurfaceHPFRotaryLEDLink() const;
    Q_INVOKABLE QString qmlControlSurfaceLPFRotaryLEDName() const;
    Q_INVOKABLE void createControlSurfaceLPFRotaryLEDLink() const;
    Q_INVOKABLE QString qmlControlSurfacePreampGainRotaryName() const;
    Q_INVOKABLE void createControlSurfacePreampGainRotaryLink() const;
    Q_INVOKABLE QString qmlControlSurfacePreampTrimRotaryName() const;
    Q_INVOKABLE void createControlSurfacePreampTrimRotaryLink() const;
    Q_INVOKABLE QString qmlControlSurfaceHPFRotaryName() const;
    Q_INVOKABLE void createControlSurfaceHPFRotaryLink() const;
    Q_INVOKABLE QString qmlControlSurfaceLPFRotaryName() const;
    Q_INVOKABLE void createControlSurfaceLPFRotaryLink() const;
    // The PEQ block has this switch, the peak LED and then four bands, LF, LM, HM and HF. A band
    // has Freq, Width and Gain, each as a rotary and as a rotary LED: 4 x 3 x 2 = 24 pairs, or 26
    // link calls for the whole block.
    Q_INVOKABLE QString qmlControlSurfacePEQInSwitchName() const;
    Q_INVOKABLE void createControlSurfacePEQInSwitchLink() const;
    Q_INVOKABLE QString qmlControlSurfacePEQPeakLEDName() const;
    Q_INVOKABLE void createControlSurfacePEQPeakLEDLink() const;
    Q_INVOKABLE QString qmlControlSurfacePEQLFFreqRotaryName() const;
    Q_INVOKABLE void createControlSurfacePEQLFFreqRotaryLink() const;
    Q_INVOKABLE QString qmlControlSurfacePEQLFWidthRotaryName() const;
    Q_INVOKABLE void createControlSurfacePEQLFWidthRotaryLink() const;
    Q_INVOKABLE QString qmlControlSurfacePEQLFGainRotaryName() const;
    Q_INVOKABLE void createControlSurfacePEQLFGainRotaryLink() const;
    // Within a band the three rotaries come first and their three LEDs after them. Turning and
    // lighting are separate links, so a knob with an LED ring needs both calls for the same band
    // and function.
    Q_INVOKABLE QString qmlControlSurfacePEQLFFreqRotaryLEDName() const;
    Q_INVOKABLE void createControlSurfacePEQLFFreqRotaryLEDLink() const;
    Q_INVOKABLE QString qmlControlSurfacePEQLFWidthRotaryLEDName() const;
    Q_INVOKABLE void createControlSurfacePEQLFWidthRotaryLEDLink() const;
    Q_INVOKABLE QString qmlControlSurfacePEQLFGainRotaryLEDName() const;
    Q_INVOKABLE void createControlSurfacePEQLFGainRotaryLEDLink() const;
    Q_INVOKABLE QString qmlControlSurfacePEQLMFreqRotaryName() const;
    Q_INVOKABLE void createControlSurfacePEQLMFreqRotaryLink() const;
    Q_INVOKABLE QString qmlControlSurfacePEQLMWidthRotaryName() const;
    Q_INVOKABLE void createControlSurfacePEQLMWidthRotaryLink() const;
    Q_INVOKABLE QString qmlControlSurfacePEQLMGainRotaryName() const;
    Q_INVOKABLE void createControlSurfacePEQLMGainRotaryLink() const;
    Q_INVOKABLE QString qmlControlSurfacePEQLMFreqRotaryLEDName() const;
    Q_INVOKABLE void createControlSurfacePEQLMFreqRotaryLEDLink() const;
    Q_INVOKABLE QString qmlControlSurfacePEQLMWidthRotaryLEDName() const;
    Q_INVOKABLE void createControlSurfacePEQLMWidthRotaryLEDLink() const;
    Q_INVOKABLE QString qmlControlSurfacePEQLMGainRotaryLEDName() const;
    Q_INVOKABLE void createControlSurfacePEQLMGainRotaryLEDLink() const;
    Q_INVOKABLE QString qmlControlSurfacePEQHMFreqRotaryName() const;
    Q_INVOKABLE void createControlSurfacePEQHMFreqRotaryLink() const;
    Q_INVOKABLE QString qmlControlSurfacePEQHMWidthRotaryName() const;
    Q_INVOKABLE void createControlSurfacePEQHMWidthRotaryLink() const;
    Q_INVOKABLE QString qmlControlSurfacePEQHMGainRotaryName() const;
    Q_INVOKABLE void createControlSurfacePEQHMGainRotaryLink() const;
    Q_INVOKABLE QString qmlControlSurfacePEQHMFreqRotaryLEDName() const;
    Q_INVOKABLE void createControlSurfacePEQHMFreqRotaryLEDLink() const;
    Q_INVOKABLE QString qmlControlSurfacePEQHMWidthRotaryLEDName() const;
    Q_INVOKABLE void createControlSurfacePEQHMWidthRotaryLEDLink() const;
    Q_INVOKABLE QString qmlControlSurfacePEQHMGainRotaryLEDName() const;
    Q_INVOKABLE void createControlSurfacePEQHMGainRotaryLEDLink() const;
    Q_INVOKABLE QString qmlControlSurfacePEQHFFreqRotaryName() const;
    Q_INVOKABLE void createControlSurfacePEQHFFreqRotaryLink() const;
    Q_INVOKABLE QString qmlControlSurfacePEQHFWidthRotaryName() const;
    Q_INVOKABLE void createControlSurfacePEQHFWidthRotaryLink() const;
    Q_INVOKABLE QString qmlControlSurfacePEQHFGainRotaryName() const;
    Q_INVOKABLE void createControlSurfacePEQHFGainRotaryLink() const;
    Q_INVOKABLE QString qmlControlSurfacePEQHFFreqRotaryLEDName() const;
    Q_INVOKABLE void createControlSurfacePEQHFFreqRotaryLEDLink() const;
    Q_INVOKABLE QString qmlControlSurfacePEQHFWidthRotaryLEDName() const;
    Q_INVOKABLE void createControlSurfacePEQHFWidthRotaryLEDLink() const;
    Q_INVOKABLE QString qmlControlSurfacePEQHFGainRotaryLEDName() const;
    Q_INVOKABLE void createControlSurfacePEQHFGainRotaryLEDLink() const;
    // One name operation serves three rotaries, but the links are three methods with the number in
    // their names. RotaryNumber therefore runs from 1 to 3: the object named with 2 belongs to
    // createControlSurfaceProcessingSoftUpper2RotaryLink. A loop can compute the names but has to
    // pick the link method case by case.
    Q_INVOKABLE QString qmlControlSurfaceProcessingSoftUpperRotaryName(int RotaryNumber) const;
    Q_INVOKABLE void createControlSurfaceProcessingSoftUpper1RotaryLink() const;
    Q_INVOKABLE void createControlSurfaceProcessingSoftUpper2RotaryLink() const;
    Q_INVOKABLE void createControlSurfaceProcessingSoftUpper3RotaryLink() const;
    Q_INVOKABLE QString qmlControlSurfaceProcessingSoftLowerRotaryName(int RotaryNumber) const;
    Q_INVOKABLE void createControlSurfaceProcessingSoftLower1RotaryLink() const;
    Q_INVOKABLE void createControlSurfaceProcessingSoftLower2RotaryLink() const;
    Q_INVOKABLE void createControlSurfaceProcessingSoftLower3RotaryLink() const;
    // The LEDs are split the same way as the rotaries: a number for the name, a separate method
    // for each link. Six rotaries in two rows give six LED links besides the six of the rotaries.
    Q_INVOKABLE QString qmlControlSurfaceProcessingSoftUpperRotaryLEDName(int RotaryNumber) const;
    Q_INVOKABLE void createControlSurfaceProcessingSoftUpper1RotaryLEDLink() const;
    Q_INVOKABLE void createControlSurfaceProcessingSoftUpper2RotaryLEDLink() const;
    Q_INVOKABLE void createControlSurfaceProcessingSoftUpper3RotaryLEDLink() const;
    Q_INVOKABLE QString qmlControlSurfaceProcessingSoftLowerRotaryLEDName(int RotaryNumber) const;
    Q_INVOKABLE void createControlSurfaceProcessingSoftLower1RotaryLEDLink() const;
    Q_INVOKABLE void createControlSurfaceProcessingSoftLower2RotaryLEDLink() const;
    Q_INVOKABLE void createControlSurfaceProcessingSoftLower3RotaryLEDLink() const;
    Q_INVOKABLE QString qmlControlSurfaceProcessingSoftUpperPeakLEDName() const;
    Q_INVOKABLE void createControlSurfaceProcessingSoftUpperPeakLEDLink() const;
    Q_INVOKABLE QString qmlControlSurfaceProcessingSoftLowerPeakLEDName() const;
    Q_INVOKABLE void createControlSurfaceProcessingSoftLowerPeakLEDLink() const;
    Q_INVOKABLE QString qmlControlSurfaceProcessingSoftUpperInSwitchName() const;
    Q_INVOKABLE void createControlSurfaceProcessingSoftUpperInSwitchLink() const;
    Q_INVOKABLE QString qmlControlSurfaceProcessingSoftLowerInSwitchName() const;
    Q_INVOKABLE void createControlSurfaceProcessingSoftLowerInSwitchLink() const;
    // The In LED is separate from the In switch, and upper and lower are separate again, so
    // showing both states and both switches takes four links.
    Q_INVOKABLE QString qmlControlSurfaceProcessingSoftUpperInLEDName() const;
    Q_INVOKABLE void createControlSurfaceProcessingSoftUpperInLEDLink() const;
    Q_INVOKABLE QString qmlControlSurfaceProcessingSoftLowerInLEDName() const;
    Q_INVOKABLE void createControlSurfaceProcessingSoftLowerInLEDLink() const;
    // From here to the settings In LEDs the operations repeat the processing soft controls one for
    // one, with Settings in place of Processing. Keep the two sets apart: a settings object linked
    // through the processing method stays unconnected, because that method aims at another name.
    Q_INVOKABLE QString qmlControlSurfaceSettingsSoftUpperRotaryName(int RotaryNumber) const;
    Q_INVOKABLE void createControlSurfaceSettingsSoftUpper1RotaryLink() const;
    Q_INVOKABLE void createControlSurfaceSettingsSoftUpper2RotaryLink() const;
    Q_INVOKABLE void createControlSurfaceSettingsSoftUpper3RotaryLink() const;
    Q_INVOKABLE QString qmlControlSurfaceSettingsSoftLowerRotaryName(int RotaryNumber) const;
    Q_INVOKABLE void createControlSurfaceSettingsSoftLower1RotaryLink() const;
    Q_INVOKABLE void createControlSurfaceSettingsSoftLower2RotaryLink() const;
    Q_INVOKABLE void createControlSurfaceSettingsSoftLower3RotaryLink() const;
    Q_INVOKABLE QString qmlControlSurfaceSettingsSoftUpperRotaryLEDName(int RotaryNumber) const;
    Q_INVOKABLE void createControlSurfaceSettingsSoftUpper1RotaryLEDLink() const;
    Q_INVOKABLE void createControlSurfaceSettingsSoftUpper2RotaryLEDLink() const;
    Q_INVOKABLE void createControlSurfaceSettingsSoftUpper3RotaryLEDLink() const;
    Q_INVOKABLE QString qmlControlSurfaceSettingsSoftLowerRotaryLEDName(int RotaryNumber) const;
    Q_INVOKABLE void createControlSurfaceSettingsSoftLower1RotaryLEDLink() const;
    Q_INVOKABLE void createControlSurfaceSettingsSoftLower2RotaryLEDLink() const;
    Q_INVOKABLE void createControlSurfaceSettingsSoftLower3RotaryLEDLink() const;
    Q_INVOKABLE QString qmlControlSurfaceSettingsSoftUpperPeakLEDName() const;
    Q_INVOKABLE void createControlSurfaceSettingsSoftUpperPeakLEDLink() const;
    Q_INVOKABLE QString qmlControlSurfaceSettingsSoftLowerPeakLEDName() const;
    Q_INVOKABLE void createControlSurfaceSettingsSoftLowerPeakLEDLink() const;
    Q_INVOKABLE QString qmlControlSurfaceSettingsSoftUpperInSwitchName() const;
    Q_INVOKABLE void createControlSurfaceSettingsSoftUpperInSwitchLink() const;
    Q_INVOKABLE QString qmlControlSurfaceSettingsSoftLowerInSwitchName() const;
    Q_INVOKABLE void createControlSurfaceSettingsSoftLowerInSwitchLink() const;
    Q_INVOKABLE QString qmlControlSurfaceSettingsSoftUpperInLEDName() const;
    Q_INVOKABLE void createControlSurfaceSettingsSoftUpperInLEDLink() const;
    Q_INVOKABLE QString qmlControlSurfaceSettingsSoftLowerInLEDName() const;
    Q_INVOKABLE void createControlSurfaceSettingsSoftLowerInLEDLink() const;
    // The processing view and help switches take no PostFix, although the settings view and help
    // switches do. Each therefore stands for one on-screen object only.
    Q_INVOKABLE QString qmlControlSurfaceProcessingViewSwitchName() const;
    Q_INVOKABLE void createControlSurfaceProcessingViewSwitchLink() const;
    Q_INVOKABLE QString qmlControlSurfaceProcessingHelpSwitchName() const;
    Q_INVOKABLE void createControlSurfaceProcessingHelpSwitchLink() const;

private:
    // Private so that GetInstance stays the way to the object. QML can't create one either, which
    // is why the type is registered as a singleton with a provider function instead of as a
    // creatable type.
    cQmlAssignmentsUtility() = default;

    // One parameter list covers the public signatures: two numbers at most, or a postfix. Controls
    // with fewer arguments leave the rest at 0 or empty. The control argument is a plain int like
    // the two numbers, so a forgotten control number compiles and shifts the others: (2, 5) reads
    // as control 2 with first 5, not as bank 2, strip 5.
    QString Name(int control, int first = 0, int second = 0, const QString& postFix = QString()) const;
    // Takes the same four values in the same order as Name, which keeps both halves of a pair on
    // the same control. It is const because the object has no data to change, yet a call does have
    // an effect: it adds requests to the queue or sends them on.
    void Link(int control, int first = 0, int second = 0, const QString& postFix = QString()) const;
};

/*
 * Declares a shared base and two concrete back ends through which QML strips feed driver objects
 * and a channel into link groups. QML writes the properties, and the channel setters of both kinds
 * run through ChangeChannel in the base. The base holds the common state, namely the services,
 * strip index, channel and one cStripLinkGroup per eGroup value, and asks the derived class
 * through virtual calls which groups exist, what they link and which signal to emit. Flags such as
 * hasPan travel the other way, from the update slots through the setters to NOTIFY signals that
 * QML bindings watch.
 */
#pragma once

// The back ends of the bank view's input and mix-output strips: they name the
// drivers the strip's QML hands over ("MultiChannel Ip ..." and
// "MultiChannel Mo ..." with the strip index) and link them one way from the
// channel's objects: preamp, polarity, SRC bypass, meters, EQ and compressor
// curves, pan, and for inputs the preamp model, gate, filters and mute. They also
// say whether the strip shows its preamp, SRC bypass and which pan.
//
// Every link group remembers what it queued and removes exactly that. A
// driver handed over before the strip index is known is named, and its
// group linked, once the index arrives. A channel change queues the old
// channel's removals and the new channel's links and returns: the system
// builder's queue keeps their order.
//
// GUI thread only.

#include "QtGUIComponents/KVNetDrivers/cPEQNetObject.h"
#include "QtGUIComponents/KVNetDrivers/cQtSignalSlotDrivers.h"
#include "TouchScreen/Forms/Processing/Bank/MultiChannelStripLinks.h"

#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>

#include <array>

class cChannel;
class cMultiChannelWidget;
class cSocket;

// QObject has to stay the first base, since moc requires that with multiple inheritance.
// Q_INTERFACES lets the QML engine find QQmlParserStatus by qobject_cast; without it classBegin
// would not be called. The pure virtuals make this class abstract, so QML can create the two
// derived kinds but not this one.
class cMultiChannelProcessingStripBackEnd : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(int stripIndex READ stripIndex WRITE setStripIndex NOTIFY stripIndexChanged)
    Q_PROPERTY(cQtSignalSlotMeterDriver* preampMeterLeftDriver READ preampMeterLeftDriver WRITE setPreampMeterLeftDriver
                   NOTIFY preampMeterLeftDriverChanged)
    Q_PROPERTY(cQtSignalSlotMeterDriver* preampMeterRightDriver READ preampMeterRightDriver WRITE
                   setPreampMeterRightDriver NOTIFY preampMeterRightDriverChanged)
    Q_PROPERTY(cQtSignalSlotContinuousControllerDriver* preampDriver READ preampDriver WRITE setPreampDriver NOTIFY
                   preampDriverChanged)
    Q_PROPERTY(cQtSignalSlotSwitchDriver* padDriver READ padDriver WRITE setPadDriver NOTIFY padDriverChanged)
    Q_PROPERTY(cQtSignalSlotSwitchDriver* phantomPowerDriver READ phantomPowerDriver WRITE setPhantomPowerDriver NOTIFY
                   phantomPowerDriverChanged)
    Q_PROPERTY(cQtSignalSlotSwitchDriver* polDriver READ polDriver WRITE setPolDriver NOTIFY polDriverChanged)
    Q_PROPERTY(cQtSignalSlotSwitchDriver* srcBypassDriver READ srcBypassDriver WRITE setSRCBypassDriver NOTIFY
                   srcBypassDriverChanged)
    Q_PROPERTY(cPEQQmlDriverWrapper* peqGraphDriverWrapper READ peqGraphDriverWrapper WRITE setPEQGraphDriverWrapper
                   NOTIFY peqGraphDriverWrapperChanged)
    Q_PROPERTY(cQtSignalSlotMeterDriver* compGRMeterDriver READ compGRMeterDriver WRITE setCompGRMeterDriver NOTIFY
                   compGRMeterDriverChanged)
    Q_PROPERTY(cQtSignalSlotContinuousControllerDriver* compGraphThresholdDriver READ compGraphThresholdDriver WRITE
                   setCompGraphThresholdDriver NOTIFY compGraphThresholdDriverChanged)
    Q_PROPERTY(cQtSignalSlotContinuousControllerDriver* compGraphGainDriver READ compGraphGainDriver WRITE
                   setCompGraphGainDriver NOTIFY compGraphGainDriverChanged)
    Q_PROPERTY(cQtSignalSlotContinuousControllerDriver* compGraphRatioDriver READ compGraphRatioDriver WRITE
                   setCompGraphRatioDriver NOTIFY compGraphRatioDriverChanged)
    Q_PROPERTY(cQtSignalSlotContinuousControllerDriver* compGraphDepthDriver READ compGraphDepthDriver WRITE
                   setCompGraphDepthDriver NOTIFY compGraphDepthDriverChanged)
    Q_PROPERTY(cQtSignalSlotContinuousControllerDriver* compGraphA76InputDriver READ compGraphA76InputDriver WRITE
                   setCompGraphA76InputDriver NOTIFY compGraphA76InputDriverChanged)
    Q_PROPERTY(cQtSignalSlotContinuousControllerDriver* compGraphA76OutputDriver READ compGraphA76OutputDriver WRITE
                   setCompGraphA76OutputDriver NOTIFY compGraphA76OutputDriverChanged)
    Q_PROPERTY(cQtSignalSlotSwitchDriver* compGraphKneeDriver READ compGraphKneeDriver WRITE setCompGraphKneeDriver
                   NOTIFY compGraphKneeDriverChanged)
    Q_PROPERTY(cQtSignalSlotSwitchDriver* compGraphBypassDriver READ compGraphBypassDriver WRITE
                   setCompGraphBypassDriver NOTIFY compGraphBypassDriverChanged)
    Q_PROPERTY(cQtSignalSlotSwitchDriver* compGraphTypeDriver READ compGraphTypeDriver WRITE setCompGraphTypeDriver
                   NOTIFY compGraphTypeDriverChanged)
    Q_PROPERTY(cQtSignalSlotSwitchDriver* compGraphA76RatioDriver READ compGraphA76RatioDriver WRITE
                   setCompGraphA76RatioDriver NOTIFY compGraphA76RatioDriverChanged)
    Q_PROPERTY(cQtSignalSlotSwitchDriver* compGraphA76ABDriver READ compGraphA76ABDriver WRITE setCompGraphA76ABDriver
                   NOTIFY compGraphA76ABDriverChanged)
    Q_PROPERTY(
        cQtSignalSlotContinuousControllerDriver* panDriver READ panDriver WRITE setPanDriver NOTIFY panDriverChanged)
    Q_PROPERTY(cQtSignalSlotMeterDriver* channelMeterLeftDriver READ channelMeterLeftDriver WRITE
                   setChannelMeterLeftDriver NOTIFY channelMeterLeftDriverChanged)
    Q_PROPERTY(cQtSignalSlotMeterDriver* channelMeterRightDriver READ channelMeterRightDriver WRITE
                   setChannelMeterRightDriver NOTIFY channelMeterRightDriverChanged)
    Q_PROPERTY(cQtSignalSlotSwitchDriver* muteDriver READ muteDriver WRITE setMuteDriver NOTIFY muteDriverChanged)
    Q_PROPERTY(
        cQtSignalSlotSwitchDriver* dcaMuteDriver READ dcaMuteDriver WRITE setDCAMuteDriver NOTIFY dcaMuteDriverChanged)
    Q_PROPERTY(QObject* multiChannelWidget READ multiChannelWidget WRITE setMultiChannelWidget NOTIFY
                   multiChannelWidgetChanged)
    Q_PROPERTY(bool hasPan READ hasPan NOTIFY hasPanChanged)
    Q_PROPERTY(bool hasPreamp READ hasPreamp NOTIFY hasPreampChanged)
    Q_PROPERTY(bool hasSRCBypass READ hasSRCBypass NOTIFY hasSRCBypassChanged)

public:
    // The link groups, in the order a full create runs them.
    enum eGroup : int
    {
        // The values double as indexes into mGroups, so they run from 0 without gaps and carry no
        // explicit numbers. Moving an entry changes the order in which a full create or remove
        // runs.
        eGroupPreamp,
        eGroupPolarity,
        eGroupSRCBypass,
        eGroupPreampModel,
        // The left and right meter are groups of their own, so one side can be linked or removed
        // through CreateRemoveGroup without touching the other.
        eGroupPreampMeterLeft,
        eGroupPreampMeterRight,
        eGroupFilters,
        eGroupEQ,
        eGroupGate,
        eGroupGateGRMeter,
        // There are fewer groups than drivers, so a group can gather several of them. The
        // compressor curve has eleven drivers, from threshold to the A76 switches, and this one
        // group beside the reduction meter's.
        eGroupComp,
        eGroupCompGRMeter,
        eGroupChannelMeterLeft,
        eGroupChannelMeterRight,
        eGroupPan,
        // An input's mute and whether a DCA mutes it.
        eGroupMute,
        // Gives the number of groups because counting starts at 0: eGroupMute is 15, so this is 16
        // and sizes mGroups. New groups go above this entry. It is not a group itself and must not
        // be passed to IsGroupLinked or Group, where it would index one past the end.
        cNumberOfGroups
    };

    // By the time this body runs, the derived part is already destroyed, so virtual calls made
    // here no longer reach the overrides of the input or mix-output kind.
    ~cMultiChannelProcessingStripBackEnd() override;

    // The services; a QML-made back end takes them from its view ("owner").
    void SetServices(const sMultiChannelStripServices* services);
    // The QML engine calls this after constructing the object and before it assigns the
    // properties, so services taken here are already present when the first setter runs.
    void classBegin() override;
    // Left empty, so nothing is held back until the component is complete: linking has to be
    // driven by the property setters as their values arrive.
    void componentComplete() override {}

    int stripIndex() const { return mStripIndex; }
    // QML gives no promise about the order in which it assigns properties, so this can run before
    // or after the driver and channel setters and must cope with both.
    void setStripIndex(int index);
    // Returns null once the channel has been deleted, because the QPointer behind it clears
    // itself; callers have to check.
    cChannel* Channel() const { return mChannel; }

// Writes an inline getter and declares the setter, whose body is defined separately. The name ties
// three things together: with padDriver and setPadDriver it yields padDriver() returning
// m_padDriver, so the field must be called m_ plus the property name. The two Type pointers must
// match the field's type. The macro is undefined again at the end of the header.
#define KV_STRIP_DRIVER(Type, name, Setter)                                                                            \
    Type* name() const                                                                                                 \
    {                                                                                                                  \
        return m_##name;                                                                                               \
    }                                                                                                                  \
    void Setter(Type* driver);
    // These names must match the READ and WRITE entries of the Q_PROPERTY lines above, because
    // moc's generated code calls the accessors by those names.
    KV_STRIP_DRIVER(cQtSignalSlotMeterDriver, preampMeterLeftDriver, setPreampMeterLeftDriver)
    KV_STRIP_DRIVER(cQtSignalSlotMeterDriver, preampMeterRightDriver, setPreampMeterRightDriver)
    KV_STRIP_DRIVER(cQtSignalSlotContinuousControllerDriver, preampDriver, setPreampDriver)
    KV_STRIP_DRIVER(cQtSignalSlotSwitchDriver, padDriver, setPadDriver)
    KV_STRIP_DRIVER(cQtSignalSlotSwitchDriver, phantomPowerDriver, setPhantomPowerDriver)
    KV_STRIP_DRIVER(cQtSignalSlotSwitchDriver, polDriver, setPolDriver)
    KV_STRIP_DRIVER(cQtSignalSlotSwitchDriver, srcBypassDriver, setSRCBypassDriver)
    KV_STRIP_DRIVER(cPEQQmlDriverWrapper, peqGraphDriverWrapper, setPEQGraphDriverWrapper)
    KV_STRIP_DRIVER(cQtSignalSlotMeterDriver, compGRMeterDriver, setCompGRMeterDriver)
    KV_STRIP_DRIVER(cQtSignalSlotContinuousControllerDriver, compGraphThresholdDriver, setCompGraphThresholdDriver)
    KV_STRIP_DRIVER(cQtSignalSlotContinuousControllerDriver, compGraphGainDriver, setCompGraphGainDriver)
    KV_STRIP_DRIVER(cQtSignalSlotContinuousControllerDriver, compGraphRatioDriver, setCompGraphRatioDriver)
    KV_STRIP_DRIVER(cQtSignalSlotContinuousControllerDriver, compGraphDepthDriver, setCompGraphDepthDriver)
    KV_STRIP_DRIVER(cQtSignalSlotContinuousControllerDriver, compGraphA76InputDriver, setCompGraphA76InputDriver)
    KV_STRIP_DRIVER(cQtSignalSlotContinuousControllerDriver, compGraphA76OutputDriver, setCompGraphA76OutputDriver)
    KV_STRIP_DRIVER(cQtSignalSlotSwitchDriver, compGraphKneeDriver, setCompGraphKneeDriver)
    KV_STRIP_DRIVER(cQtSignalSlotSwitchDriver, compGraphBypassDriver, setCompGraphBypassDriver)
    KV_STRIP_DRIVER(cQtSignalSlotSwitchDriver, compGraphTypeDriver, setCompGraphTypeDriver)
    KV_STRIP_DRIVER(cQtSignalSlotSwitchDriver, compGraphA76RatioDriver, setCompGraphA76RatioDriver)
    KV_STRIP_DRIVER(cQtSignalSlotSwitchDriver, compGraphA76ABDriver, setCompGraphA76ABDriver)
    KV_STRIP_DRIVER(cQtSignalSlotContinuousControllerDriver, panDriver, setPanDriver)
    KV_STRIP_DRIVER(cQtSignalSlotMeterDriver, channelMeterLeftDriver, setChannelMeterLeftDriver)
    KV_STRIP_DRIVER(cQtSignalSlotMeterDriver, channelMeterRightDriver, setChannelMeterRightDriver)
    KV_STRIP_DRIVER(cQtSignalSlotSwitchDriver, muteDriver, setMuteDriver)
    KV_STRIP_DRIVER(cQtSignalSlotSwitchDriver, dcaMuteDriver, setDCAMuteDriver)

    QObject* multiChannelWidget() const;
    // QML passes a plain QObject pointer while the held one is a cMultiChannelWidget, so the
    // argument needs a conversion before it can be stored.
    void setMultiChannelWidget(QObject* widget);
    bool hasPan() const
    {
        // This flag and the two below have no WRITE in their properties: QML can bind to them, but
        // a change has to come through the protected setters.
        return mHasPan;
    }
    bool hasPreamp() const
    {
        return mHasPreamp;
    }
    bool hasSRCBypass() const
    {
        return mHasSRCBypass;
    }

    // Every group's create (false) or remove (true) step, in group order.
    void CreateRemoveAllAssignments(bool remove);
    // The meaning of the flag is easy to get backwards: false creates the group's links and true
    // removes them.
    void CreateRemoveGroup(eGroup group, bool remove);
    bool IsGroupLinked(eGroup group) const
    {
        // No range check is made, so the argument must be a real group below cNumberOfGroups. The
        // same holds for Group.
        return mGroups[group].IsLinked();
    }
    const cStripLinkGroup& Group(eGroup group) const
    {
        return mGroups[group];
    }
    // Whether this back end serves the channel it holds.
    virtual bool IsValidChannel() const = 0;

public slots:
    // This slot and the next take no arguments, so they can be connected to a socket signal
    // whatever parameters that signal carries.
    void RefreshSocketPreamp();
    void RefreshSocketSRCBypass();
    // Pure because the two kinds answer differently: an input also reports panIsAux, while a mix
    // output also reports a panType.
    virtual void UpdatePanVisibility() = 0;
    // The view shows another bank: a linked pan follows it.
    void ViewBankChanged();

signals:
    // QML re-evaluates a binding when the property's NOTIFY signal fires. A changed value without
    // its signal would leave the strip showing the old one.
    void stripIndexChanged();
    void preampMeterLeftDriverChanged();
    void preampMeterRightDriverChanged();
    void preampDriverChanged();
    void padDriverChanged();
    void phantomPowerDriverChanged();
    void polDriverChanged();
    void srcBypassDriverChanged();
    void peqGraphDriverWrapperChanged();
    void compGRMeterDriverChanged();
    void compGraphThresholdDriverChanged();
    void compGraphGainDriverChanged();
    void compGraphRatioDriverChanged();
    void compGraphDepthDriverChanged();
    void compGraphA76InputDriverChanged();
    void compGraphA76OutputDriverChanged();
    void compGraphKneeDriverChanged();
    void compGraphBypassDriverChanged();
    void compGraphTypeDriverChanged();
    void compGraphA76RatioDriverChanged();
    void compGraphA76ABDriverChanged();
    void panDriverChanged();
    void channelMeterLeftDriverChanged();
    void channelMeterRightDriverChanged();
    void muteDriverChanged();
    void dcaMuteDriverChanged();
    void multiChannelWidgetChanged();
    void hasPanChanged();
    void hasPreampChanged();
    void hasSRCBypassChanged();

protected:
    // kind: "Ip" or "Mo", the word of the drivers' names.
    cMultiChannelProcessingStripBackEnd(const char* kind, bool input, QObject* parent);

    // Connects the channels' signals the kind follows, once services exist.
    virtual void ConnectChannelSignals() = 0;
    // Whether the kind has a group at all.
    virtual bool HasGroup(eGroup group) const = 0;
    // The links of a group for the held channel; empty when its conditions fail.
    virtual std::vector<ParameterLink::sRow> GroupLinks(eGroup group);
    // The groups linked through an EQ graph's object.
    virtual void LinkThroughGraph(eGroup group);
    // Names a held driver from the strip index; false for no index or no driver.
    void NameDriver(QObject* driver, const char* part);
    // Names every held driver (once the index is known).
    virtual void NameAllDrivers();
    // The field is taken by reference so that it can be replaced here. T is deduced from both the
    // field and the driver, so the two must have the same type. The signal has its own template
    // parameter because one declared in a derived class has a different member-pointer type, as
    // with gateGRMeterDriverChanged. The definition must be visible wherever a setter instantiates
    // it.
    template<typename T, typename tSignal>
    void SetDriver(T*& member, T* driver, const char* part, eGroup group, tSignal changed);

    // The channel change: the old channel's links removed, the new one's made.
    void ChangeChannel(cChannel* channel);
    // The held channel was deleted: its links are removed from what was queued.
    void ChannelGone();
    // The base cannot name the signal itself, since the property is inputChannel in one kind and
    // mixOutputChannel in the other, each with its own NOTIFY signal.
    virtual void EmitChannelChanged() = 0;
    // Does nothing by default, which is what the mix-output kind uses; the input kind overrides it
    // because it has channel flags of its own.
    virtual void ChannelFlagsChanged() {}
    void SetHasPan(bool value);
    void SetHasPreamp(bool value);
    void SetHasSRCBypass(bool value);
    void UpdateHasPreamp();
    void UpdateHasSRCBypass();

    // The path is returned as a string of its own, so it stays usable after the driver itself has
    // gone.
    std::string DriverPath(const QObject* driver) const;
    // Static, so the link depends on the arguments alone: the caller supplies both the source
    // object's name and method and the driver's name and parameter.
    static std::vector<ParameterLink::sRow> MeterLink(const std::string& repeater, UWORD method,
                                                      const std::string& driver, UWORD driverParameter);

    // Null until services are supplied. This is a pointer and not a copy, so the services must
    // outlive this object's use of them.
    const sMultiChannelStripServices* mServices = nullptr;
    // The characters are not copied, so the constructor must be given text that lives as long as
    // the object, such as a string literal.
    const char* mKind;
    const bool mInput;
    // -1 stands for no index yet. A plain truth test does not work here, because -1 counts as true
    // and 0 as false.
    int mStripIndex = -1;
    // Qt clears a QPointer before the object emits destroyed(), so code reacting to the deletion
    // finds null here and cannot ask the channel anything. That is why removal has to rely on what
    // the groups recorded.
    QPointer<cChannel> mChannel;
    QPointer<cMultiChannelWidget> mWidget;
    // The two sockets are held apart because preamp and SRC bypass are refreshed by separate
    // slots. As QPointers they turn null if a socket is deleted while it is held.
    QPointer<cSocket> mPreampSocket;
    QPointer<cSocket> mSRCSocket;
    // These are the values bindings read before the first update: pan and preamp shown, SRC bypass
    // hidden.
    bool mHasPan = true;
    bool mHasPreamp = true;
    bool mHasSRCBypass = false;
    // Indexed by eGroup. Each entry holds the record of its own queued links, so clearing or
    // replacing an entry without a remove step would lose what is needed to take those links out
    // again.
    std::array<cStripLinkGroup, cNumberOfGroups> mGroups;
    // The bank the pan was linked with.
    int mPanBank = 3;

    // The drivers are plain pointers, null until a setter runs. Unlike the QPointers above, they
    // do not become null by themselves when the object they point to is destroyed.
    cQtSignalSlotMeterDriver* m_preampMeterLeftDriver = nullptr;
    cQtSignalSlotMeterDriver* m_preampMeterRightDriver = nullptr;
    cQtSignalSlotContinuousControllerDriver* m_preampDriver = nullptr;
    cQtSignalSlotSwitchDriver* m_padDriver = nullptr;
    cQtSignalSlotSwitchDriver* m_phantomPowerDriver = nullptr;
    cQtSignalSlotSwitchDriver* m_polDriver = nullptr;
    cQtSignalSlotSwitchDriver* m_srcBypassDriver = nullptr;
    cPEQQmlDriverWrapper* m_peqGraphDriverWrapper = nullptr;
    cQtSignalSlotMeterDriver* m_compGRMeterDriver = nullptr;
    cQtSignalSlotContinuousControllerDriver* m_compGraphThresholdDriver = nullptr;
    cQtSignalSlotContinuousControllerDriver* m_compGraphGainDriver = nullptr;
    cQtSignalSlotContinuousControllerDriver* m_compGraphRatioDriver = nullptr;
    cQtSignalSlotContinuousControllerDriver* m_compGraphDepthDriver = nullptr;
    cQtSignalSlotContinuousControllerDriver* m_compGraphA76InputDriver = nullptr;
    cQtSignalSlotContinuousControllerDriver* m_compGraphA76OutputDriver = nullptr;
    cQtSignalSlotSwitchDriver* m_compGraphKneeDriver = nullptr;
    cQtSignalSlotSwitchDriver* m_compGraphBypassDriver = nullptr;
    cQtSignalSlotSwitchDriver* m_compGraphTypeDriver = nullptr;
    cQtSignalSlotSwitchDriver* m_compGraphA76RatioDriver = nullptr;
    cQtSignalSlotSwitchDriver* m_compGraphA76ABDriver = nullptr;
    cQtSignalSlotContinuousControllerDriver* m_panDriver = nullptr;
    cQtSignalSlotMeterDriver* m_channelMeterLeftDriver = nullptr;
    cQtSignalSlotMeterDriver* m_channelMeterRightDriver = nullptr;
    // The mute drivers sit in the base, so both kinds accept them from QML. Whether they are
    // linked depends on HasGroup for eGroupMute.
    cQtSignalSlotSwitchDriver* m_muteDriver = nullptr;
    cQtSignalSlotSwitchDriver* m_dcaMuteDriver = nullptr;

private:
    // Takes the held pointer by reference so that one routine can replace either mPreampSocket or
    // mSRCSocket. The two flags sit side by side and are both bool, so the compiler will not
    // notice if they are swapped.
    void TrackSocket(QPointer<cSocket>& held, bool remove, bool preamp);
};

// Adds seven drivers to the base set, for the preamp model, gate and filters. Because of them it
// extends GroupLinks, LinkThroughGraph and NameAllDrivers, which the mix-output kind takes from
// the base unchanged. A further input driver needs its property, signal, accessor line and field
// here, and its place in those overrides.
class cMultiChannelInputStripBackEnd : public cMultiChannelProcessingStripBackEnd
{
    Q_OBJECT
    Q_PROPERTY(cChannel* inputChannel READ inputChannel WRITE setInputChannel NOTIFY inputChannelChanged)
    Q_PROPERTY(cQtSignalSlotSwitchDriver* prempModelTypeDriver READ prempModelTypeDriver WRITE setPrempModelTypeDriver
                   NOTIFY prempModelTypeDriverChanged)
    Q_PROPERTY(cQtSignalSlotMeterDriver* gateGRMeterDriver READ gateGRMeterDriver WRITE setGateGRMeterDriver NOTIFY
                   gateGRMeterDriverChanged)
    Q_PROPERTY(cQtSignalSlotContinuousControllerDriver* gateGraphThresholdDriver READ gateGraphThresholdDriver WRITE
                   setGateGraphThresholdDriver NOTIFY gateGraphThresholdDriverChanged)
    Q_PROPERTY(cQtSignalSlotContinuousControllerDriver* gateGraphDepthDriver READ gateGraphDepthDriver WRITE
                   setGateGraphDepthDriver NOTIFY gateGraphDepthDriverChanged)
    Q_PROPERTY(cQtSignalSlotSwitchDriver* gateGraphByPassDriver READ gateGraphByPassDriver WRITE
                   setGateGraphByPassDriver NOTIFY gateGraphByPassDriverChanged)
    Q_PROPERTY(cQtSignalSlotSwitchDriver* gateGraphTypeDriver READ gateGraphTypeDriver WRITE setGateGraphTypeDriver
                   NOTIFY gateGraphTypeDriverChanged)
    Q_PROPERTY(cPEQQmlDriverWrapper* filtersGraphDriverWrapper READ filtersGraphDriverWrapper WRITE
                   setFiltersGraphDriverWrapper NOTIFY filtersGraphDriverWrapperChanged)
    Q_PROPERTY(bool panIsAux READ panIsAux NOTIFY panIsAuxChanged)
    Q_PROPERTY(bool hasPrempModelDSVType READ hasPrempModelDSVType NOTIFY hasPrempModelDSVTypeChanged)

public:
    explicit cMultiChannelInputStripBackEnd(QObject* parent = nullptr);
    // The last point at which virtual calls still reach this class's overrides, so cleanup that
    // depends on the input's own groups has to happen here and not in the base destructor.
    ~cMultiChannelInputStripBackEnd() override;

    cChannel* inputChannel() const { return mChannel; }
    // Both kinds funnel into the same base routine, so a rule about swapping links on a channel
    // change belongs there and not in this setter.
    void setInputChannel(cChannel* channel) { ChangeChannel(channel); }
    KV_STRIP_DRIVER(cQtSignalSlotSwitchDriver, prempModelTypeDriver, setPrempModelTypeDriver)
    KV_STRIP_DRIVER(cQtSignalSlotMeterDriver, gateGRMeterDriver, setGateGRMeterDriver)
    KV_STRIP_DRIVER(cQtSignalSlotContinuousControllerDriver, gateGraphThresholdDriver, setGateGraphThresholdDriver)
    KV_STRIP_DRIVER(cQtSignalSlotContinuousControllerDriver, gateGraphDepthDriver, setGateGraphDepthDriver)
    KV_STRIP_DRIVER(cQtSignalSlotSwitchDriver, gateGraphByPassDriver, setGateGraphByPassDriver)
    KV_STRIP_DRIVER(cQtSignalSlotSwitchDriver, gateGraphTypeDriver, setGateGraphTypeDriver)
    KV_STRIP_DRIVER(cPEQQmlDriverWrapper, filtersGraphDriverWrapper, setFiltersGraphDriverWrapper)
    bool panIsAux() const { return mPanIsAux; }
    // The field has a shorter name than its property, so a search for the property name alone will
    // not find mHasDSV.
    bool hasPrempModelDSVType() const { return mHasDSV; }
    bool IsValidChannel() const override;

public slots:
    void UpdatePanVisibility() override;
    void InputConfigurationChanged();
    // Despite its name it takes no value: it has to work out the flag itself, which also lets it
    // be connected straight to a signal.
    void SetHasPrempModelDSVType();

signals:
    void inputChannelChanged();
    void prempModelTypeDriverChanged();
    void gateGRMeterDriverChanged();
    void gateGraphThresholdDriverChanged();
    void gateGraphDepthDriverChanged();
    void gateGraphByPassDriverChanged();
    void gateGraphTypeDriverChanged();
    void filtersGraphDriverWrapperChanged();
    void panIsAuxChanged();
    void hasPrempModelDSVTypeChanged();

protected:
    void ConnectChannelSignals() override;
    bool HasGroup(eGroup group) const override;
    // Replaces the base version, so for the groups both kinds share it has to hand over to the
    // base or build their rows again.
    std::vector<ParameterLink::sRow> GroupLinks(eGroup group) override;
    // Needed because an input has a second graph wrapper, filtersGraphDriverWrapper, which the
    // base does not know about.
    void LinkThroughGraph(eGroup group) override;
    // The base version cannot see the seven fields below. This override must name them and also
    // call the base, or the shared drivers would stay unnamed when the index arrives.
    void NameAllDrivers() override;
    void ChannelFlagsChanged() override;
    void EmitChannelChanged() override { emit inputChannelChanged(); }

private:
    void SetPanIsAux(bool value);

    // Spelled "premp" throughout the property, accessors and signal. QML refers to the property by
    // this exact text, so a spelling change has to be made in the QML as well.
    cQtSignalSlotSwitchDriver* m_prempModelTypeDriver = nullptr;
    cQtSignalSlotMeterDriver* m_gateGRMeterDriver = nullptr;
    cQtSignalSlotContinuousControllerDriver* m_gateGraphThresholdDriver = nullptr;
    cQtSignalSlotContinuousControllerDriver* m_gateGraphDepthDriver = nullptr;
    cQtSignalSlotSwitchDriver* m_gateGraphByPassDriver = nullptr;
    cQtSignalSlotSwitchDriver* m_gateGraphTypeDriver = nullptr;
    cPEQQmlDriverWrapper* m_filtersGraphDriverWrapper = nullptr;
    // Both flags start false, and bindings see that until a channel's own values are worked out.
    bool mPanIsAux = false;
    bool mHasDSV = false;
};

// The leaner kind: it adds no drivers or groups of its own, only the channel property and a
// panType. It therefore overrides HasGroup but leaves GroupLinks and the driver naming to the
// base.
class cMultiChannelMixOutputStripBackEnd : public cMultiChannelProcessingStripBackEnd
{
    Q_OBJECT
    Q_PROPERTY(
        cChannel* mixOutputChannel READ mixOutputChannel WRITE setMixOutputChannel NOTIFY mixOutputChannelChanged)
    Q_PROPERTY(ePanType panType READ panType NOTIFY panTypeChanged)

public:
    // Tells QML which pan to show, as a single choice where the input kind has just the panIsAux
    // flag. The numbers are written out so that inserting an entry does not shift the others for
    // code that compares plain integers.
    enum ePanType
    {
        MainPan = 0,
        AuxPan = 1,
        StereoMatrixPan = 2,
        InputPan = 3,
        FXReturnPan = 4,
        GroupPan = 5
    };
    // Registers the enum with the meta-object system so that QML can use the names; it has to
    // follow the enum's declaration.
    Q_ENUM(ePanType)

    explicit cMultiChannelMixOutputStripBackEnd(QObject* parent = nullptr);
    ~cMultiChannelMixOutputStripBackEnd() override;

    cChannel* mixOutputChannel() const { return mChannel; }
    void setMixOutputChannel(cChannel* channel) { ChangeChannel(channel); }
    ePanType panType() const { return mPanType; }
    bool IsValidChannel() const override;

    // The pan rule over this strip's channel and the current mix: (hasPan, panType).
    static std::pair<bool, ePanType> PanFor(const cChannel* strip, const cChannel* mix);

public slots:
    // PanFor works from two channels, this strip's and the current mix, so the result can go stale
    // when either changes. Both are reasons to run this slot again.
    void UpdatePanVisibility() override;
    void MixerConfigurationChanged();

signals:
    void mixOutputChannelChanged();
    void panTypeChanged();

protected:
    void ConnectChannelSignals() override;
    bool HasGroup(eGroup group) const override;
    void EmitChannelChanged() override { emit mixOutputChannelChanged(); }

private:
    // Counterpart of SetHasPan for the second half of PanFor's result. The two values have
    // separate signals, so QML can briefly see one updated before the other.
    void SetPanType(ePanType type);
    ePanType mPanType = MainPan;
};
#undef KV_STRIP_DRIVER

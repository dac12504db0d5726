#pragma once

// One send row of the routing screen: a fixed "row" channel and the controls
// of the send between it and the selected channel (level, on, pre/post, pan),
// each a back end or switch driver owning one network object, all made with
// the row and kept until it goes. Link joins those objects by name to the
// engine mixer that holds the send for a given selected channel (the routing
// manager says which object and parameters); Link with remove 0xFF takes the
// same links down. The row's owner links it only while a screen shows it.
// cRoutingSendData5P1 adds the 5.1 panning of a send to the main mix.
//
// Threads: GUI thread. The back ends' network objects are served on the
// message-pump thread, whose values reach the row's signals queued;
// DestroyDrivers runs under the message-pump lock.

#include "KVNet/Core/KVTypes.h"

#include <QColor>
#include <QObject>
#include <QString>

#include <string>

class cChannel;
class cExternalControllerManagerBase;
class cQMLContinuousControllerBackend;
class cQMLListBoxBackend;
class cQtSignalSlotSwitchDriver;
class cRoutingManager;

// What a row links with: the routing manager, and the external controller
// that may take over a touched rotary; the screen that makes the rows takes
// them from its services.
struct sRoutingSendServices
{
    const cRoutingManager* mRouting = nullptr;
    cExternalControllerManagerBase* mExternal = nullptr;
};

// Registers the row's assignment tile, "qrc:/RoutingSend/RoutingSwitch.qml",
// which the routing screen and the mute-groups matrix both draw; once is
// enough, again does no harm.
void InitRoutingSendResources();

class cRoutingSendData : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString shortName READ shortName NOTIFY shortNameChanged)
    Q_PROPERTY(QString name READ name NOTIFY nameChanged)
    Q_PROPERTY(int number READ number CONSTANT)
    Q_PROPERTY(QString reallyShortName READ reallyShortName NOTIFY reallyShortNameChanged)
    Q_PROPERTY(QObject* sendLevelBackend READ sendLevelBackend CONSTANT)
    Q_PROPERTY(QObject* panBackend READ panBackend CONSTANT)
    Q_PROPERTY(bool prePost READ prePost WRITE setPrePost NOTIFY prePostChanged)
    Q_PROPERTY(bool sendOn READ sendOn WRITE setSendOn NOTIFY sendOnChanged)
    Q_PROPERTY(bool hasLevel READ hasLevel NOTIFY hasLevelChanged)
    Q_PROPERTY(bool hasPrePost READ hasPrePost NOTIFY hasPrePostChanged)
    Q_PROPERTY(bool hasPan READ hasPan NOTIFY hasPanChanged)
    Q_PROPERTY(bool stereo READ stereo CONSTANT)
    Q_PROPERTY(QColor colour READ colour NOTIFY colourChanged)
    Q_PROPERTY(bool hidden READ hidden NOTIFY hiddenChanged)
    Q_PROPERTY(bool isMain READ isMain CONSTANT)
    Q_PROPERTY(bool is5P1 READ is5P1 CONSTANT)

public:
    // The kind of screen a selected channel gets, and the kind of row.
    enum eRoutingType : int
    {
        None = 0,
        Input = 1,
        Group = 2,
        Main = 3,
        Mix = 4,
        Matrix = 5,
        DCA = 6,
        Monitor = 7,
    };
    static constexpr UBYTE cMakeLinks = 0;
    static constexpr UBYTE cRemoveLinks = 0xFF;
    // Bytes of an engine object name, without its terminator.
    static constexpr int cDestinationNameLength = 128;
    // Send level: -40 dB (off) to +10 dB; pans 0 to 74.
    static constexpr UWORD cLevelMinimum = 0x5800;
    static constexpr UWORD cLevelMaximum = 0x8A00;
    static constexpr UWORD cPanMaximum = 74;
    // The switch drivers' read divider.
    static constexpr UBYTE cSwitchDivider = 50;

    cRoutingSendData(const char* tag, cChannel* channel, eRoutingType type, QObject* parent,
                     const sRoutingSendServices& services);
    ~cRoutingSendData() override;

    QString shortName() const;
    QString name() const;
    int number() const { return mNumber; }
    QString reallyShortName() const;
    QObject* sendLevelBackend() const;
    QObject* panBackend() const;
    // The switches' values: pre (true) or post; on. Without a driver, post
    // and on.
    bool prePost() const;
    bool sendOn() const;
    bool stereo() const;
    QColor colour() const;
    bool hidden() const;
    bool isMain() const;

    virtual bool hasLevel() const { return mHasLevel; }
    virtual bool hasPrePost() const { return mHasPrePost; }
    virtual bool hasPan() const { return mHasPan; }
    virtual bool is5P1() const { return false; }
    // Makes (cMakeLinks) or takes down (cRemoveLinks) the row's links for
    // the selected channel. A pair without a routing links nothing.
    virtual void Link(cChannel* selected, UBYTE remove);
    // Destroys the network objects of the back ends and switch drivers
    // (under the message-pump lock); the objects themselves stay until the
    // row goes.
    virtual void DestroyDrivers();

    cChannel* GetChannel() const { return mChannel; }
    eRoutingType GetRoutingType() const { return mRoutingType; }
    const char* GetDestinationName() const { return mDestinationName; }
    int GetParamOffset() const { return mParamOffset; }
    cQMLContinuousControllerBackend* GetLevelBackend() const { return mSendLevelBackend; }
    cQMLContinuousControllerBackend* GetPanBackend() const { return mPanBackend; }
    cQtSignalSlotSwitchDriver* GetOnDriver() const { return mSendOnDriver; }
    cQtSignalSlotSwitchDriver* GetPrePostDriver() const { return mPrePostDriver; }

    void SetHasLevel(bool has);
    void SetHasPrePost(bool has);
    void SetHasPan(bool has);

signals:
    void prePostChanged(bool);
    void sendOnChanged(bool);
    void hasLevelChanged(bool);
    void hasPrePostChanged(bool);
    void hasPanChanged(bool);
    void colourChanged(QColor);
    void shortNameChanged(QString);
    void nameChanged(QString);
    void reallyShortNameChanged(QString);
    void hiddenChanged(bool);

public slots:
    // The same value as the switch's changes nothing; another is set on the
    // switch (which sends it to the linked parameter) and told with the
    // switch's value read back.
    void setPrePost(bool pre);
    void setSendOn(bool on);

protected:
    // "<format> <tag> <type> <strip type>.<number>" for a back end's object.
    std::string BackendName(const char* format) const;
    const sRoutingSendServices& Services() const { return mServices; }

private:
    cChannel* mChannel;
    eRoutingType mRoutingType;
    sRoutingSendServices mServices;
    std::string mTag;
    cQMLContinuousControllerBackend* mSendLevelBackend = nullptr;
    cQMLContinuousControllerBackend* mPanBackend = nullptr;
    cQtSignalSlotSwitchDriver* mSendOnDriver = nullptr;
    cQtSignalSlotSwitchDriver* mPrePostDriver = nullptr;
    int mNumber;
    bool mHasLevel = false;
    bool mHasPrePost = false;
    bool mHasPan = false;
    char mDestinationName[cDestinationNameLength + 1] = {};
    int mParamOffset = 0;
};

class cRoutingSendData5P1 : public cRoutingSendData
{
    Q_OBJECT
    Q_PROPERTY(QObject* surroundPanXBackend READ surroundPanXBackend CONSTANT)
    Q_PROPERTY(QObject* surroundPanYBackend READ surroundPanYBackend CONSTANT)
    Q_PROPERTY(QObject* divergenceBackend READ divergenceBackend CONSTANT)
    Q_PROPERTY(QObject* lfeBackend READ lfeBackend CONSTANT)
    Q_PROPERTY(QObject* nonLFEBackend READ nonLFEBackend CONSTANT)
    Q_PROPERTY(QObject* surroundModeListBackend READ surroundModeListBackend CONSTANT)

public:
    static constexpr UWORD cNonLFEMaximum = 0x8000;

    cRoutingSendData5P1(const char* tag, cChannel* channel, eRoutingType type, QObject* parent,
                        const sRoutingSendServices& services);
    ~cRoutingSendData5P1() override;

    QObject* surroundPanXBackend() const;
    QObject* surroundPanYBackend() const;
    QObject* divergenceBackend() const;
    QObject* lfeBackend() const;
    QObject* nonLFEBackend() const;
    QObject* surroundModeListBackend() const;

    bool hasPan() const override { return false; }
    bool is5P1() const override { return true; }
    void Link(cChannel* selected, UBYTE remove) override;
    void DestroyDrivers() override;

    cQMLContinuousControllerBackend* GetSurroundX() const { return mSurroundX; }
    cQMLContinuousControllerBackend* GetSurroundY() const { return mSurroundY; }
    cQMLContinuousControllerBackend* GetDivergence() const { return mDivergence; }
    cQMLContinuousControllerBackend* GetLFE() const { return mLFE; }
    cQMLContinuousControllerBackend* GetNonLFE() const { return mNonLFE; }
    cQMLListBoxBackend* GetSurroundMode() const { return mSurroundMode; }

private:
    cQMLContinuousControllerBackend* mSurroundX;
    cQMLContinuousControllerBackend* mSurroundY;
    cQMLContinuousControllerBackend* mDivergence;
    cQMLContinuousControllerBackend* mLFE;
    cQMLContinuousControllerBackend* mNonLFE;
    cQMLListBoxBackend* mSurroundMode;
};

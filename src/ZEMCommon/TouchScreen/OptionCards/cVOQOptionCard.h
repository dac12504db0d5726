#pragma once

// The touch screen's object of a port with a VOQ card: "VOQ Option Card, Port
// %d". It offers the card's three operating modes and turns a chosen mode
// into the redundancy and input-routing settings of the card's status object,
// to which it is linked both ways.

#include "ZEMCommon/TouchScreen/OptionCards/cOptionCard.h"

#include <QMetaType>
#include <QObject>

enum eVOQMode : UBYTE
{
    eVOQRedundancyOn = 0,
    eVOQRedundancyOffLink1 = 1,
    eVOQRedundancyOffSplit = 2,
    eLastVOQMode = 2,
};

struct sVOQModeInfo
{
    eVOQMode mMode;
    bool mEnableRedundant;
    OptionCardProtocol::eVoqInputRoutingMode mInputRoutingMode;
    const char* mName;
    const char* mDescription;
};

class cVOQOptionCard : public QObject, public cOptionCard
{
    Q_OBJECT
public:
    static constexpr char cNameFormat[] = "VOQ Option Card, Port %d";
    static constexpr UWORD cNumberOfParameters = 3;
    static constexpr UWORD M_VOQ_OPTION_CARD_ENABLE_REDUNDANT = PARAMETER_BASE;
    static constexpr UWORD M_VOQ_OPTION_CARD_INPUT_ROUTING_MODE = PARAMETER_BASE + 1;
    static constexpr UWORD M_VOQ_OPTION_CARD_MODE = PARAMETER_BASE + 2;

    // unitPrefix: the name prefix of the unit whose slot this is (the Tarvex's
    // for ports 0 to 2, the surface's for 3 and 4); empty offline.
    cVOQOptionCard(UBYTE portNumber, const char* name, QObject* parent = nullptr, const char* unitPrefix = "");
    ~cVOQOptionCard() override;

    void EntrypointMessage(cKVNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    eVOQMode GetMode() const { return mMode; }
    static const sVOQModeInfo& GetModeInfo(eVOQMode mode);
    const sVOQModeInfo& GetCurrentModeInfo() const { return GetModeInfo(mMode); }
    void InformOthersOfNewMode();

    bool GetEnableRedundant() const { return mEnableRedundant; }
    UBYTE GetInputRoutingMode() const { return mInputRoutingMode; }
    UBYTE GetPortNumber() const { return mPortNumber; }

    static std::string NameOf(UBYTE portNumber);

signals:
    void ModeChanged(eVOQMode Mode);

private:
    void FollowSettings();

    UBYTE mPortNumber;
    eVOQMode mMode = eVOQRedundancyOffSplit;
    bool mEnableRedundant;
    UBYTE mInputRoutingMode;
};

Q_DECLARE_METATYPE(eVOQMode)

#pragma once

// The tab of a port with an AES XLR card (0 to 3 inputs): the card's output
// sample rate in a list and, per input, a switch that bypasses its
// sample-rate converter, each linked both ways to the card's object
// "%sPort B Plus AES Option Card, %02d". A change acts at once. GUI thread;
// the drivers are made and deleted under the dispatch lock.

#include "DedodUri/Protocol/OptionCardProtocol.h"

#include <QWidget>

#include <array>
#include <string>

class cFormBase;
class cLabeledComponent;
class cListSelectionWidget;
class cOptionCard;
class cQtSignalSlotSwitchDriver;
class cSwitchWidget;
class cTextDisplay;
class cTouchScreenServices;

class cAESXLROptionCardForm : public QWidget
{
    Q_OBJECT

public:
    static constexpr int cInputs = 3;
    static constexpr int cDesignWidth = 734;
    static constexpr int cDesignHeight = 411;

    cAESXLROptionCardForm(int portIndex, cOptionCard* card, cFormBase* parentForm, const cTouchScreenServices* services,
                          QWidget* parent);
    ~cAESXLROptionCardForm() override;

    void CreateAssignments(int portIndex, OptionCardProtocol::eOptionCardType type);

    const std::string& GetCardObjectName() const { return mCardObjectName; }
    cListSelectionWidget* GetSampleRateList() const { return mSampleRateList; }
    cSwitchWidget* GetBypassSwitch(int input) const { return mSwitches[size_t(input)]; }
    QWidget* GetBypassHolder(int input) const { return mHolders[size_t(input)]; }
    cTextDisplay* GetBypassLabel() const { return mSrcBypassText; }

signals:
    void SampleRateChangedSignal(int Rate);

public slots:
    void SampleRateChangedFromUI(int Index);
    void SampleRateChangedFromNet(int Value);
    void Src1BypassChangedFromNet(bool Bypass) { BypassChangedFromNet(0, Bypass); }
    void Src1BypassChangedFromUI(UBYTE State) { BypassChangedFromUI(0, State); }
    void Src2BypassChangedFromNet(bool Bypass) { BypassChangedFromNet(1, Bypass); }
    void Src2BypassChangedFromUI(UBYTE State) { BypassChangedFromUI(1, State); }
    void Src3BypassChangedFromNet(bool Bypass) { BypassChangedFromNet(2, Bypass); }
    void Src3BypassChangedFromUI(UBYTE State) { BypassChangedFromUI(2, State); }

private:
    void BypassChangedFromNet(int input, bool bypass);
    void BypassChangedFromUI(int input, UBYTE state);

    const cTouchScreenServices* mServices;
    cFormBase* mParentForm;
    std::string mCardObjectName;
    cLabeledComponent* mSampleRateComponent = nullptr;
    cListSelectionWidget* mSampleRateList = nullptr;
    cTextDisplay* mSrcBypassText = nullptr;
    std::array<cSwitchWidget*, cInputs> mSwitches{};
    std::array<QWidget*, cInputs> mHolders{};
    cQtSignalSlotSwitchDriver* mSampleRateDriver = nullptr;
    std::array<cQtSignalSlotSwitchDriver*, cInputs> mBypassDrivers{};
};

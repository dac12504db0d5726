#pragma once

// The "Overview" tab of inputs and of mixes: every block panel of the
// channel kind in its place on the 790 x 560 page, and the kind's
// whole-channel library popup. A press or double-click on a panel opens that
// block's own tab of the processing form; the panels bind themselves, the
// forms hold no network object.
//
// GUI thread.

#include "ZEMQtGUIComponents/Forms/FormBase.h"

class cCompressorOverviewForm;
class cDelayOverviewForm;
class cFiltersOverviewForm;
class cGEQOverviewForm;
class cGateOverviewForm;
class cInsertOverviewForm;
class cPEQOverviewForm;
class cPreampOverviewForm;
class cProcessingForm;
class cTouchScreenServices;

class cInputOverviewForm : public cFormBase
{
    Q_OBJECT

public:
    // services are borrowed and outlive the form.
    cInputOverviewForm(const cTouchScreenServices& services, cProcessingForm* processingForm, QWidget* parent);
    ~cInputOverviewForm() override;

    bool eventFilter(QObject* watched, QEvent* event) override;

    cPreampOverviewForm* GetPreampPanel() const { return mPreampPanel; }
    cFiltersOverviewForm* GetFiltersPanel() const { return mFiltersPanel; }
    cGateOverviewForm* GetGatePanel() const { return mGatePanel; }
    cPEQOverviewForm* GetPEQPanel() const { return mPEQPanel; }
    cCompressorOverviewForm* GetCompressorPanel() const { return mCompressorPanel; }
    cInsertOverviewForm* GetInsertAPanel() const { return mInsertAPanel; }
    cInsertOverviewForm* GetInsertBPanel() const { return mInsertBPanel; }
    cDelayOverviewForm* GetDelayPanel() const { return mDelayPanel; }

private:
    cProcessingForm* mProcessingForm;
    cPreampOverviewForm* mPreampPanel = nullptr;
    cFiltersOverviewForm* mFiltersPanel = nullptr;
    cGateOverviewForm* mGatePanel = nullptr;
    cPEQOverviewForm* mPEQPanel = nullptr;
    cCompressorOverviewForm* mCompressorPanel = nullptr;
    cInsertOverviewForm* mInsertAPanel = nullptr;
    cInsertOverviewForm* mInsertBPanel = nullptr;
    cDelayOverviewForm* mDelayPanel = nullptr;
};

class cMixOverviewForm : public cFormBase
{
    Q_OBJECT

public:
    // services are borrowed and outlive the form.
    cMixOverviewForm(const cTouchScreenServices& services, cProcessingForm* processingForm, QWidget* parent);
    ~cMixOverviewForm() override;

    bool eventFilter(QObject* watched, QEvent* event) override;

    cPreampOverviewForm* GetExtInPanel() const { return mExtInPanel; }
    cPEQOverviewForm* GetPEQPanel() const { return mPEQPanel; }
    cGEQOverviewForm* GetGEQPanel() const { return mGEQPanel; }
    cCompressorOverviewForm* GetCompressorPanel() const { return mCompressorPanel; }
    cInsertOverviewForm* GetInsertPanel() const { return mInsertPanel; }
    cDelayOverviewForm* GetDelayPanel() const { return mDelayPanel; }

private:
    cProcessingForm* mProcessingForm;
    cPreampOverviewForm* mExtInPanel = nullptr;
    cPEQOverviewForm* mPEQPanel = nullptr;
    cGEQOverviewForm* mGEQPanel = nullptr;
    cCompressorOverviewForm* mCompressorPanel = nullptr;
    cInsertOverviewForm* mInsertPanel = nullptr;
    cDelayOverviewForm* mDelayPanel = nullptr;
};

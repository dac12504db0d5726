#pragma once

// The Audio tab's I/O ports of the Tarvex or of the surface: one tab per
// port the unit model has ("I/O Port %1"), each a slot form that names the
// card found in the port ("Not Detected" when the port has reported
// nothing) and shows beneath the name the form of the card's type. The card
// forms sit under the page's "Audio Settings" cover and act at once. Built
// once, in the constructors. GUI thread only.

#include "ZEMCommon/Discovery/eUnitType.h"
#include "ZEMQtGUIComponents/Forms/FormBase.h"

class cStyledPanel;
class cTabGroup;
class cTabWidget;
class cTextDisplay;
class cTouchScreenServices;
class cUIOptionCardManager;
class cImageWidget;

// The logo of a "Waves V3" card; no controls, no links.
class cWavesOptionCardForm : public QWidget
{
    Q_OBJECT

public:
    explicit cWavesOptionCardForm(QWidget* parent);
    cImageWidget* GetImage() const { return mImageWidget; }

private:
    cImageWidget* mImageWidget = nullptr;
};

class cOptionCardForm : public cFormBase
{
    Q_OBJECT

public:
    // The widget parent is parentForm, which also hosts the card forms' list
    // popups.
    cOptionCardForm(int portIndex, cFormBase* parentForm, const cTouchScreenServices* services);

    int GetPortIndex() const { return mPortIndex; }
    cTextDisplay* GetTypeLabel() const { return mOptionCardTypeLabel; }
    QWidget* GetPanel() const { return mOptionCardPanel; }
    // The card form in the panel, or null.
    QWidget* GetCardForm() const { return mCardForm; }

private:
    int mPortIndex;
    cTextDisplay* mOptionCardTypeLabel = nullptr;
    QWidget* mOptionCardPanel = nullptr;
    QWidget* mCardForm = nullptr;
};

class cOptionCardParentForm : public cFormBase
{
    Q_OBJECT

public:
    // unitType: the unit's model; none reads it from the unit's discovery.
    cOptionCardParentForm(bool surface, const cTouchScreenServices* services, QWidget* parent,
                          eUnitType unitType = eUnitTypeNone);

    // The ports the model has: tabs for indexes first to count - 1.
    static int PortCount(bool surface, eUnitType type);
    static int FirstPort(bool surface) { return surface ? 3 : 0; }
    static eUnitType DiscoveredUnitType(bool surface);

    cTabWidget* GetTabWidget() const { return mTabWidget; }
    const QList<cOptionCardForm*>& GetSlotForms() const { return mSlotForms; }

private:
    cStyledPanel* mMainPanel = nullptr;
    cTabWidget* mTabWidget = nullptr;
    QList<cOptionCardForm*> mSlotForms;
};

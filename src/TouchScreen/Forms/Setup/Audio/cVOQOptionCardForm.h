#pragma once

// The tab of a port with a VOQ card: the card's three operating modes in a
// list, linked to the touch screen's card object "VOQ Option Card, Port %d",
// and a text that explains the chosen mode. A choice acts at once. GUI
// thread only.

#include "QtGUIComponents/Widgets/Lists/cAbstractListItem.h"
#include "ZEMCommon/TouchScreen/OptionCards/cVOQOptionCard.h"

#include <QWidget>

class QPlainTextEdit;
class cFormBase;
class cLabeledComponent;
class cListSelectionWidget;
class cListboxControlDriverWrapper;
class cTouchScreenServices;

class cVOQModeListItem : public cAbstractListItem
{
public:
    explicit cVOQModeListItem(eVOQMode mode);

    QString GetDescription() override;
    QString GetModeDescription() const;
    eVOQMode GetMode() const { return mMode; }

private:
    eVOQMode mMode;
    bool mEnableRedundant;
    OptionCardProtocol::eVoqInputRoutingMode mInputRoutingMode;
    const char* mName;
    const char* mDescription;
};

class cVOQOptionCardForm : public QWidget
{
    Q_OBJECT

public:
    static constexpr char cDriverNameFormat[] = "VOQ Redundancy Mode Combo, Port %d";

    // cards: where the port's card object is found (none: the list starts
    // at the first mode).
    // services are borrowed (may be null: no card, no links) and outlive the form.
    cVOQOptionCardForm(int portIndex, cFormBase* parentForm, const cTouchScreenServices* services, QWidget* parent);
    ~cVOQOptionCardForm() override;

    cListSelectionWidget* GetModeList() const { return mModeListSelection; }
    QPlainTextEdit* GetDescription() const { return mDescriptionLabel; }

public slots:
    void ModeSelectionChanged();
    void SetFont();

private:
    cFormBase* mParentForm;
    int mPortIndex;
    cLabeledComponent* mModeLabeledComponent = nullptr;
    cListSelectionWidget* mModeListSelection = nullptr;
    QPlainTextEdit* mDescriptionLabel = nullptr;
    cListboxControlDriverWrapper* mModeDriver = nullptr;
};

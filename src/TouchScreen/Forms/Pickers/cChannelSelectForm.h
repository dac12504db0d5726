#pragma once

// The panel setup screens embed to pick one channel strip: a drop-down of the
// channel types the owner offers and a number box of the channels of the
// chosen type, with the pick's name on a panel in its LCD colour and a cross
// while the pick does not exist in the current mixer configuration. The
// variant with mute groups adds a "Mute Group" entry whose numbers are the
// mute groups (type 13, numbers 24 to 31). Both controls get drivers so that
// a hardware controller can drive them; nothing is sent to the engine.
//
// GUI thread; the name and colour callbacks may come on the message pump
// and are applied on the GUI thread.

#include "ZEMCommon/Audio/ChannelTypes.h"
#include "ZEMCommon/Audio/sChannelStripKey.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUINameColourManager.h"

#include <QList>
#include <QWidget>

#include <functional>

class cFormBase;
class cImageWidget;
class cLabeledComponent;
class cListSelectionWidget;
class cListboxControlDriverWrapper;
class cStyledPanel;
class cTextDisplay;
class cTouchScreenServices;
class cUserControlDataRepresenter;
class cValueWidget;

// The types an owner offers, kept by the owner as a constant.
struct sChannelTypes
{
    const eChannelStripType* mTypes;
    UWORD mCount;
};

class cChannelSelectForm : public QWidget, public cNameChangeListener, public cColourChangeListener
{
    Q_OBJECT

public:
    // services outlive the form.
    cChannelSelectForm(const cTouchScreenServices& services, cFormBase* owner, const QString& name, QWidget* parent);
    ~cChannelSelectForm() override;

    bool eventFilter(QObject* watched, QEvent* event) override;

    void NameChanged(sChannelStripKey key, QString name) override;
    void ColourChanged(sChannelStripKey key, eLCDBacklightColours colour) override;
    virtual void SetSelectedChannelStripKey(sChannelStripKey key);
    virtual void SetChannelTypes(const sChannelTypes& types, const QString& caption);

    void SetChannelType(eChannelStripType type, const QString& caption, bool lockType);
    void Reset();
    bool HasChannelStripType(eChannelStripType type) const;
    bool IsSelectionValid() const;
    void DisableChannelNumberBox(bool disable);
    void ListenToNameAndColourChanges();
    void StopListeningToNameAndColourChanges();

    bool IsListening() const { return mListening; }
    cListSelectionWidget* GetTypeSelect() const { return mTypeSelect; }
    cTextDisplay* GetTypeLabel() const { return mTypeLabel; }
    cTextDisplay* GetNameLabel() const { return mNameLabel; }
    cStyledPanel* GetColourPanel() const { return mColourPanel; }
    QColor GetPanelColour() const { return mPanelColour; }
    cImageWidget* GetValidImage() const { return mValidImage; }
    cValueWidget* GetNumberEdit() const { return mNumberEdit; }
    cUserControlDataRepresenter* GetNumberDriver() const { return mNumberDriver; }

    sChannelStripKey mSelectedChannelStripKey;

signals:
    void SelectedChannelStripKeyChanged(sChannelStripKey key);
    void SelectedTypeChanged(eChannelStripType type);
    void SelectionValidityChanged(bool valid);
    void FormControlsChanged();

public slots:
    virtual void ChannelTypeChanged(int index);
    void ChannelNumberChanged();
    void MixerConfigurationChanged();

protected:
    // The new list in place of the old; false when it is the same.
    bool ReplaceTypes(const sChannelTypes& types);
    void SetPanelColour(QColor colour);
    // Applied on the GUI thread.
    void ApplyOnGuiThread(std::function<void()> apply);

    const cTouchScreenServices& mServices;
    QList<eChannelStripType> mTypes;
    cListSelectionWidget* mTypeSelect = nullptr;
    cUserControlDataRepresenter* mNumberDriver = nullptr;

private:
    bool mListening = false;
    cLabeledComponent* mTypeComponent = nullptr;
    cTextDisplay* mTypeLabel = nullptr;
    cStyledPanel* mColourPanel = nullptr;
    cTextDisplay* mNameLabel = nullptr;
    cLabeledComponent* mNumberComponent = nullptr;
    cValueWidget* mNumberEdit = nullptr;
    cImageWidget* mValidImage = nullptr;
    cListboxControlDriverWrapper* mTypeDriver = nullptr;
    QColor mPanelColour;
};

class cChannelSelectWithMuteGroupsForm : public cChannelSelectForm
{
    Q_OBJECT

public:
    using cChannelSelectForm::cChannelSelectForm;

    void SetSelectedChannelStripKey(sChannelStripKey key) override;
    void SetChannelTypes(const sChannelTypes& types, const QString& caption) override;
    int GetMuteGroupIndex() const { return mMuteGroupIndex; }

public slots:
    void ChannelTypeChanged(int index) override;

private:
    int mMuteGroupIndex = -1;
};

#pragma once

// Edits one channel's name and LCD colour in a modal popup on the owner
// form's global layer: a title with the channel's name, type and number, the
// colour selector and a Close switch, the name editor and, optionally, "<<"
// and ">>" to step to the previous and next channel of the same strip type.
// A name is stored when applied; stepping stores the typed name first, but
// only one the user changed, so that a rename made elsewhere meanwhile is
// not overwritten with the name the popup was showing.
//
// The popup follows no channel signals itself: an owner that wants outside
// changes shown forwards them to ChannelNameChanged and ChannelColourChanged.
// GUI thread only.

#include "KVNet/Core/KVTypes.h"
#include "QtGUIComponents/Widgets/Bases/cSquishableWidget.h"
#include "QtGUIComponents/Widgets/Lists/cListSelectionWidget.h"
#include "TouchScreen/Core/NamePopups/cNameKeyboard.h"

#include <QColor>
#include <QPointer>
#include <QRect>

enum eLCDBacklightColours : UBYTE;
class QHBoxLayout;
class QVBoxLayout;
class cChannel;
class cChannelColourSelectWidget;
class cFormBase;
class cNameEditWidget;
class cStyledPanel;
class cSwitchWidget;
class cTextDisplay;

class cNameAndColourPopup : public cSquishableWidget, public cHelpLinkedObject
{
    Q_OBJECT

public:
    static constexpr int cHeightWithNavigation = 552;
    static constexpr int cHeightWithoutNavigation = 512;
    static constexpr int cListenBusHeight = 138;
    static constexpr int cGlobalLayer = 12;

    // The services' holder gives the channels "<<" and ">>" step through
    // (none: they do not step).
    cNameAndColourPopup(QWidget* parent, const sNameEditorServices& services, bool showPrevNext);
    ~cNameAndColourPopup() override;

    // Stores the owner and gives the popup its size and place; once, before
    // anything else. Its insides are made when it is first displayed or a
    // getter below first reaches them.
    void SetFormBase(cFormBase* form);
    void Display();
    void EnablePrevNext(bool enable);
    QString TitleString() const;

    bool IsDisplayed() const { return mDisplayed; }
    QRect GetLayerRect() const { return mRect; }
    cNameEditWidget* GetNameEditWidget() const;
    cChannelColourSelectWidget* GetColourSelectWidget() const;
    cTextDisplay* GetNameDisplay() const;
    cStyledPanel* GetNameAndColourPanel() const;
    cSwitchWidget* GetBackSwitch() const;
    cSwitchWidget* GetPrevButton() const;
    cSwitchWidget* GetNextButton() const;

signals:
    // For the touch-screen window: the editor let go of the focus, or Tab
    // and Backtab came while there is no navigation to take them.
    void TopLevelFocusRequested();
    void WindowTabPressed();
    void WindowBacktabPressed();

public slots:
    void Close();
    void ChangeChannel(cChannel* Channel);
    void ChannelNameChanged(QString Name, cChannel* Channel);
    void ChannelColourChanged(eLCDBacklightColours LCDColour, QColor Colour, cChannel* Channel);
    void BackSwitchPressed();
    void PrevSwitchPressed();
    void NextSwitchPressed();
    void Apply(QString Text);
    void ResetName();
    void ColourSelectionChange(eLCDBacklightColours Colour);
    void ExternalCloseRequest(QPoint Point);
    cChannel* GetChannel() const { return mChannel.data(); }

protected:
    void resizeEvent(QResizeEvent* event) override;

private slots:
    void TabPressed();
    void BacktabPressed();

private:
    struct sUI;

    void CreateUI();
    // The insides, made now if they are wanted and not made yet; null
    // before SetFormBase.
    const sUI* UI() const;
    // The popup's size, and its height and place for what it shows.
    void ApplyFrame();
    // The channel's title, colour and name into the insides.
    void ShowChannel();
    // The full height for the navigation switches' visibility, or the
    // listen bus's height.
    int CurrentDesignHeight() const;
    void ApplyHeight();
    void UpdateRect();
    void ShowChannelName();
    // Stores the typed name before stepping on, when the user changed it.
    void StoreEditedName();
    void Step(bool next);

    sUI* mUI = nullptr;
    cFormBase* mFormBase = nullptr;
    // Guarded: a new mixer configuration deletes the channels.
    QPointer<cChannel> mChannel;
    QRect mRect;
    // SetFormBase was called: the insides are to be made, at first use.
    bool mUIWanted = false;
    // The insides are made.
    bool mUICreated = false;
    bool mDisplayed = false;
    const sNameEditorServices mServices;
    // The previous and next switches are shown.
    bool mShowPrevNext;
    // The name last put into the editor from the channel.
    QString mShownName;
};

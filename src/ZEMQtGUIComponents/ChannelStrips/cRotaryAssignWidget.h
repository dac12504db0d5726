#pragma once

// Which channel a custom rotary of the surface controls: a rounded frame in
// the channel's colour (at 40 % opacity) with the channel's type and number
// at the top and its name at the bottom. The owner calls SettingChanged
// whenever the assignment changes; the widget follows the name and colour
// of that one channel at the name/colour manager on its own.
//
// GUI thread. A name or colour change told on another thread (the message
// pump) is queued to the widget's thread and applied there, and only if the
// widget still shows that channel.

#include "ZEMCommon/Audio/sChannelStripKey.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUINameColourManager.h"

#include <QColor>
#include <QSize>
#include <QString>
#include <QWidget>

class cHighlightWidget;
class cTextDisplay;

class cRotaryAssignWidget : public QWidget, public cColourChangeListener, public cNameChangeListener
{
public:
    // Opacity of the frame's colour.
    static constexpr int cFrameAlpha = 102;

    // manager: borrowed, must outlive the widget; null shows no name and the
    // default colour (traced).
    cRotaryAssignWidget(QSize size, cUINameColourManager* manager, QWidget* parent);
    ~cRotaryAssignWidget() override;

    void SettingChanged(sChannelStripKey key);
    void UpdateChannelText(const QString& name);
    void UpdateChannelColour(eLCDBacklightColours colour);

    // cNameChangeListener, cColourChangeListener: any thread.
    void NameChanged(sChannelStripKey key, QString name) override;
    void ColourChanged(sChannelStripKey key, eLCDBacklightColours colour) override;

    sChannelStripKey GetKey() const { return mKey; }
    cHighlightWidget* GetFrame() const { return mHighlight; }
    cTextDisplay* GetTypeText() const { return mTypeText; }
    cTextDisplay* GetNameText() const { return mNameText; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void CreateUI();
    void ListenToNameandColourChanges();
    void StopListeningToNameAndColourChanges();
    QString CurrentName() const;
    void SetFrameColour(QColor colour);
    // Runs apply now on the widget's thread, else queued to it.
    template<typename tApply>
    void OnOwnThread(tApply apply);

    sChannelStripKey mKey{eChannelStripMonoAux, 0};
    cHighlightWidget* mHighlight = nullptr;
    cTextDisplay* mTypeText = nullptr;
    cTextDisplay* mNameText = nullptr;
    cUINameColourManager* mNameColourManager = nullptr;
};

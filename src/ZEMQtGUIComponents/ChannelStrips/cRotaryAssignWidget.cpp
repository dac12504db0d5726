/*
 * Draws a coloured frame with a type line and a name line for one channel key and keeps them
 * current. The constructor builds the parts and subscribes to the manager for mKey; SettingChanged
 * moves that subscription to a new key and redraws. Manager callbacks pass through OnOwnThread, so
 * they change the display on the widget's own thread, and the key is compared when the change is
 * applied.
 */
#include "ZEMQtGUIComponents/ChannelStrips/cRotaryAssignWidget.h"

#include "KVNet/Core/cTrace.h"
#include "QtGUIComponents/Widgets/Bases/cScreenScaling.h"
#include "QtGUIComponents/Widgets/Texts/cTextDisplay.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUINameColourManager.h"
#include "ZEMQtGUIComponents/Highlights/HighlightWidget.h"
#include "ZEMQtGUIComponents/Styles/cProjectUIUtility.h"
#include "ZEMQtGUIComponents/Styles/cTouchScreenFontManager.h"

#include <QMetaObject>
#include <QPointer>
#include <QThread>

#include <algorithm>
#include <cmath>

namespace
{
// The touch screen's Arial 10 and 12 point styles in (209, 211, 212).
constexpr int cRotaryAssignTypeFont = 8;
constexpr int cRotaryAssignNameFont = 4;
}

cRotaryAssignWidget::cRotaryAssignWidget(QSize size, cUINameColourManager* manager, QWidget* parent)
    : QWidget(parent)
    , mNameColourManager(manager)
{
    // The size must be fixed before CreateUI, which places the frame and both texts by it.
    setFixedSize(size);
    if (!mNameColourManager)
        KV_ERR("Rotary assignment display without a name and colour manager");
    CreateUI();
}

cRotaryAssignWidget::~cRotaryAssignWidget()
{
    // Unsubscribes while the widget is still whole, so that the manager does not call a destroyed
    // listener.
    StopListeningToNameAndColourChanges();
}

void cRotaryAssignWidget::CreateUI()
{
    const double s = cScreenScaling::GetScalingFactor();
    mHighlight = new cHighlightWidget(this, QString(), QString(), QColor(70, 70, 70), true, false);
    mHighlight->setGeometry(QRect(QPoint(0, 0), size()));
    mHighlight->SetBorderVisible(true);
    mHighlight->SetBorderLineWidth(int(std::ceil(3 * s)));
    SetFrameColour(mNameColourManager ? mNameColourManager->GetQColor(mKey) : cProjectUIUtility::GetQColour(0));
    mHighlight->SetCornerRadius(int(10 * s), int(3 * s));
    mHighlight->SetRoundedCornerFlags(15);
    UpdateChannelText(CurrentName());
    ListenToNameandColourChanges();
}

QString cRotaryAssignWidget::CurrentName() const
{
    return mNameColourManager ? mNameColourManager->GetName(mKey) : QString();
}

void cRotaryAssignWidget::SetFrameColour(QColor colour)
{
    colour.setAlpha(cFrameAlpha);
    mHighlight->SetBorderColour(colour);
}

void cRotaryAssignWidget::UpdateChannelText(const QString& name)
{
    const double s = cScreenScaling::GetScalingFactor();
    const int width = this->width();
    const int height = this->height();
    // Channel numbers count from 0 inside and from 1 on screen: mNumber 0 shows as 1.
    const QString type = cProjectUIUtility::GetChannelTypeFullName(mKey.mType, true) + QLatin1Char(' ') +
                         QString::number(int(mKey.mNumber) + 1);
    const int boxWidth = int(std::min<double>(width, 90 * s));
    const int boxHeight = int(std::min<double>(height, 30 * s));
    if (!mTypeText)
        mTypeText = new cTextDisplay(type, cTouchScreenFontManager::Instance()->Style(cRotaryAssignTypeFont), this);
    mTypeText->SetText(type);
    mTypeText->setGeometry((width - boxWidth) / 2, int(5 * s), boxWidth, boxHeight);
    // Worked out after the type text is placed, since its height limits the name. At scale 1 in a
    // 120 by 80 widget both boxes are 90 by 30 at x = 15: the type at y = 5, the name at y = 45.
    const int nameHeight = int(std::min<double>(int(height - mTypeText->height() - 5 * s), 30 * s));
    if (!mNameText)
        mNameText = new cTextDisplay(name, cTouchScreenFontManager::Instance()->Style(cRotaryAssignNameFont), this);
    mNameText->SetText(name);
    mNameText->setGeometry((width - boxWidth) / 2, int(height - (5 * s + nameHeight)), boxWidth, nameHeight);
}

void cRotaryAssignWidget::UpdateChannelColour(eLCDBacklightColours colour)
{
    SetFrameColour(cProjectUIUtility::GetQColour(UBYTE(colour)));
}

template<typename tApply>
void cRotaryAssignWidget::OnOwnThread(tApply apply)
{
    // A queued call runs later from the event loop; Qt drops it if the widget is destroyed first,
    // since the widget is its context.
    if (QThread::currentThread() == thread())
        apply();
    else
        QMetaObject::invokeMethod(this, apply, Qt::QueuedConnection);
}

void cRotaryAssignWidget::NameChanged(sChannelStripKey key, QString name)
{
    // Name and key are captured by value because the call may run after this method has returned.
    // The key is compared inside, so a change still queued when SettingChanged picks another
    // channel is ignored.
    OnOwnThread([this, key, name] {
        if (key == mKey)
            UpdateChannelText(name);
    });
}

void cRotaryAssignWidget::ColourChanged(sChannelStripKey key, eLCDBacklightColours colour)
{
    OnOwnThread([this, key, colour] {
        if (key == mKey)
            UpdateChannelColour(colour);
    });
}

void cRotaryAssignWidget::SettingChanged(sChannelStripKey key)
{
    // Must come before mKey changes, as the subscriptions are released by the key they were made
    // with.
    StopListeningToNameAndColourChanges();
    mKey = key;
    UpdateChannelText(CurrentName());
    if (mNameColourManager)
        UpdateChannelColour(mNameColourManager->GetLCDBacklightColour(key));
    ListenToNameandColourChanges();
}

void cRotaryAssignWidget::ListenToNameandColourChanges()
{
    if (!mNameColourManager)
        return;
    mNameColourManager->ListenToColourChanged(this, mKey);
    mNameColourManager->ListenToNameChanges(this, mKey);
}

void cRotaryAssignWidget::StopListeningToNameAndColourChanges()
{
    if (!mNameColourManager)
        return;
    mNameColourManager->StopListeningToColourChanged(this, mKey);
    mNameColourManager->StopListeningToNameChanges(this, mKey);
}

void cRotaryAssignWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    UpdateChannelText(CurrentName());
}

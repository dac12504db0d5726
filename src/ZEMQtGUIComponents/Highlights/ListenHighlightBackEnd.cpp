/*
 * Keeps the look and visibility of a listen highlight as properties, each with a change signal
 * that fires only when the value really changes. Reports of the active listen point and channel
 * come in, are remembered, and are compared with this object's own source point and channel to
 * switch the highlighted look on or off. The listen switch decides whether the highlight shows
 * while it is not highlighted. A touch goes out as MousePressed, and the highlighted look then
 * follows from the next matching report, not from the touch itself.
 */
#include "ZEMQtGUIComponents/Highlights/ListenHighlightBackEnd.h"

#include "KVNet/Core/cTrace.h"
#include "QtGUIComponents/Widgets/Bases/cScreenScaling.h"
#include "ZEMQtGUIComponents/Highlights/HighlightWidget.h"

#include <algorithm>

namespace ListenHighlightBackEndDetail
{
const char* const cListenHighlightBackEndSource = "ZEMQtGUIComponents/ListenHighlightBackEnd";

// Keeps the listen red, green and blue and replaces only the alpha, which is 200 by default.
QColor ListenWithAlpha(int alpha)
{
    QColor colour = cListenHighlightBackEnd::ListenColour();
    colour.setAlpha(alpha);
    return colour;
}
} // namespace ListenHighlightBackEndDetail

using namespace ListenHighlightBackEndDetail;

QColor cListenHighlightBackEnd::ListenColour()
{
    return cListenHighlightWidget::ListenColour();
}

cListenHighlightBackEnd::cListenHighlightBackEnd(QObject* parent)
    : QObject(parent)
    , mBorderWidth(2 * cScreenScaling::GetScalingFactor())
    , mCornerRadius(static_cast<int>(3 * cScreenScaling::GetScalingFactor()))
{
    SetColour(ListenColour());
    SetBorderColour(ListenWithAlpha(255));
    SetText(tr("Listen"));
    SetTextVisible(true);
    mIconStyle = QStringLiteral("LISTEN_INDICATOR_ICON");
    emit iconStyleChanged();
    SetIconVisible(true);
}

bool cListenHighlightBackEnd::Permitted() const
{
    return cListenHighlightWidget::UserHasPermissionsForSourcePoint(this, mChannel, mSourcePoint);
}

// Sets visibility without asking for permission, so callers that show the highlight check
// Permitted() first.
void cListenHighlightBackEnd::SetVisibleProperty(bool visible)
{
    if (AssignChanged(mVisible, visible))
        emit visibleChanged();
}

void cListenHighlightBackEnd::setChannel(iUIChannel* channel)
{
    if (channel == mChannel)
        return;
    mChannel = channel;
    emit channelChanged();
    // Replays the last report against the new channel, so the highlight is right without waiting
    // for another one. A null channel never matches and ends the highlight.
    HighlightIfMatchingSourceAndChannel(mLastReportedPoint, mLastReportedChannel);
}

void cListenHighlightBackEnd::setSourcePoint(eMonitorSourcePointCopy point)
{
    if (!AcceptReportedPoint(point, cListenHighlightBackEndSource, __LINE__,
                             "void cListenHighlightBackEnd::setSourcePoint(eMonitorSourcePointCopy)"))
        return;
    if (eMonitorSourcePoint(point) == mSourcePoint)
        return;
    mSourcePoint = eMonitorSourcePoint(point);
    emit sourcePointChanged();
}

void cListenHighlightBackEnd::SetColour(QColor colour)
{
    if (AssignChanged(mColour, colour))
        emit colourChanged();
}

void cListenHighlightBackEnd::SetBorderColour(QColor colour)
{
    if (AssignChanged(mBorderColour, colour))
        emit borderColourChanged();
}

void cListenHighlightBackEnd::SetText(QString text)
{
    if (AssignChanged(mText, text))
        emit textChanged();
}

void cListenHighlightBackEnd::SetTextVisible(bool visible)
{
    if (AssignChanged(mTextVisible, visible))
        emit textVisibilityChanged();
}

void cListenHighlightBackEnd::SetIconVisible(bool visible)
{
    if (AssignChanged(mIconVisible, visible))
        emit iconVisibilityChanged();
}

void cListenHighlightBackEnd::SetBorderLineWidth(double width)
{
    if (AssignChanged(mBorderWidth, width))
        emit borderWidthChanged();
}

void cListenHighlightBackEnd::SetCornerRadius(int radius)
{
    if (AssignChanged(mCornerRadius, radius))
        emit cornerRadiusChanged();
}

void cListenHighlightBackEnd::Highlight(bool highlight)
{
    const double s = cScreenScaling::GetScalingFactor();
    if (highlight)
    {
        // A matching report shows the highlight even with the listen switch off, provided the user
        // has permission.
        if (!mVisible && Permitted())
            SetVisibleProperty(true);
        // Nearly clear fill without text or icon leaves the control underneath readable; the
        // thicker border marks it.
        SetColour(ListenWithAlpha(40));
        SetTextVisible(false);
        SetIconVisible(false);
        SetBorderLineWidth(3 * s);
        mHighlightActive = true;
    }
    else
    {
        SetColour(ListenColour());
        SetTextVisible(true);
        SetIconVisible(true);
        SetBorderLineWidth(2 * s);
        mHighlightActive = false;
        // Back to what the switch asks for: off hides, on shows if permitted. With the switch on
        // but no permission, visibility stays as it was.
        if (!mListenSwitchStatus)
            SetVisibleProperty(false);
        else if (Permitted())
            SetVisibleProperty(true);
    }
    if (AssignChanged(mHighlighted, highlight))
        emit highlightedChanged();
}

void cListenHighlightBackEnd::SetVisible(bool Visible)
{
    // Only showing needs permission; hiding always goes through.
    if (Visible && !Permitted())
        return;
    SetVisibleProperty(Visible);
}

void cListenHighlightBackEnd::ListenSwitchStatusChanged(bool SwitchStatus)
{
    // Stored before the early return, because Highlight(false) reads it later to decide whether to
    // stay visible.
    mListenSwitchStatus = SwitchStatus;
    if (mHighlighted)
        return;
    SetVisible(SwitchStatus);
}

void cListenHighlightBackEnd::HighlightIfMatchingSourceAndChannel(eMonitorSourcePoint SourcePoint,
                                                                  sChannelStripKey Channel)
{
    if (!AcceptReportedPoint(SourcePoint, cListenHighlightBackEndSource, __LINE__,
                             "void cListenHighlightBackEnd::HighlightIfMatchingSourceAndChannel(eMonitorSourcePoint, "
                             "sChannelStripKey)"))
        return;
    // Only accepted reports are remembered; a rejected one leaves both the memory and the current
    // look untouched.
    mLastReportedPoint = SourcePoint;
    mLastReportedChannel = Channel;
    // Any accepted report for another point or channel ends the highlight. The null test must come
    // before GetStripKey().
    Highlight(SourcePoint == mSourcePoint && mChannel && Channel == mChannel->GetStripKey());
}

void cListenHighlightBackEnd::connectToUIListenManager()
{
    if (iUIListenManager* manager = cUIServices::ListenManagerFor(this))
        manager->ConnectListenHighlightBackEnd(this);
    else
        DebugErrTrace(cListenHighlightBackEndSource, __LINE__,
                      "void cListenHighlightBackEnd::connectToUIListenManager()", "Could not get Listen Manager");
}

void cListenHighlightBackEnd::mousePressed()
{
    // An already highlighted target ignores touches.
    if (mHighlightActive)
        return;
    QColor pressed = mColour;
    // Alpha 200 plus 65 would be 265, so it is capped at 255. The next Highlight() call resets the
    // fill.
    pressed.setAlpha(std::min(mColour.alpha() + 65, 255));
    SetColour(pressed);
    pressed.setAlpha(255);
    SetBorderColour(pressed);
    if (mChannel)
        emit MousePressed(mSourcePoint, mChannel->GetStripKey());
}

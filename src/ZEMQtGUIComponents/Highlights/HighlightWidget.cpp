/*
 * Draws coloured overlays with a text, an icon and a border over parts of a channel's controls and
 * reports presses on them. The base class handles layout, painting and press feedback, and finds
 * the channel concerned: a locked one if set, else the selected one. One subclass offers targets
 * for copy, paste and reset, the other monitor points to listen to. Both show themselves only if
 * the user's permission and the channel's equipment allow it, then highlight when a reported
 * target or point matches their own. Their press handlers emit the specific signal before passing
 * the event to the base class.
 */
#include "ZEMQtGUIComponents/Highlights/HighlightWidget.h"

#include "KVNet/Core/cTrace.h"
#include "QtGUIComponents/Widgets/Bases/cScreenScaling.h"
#include "QtGUIComponents/Widgets/Drawing/cDrawingUtility.h"
#include "QtGUIComponents/Widgets/Drawing/cGraphicsFactory.h"
#include "QtGUIComponents/Widgets/Drawing/cImageWidget.h"
#include "QtGUIComponents/Widgets/Drawing/cUIUtility.h"
#include "QtGUIComponents/Widgets/Texts/cTextDisplay.h"
#include "ZEMQtGUIComponents/Styles/cTouchScreenFontManager.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPathStroker>

#include <algorithm>

namespace HighlightWidgetDetail
{
const char* const cCPRHighlightSource = "ZEMQtGUIComponents/CPRHighlightWidget";
const char* const cListenHighlightSource = "ZEMQtGUIComponents/ListenHighlightWidget";

// The cast drops the fraction: 3 units at a scaling factor of 1.5 give 4 pixels, not 5.
int HighlightScaled(double units)
{
    return static_cast<int>(units * cScreenScaling::GetScalingFactor());
}

QColor HighlightWithAlpha(const QColor& colour, int alpha)
{
    QColor result = colour;
    result.setAlpha(alpha);
    return result;
}

QPoint HighlightPressPosition(const QMouseEvent* event)
{
    return QPoint(RoundHalfAwayFromZero(event->localPos().x()), RoundHalfAwayFromZero(event->localPos().y()));
}

// One row of a permission table: the permission each channel kind needs,
// -1 where none is needed.
struct sKindPermissions
{
    int mInput;
    int mMix;
    int mFX;
};
// For targets and points that no table row restricts; HighlightPermitted lets -1 through for every
// channel kind.
constexpr sKindPermissions cNoPermissionNeeded{-1, -1, -1};

// Picks the column for the channel's kind and asks the user's profile about that permission. A
// kind outside the three columns keeps -1 and is therefore permitted.
bool HighlightPermitted(const iUIChannel& channel, const sKindPermissions& row, iUIUserPermissions& permissions)
{
    int permission = -1;
    switch (channel.GetChannelType())
    {
    case iUIChannel::INPUT_PROCESSING_CHANNEL:
        permission = row.mInput;
        break;
    case iUIChannel::MIX_CHANNEL:
        permission = row.mMix;
        break;
    case iUIChannel::FX_CHANNEL:
        permission = row.mFX;
        break;
    default:
        break;
    }
    return permission < 0 || permissions.GetCurrentUserPermission(eUserPermissions(permission));
}

// Maps a target to the permission per channel kind. A -1 means that no permission is asked for,
// not that the target is forbidden or exists on that kind; TargetValidOnChannel decides whether it
// is present.
sKindPermissions TargetPermissions(eCopyPasteResetTarget target)
{
    switch (target)
    {
    case PREAMP_AND_DIGITAL_ATTENUATOR_TARGET:
    case PREAMP_TARGET:
        return {eUserPermissionPreamp, eUserPermissionMixExtIp, -1};
    case DIGITAL_ATTENUATOR_TARGET:
    case PREAMP_MODEL_TARGET:
        return {eUserPermissionTrim, -1, -1};
    case STEREO_IMAGE_TARGET:
        return {eUserPermissionPreamp, -1, -1};
    case HPF_LPF_TARGET:
    case HPF_TARGET:
    case LPF_TARGET:
        return {eUserPermissionInputEQ, -1, -1};
    case GATE_TARGET:
    case GATE_SC_TARGET:
    case COMPRESSOR_TARGET:
        return {eUserPermissionInputDynamics, eUserPermissionMixCompressor, -1};
    case GEQ_TARGET:
        return {-1, eUserPermissionMixGEQ, -1};
    case CHANNEL_PEQ_TARGET:
    case CHANNEL_PEQ_LF_GAIN_TARGET:
    case CHANNEL_PEQ_LM_GAIN_TARGET:
    case CHANNEL_PEQ_HM_GAIN_TARGET:
    case CHANNEL_PEQ_HF_GAIN_TARGET:
    case FX_UNIT_PEQ_TARGET:
    case FX_UNIT_PEQ_LF_GAIN_TARGET:
    case FX_UNIT_PEQ_LM_GAIN_TARGET:
    case FX_UNIT_PEQ_HM_GAIN_TARGET:
    case FX_UNIT_PEQ_HF_GAIN_TARGET:
        return {eUserPermissionInputEQ, eUserPermissionMixPEQ, eUserPermissionFXParameters};
    default:
        return cNoPermissionNeeded;
    }
}

// The same table for monitor points, in the same column order: input, mix, FX.
sKindPermissions PointPermissions(eMonitorSourcePoint point)
{
    switch (point)
    {
    case MONITOR_HPF:
    case MONITOR_LPF:
        return {eUserPermissionInputEQ, -1, -1};
    case MONITOR_PREAMP:
        return {eUserPermissionPreamp, eUserPermissionMixExtIp, -1};
    case MONITOR_TRIM:
        return {eUserPermissionTrim, -1, -1};
    case MONITOR_GATE_SC_FILTER:
    case MONITOR_GATE:
    case MONITOR_COMP_SC_FILTER:
    case MONITOR_COMP:
        return {eUserPermissionInputDynamics, eUserPermissionMixCompressor, -1};
    case MONITOR_PEQ:
        return {eUserPermissionInputEQ, eUserPermissionMixPEQ, eUserPermissionFXParameters};
    case MONITOR_GEQ:
        return {-1, eUserPermissionMixGEQ, -1};
    default:
        return cNoPermissionNeeded;
    }
}

bool KindHasTrim(const iUIChannel& channel)
{
    return channel.GetChannelType() == iUIChannel::INPUT_PROCESSING_CHANNEL ||
           channel.GetChannelType() == iUIChannel::MIX_CHANNEL;
}
} // namespace HighlightWidgetDetail

using namespace HighlightWidgetDetail;

// --- cHighlightWidget

namespace
{
// The clear picture that holds the icon's place when a highlight has no
// icon: one per size in the graphics factory's cache, shared by every
// highlight, as nothing draws into it.
QPixmap SharedTransparentIcon(QSize size)
{
    static const QString key = QStringLiteral("HIGHLIGHT_NO_ICON");
    cGraphicsFactory* factory = cGraphicsFactory::Instance();
    QPixmap picture = factory->GetPixmapByKey(size, key);
    // Only the first request for a size creates the picture; it is filled before it enters the
    // cache, as a new pixmap's contents are undefined.
    if (picture.isNull())
    {
        picture = QPixmap(size);
        picture.fill(QColor(0, 0, 0, 0));
        factory->SetPixmapByKey(size, key, picture);
    }
    return picture;
}
} // namespace

QSize cHighlightWidget::DefaultIconSize()
{
    const double s = cScreenScaling::GetScalingFactor();
    return QSize(qRound(480 * s), qRound(80 * s));
}

cHighlightWidget::cHighlightWidget(QWidget* parent, QString text, QString iconStyle, QColor colour, bool borderVisible,
                                   bool stateChangesOnMouseRelease)
    : cColouredWidget(parent, colour)
    , mStateChangesOnMouseRelease(stateChangesOnMouseRelease)
    , mBaseColour(colour)
    , mBorderColour(HighlightWithAlpha(colour, 255))
    , mBorderHighlightColour(HighlightWithAlpha(colour, 255))
    , mIconStyle(iconStyle)
    , mBorderVisible(borderVisible)
{
    // The two-argument arg replaces both markers in one pass, so a "%2" inside the text is not
    // taken for a marker.
    QObject::setObjectName(
        QStringLiteral("cHighlightWidget T:\"%1\" P:\"%2\"").arg(text, parent ? parent->objectName() : QString()));
    mBorderLineWidth = HighlightScaled(2);
    mMajorRadius = HighlightScaled(10);
    mMinorRadius = HighlightScaled(3);
    SetCornerRadius(mMajorRadius, mMinorRadius);

    // The text display and the image widget must both exist before SetIndicatorIcon, which ends in
    // PlaceImage and reads the geometry of the one to place the other.
    mTextDisplay = new cTextDisplay(
        text, cTouchScreenFontManager::Instance()->Style(cTouchScreenFontManager::STYLE_HIGHLIGHT_TEXT), this);
    mTextDisplay->setFixedSize(200, 30);
    mTextDisplay->SetAlignment(Qt::AlignHCenter | Qt::AlignVCenter);

    mImageWidget = new cImageWidget(this);
    SetIndicatorIcon(iconStyle, DefaultIconSize());
    SetMouseReportingEnabled(true);
}

void cHighlightWidget::SetFontStyle(const sFontStyle& style)
{
    mTextDisplay->SetFontStyle(style);
}

void cHighlightWidget::SetIndicatorIcon(QString iconStyle, QSize size)
{
    mIconStyle = iconStyle;
    mIconSize = size;
    // Three cases: a named icon comes from the factory, an empty size gives a null pixmap, and a
    // size without a name gives the clear placeholder, which keeps the image widget at that size.
    if (!iconStyle.isEmpty())
        mIconPixmap = cGraphicsFactory::Instance()->GetIcon(size, iconStyle);
    else if (size.isEmpty())
        mIconPixmap = QPixmap();
    else
        mIconPixmap = SharedTransparentIcon(size);
    mImageWidget->SetPixmap(mIconPixmap, cImageWidget::SCALE_MODE_FIT_WIDGET_TO_IMAGE);
    PlaceImage();
}

void cHighlightWidget::SetIndicatorIconSize(QSize size)
{
    // Fetches the icon again by name at the new size instead of stretching the current pixmap.
    SetIndicatorIcon(mIconStyle, size);
}

void cHighlightWidget::UpdateIcon(QString IconStyle)
{
    SetIndicatorIcon(IconStyle, mIconSize);
}

void cHighlightWidget::SetText(QString text)
{
    mTextDisplay->SetText(text);
}

void cHighlightWidget::UpdateText(QString Text)
{
    SetText(Text);
}

void cHighlightWidget::SetTextVisible(bool visible)
{
    mTextDisplay->setVisible(visible);
}

void cHighlightWidget::SetIconVisible(bool visible)
{
    mImageWidget->setVisible(visible);
}

void cHighlightWidget::SetBorderColour(QColor colour)
{
    mBorderColour = colour;
    cDrawingUtility::Update(this);
}

void cHighlightWidget::SetBorderHighlightColour(QColor colour)
{
    mBorderHighlightColour = colour;
}

void cHighlightWidget::SetBorderLineWidth(int width)
{
    mBorderLineWidth = width;
    cDrawingUtility::Update(this);
}

void cHighlightWidget::SetBorderVisible(bool visible)
{
    mBorderVisible = visible;
    cDrawingUtility::Update(this);
}

void cHighlightWidget::SetHighlightColour(QColor colour)
{
    mHighlightColour = colour;
    // While not highlighted, the colour is only stored; Highlight applies it later.
    if (mHighlighted)
        SetColour(colour);
}

void cHighlightWidget::UpdateColour(QColor Colour)
{
    mBaseColour = Colour;
    SetColour(Colour);
    // The highlight fill and both border colours are derived from the new colour with alphas of
    // 240 and 255, so colours set separately before this call are replaced.
    mHighlightColour = HighlightWithAlpha(Colour, 240);
    mBorderHighlightColour = HighlightWithAlpha(Colour, 255);
    mBorderColour = HighlightWithAlpha(Colour, 255);
}

void cHighlightWidget::Highlight(bool highlight)
{
    // The flag also selects the border colour in paintEvent, so fill and border change together.
    mHighlighted = highlight;
    SetColour(highlight ? mHighlightColour : mBaseColour);
}

void cHighlightWidget::StateChangesOnMouseRelease(bool onRelease)
{
    mStateChangesOnMouseRelease = onRelease;
}

void cHighlightWidget::SetIgnoreVisibilityChanges(bool ignore)
{
    mIgnoreVisibilityChanges = ignore;
}

void cHighlightWidget::SetChannelLocked(sChannelStripKey channel)
{
    // From here on ChannelConcerned and KeyConcerned answer with this key instead of following the
    // selection.
    mChannel = channel;
    mChannelLocked = true;
}

void cHighlightWidget::SetImageOffset(int offset)
{
    mImageOffset = offset;
    // The size has not changed, so Qt would send no resize event; calling the handler directly
    // repeats the layout with the new offset.
    QResizeEvent again(size(), size());
    resizeEvent(&again);
}

void cHighlightWidget::SetMouseReportingEnabled(bool enabled)
{
    // The flag is kept here for the press handlers and also passed on to the base class, so the
    // two stay in step.
    mMouseReportingEnabled = enabled;
    cColouredWidget::SetMouseReportingEnabled(enabled);
}

void cHighlightWidget::PlaceImage()
{
    // Centres the icon. One wider than the widget gets a negative x and is cut equally on both
    // sides: 480 in a width of 300 starts at -90.
    const int x = (width() - mIconPixmap.width()) / 2;
    const int y = mTextDisplay->y() + mTextDisplay->height() + mImageOffset;
    mImageWidget->setGeometry(x, y, mIconPixmap.width(), mIconPixmap.height());
}

void cHighlightWidget::resizeEvent(QResizeEvent*)
{
    // The text's lower edge lies at half the height and the icon follows below it. In a widget of
    // 300 by 100 the 200 by 30 text goes to (50, 20) and the icon starts at y 50 plus the offset.
    // PlaceImage must come second, as it reads the text's new position.
    mTextDisplay->move((width() - mTextDisplay->width()) / 2, height() / 2 - mTextDisplay->height());
    PlaceImage();
}

void cHighlightWidget::paintEvent(QPaintEvent* event)
{
    cColouredWidget::paintEvent(event);
    if (!mBorderVisible)
        return;
    QPainter painter(this);
    cDrawingUtility::SetHighQuality(painter);
    const QColor colour = mHighlighted ? mBorderHighlightColour : mBorderColour;
    if (mMajorRadius != 0 || mMinorRadius != 0)
    {
        // The same shape the fill has; the border lies inside it, one line
        // width wide.
        QPainterPath shape;
        cDrawingUtility::DrawMajorMinorRoundedRect(shape, QRectF(0, 0, width(), height()), mMinorRadius, mMajorRadius,
                                                   false, false, false, false);
        QPainterPathStroker stroker;
        // A stroke is centred on its outline, so half of it falls outside. It is drawn at double
        // width and cut with the shape: a line width of 2 makes a stroke of 4, of which the inner
        // 2 remain.
        stroker.setWidth(2 * mBorderLineWidth);
        const QPainterPath border = stroker.createStroke(shape).intersected(shape);
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.fillPath(border, colour);
        return;
    }
    // The pen is centred on the rectangle's edge, so an inset of half its width keeps the whole
    // line inside. A width of 2 insets by 1 and covers pixels 0 to 2.
    const int w = mBorderLineWidth;
    painter.setPen(QPen(colour, w, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.drawRect(QRectF(w / 2.0, w / 2.0, width() - w, height() - w));
}

void cHighlightWidget::PressFeedback(QPoint point)
{
    // When the state changes only on release, the fill becomes denser at once to acknowledge the
    // press. The sum is capped at the largest alpha: 40 becomes 105, and 200 becomes 255 instead
    // of 265.
    if (mStateChangesOnMouseRelease)
        SetAlpha(std::min(GetAlpha() + 65, 255));
    emit Pressed(point);
}

void cHighlightWidget::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && mMouseReportingEnabled)
        PressFeedback(HighlightPressPosition(event));
}

void cHighlightWidget::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && mMouseReportingEnabled)
        emit Released(HighlightPressPosition(event));
}

void cHighlightWidget::mouseMoveEvent(QMouseEvent*) {}

// Entry for a press that comes without a mouse event; it gives the same feedback and signal as
// mousePressEvent.
void cHighlightWidget::BeginGesture(QPoint point)
{
    if (mMouseReportingEnabled)
        PressFeedback(point);
}

void cHighlightWidget::EndGesture(QPoint point)
{
    if (mMouseReportingEnabled)
        emit Released(point);
}

iUIChannel* cHighlightWidget::ChannelConcerned() const
{
    // Looked up afresh on each call, so no channel pointer is held that could go stale. Callers
    // have to allow for a null result.
    return mChannelLocked ? cUIServices::ChannelFor(this, mChannel) : cUIServices::SelectedChannelFor(this);
}

// Gives the key without needing the channel object when locked. Returns false, with the key left
// untouched, if nothing is locked and no channel is selected.
bool cHighlightWidget::KeyConcerned(sChannelStripKey& key) const
{
    if (mChannelLocked)
    {
        key = mChannel;
        return true;
    }
    const iUIChannel* selected = cUIServices::SelectedChannelFor(this);
    if (!selected)
        return false;
    key = selected->GetStripKey();
    return true;
}

// --- cCPRHighlightWidget

cCPRHighlightWidget::cCPRHighlightWidget(QWidget* parent, eCopyPasteResetTarget target, QString text, QString iconStyle,
                                         QColor colour)
    : cHighlightWidget(parent, text, iconStyle, colour, true, false)
    , mTarget(target)
{
}

bool cCPRHighlightWidget::UserHasPermissionForTarget(const QObject* from, const iUIChannel* channel,
                                                     eCopyPasteResetTarget target)
{
    // Metering ballistics is not tied to a channel, so it is allowed before the null test.
    if (target == METERING_BALLISTICS_TARGET)
        return true;
    if (!channel)
        return false;
    iUIUserPermissions* permissions = cUIServices::UserPermissionsFor(from);
    if (!permissions)
    {
        DebugErrTrace(cCPRHighlightSource, __LINE__,
                      "static bool cCPRHighlightWidget::UserHasPermissionForTarget(cChannel *, eCopyPasteResetTarget)",
                      "UIUserProfileManager = NULL");
        return false;
    }
    // The check relies on the enum's order, with DYNAMICS_INSERT_B_TARGET as the highest value. A
    // target added after it is refused until this bound is moved.
    if (target <= NO_TARGET || target > DYNAMICS_INSERT_B_TARGET)
    {
        DebugErrTrace(cCPRHighlightSource, __LINE__,
                      "static bool cCPRHighlightWidget::UserHasPermissionForTarget(cChannel *, eCopyPasteResetTarget)",
                      "Unkown eCopyPasteResetTarget type %d", static_cast<int>(target));
        return false;
    }
    return HighlightPermitted(*channel, TargetPermissions(target), *permissions);
}

// Tells whether the channel has the part that the target stands for, apart from any permission.
// Targets without a case of their own count as present.
bool cCPRHighlightWidget::TargetValidOnChannel(const iUIChannel* channel, eCopyPasteResetTarget target)
{
    if (target == METERING_BALLISTICS_TARGET)
        return true;
    if (!channel)
        return false;
    switch (target)
    {
    case PREAMP_TARGET:
        return channel->HasSocketPreamp();
    case DIGITAL_ATTENUATOR_TARGET:
        return KindHasTrim(*channel);
    case STEREO_IMAGE_TARGET:
        return channel->HasStereoImage();
    case PREAMP_MODEL_TARGET:
        return channel->HasPreampModel();
    case HPF_TARGET:
        return channel->HasHPF();
    case LPF_TARGET:
        return channel->HasLPF();
    case GATE_TARGET:
    case GATE_SC_TARGET:
        return channel->HasGate();
    case CHANNEL_PEQ_TARGET:
        return channel->HasPEQ();
    case COMPRESSOR_TARGET:
        return channel->HasComp();
    case FX_UNIT_PEQ_TARGET:
        return channel->HasFXUnitPEQ();
    case DYNAMICS_INSERT_A_TARGET:
        return channel->HasValidDynamicsInsertA();
    case DYNAMICS_INSERT_B_TARGET:
        return channel->HasValidDynamicsInsertB();
    default:
        return true;
    }
}

bool cCPRHighlightWidget::OfferedOnChannel() const
{
    // One lookup serves both tests, so permission and equipment are judged for the same channel.
    const iUIChannel* channel = ChannelConcerned();
    return UserHasPermissionForTarget(this, channel, mTarget) && TargetValidOnChannel(channel);
}

void cCPRHighlightWidget::SetVisible(bool Visible, eCopyPasteResetTask PendingTask)
{
    if (!AcceptReportedTask(PendingTask, cCPRHighlightSource, __LINE__,
                            "void cCPRHighlightWidget::SetVisible(bool, eCopyPasteResetTask)"))
        return;
    // The owner has taken over the visibility, so reported tasks must neither show nor hide the
    // overlay.
    if (mIgnoreVisibilityChanges)
        return;
    // A target that is not offered, or is set to stay hidden during the pending task, is hidden
    // whatever Visible says.
    if (!OfferedOnChannel() || (PendingTask == COPY_TASK && mHideOnCopy) || (PendingTask == PASTE_TASK && mHideOnPaste))
        hide();
    else
        setVisible(Visible && isEnabled());
}

void cCPRHighlightWidget::SetVisibleIfMatchingTarget(eCopyPasteResetTarget Target)
{
    if (!AcceptReportedTarget(Target, cCPRHighlightSource, __LINE__,
                              "void cCPRHighlightWidget::SetVisibleIfMatchingTarget(eCopyPasteResetTarget)"))
        return;
    if (mIgnoreVisibilityChanges)
        return;
    if (!OfferedOnChannel())
    {
        hide();
        return;
    }
    // The two dynamics inserts count as one kind here: an overlay for insert A also appears when
    // insert B is the reported target. HighlightIfMatchingTargetAndChannel compares exactly, so
    // that overlay is shown but not highlighted.
    const auto isInsert = [](eCopyPasteResetTarget target) {
        return target == DYNAMICS_INSERT_A_TARGET || target == DYNAMICS_INSERT_B_TARGET;
    };
    const bool matches = isInsert(mTarget) ? isInsert(Target) : Target == mTarget;
    setVisible(matches && isEnabled());
}

void cCPRHighlightWidget::HighlightIfMatchingTargetAndChannel(eCopyPasteResetTarget Target, sChannelStripKey Channel)
{
    if (!AcceptReportedTarget(Target, cCPRHighlightSource, __LINE__,
                              "void cCPRHighlightWidget::HighlightIfMatchingTargetAndChannel(eCopyPasteResetTarget, "
                              "sChannelStripKey)"))
        return;
    sChannelStripKey key;
    // Without a channel there is nothing to compare with, so the present highlight is kept.
    if (!KeyConcerned(key))
        return;
    Highlight(Target == mTarget && Channel == key);
}

// Emits the target with its channel. A false result means that no channel is concerned, and the
// callers then drop the press completely, so the base class's signal does not follow either.
bool cCPRHighlightWidget::ReportPress()
{
    sChannelStripKey key;
    if (!KeyConcerned(key))
        return false;
    emit MousePressed(mTarget, key);
    return true;
}

void cCPRHighlightWidget::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !MouseReportingEnabled())
        return;
    // The state changes on press or on release, never on both: ReportPress runs here for the first
    // kind and in mouseReleaseEvent for the second. The test stops at the flag, so nothing is
    // reported early for the release kind.
    if (!StateChangesOnRelease() && !ReportPress())
        return;
    cHighlightWidget::mousePressEvent(event);
}

void cCPRHighlightWidget::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !MouseReportingEnabled())
        return;
    if (StateChangesOnRelease() && !ReportPress())
        return;
    cHighlightWidget::mouseReleaseEvent(event);
}

// Follows mousePressEvent's rules for input without a mouse event, and EndGesture does the same
// for the release. A change to one pair of handlers belongs in the other too.
void cCPRHighlightWidget::BeginGesture(QPoint point)
{
    if (!MouseReportingEnabled())
        return;
    if (!StateChangesOnRelease() && !ReportPress())
        return;
    cHighlightWidget::BeginGesture(point);
}

void cCPRHighlightWidget::EndGesture(QPoint point)
{
    if (!MouseReportingEnabled())
        return;
    if (StateChangesOnRelease() && !ReportPress())
        return;
    cHighlightWidget::EndGesture(point);
}

// --- cListenHighlightWidget

QColor cListenHighlightWidget::ListenColour()
{
    return QColor(255, 180, 50, 200);
}

cListenHighlightWidget::cListenHighlightWidget(QWidget* parent, eMonitorSourcePoint point, QString text)
    : cHighlightWidget(parent, text, QStringLiteral("LISTEN_INDICATOR_ICON"), ListenColour(), true, false)
    , mMonitorSourcePoint(point)
{
}

// The unit is compared with reported dynamics units and sent with a press; the stereo flag is only
// passed along in that signal.
void cListenHighlightWidget::SetDynamicsUnit(UBYTE unit, bool stereo)
{
    mDynamicsUnit = unit;
    mStereo = stereo;
}

bool cListenHighlightWidget::UserHasPermissionsForSourcePoint(const QObject* from, const iUIChannel* channel,
                                                              eMonitorSourcePoint point)
{
    if (!channel)
        return false;
    iUIUserPermissions* permissions = cUIServices::UserPermissionsFor(from);
    if (!permissions)
    {
        DebugErrTrace(
            cListenHighlightSource, __LINE__,
            "static bool cListenHighlightWidget::UserHasPermissionsForSourcePoint(cChannel *, eMonitorSourcePoint)",
            "UIUserProfileManager = NULL");
        return false;
    }
    // The insert return lies inside the range but is refused like an unknown point. As with the
    // targets, a point added after MONITOR_DYNEQ_BAND_4 needs this bound moved.
    if (point <= MONITOR_OFF || point == MONITOR_INSERT_RETURN || point > MONITOR_DYNEQ_BAND_4)
    {
        DebugErrTrace(
            cListenHighlightSource, __LINE__,
            "static bool cListenHighlightWidget::UserHasPermissionsForSourcePoint(cChannel *, eMonitorSourcePoint)",
            "Unkown eMonitorSourcePoint type %d", static_cast<int>(point));
        return false;
    }
    return HighlightPermitted(*channel, PointPermissions(point), *permissions);
}

// The counterpart of TargetValidOnChannel for monitor points; a point without its own case counts
// as present.
bool cListenHighlightWidget::SourcePointValidOnChannel(const iUIChannel* channel, eMonitorSourcePoint point)
{
    if (!channel)
        return false;
    switch (point)
    {
    case MONITOR_HPF:
        return channel->HasHPF();
    case MONITOR_LPF:
        return channel->HasLPF();
    case MONITOR_PREAMP:
        return channel->HasSocketPreamp();
    case MONITOR_TRIM:
        return KindHasTrim(*channel);
    case MONITOR_GATE_SC_FILTER:
    case MONITOR_GATE:
        return channel->HasGate();
    case MONITOR_PEQ:
        return channel->HasPEQ();
    case MONITOR_COMP_SC_FILTER:
    case MONITOR_COMP:
        return channel->HasComp();
    default:
        return true;
    }
}

// Replaces the base class's colour switch. A highlighted overlay shrinks to a faint fill with a
// thicker border, so the control under it can be seen; the other branch restores text, icon and
// mouse input. Switching on also shows the overlay, while switching off leaves its visibility
// alone.
void cListenHighlightWidget::Highlight(bool highlight)
{
    // Returning here leaves mHighlighted unchanged as well, so the flag keeps matching what is
    // drawn.
    if (mIgnoreVisibilityChanges)
        return;
    const double s = cScreenScaling::GetScalingFactor();
    if (highlight)
    {
        show();
        SetColour(HighlightWithAlpha(ListenColour(), 40));
        SetTextVisible(false);
        SetIconVisible(false);
        SetBorderLineWidth(static_cast<int>(3 * s));
        // The control beneath stays usable while it is being listened to.
        setAttribute(Qt::WA_TransparentForMouseEvents, true);
    }
    else
    {
        SetColour(ListenColour());
        SetTextVisible(true);
        SetIconVisible(true);
        SetBorderLineWidth(static_cast<int>(2 * s));
        setAttribute(Qt::WA_TransparentForMouseEvents, false);
    }
    mHighlighted = highlight;
}

void cListenHighlightWidget::ListenSwitchStatusChanged(bool SwitchStatus)
{
    // Stored before any early return, because ChannelChanged uses it to decide the visibility for
    // the next channel.
    mListenSwitchStatus = SwitchStatus;
    if (IsChannelMonitorSourcePoint(mMonitorSourcePoint))
    {
        // With visibility changes ignored, switching on shows nothing, but switching off still
        // goes through and can hide the overlay.
        if (mIgnoreVisibilityChanges && SwitchStatus)
            return;
        const iUIChannel* channel = ChannelConcerned();
        // The permission test comes first and rejects a null channel. A highlighted overlay that
        // passes both tests stays visible even when the switch goes off, until a report ends its
        // highlight.
        if (!UserHasPermissionsForSourcePoint(this, channel, mMonitorSourcePoint) ||
            !SourcePointValidOnSelectedChannel(channel))
            hide();
        else if (!mHighlighted)
            setVisible(SwitchStatus);
    }
    else if (IsDynamicsMonitorSourcePoint(mMonitorSourcePoint))
    {
        // Dynamics points belong to a unit, not a channel, so no channel is looked up. A
        // highlighted overlay is left as it is.
        if ((mIgnoreVisibilityChanges && SwitchStatus) || mHighlighted)
            return;
        setVisible(SwitchStatus);
    }
}

void cListenHighlightWidget::HighlightIfMatchingSourceAndChannel(eMonitorSourcePoint SourcePoint,
                                                                 sChannelStripKey Channel, UBYTE DynamicsUnit)
{
    if (!AcceptReportedPoint(SourcePoint, cListenHighlightSource, __LINE__,
                             "void cListenHighlightWidget::HighlightIfMatchingSourceAndChannel(eMonitorSourcePoint, "
                             "sChannelStripKey, UBYTE)"))
        return;
    // Remembered so that ChannelChanged can restore the highlight when the selection returns to
    // the channel being listened to.
    mLastReportedChannel = Channel;
    mLastReportedPoint = SourcePoint;
    // The branch follows the reported point, not the overlay's own. A dynamics overlay thus loses
    // its highlight when a channel point is reported, since the points differ.
    if (IsChannelMonitorSourcePoint(SourcePoint))
    {
        sChannelStripKey key;
        if (KeyConcerned(key))
            Highlight(SourcePoint == mMonitorSourcePoint && Channel == key);
    }
    else if (IsDynamicsMonitorSourcePoint(SourcePoint))
        Highlight(DynamicsUnit == mDynamicsUnit && SourcePoint == mMonitorSourcePoint);
    else
    {
        // Listening is off, or at a point no overlay stands for.
        if (mHighlighted)
            Highlight(false);
        hide();
    }
}

void cListenHighlightWidget::ChannelChanged(iUIChannel* Channel)
{
    // Only overlays that follow the selection react; a locked channel or a dynamics point does not
    // depend on it.
    if (!IsChannelMonitorSourcePoint(mMonitorSourcePoint) || mChannelLocked)
        return;
    // A null channel fails the permission test and returns here, so the use of Channel further
    // down is reached with a valid pointer.
    if (!UserHasPermissionsForSourcePoint(this, Channel, mMonitorSourcePoint) ||
        !SourcePointValidOnSelectedChannel(Channel))
    {
        hide();
        return;
    }
    // Visibility comes first because Highlight(true) shows the overlay: a point still being
    // listened to then stays visible even with the switch off.
    setVisible(mListenSwitchStatus);
    Highlight(mMonitorSourcePoint == mLastReportedPoint && Channel->GetStripKey() == mLastReportedChannel);
}

void cListenHighlightWidget::showEvent(QShowEvent* event)
{
    cHighlightWidget::showEvent(event);
    if (isVisible())
        emit Visible();
}

// Needs mouse reporting, and for a channel point also a channel. A point that is neither a channel
// nor a dynamics point is refused.
bool cListenHighlightWidget::PressAllowed() const
{
    if (!MouseReportingEnabled())
        return false;
    if (IsChannelMonitorSourcePoint(mMonitorSourcePoint))
    {
        sChannelStripKey key;
        return KeyConcerned(key);
    }
    return IsDynamicsMonitorSourcePoint(mMonitorSourcePoint);
}

void cListenHighlightWidget::ReportPress()
{
    if (IsChannelMonitorSourcePoint(mMonitorSourcePoint))
    {
        sChannelStripKey key;
        // The result can be ignored because the handlers call PressAllowed first, which has
        // already found a key.
        KeyConcerned(key);
        // The pressed channel is kept as the overlay's own.
        mChannel = key;
        emit ChannelMonitorSourcePressed(mMonitorSourcePoint, key);
    }
    else
        emit DynamicsMonitorSourcePressed(mMonitorSourcePoint, mDynamicsUnit, mStereo);
}

void cListenHighlightWidget::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !PressAllowed())
        return;
    // As in the copy and paste overlays, the report goes out on press or on release, whichever the
    // flag selects, and before the base class emits its own signal.
    if (!StateChangesOnRelease())
        ReportPress();
    cHighlightWidget::mousePressEvent(event);
}

void cListenHighlightWidget::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !PressAllowed())
        return;
    if (StateChangesOnRelease())
        ReportPress();
    cHighlightWidget::mouseReleaseEvent(event);
}

// Uses the same checks and order as mousePressEvent, so a gesture and a mouse press report alike.
void cListenHighlightWidget::BeginGesture(QPoint point)
{
    if (!PressAllowed())
        return;
    if (!StateChangesOnRelease())
        ReportPress();
    cHighlightWidget::BeginGesture(point);
}

void cListenHighlightWidget::EndGesture(QPoint point)
{
    if (!PressAllowed())
        return;
    // PressAllowed is asked again at the end of the gesture, because the selection may have gone
    // since it began.
    if (StateChangesOnRelease())
        ReportPress();
    cHighlightWidget::EndGesture(point);
}

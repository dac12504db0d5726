#include "ZEMQtGUIComponents/Popups/cHelpBubble.h"

#include "Common/Qt/cFileLocations.h"
#include "KVNet/Core/cTrace.h"
#include "QtGUIComponents/Widgets/Bases/cScreenScaling.h"
#include "QtGUIComponents/Widgets/Drawing/cColouredWidget.h"
#include "QtGUIComponents/Widgets/Drawing/cDrawingUtility.h"
#include "QtGUIComponents/Widgets/Drawing/cFontManager.h"
#include "QtGUIComponents/Widgets/Drawing/cGraphicsFactory.h"
#include "QtGUIComponents/Widgets/Texts/TextLegibility.h"
#include "QtGUIComponents/Widgets/Texts/iShownText.h"
#include "ZEMCommon/TouchScreen/cXcbHelper.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QMouseEvent>
#include <QPalette>
#include <QPainter>
#include <QPainterPath>
#include <QRegularExpression>
#include <QTextDocument>
#include <QTextEdit>
#include <QTouchEvent>
#include <QUrl>

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>
#include <vector>

namespace HelpBubbleDetail
{
const char* const cSource = "ZEMQtGUIComponents/HelpBubble";

// The touch screen the bubbles are shown on, in design units.
constexpr int cScreenWidth = 1024;
constexpr int cScreenHeight = 768;

// Images come from the program's resources or from inside the help folder;
// a help file must not make the program read anything else.
bool IsAllowedHelpImage(const QString& path)
{
    if (path.startsWith(QLatin1Char(':')))
        return true;
    const QString helpFolder = QFileInfo(cFileLocations::HelpDirectory()).canonicalFilePath();
    const QString image = QFileInfo(path).canonicalFilePath();
    if (helpFolder.isEmpty() || image.isEmpty())
        return false;
    return image.startsWith(helpFolder + QLatin1Char('/'));
}

// The touch screen in window pixels: its design size times the scaling,
// each side truncated to whole pixels, as the window makes it. (The form
// slots round their edges instead, which at 0.94 gives a pixel more on the
// right and at the bottom than the window has.)
QRect TouchScreenArea()
{
    const double factor = cScreenScaling::GetScalingFactor();
    return QRect(0, 0, static_cast<int>(factor * cScreenWidth), static_cast<int>(factor * cScreenHeight));
}

// Where a box of that size placed at that corner shows: moved as little as
// keeps it and its outline (one pixel beyond it on every side) wholly on the
// touch screen; its left and top edges are kept when it is larger.
QPoint KeptOnScreen(QPoint topLeft, QSize box)
{
    const QRect screen = TouchScreenArea();
    const auto kept = [](int start, int length, int first, int last) {
        return std::max(std::min(start, last - length), first + 1);
    };
    return QPoint(kept(topLeft.x(), box.width(), screen.left(), screen.right()),
                  kept(topLeft.y(), box.height(), screen.top(), screen.bottom()));
}

int RoundedScaled(double value, double factor)
{
    return static_cast<int>(std::lround(value * factor));
}

// The bubble's text box, which tells the check of shown texts what it shows:
// its text's lines as its document lays them out, in the view they are
// drawn in, and its font and colour.
class cBubbleTextEdit : public QTextEdit, public iShownText
{
public:
    using QTextEdit::QTextEdit;

    bool ShownText(QString* text, QRect* area, QRect* needed) const override
    {
        *text = toPlainText();
        const QRect view = viewport()->geometry();
        const double margin = document()->documentMargin();
        const QSizeF laid = document()->size();
        *area = view;
        *needed = QRectF(view.topLeft() + QPointF(margin, margin),
                         QSizeF(laid.width() - 2 * margin, laid.height() - 2 * margin))
                      .toAlignedRect();
        return true;
    }
    int ShownLineHeight() const override { return QFontMetrics(font()).height(); }
    QFont ShownFont() const override { return font(); }
    QColor ShownColour() const override { return palette().color(QPalette::Text); }
};
} // namespace HelpBubbleDetail

#define HELP_BUBBLE_TRACE(...) DebugErrTrace(HelpBubbleDetail::cSource, __LINE__, __PRETTY_FUNCTION__, __VA_ARGS__)

const QColor cHelpBubble::mFillColor(255, 255, 0, 230);

namespace
{
// The text box's own inset around its text at scaling 1 (its document's
// margin).
constexpr int cTextInset = 4;

// A size scaled, cut down to the whole pixels the platform draws, so that it
// is never larger than the design's scaled.
int CutToPixels(double scaled)
{
    return static_cast<int>(std::floor(scaled + 1e-6));
}
} // namespace

cHelpBubble::cHelpBubble(QString Tag, int BubbleX, int BubbleY, int TargetX, int TargetY, QString Text, bool EditMode,
                         QWidget* Parent)
    : QWidget(Parent)
    , mTag(std::move(Tag))
    , mBubbleX(BubbleX)
    , mBubbleY(BubbleY)
    , mTargetX(TargetX)
    , mTargetY(TargetY)
    , mText(std::move(Text))
    , mEditMode(EditMode)
    , mTextFont(TextFontAt(cScreenScaling::GetScalingFactor()))
    , mBubbleSize(-1, -1)
{
    // A viewing bubble gets its text box when it first shows: most of a help
    // file's bubbles never do, and a text box with its document is the
    // heaviest part of one. One being edited has it at once, among its edit
    // widgets.
    if (mEditMode)
        MakeTextEdit();

    setAttribute(Qt::WA_AcceptTouchEvents);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    mBodyWidget = new QWidget(this);
    // The body only takes presses: the outline paints the box. A window's
    // style sheet (the windowed touch screen's black background) would
    // otherwise fill the body's square corners outside the rounded outline.
    // Told by an attribute, not a style sheet of its own: one would give
    // each of a help file's hundreds of bubbles its own style object and
    // rule caches, though most never show.
    mBodyWidget->setAttribute(Qt::WA_NoSystemBackground);
    if (mEditMode)
        mBodyWidget->setAttribute(Qt::WA_TransparentForMouseEvents);
    else
        mBodyWidget->installEventFilter(this);
    mParts.append(mBodyWidget);

    hide();

    if (!mEditMode)
        return;
    mBubbleHandle = new cColouredWidget(this, QColor(255, 255, 255, 150));
    mTargetHandle = new cColouredWidget(this, QColor(255, 255, 255, 150));
    mTagCombo = new QComboBox(this);
    mDeleteButton = new cColouredWidget(this, QColor(255, 0, 0, 150));
    mDeleteButton->SetMouseReportingEnabled(true);
    mDeleteButton->SetMousePressRedirect(false);
    mDeleteButton->SetMouseReleaseRedirect(false);
    connect(mDeleteButton, &cColouredWidget::Pressed, this, &cHelpBubble::DeletePressed);
    connect(mTagCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            [this](int index) { SetNewTag(mTagCombo->itemText(index)); });
    mBubbleHandle->installEventFilter(this);
    mTargetHandle->installEventFilter(this);
    mEditWidgets = {mBubbleHandle, mTargetHandle, mTagCombo, mDeleteButton, mTextEdit};
    mParts.append({mBubbleHandle, mTargetHandle, mTagCombo, mDeleteButton});
    connect(mTextEdit, &QTextEdit::textChanged, this, &cHelpBubble::UpdateTextFromEditBox);
}

void cHelpBubble::MakeTextEdit()
{
    mTextEdit = new HelpBubbleDetail::cBubbleTextEdit(this);
    mTextEdit->setLineWrapMode(QTextEdit::NoWrap);
    mTextEdit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    mTextEdit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    mTextEdit->setAcceptRichText(false);
    mTextEdit->setContentsMargins(0, 0, 0, 0);
    mTextEdit->setFont(mTextFont);
    mTextEdit->setObjectName(QStringLiteral("Help bubble of ") + mTag);
    mTextEdit->setStyleSheet(QStringLiteral("background-color: #00000000; border: #00000000"));
    if (mEditMode)
        mTextEdit->viewport()->installEventFilter(this);
    else
    {
        mTextEdit->setReadOnly(true);
        mTextEdit->setFocusPolicy(Qt::NoFocus);
    }
    mTextEdit->document()->setDocumentMargin(TextInsetAt(cScreenScaling::GetScalingFactor()));
    if (mTextRect.isValid())
        mTextEdit->setGeometry(mTextRect);
    // Beneath the body, which takes the presses, as when made first; made
    // for a bubble already shown, it shows with it.
    mTextEdit->lower();
    mTextEdit->show();
    mParts.append(mTextEdit);
}

cHelpBubble::~cHelpBubble()
{
    for (const QPointer<QWidget>& part : qAsConst(mParts))
        if (part != nullptr && part->parent() != this)
            delete part.data();
}

void cHelpBubble::AddImageResources()
{
    static const QRegularExpression imageExpression(QStringLiteral("<img src=\"([^>]*)\"[^>]*/>"));
    const double factor = cScreenScaling::GetScalingFactor();
    QTextDocument* document = mTextEdit->document();
    QRegularExpressionMatchIterator matches = imageExpression.globalMatch(mText);
    while (matches.hasNext())
    {
        const QRegularExpressionMatch match = matches.next();
        if (match.lastCapturedIndex() != 1)
        {
            HELP_BUBBLE_TRACE("Unexpected capture count %d", match.lastCapturedIndex());
            return;
        }
        QString source = match.captured(1);
        if (source.startsWith(QLatin1Char(':')))
        {
            const QString style = source.remove(QLatin1Char(':'));
            const int side = HelpBubbleDetail::RoundedScaled(14.0, factor);
            const QPixmap icon = cGraphicsFactory::Instance()->GetIcon(QSize(side, side), style);
            document->addResource(QTextDocument::ImageResource, QUrl(QLatin1Char(':') + style), icon.toImage());
            continue;
        }
        const QString path = source.mid(3);
        if (!HelpBubbleDetail::IsAllowedHelpImage(path))
        {
            HELP_BUBBLE_TRACE("Help image '%s' is neither a resource nor in the help folder: skipped",
                              qPrintable(path));
            continue;
        }
        QImage image(path);
        if (image.isNull())
        {
            HELP_BUBBLE_TRACE("Could not load help image '%s'", qPrintable(path));
            continue;
        }
        image = image.scaled(HelpBubbleDetail::RoundedScaled(image.width(), factor),
                             HelpBubbleDetail::RoundedScaled(image.height(), factor), Qt::IgnoreAspectRatio,
                             Qt::FastTransformation);
        document->addResource(QTextDocument::ImageResource, QUrl(source), image);
    }
}

void cHelpBubble::SetShown(bool Shown)
{
    if (Shown && mSizesPending)
    {
        mSizesPending = false;
        CalculateBubbleSizes();
    }
    if (Shown == mShown)
        return;
    mShown = Shown;
    if (!mEditMode)
        mBodyWidget->setVisible(Shown);
    LoadTextOnce();
    emit ShownChanged(Shown);
}

void cHelpBubble::LoadTextOnce()
{
    if (mTextLoaded)
        return;
    mTextLoaded = true;
    // The pictures too are read only for a bubble that shows.
    if (!mTextEdit)
        MakeTextEdit();
    AddImageResources();
    mTextEdit->setHtml(mText);
}

void cHelpBubble::SetHelpTags(QStringList Tags)
{
    if (!mEditMode)
        return;
    const QSignalBlocker blocker(mTagCombo);
    mTagCombo->clear();
    mTagCombo->addItems(Tags);
    mTagCombo->setCurrentIndex(Tags.indexOf(mTag));
}

void cHelpBubble::SetNewTag(QString Tag)
{
    if (Tag == mTag)
        return;
    // The help file separates its fields with '|'.
    if (Tag.contains(QLatin1Char('|')))
    {
        HELP_BUBBLE_TRACE("Help tag '%s' contains '|': refused", qPrintable(Tag));
        return;
    }
    mTag = std::move(Tag);
    emit TagChanged();
    SetDirty(true);
}

void cHelpBubble::SetDirty(bool Dirty)
{
    if (Dirty == mDirty)
        return;
    mDirty = Dirty;
    emit DirtyChanged();
}

QString cHelpBubble::CleanedEditorHtml(const QString& Html)
{
    static const QRegularExpression style(QStringLiteral("<style.*/style>"),
                                          QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression otherTags(
        QStringLiteral("<(?!b>|/b>|br />|table>|/table>|tr>|/tr>|td>|/td>|img[^>]*/>)([^>]*)>"));
    QString text = Html;
    text.remove(style);
    text.replace(QStringLiteral("<span style=\" font-weight:600;\">"), QStringLiteral("<b>"));
    text.replace(QStringLiteral("</span>"), QStringLiteral("</b>"));
    text.remove(otherTags);
    text.remove(QLatin1Char('\n'));
    text.remove(QLatin1Char('\r'));
    text.replace(QStringLiteral("&lt;"), QStringLiteral("<"));
    text.replace(QStringLiteral("&gt;"), QStringLiteral(">"));
    text.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
    text.replace(QStringLiteral("&quot;"), QStringLiteral("\""));
    return text;
}

void cHelpBubble::UpdateTextFromEditBox()
{
    mText = CleanedEditorHtml(mTextEdit->toHtml());
    SetDirty(true);
    CalculateBubbleSizes();
}

QString cHelpBubble::MeasuredText(const QString& Html, bool& Heading)
{
    static const QRegularExpression heading(QStringLiteral("<h2>.*</h2>"),
                                            QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression anyTag(QStringLiteral("<[^>]*>"));
    QString text = Html;
    text.replace(QStringLiteral("<br />"), QStringLiteral("\n"));
    text.replace(QStringLiteral("</tr>"), QStringLiteral("\n"));
    Heading = heading.match(text).hasMatch();
    text.remove(heading);
    text.remove(anyTag);
    text.replace(QStringLiteral("&nbsp;"), QStringLiteral("l"));
    // How the help file keeps '|' inside a text.
    text.replace(QStringLiteral("&#124;"), QStringLiteral("|"));
    return text;
}

int cHelpBubble::TipSide(int BubbleX, int BubbleY, int Width, int Height, int TargetX, int TargetY)
{
    const double x1 = BubbleX;
    const double y1 = BubbleY;
    const double x2 = TargetX;
    const double y2 = TargetY;
    const double W = Width;
    const double H = Height;
    const double k = H / W;
    const double cx = x1 + W / 2;
    const double cy = y1 + H / 2;
    const double R = x1 + W;
    const double B = y1 + H;
    const double d1 = y1 + k * (x2 - x1);
    const double d2 = y1 + H - k * (x2 - x1);
    if (x2 <= cx && y2 <= y1 && y2 <= d1)
        return 0;
    if (x2 >= cx && y2 <= y1 && y2 <= d2)
        return 1;
    if (x2 >= R && y2 <= cy && y2 >= d2)
        return 2;
    if (x2 >= R && y2 >= cy && y2 <= d1)
        return 3;
    if (x2 >= cx && y2 >= B && y2 >= d1)
        return 4;
    if (x2 <= cx && y2 >= B && y2 >= d2)
        return 5;
    if (x2 <= x1 && y2 >= cy && y2 <= d2)
        return 6;
    if (x2 <= x1 && y2 <= cy && y2 >= d1)
        return 7;
    return -1;
}

QFont cHelpBubble::TextFontAt(double Scaling)
{
    // The design's size is the one the font manager gives at scaling 1, in
    // the whole pixels the platform draws it at; each other scaling takes
    // that many pixels scaled, cut down to whole pixels (the platform draws
    // no others), so that its text is never wider than the design's scaled.
    // The manager's whole-point cut of each scaling's own size would make a
    // box up to a quarter larger than the one laid out for it.
    sFont atOne;
    ScaleFont(atOne, cFontManager::Instance()->mFont9,
              static_cast<float>(1.0 / cScreenScaling::GetPlatformDpiFontScale()));
    QFont font = atOne.mFont;
    const int designPixels = QFontInfo(atOne.mFont).pixelSize();
    const int least = static_cast<int>(std::ceil(TextLegibility::cSmallestPixels - 1e-6));
    font.setPixelSize(std::max(CutToPixels(designPixels * Scaling), least));
    return font;
}

int cHelpBubble::BorderAt(double Scaling)
{
    return CutToPixels(mBorderWidth * Scaling);
}

int cHelpBubble::TextInsetAt(double Scaling)
{
    return CutToPixels(cTextInset * Scaling);
}

QSize cHelpBubble::BoxSizeFor(const QString& Html, const QFont& Font, double Scaling)
{
    bool heading = false;
    const QString text = MeasuredText(Html, heading);
    const QFontMetrics metrics(Font);
    QSize measured = metrics.size(0, text);
    if (heading)
        measured.rheight() += static_cast<int>(2.5 * metrics.size(0, QStringLiteral("A")).height());
    // The border and the inset cut down like the text, so that the box is
    // never larger than the design's scaled.
    const int around = 2 * (BorderAt(Scaling) + TextInsetAt(Scaling));
    return measured + QSize(around, around);
}

QSize cHelpBubble::RoomFor(const QString& Html)
{
    // From a laptop's 1366x768 screen's scaling up: below 0.74 the text is
    // raised to its readable 8 pixels, so those scalings need the most room.
    constexpr int cLeastFiftieths = 33;
    constexpr int cGreatestFiftieths = 127;
    // The program cuts its scalings to fiftieths in single precision.
    static const std::vector<std::pair<double, QFont>> fonts = [] {
        std::vector<std::pair<double, QFont>> made;
        for (int fiftieths = cLeastFiftieths; fiftieths <= cGreatestFiftieths; ++fiftieths)
        {
            const double scaling = static_cast<double>(static_cast<float>(fiftieths) / 50.0f);
            made.emplace_back(scaling, TextFontAt(scaling));
        }
        return made;
    }();
    static std::map<QString, QSize> rooms;
    const auto known = rooms.find(Html);
    if (known != rooms.end())
        return known->second;
    // A stored place and its end are each rounded to the window's pixels:
    // a room of so many design units holds at least that many scaled, cut
    // down to whole pixels.
    const auto roomFor = [](int pixels, double scaling) {
        return static_cast<int>(std::ceil(pixels / scaling - 1e-9));
    };
    QSize room = BoxSizeFor(Html, TextFontAt(1.0), 1.0);
    for (const auto& [scaling, font] : fonts)
    {
        const QSize needed = BoxSizeFor(Html, font, scaling);
        room = room.expandedTo(QSize(roomFor(needed.width(), scaling), roomFor(needed.height(), scaling)));
    }
    rooms.emplace(Html, room);
    return room;
}

void cHelpBubble::CalculateBubbleSizes()
{
    const double scaling = cScreenScaling::GetScalingFactor();
    const QSize room = RoomFor(mText);
    mBubbleSize = BoxSizeFor(mText, mTextFont, scaling)
                      .expandedTo(QSize(CutToPixels(room.width() * scaling), CutToPixels(room.height() * scaling)));
    // The text box fills the box less the border on every side.
    const int border = BorderAt(scaling);
    const QSize textBox = mBubbleSize - QSize(2 * border, 2 * border);
    const int W = mBubbleSize.width();
    const int H = mBubbleSize.height();

    mShownBox = mEditMode ? QPoint(mBubbleX, mBubbleY)
                          : HelpBubbleDetail::KeptOnScreen(QPoint(mBubbleX, mBubbleY), mBubbleSize);
    const int boxX = mShownBox.x();
    const int boxY = mShownBox.y();
    const int minX = std::min(boxX, mTargetX);
    const int minY = std::min(boxY, mTargetY);
    setGeometry(QRect(QPoint(minX - 1, minY - 1), QPoint(std::max(boxX + W, mTargetX), std::max(boxY + H, mTargetY))));
    mBodyWidget->setGeometry(boxX, boxY, W, H);
    mTextRect = mEditMode ? QRect(QPoint(boxX + border, boxY + border), textBox)
                          : QRect(QPoint(boxX - minX + 1 + border, boxY - minY + 1 + border), textBox);
    if (mTextEdit)
    {
        mTextEdit->document()->setDocumentMargin(TextInsetAt(scaling));
        mTextEdit->setGeometry(mTextRect);
    }

    mDirection = TipSide(boxX, boxY, W, H, mTargetX, mTargetY);

    if (mEditMode)
    {
        const int half = mEditWidgetSize / 2;
        mBubbleHandle->setGeometry(boxX - half, boxY - half, mEditWidgetSize, mEditWidgetSize);
        mTargetHandle->setGeometry(mTargetX - half, mTargetY - half, mEditWidgetSize, mEditWidgetSize);
        mTagCombo->setGeometry(boxX, boxY + H + 5, W, 20);
        mDeleteButton->setGeometry(boxX + W - half, boxY - half, mEditWidgetSize, mEditWidgetSize);
    }
    cDrawingUtility::Update(this);
}

QPainterPath cHelpBubble::Outline(double Left, double Top, QSize Size, QPointF Tip, int Side)
{
    const double L = Left;
    const double T = Top;
    const double R = L + Size.width();
    const double B = T + Size.height();
    const double r = mCornerRadius;
    const double s = (Side == 2 || Side == 3 || Side == 6 || Side == 7) ? Size.height() : Size.width();
    const double o = std::max(r, mCornerOffsetFraction * s);
    const double g = mGapFraction * s;
    QPainterPath path;
    auto tip = [&path, &Tip](QPointF first, QPointF second) {
        path.lineTo(first);
        path.lineTo(Tip);
        path.lineTo(second);
    };
    path.moveTo(L + r, T);
    if (Side == 0)
        tip({L + o, T}, {L + o + g, T});
    else if (Side == 1)
        tip({R - o - g, T}, {R - o, T});
    path.lineTo(R - r, T);
    path.arcTo(QRectF(R - 2 * r, T, 2 * r, 2 * r), 90, -90);
    if (Side == 2)
        tip({R, T + o}, {R, T + o + g});
    else if (Side == 3)
        tip({R, B - o - g}, {R, B - o});
    path.lineTo(R, B - r);
    path.arcTo(QRectF(R - 2 * r, B - 2 * r, 2 * r, 2 * r), 0, -90);
    if (Side == 5)
        tip({L + o + g, B}, {L + o, B});
    else if (Side == 4)
        tip({R - o, B}, {R - r - g, B});
    path.lineTo(L + r, B);
    path.arcTo(QRectF(L, B - 2 * r, 2 * r, 2 * r), 270, -90);
    if (Side == 7)
        tip({L, T + r + g}, {L, T + o});
    else if (Side == 6)
        tip({L, B - o}, {L, B - r - g});
    path.lineTo(L, T + r);
    path.arcTo(QRectF(L, T, 2 * r, 2 * r), 180, -90);
    path.closeSubpath();
    return path;
}

void cHelpBubble::paintEvent(QPaintEvent*)
{
    if (!mBubbleSize.isValid())
        return;
    QPainter painter(this);
    cDrawingUtility::SetHighQuality(painter);
    const QPainterPath path = Outline(mShownBox.x() - x(), mShownBox.y() - y(), mBubbleSize,
                                      QPointF(mTargetX - x(), mTargetY - y()), mDirection);
    painter.fillPath(path, mFillColor);
    painter.setPen(QPen(QBrush(Qt::black), mOutlineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(path);
}

void cHelpBubble::DismissByPress()
{
    hide();
    if (!mShown)
        return;
    mShown = false;
    mBodyWidget->hide();
    LoadTextOnce();
    emit ShownChanged(false);
}

void cHelpBubble::DragTo(QObject* watched, QPoint windowPoint)
{
    if (watched == mBubbleHandle)
    {
        mBubbleX = windowPoint.x();
        mBubbleY = windowPoint.y();
    }
    else if (watched == mTargetHandle)
    {
        mTargetX = windowPoint.x();
        mTargetY = windowPoint.y();
    }
    SetDirty(true);
    CalculateBubbleSizes();
}

bool cHelpBubble::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type())
    {
    case QEvent::MouseButtonPress:
        if (!mEditMode && watched == mBodyWidget)
        {
            DismissByPress();
            event->accept();
        }
        else if (mEditMode && watched == mTextEdit->viewport())
            cXcbHelper::ActivateWindow(mTextEdit);
        break;
    case QEvent::MouseMove:
        if (mEditMode)
            DragTo(watched, static_cast<QMouseEvent*>(event)->windowPos().toPoint());
        break;
    case QEvent::TouchUpdate:
        if (mEditMode)
        {
            const QList<QTouchEvent::TouchPoint> points = static_cast<QTouchEvent*>(event)->touchPoints();
            if (!points.isEmpty())
            {
                const QPoint screen = points.first().screenPos().toPoint();
                DragTo(watched, window()->mapFromGlobal(screen));
            }
        }
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

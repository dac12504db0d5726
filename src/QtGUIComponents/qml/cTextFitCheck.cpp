#include "QtGUIComponents/qml/cTextFitCheck.h"

#include "QtGUIComponents/Widgets/Buttons/cSwitchWidget.h"
#include "QtGUIComponents/Widgets/Texts/PictureWords.h"
#include "QtGUIComponents/Widgets/Texts/cPaintedTexts.h"
#include "QtGUIComponents/Widgets/Texts/TextLegibility.h"
#include "QtGUIComponents/Widgets/Texts/cTextDisplay.h"
#include "QtGUIComponents/Widgets/Texts/iShownText.h"

#include <QAbstractAnimation>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QColor>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QHash>
#include <QImage>
#include <QLineF>
#include <QPixmap>
#include <QQmlEngine>
#include <QQuickImageProvider>
#include <QQuickItem>
#include <QQuickWidget>
#include <QQuickWindow>
#include <QRectF>
#include <QRegularExpression>
#include <QSet>
#include <QUrl>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <functional>
#include <utility>
#include <vector>

namespace
{
// A measured size may pass its box by this much: rounding, not a cut.
constexpr double cSlack = 1.0;
// Two texts that share less than this, each way, do not overlap.
constexpr double cOverlapSlack = 2.0;
constexpr double cLeastGap = TextLegibility::cLeastGap;
// Of a line's height, the room above and below its letters, each.
constexpr double cLineRoomShare = 0.15;
constexpr int cNamesShown = 3;

QString Size(const QSizeF& size)
{
    return QStringLiteral("%1 x %2").arg(qRound(size.width())).arg(qRound(size.height()));
}

QString Where(const QObject* object)
{
    QStringList names;
    for (const QObject* o = object; o != nullptr && names.size() < cNamesShown; o = o->parent())
        if (!o->objectName().isEmpty())
            names.prepend(o->objectName());
        else if (o == object)
            names.prepend(QLatin1String(o->metaObject()->className()));
    return names.join(QLatin1Char('/'));
}

// Where a text's lines are and how high one of them is (0: the whole
// rectangle is one line).
struct sLines
{
    QRectF mRect;
    double mLineHeight = 0;
};

// The letters of a text's lines, without the room its first line leaves
// above them and its last line below them: a share of one line's height,
// however many lines the text wraps into. A text less than two lines high
// is one line, measured whole (its measured rect may stand a pixel taller
// than the font's line height).
QRectF Letters(const sLines& text)
{
    const double h = text.mRect.height();
    const double line = text.mLineHeight > 0 && h >= 2 * text.mLineHeight ? text.mLineHeight : h;
    const double room = cLineRoomShare * line;
    return text.mRect.adjusted(0, room, 0, -room);
}

// A text's letters within a box: the lines' own room above and below their
// letters may pass the box.
bool Within(const sLines& text, const QRectF& box)
{
    return box.adjusted(-cSlack, -cSlack, cSlack, cSlack).contains(Letters(text));
}

bool Overlap(const sLines& a, const sLines& b)
{
    const QRectF shared = Letters(a).intersected(Letters(b));
    return shared.width() > cOverlapSlack && shared.height() > cOverlapSlack;
}

// How far apart two texts side by side on one line stand: the room between
// the end of one's letters and the start of the other's (negative where
// they overlap), or a gap not measured (cLeastGap) where they share no line.
double GapOnOneLine(const sLines& a, const sLines& b)
{
    const QRectF one = Letters(a);
    const QRectF other = Letters(b);
    const double sharedHeight = std::min(one.bottom(), other.bottom()) - std::max(one.top(), other.top());
    if (sharedHeight <= cOverlapSlack)
        return cLeastGap;
    return std::max(one.left(), other.left()) - std::min(one.right(), other.right());
}

// A text wholly outside a box that clips it is hidden there (scrolled away,
// slid out), not cut.
bool Outside(const QRectF& text, const QRectF& box)
{
    return !text.intersects(box);
}

// A text's letters wider or taller than a box: they cannot fit it wherever
// the box places them.
bool Larger(const sLines& text, const QRectF& box)
{
    const QRectF letters = Letters(text);
    return letters.width() > box.width() + 2 * cSlack || letters.height() > box.height() + 2 * cSlack;
}

enum class eInBox
{
    // Within the box: the next box out may still cut it.
    Fits,
    // Cut by the box.
    Cut,
    // Hidden by the box, or placed past its edge (scrolled, slid aside):
    // the box does not cut it.
    Aside
};

// A shown text in a box that clips it, with the text's own box placed there:
// a text placed past the box's edge is aside of it, unless the text cannot
// fit the box at all (a caption wider than the control it labels).
eInBox InBox(const sLines& text, const QRectF& own, const QRectF& box)
{
    if (Outside(text.mRect, box))
        return eInBox::Aside;
    if (Larger(text, box))
        return eInBox::Cut;
    if (!box.adjusted(-cSlack, -cSlack, cSlack, cSlack).contains(own))
        return eInBox::Aside;
    return Within(text, box) ? eInBox::Fits : eInBox::Cut;
}

QString CutBy(const QString& box, const QRectF& text, const QSizeF& size)
{
    return QStringLiteral("cut by %1: needs %2 at %3, %4 in %5")
        .arg(box, Size(text.size()))
        .arg(qRound(text.x()))
        .arg(qRound(text.y()))
        .arg(Size(size));
}

// One shown text of a parent, in the parent's coordinates, for the overlap
// test among its neighbours.
struct sPlacedText
{
    const QObject* mBox;
    QString mText;
    sLines mPainted;
};

// A picture of what a widget or a Qt Quick scene shows, taken when a check
// first asks for it: what lies under its texts.
class cShownPicture
{
public:
    explicit cShownPicture(std::function<QImage()> take)
        : mTake(std::move(take))
    {
    }
    const QImage& Get()
    {
        if (!mTaken && mTake)
        {
            // Drawing the widgets again for the picture is not one of
            // their own paints.
            PaintedTexts::cPause paused;
            mImage = mTake();
        }
        mTaken = true;
        return mImage;
    }

private:
    std::function<QImage()> mTake;
    QImage mImage;
    bool mTaken = false;
};

// A text drawn as it is given, though smaller or fainter than the rest may
// be: where it is (a pattern the end of its place's name matches), its text
// (none: any), and what of it.
struct sException
{
    const char* mWhereEnds;
    const char* mText;
    eTextFault mFault;
};
constexpr std::array<sException, 4> cExceptions{{
    // The channel indication toolbars' white names on a quarter-dark
    // underlay over the channel's own colour, however light that is.
    {"MixChannelIndicationToolbarWidget/cTextDisplay", nullptr, eTextFault::Contrast},
    {"/North West Channel Name Label", nullptr, eTextFault::Contrast},
    {"/North West Channel Type Label", nullptr, eTextFault::Contrast},
    // The multiband and dynamic equaliser columns' lit Split key, its dark
    // legend seen through the grey that lies over a band that is out or
    // bypassed (under 3 : 1 there; 9 : 1 in a band in use).
    {"/SideChain(MBC|DynEQ)Band\\d+WideSwitch", "Split", eTextFault::Contrast},
}};

bool Excepted(const QString& where, const QString& text, eTextFault fault)
{
    static const std::vector<QRegularExpression> places = [] {
        std::vector<QRegularExpression> compiled;
        for (const sException& e : cExceptions)
            compiled.emplace_back(QStringLiteral("(?:%1)$").arg(QLatin1String(e.mWhereEnds)));
        return compiled;
    }();
    for (std::size_t i = 0; i < cExceptions.size(); ++i)
    {
        const sException& e = cExceptions[i];
        if (e.mFault == fault && (e.mText == nullptr || text == QLatin1String(e.mText)) &&
            places[i].match(where).hasMatch())
            return true;
    }
    return false;
}

// A shown text's size and contrast: each a fault of its own. The text of a
// control that is switched off (disabled) still says what the control is:
// it is held to both alike, unless it is drawn in its ground's own colour
// (a value the control hides while it is off).
void AddLegibility(QList<sTextMisfit>& misfits, const QString& where, const QString& text, double pixels,
                   const QColor& colour, const QColor& ground, bool enabled = true)
{
    const QString small = TextLegibility::SizeFault(pixels);
    if (!small.isEmpty() && !Excepted(where, text, eTextFault::Size))
        misfits.append({where, text, small, eTextFault::Size});
    const bool hidden = !enabled && ground.isValid() && TextLegibility::Over(colour, ground) == ground;
    const QString faint = hidden ? QString() : TextLegibility::ContrastFault(colour, ground);
    if (!faint.isEmpty() && !Excepted(where, text, eTextFault::Contrast))
        misfits.append({where, text, faint, eTextFault::Contrast});
}

// What lies under a widget's text, whose letters stand in the rectangle (in
// the widget's coordinates), in the picture of the widget top that holds
// it; invalid where none of the letters' rectangle is shown.
QColor GroundIn(cShownPicture& shown, QWidget* top, QWidget* widget, const QRect& letters, const QColor& colour)
{
    const QRect visible = letters.intersected(widget->visibleRegion().boundingRect());
    if (visible.isEmpty())
        return QColor();
    return TextLegibility::GroundOf(shown.Get(), visible.translated(widget->mapTo(top, QPoint(0, 0))), colour);
}

// The texts a widget painted itself: their size and contrast.
void CheckPaintedTexts(cShownPicture& shown, QWidget* top, QWidget* widget, QList<sTextMisfit>& misfits)
{
    if (!widget->isVisible() || widget->visibleRegion().isEmpty())
        return;
    const QList<sPaintedText> texts = PaintedTexts::Of(widget);
    for (const sPaintedText& text : texts)
    {
        const QRect letters = text.mRect.toAlignedRect();
        if (letters.intersected(widget->visibleRegion().boundingRect()).isEmpty())
            continue;
        AddLegibility(misfits, Where(widget), text.mText, text.mPixels, text.mColour,
                      GroundIn(shown, top, widget, letters, text.mColour), widget->isEnabled());
    }
}

// How far a key's legend stands out of its face: its style's colour over
// the face picture of the state, enabled or disabled, under its letters; 0
// where either is not known.
double LegendContrast(const cSwitchWidget* key, const QRect& letters, const sFontStyle& style, UBYTE state,
                      bool disabled)
{
    if (style.mColour == nullptr)
        return 0;
    const QImage face = key->FaceInState(state, disabled);
    const QColor ground = face.isNull() ? QColor() : TextLegibility::GroundOf(face, letters, *style.mColour);
    if (!ground.isValid())
        return 0;
    return TextLegibility::ContrastRatio(TextLegibility::Over(*style.mColour, ground), ground);
}

// A key switched off (disabled), or a key of two states shown in its off
// state, whose legend and face have colours of their own for it: its legend
// stands out of its face no more than it does switched on, or the key that
// is off looks like the one that is on.
void CheckSwitchedOff(const cSwitchWidget* key, QList<sTextMisfit>& misfits)
{
    const cTextDisplay* label = key->GetLabel();
    if (label == nullptr || !key->isVisible() || !label->isVisible())
        return;
    const UBYTE state = key->GetDisplayState();
    const sFontStyle& enabledStyle = state != 0 ? key->GetOnStyle() : key->GetOffStyle();
    const QRect letters = QRect(label->mapTo(key, QPoint(0, 0)), label->size()).intersected(key->rect());
    double shown = 0;
    double on = 0;
    if (!key->isEnabled())
    {
        shown = LegendContrast(key, letters, key->GetDisabledStyle(), state, true);
        on = LegendContrast(key, letters, enabledStyle, state, false);
    }
    else if (key->GetNumberOfStates() == 2 && state == 0)
    {
        shown = LegendContrast(key, letters, enabledStyle, 0, false);
        on = LegendContrast(key, letters, key->GetOnStyle(), 1, false);
    }
    // A hundredth of the scale for rounding.
    if (shown > 0 && on > 0 && shown > on + 0.01 && !Excepted(Where(label), label->GetText(), eTextFault::Contrast))
        misfits.append({Where(label), label->GetText(),
                        QStringLiteral("switched off it stands out more than on: %1 : 1 against %2 : 1")
                            .arg(shown, 0, 'f', 2)
                            .arg(on, 0, 'f', 2),
                        eTextFault::Contrast});
}

// A text read on from the one before it (a value's units), as one word.
bool ReadOn(const QObject* box)
{
    const auto* shown = dynamic_cast<const iShownText*>(box);
    return shown != nullptr && shown->ReadOnFromTheTextBefore();
}

void AddOverlaps(const QHash<const QObject*, QList<sPlacedText>>& byParent, QList<sTextMisfit>& misfits)
{
    for (auto group = byParent.constBegin(); group != byParent.constEnd(); ++group)
    {
        const QList<sPlacedText>& texts = group.value();
        // A value control lays out its own texts to be read as one value.
        const bool oneValue = group.key() != nullptr && group.key()->inherits("cValueWidgetBase");
        for (int i = 0; i < texts.size(); ++i)
            for (int j = i + 1; j < texts.size(); ++j)
            {
                if (Overlap(texts[i].mPainted, texts[j].mPainted))
                    misfits.append({Where(texts[i].mBox), texts[i].mText,
                                    QStringLiteral("overlaps \"%1\" (%2)").arg(texts[j].mText, Where(texts[j].mBox))});
                else if (const double gap = GapOnOneLine(texts[i].mPainted, texts[j].mPainted);
                         gap < cLeastGap && !oneValue && !ReadOn(texts[i].mBox) && !ReadOn(texts[j].mBox))
                    misfits.append({Where(texts[i].mBox), texts[i].mText,
                                    QStringLiteral("runs into \"%1\" (%2): %3 px apart")
                                        .arg(texts[j].mText, Where(texts[j].mBox))
                                        .arg(gap, 0, 'f', 1)});
            }
    }
}

void CheckWidgetTexts(QWidget* top, eTextCheck check, QList<sTextMisfit>& misfits)
{
    QList<QWidget*> widgets = top->findChildren<QWidget*>();
    widgets.prepend(top);
    const bool legibility = check == eTextCheck::FitAndLegibility;
    cShownPicture shown([top]() { return top->grab().toImage(); });
    if (legibility)
    {
        // Taken before the notes of painted texts are read: its paints
        // leave them as they are.
        shown.Get();
        for (QWidget* widget : widgets)
        {
            CheckPaintedTexts(shown, top, widget, misfits);
            if (const auto* key = qobject_cast<const cSwitchWidget*>(widget))
                CheckSwitchedOff(key, misfits);
        }
    }
    QHash<const QObject*, QList<sPlacedText>> byParent;
    for (QWidget* display : widgets)
    {
        const auto* drawn = dynamic_cast<const iShownText*>(display);
        if (drawn == nullptr || !display->isVisible() || display->width() <= 0 || display->height() <= 0)
            continue;
        QString text;
        QRect area;
        QRect needed;
        const bool inDisplay = drawn->ShownText(&text, &area, &needed);
        if (area.isEmpty() || text.trimmed().isEmpty())
            continue;
        const double line = drawn->ShownLineHeight();
        // A text scrolled or slid out of sight is not read.
        const QRect drawnLetters = inDisplay ? needed.intersected(area) : display->rect();
        if (legibility && drawnLetters.intersects(display->visibleRegion().boundingRect()))
        {
            const QColor colour = drawn->ShownColour();
            AddLegibility(misfits, Where(display), text, QFontInfo(drawn->ShownFont()).pixelSize(), colour,
                          GroundIn(shown, top, display, drawnLetters, colour), display->isEnabled());
        }
        if (!Within({QRectF(needed), line}, area))
        {
            misfits.append({Where(display), text,
                            QStringLiteral("cut: needs %1 in %2").arg(Size(needed.size()), Size(area.size()))});
            continue;
        }
        if (!inDisplay)
            continue;
        const QRect letters = needed.intersected(area);
        bool cut = false;
        for (QWidget* box = display->parentWidget(); box != nullptr && !cut; box = box->parentWidget())
        {
            const QPoint offset = display->mapTo(box, QPoint(0, 0));
            const QRect inBox = letters.translated(offset);
            // A scroll area's view shows its content as it is scrolled.
            const auto* scrolled = qobject_cast<const QAbstractScrollArea*>(box->parentWidget());
            const eInBox fit = scrolled != nullptr && scrolled->viewport() == box
                                   ? eInBox::Aside
                                   : InBox({QRectF(inBox), line}, display->rect().translated(offset), box->rect());
            if (fit == eInBox::Cut)
                misfits.append({Where(display), text, CutBy(Where(box), inBox, box->size())});
            cut = fit != eInBox::Fits;
            if (box->isWindow())
                break;
        }
        if (!cut && display->parentWidget() != nullptr)
            byParent[display->parentWidget()].append(
                {display,
                 text,
                 {QRectF(letters.translated(display->mapTo(display->parentWidget(), QPoint(0, 0)))), line}});
    }
    AddOverlaps(byParent, misfits);
}

bool IsA(const QObject* object, const char* className)
{
    for (const QMetaObject* meta = object->metaObject(); meta != nullptr; meta = meta->superClass())
        if (std::strcmp(meta->className(), className) == 0)
            return true;
    return false;
}

// Where a Qt Quick text paints its lines inside its own box.
QRectF PaintedRect(const QQuickItem* text)
{
    const double w = text->width();
    const double h = text->height();
    const double cw = text->property("contentWidth").toReal();
    const double ch = text->property("contentHeight").toReal();
    const int horizontal = text->property("horizontalAlignment").toInt();
    const int vertical = text->property("verticalAlignment").toInt();
    double x = 0;
    if (horizontal & Qt::AlignRight)
        x = w - cw;
    else if (horizontal & Qt::AlignHCenter)
        x = (w - cw) / 2;
    double y = 0;
    if (vertical & Qt::AlignBottom)
        y = h - ch;
    else if (vertical & Qt::AlignVCenter)
        y = (h - ch) / 2;
    return QRectF(x, y, cw, ch);
}

// The size a Qt Quick text's letters are drawn in, in the scene's pixels: a
// text that fits its size to its box is drawn smaller than its font's. Qt
// Quick draws a size in points to the nearest half point, which the font
// then draws in whole pixels: 5.7 points are drawn as 5.5, 7 pixels at 96
// dots per inch, where 5.7 themselves would make 8.
double QuickTextPixels(const QQuickItem* item, double line)
{
    QFont font = item->property("font").value<QFont>();
    if (font.pixelSize() <= 0 && font.pointSizeF() > 0)
        font.setPointSizeF(std::round(font.pointSizeF() * 2) / 2);
    double pixels = font.pixelSize() > 0 ? font.pixelSize() : QFontInfo(font).pixelSize();
    const double fontLine = QFontMetricsF(font).height();
    if (item->property("fontSizeMode").toInt() != 0 && line > 0 && fontLine > 0)
        pixels = std::min(pixels, pixels * line / fontLine);
    return pixels * QLineF(item->mapToScene(QPointF(0, 0)), item->mapToScene(QPointF(0, 1))).length();
}

// A Qt Quick text's colour as it is drawn: its own opacity and its parents'
// make it see-through.
QColor QuickTextColour(const QQuickItem* item)
{
    QColor colour = item->property("color").value<QColor>();
    double opacity = colour.alphaF();
    for (const QQuickItem* i = item; i != nullptr; i = i->parentItem())
        opacity *= i->opacity();
    colour.setAlphaF(std::clamp(opacity, 0.0, 1.0));
    return colour;
}

// Whether an item, or one of its children (a few levels down), paints
// over the whole of a rectangle of the scene and hides what lies under it:
// an opaque rectangle, a picture or an item that paints itself, or a shade
// that darkens what lies under it by half or more (the rest of a page
// while something is shown over it, not to be read then).
bool HidesWhole(const QQuickItem* item, const QRectF& inScene, int levels)
{
    constexpr double cShade = 0.5;
    if (levels < 0 || !item->isVisible() || item->opacity() < cShade)
        return false;
    const QRectF area = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    const bool whole = area.contains(inScene);
    if (item->clip() && !whole)
        return false;
    const bool shade =
        IsA(item, "QQuickRectangle") && item->opacity() * item->property("color").value<QColor>().alphaF() >= cShade;
    // A shade whose edge runs through a text darkens the most of it that
    // its middle lies under.
    if (shade && (whole || area.contains(inScene.center())))
        return true;
    if (whole)
    {
        if (item->opacity() >= 0.99 && (IsA(item, "QQuickImage") || IsA(item, "QQuickPaintedItem")))
            return true;
    }
    const QList<QQuickItem*> children = item->childItems();
    return std::any_of(children.begin(), children.end(),
                       [&](const QQuickItem* child) { return HidesWhole(child, inScene, levels - 1); });
}

// How many levels into an item painted after a text the check looks for
// what covers the text.
constexpr int cLevelsLooked = 4;

// The first item, among those the scene paints after an item (the later
// siblings of the item and of each of its parents up to the root), for
// which found gives an item (itself or one of its children).
template<typename Found>
const QQuickItem* PaintedAfter(const QQuickItem* item, const QQuickItem* root, const Found& found)
{
    for (const QQuickItem* node = item; node != nullptr && node != root; node = node->parentItem())
    {
        const QQuickItem* parent = node->parentItem();
        if (parent == nullptr)
            break;
        const QList<QQuickItem*> siblings = parent->childItems();
        const int at = siblings.indexOf(const_cast<QQuickItem*>(node));
        for (int i = 0; i < siblings.size(); ++i)
        {
            const QQuickItem* sibling = siblings[i];
            const bool after = sibling->z() > node->z() || (sibling->z() == node->z() && i > at);
            if (sibling == node || !after)
                continue;
            if (const QQuickItem* over = found(sibling))
                return over;
        }
    }
    return nullptr;
}

// Whether something the scene paints after a text hides it whole: a panel
// or picture laid over it.
bool HiddenUnder(const QQuickItem* item, const QQuickItem* root, const QRectF& inScene)
{
    return PaintedAfter(item, root, [&](const QQuickItem* sibling) {
               return HidesWhole(sibling, inScene, cLevelsLooked) ? sibling : nullptr;
           }) != nullptr;
}

// The part of an item's face that a scene shows: a picture, an item that
// paints itself or an opaque rectangle (a key's or a knob's face), within
// the boxes that clip it; empty for anything else.
QRectF OpaqueFace(const QQuickItem* item, const QRectF& clip)
{
    if (item->opacity() < 0.99 || item->width() <= 0 || item->height() <= 0)
        return QRectF();
    const bool face = IsA(item, "QQuickImage") || IsA(item, "QQuickPaintedItem") ||
                      (IsA(item, "QQuickRectangle") && item->property("color").value<QColor>().alphaF() >= 0.99);
    return face ? item->mapRectToScene(QRectF(0, 0, item->width(), item->height())).intersected(clip) : QRectF();
}

// The first control, in an item and its children (a few levels down), whose
// face meets the letters (in the scene) by more than the overlap slack.
const QQuickItem* FaceOver(const QQuickItem* item, const QRectF& letters, QRectF clip, int levels)
{
    if (levels < 0 || !item->isVisible() || item->opacity() < 0.99)
        return nullptr;
    if (item->clip())
        clip = clip.intersected(item->mapRectToScene(QRectF(0, 0, item->width(), item->height())));
    const QRectF shared = OpaqueFace(item, clip).intersected(letters);
    if (shared.width() > cOverlapSlack && shared.height() > cOverlapSlack)
        return item;
    const QList<QQuickItem*> children = item->childItems();
    for (const QQuickItem* child : children)
        if (const QQuickItem* over = FaceOver(child, letters, clip, levels - 1))
            return over;
    return nullptr;
}

// A control the scene paints after a text over part of its letters (a key
// beside a row of tabs that runs under it): what a sibling of the text, or
// of one of its parents, shows there.
const QQuickItem* CoveredBy(const QQuickItem* item, const QQuickItem* root, const QRectF& letters, const QRectF& bounds)
{
    const QRectF scene = root->mapRectToScene(bounds);
    return PaintedAfter(item, root,
                        [&](const QQuickItem* sibling) { return FaceOver(sibling, letters, scene, cLevelsLooked); });
}

// The picture a Qt Quick image shows, as its source gives it (an image
// provider's or a resource file's), and the words it carries drawn into it;
// each source read once.
struct sShownPicture
{
    QSize mSize;
    QList<PictureWords::sWord> mWords;
};
sShownPicture PictureOf(const QQuickItem* image)
{
    static QHash<QString, sShownPicture> read;
    const QUrl source = image->property("source").toUrl();
    const QString key = source.toString();
    if (key.isEmpty())
        return {};
    const auto found = read.constFind(key);
    if (found != read.constEnd())
        return *found;
    QImage picture;
    if (source.scheme() == QLatin1String("image"))
    {
        QQmlEngine* engine = qmlEngine(image);
        auto* provider =
            engine != nullptr ? dynamic_cast<QQuickImageProvider*>(engine->imageProvider(source.host())) : nullptr;
        if (provider != nullptr && provider->imageType() == QQmlImageProviderBase::Image)
        {
            QSize size;
            picture = provider->requestImage(key.section(QLatin1Char('/'), 3), &size, QSize());
        }
    }
    else if (source.scheme() == QLatin1String("qrc"))
        picture = QImage(QLatin1Char(':') + source.path());
    const sShownPicture shown{picture.size(), PictureWords::Of(picture)};
    read.insert(key, shown);
    return shown;
}

// The words a Qt Quick image's picture carries, as large and where the
// image shows them: their size and contrast.
void CheckQuickPictureWords(const QQuickItem* image, const QString& where, cShownPicture& shown,
                            QList<sTextMisfit>& misfits)
{
    const sShownPicture picture = PictureOf(image);
    if (picture.mWords.isEmpty() || picture.mSize.isEmpty())
        return;
    const double paintedWidth = image->property("paintedWidth").toDouble();
    const double paintedHeight = image->property("paintedHeight").toDouble();
    const QRectF painted((image->width() - paintedWidth) / 2, (image->height() - paintedHeight) / 2, paintedWidth,
                         paintedHeight);
    const double down = painted.height() / picture.mSize.height();
    const double scene = QLineF(image->mapToScene(QPointF(0, 0)), image->mapToScene(QPointF(0, 1))).length();
    double opacity = 1;
    for (const QQuickItem* i = image; i != nullptr; i = i->parentItem())
        opacity *= i->opacity();
    for (const PictureWords::sWord& word : picture.mWords)
    {
        const QRectF letters =
            PictureWords::ReadAgainst(PictureWords::Shown(word, painted, QSizeF(picture.mSize)), painted);
        QColor ink = word.mInk;
        ink.setAlphaF(std::clamp(ink.alphaF() * opacity, 0.0, 1.0));
        AddLegibility(misfits, where, word.mText, word.mCapitals * down * scene / PictureWords::cCapitalShare, ink,
                      TextLegibility::GroundOf(shown.Get(), image->mapRectToScene(letters).toAlignedRect(), ink),
                      image->isEnabled());
    }
}

void CheckQuickTexts(QQuickItem* item, QQuickItem* root, const QRectF& bounds, const QString& where,
                     cShownPicture* shown, QList<sTextMisfit>& misfits,
                     QHash<const QObject*, QList<sPlacedText>>& byParent)
{
    if (!item->isVisible() || item->opacity() <= 0.01)
        return;
    if (shown != nullptr && IsA(item, "QQuickImage"))
        CheckQuickPictureWords(item, where + QLatin1Char('/') + Where(item), *shown, misfits);
    if (IsA(item, "QQuickText"))
    {
        const QString text = item->property("text").toString();
        const QColor colour = item->property("color").value<QColor>();
        if (!text.trimmed().isEmpty() && colour.alpha() > 0)
        {
            const QRectF painted = PaintedRect(item);
            const int lines = item->property("lineCount").toInt();
            const double line = lines > 0 ? painted.height() / lines : 0;
            const QString name = where + QLatin1Char('/') + Where(item);
            bool cut = false;
            bool aside = false;
            if (item->property("truncated").toBool())
            {
                misfits.append({name, text,
                                QStringLiteral("elided: needs %1 in %2")
                                    .arg(Size(QSizeF(item->implicitWidth(), item->implicitHeight())),
                                         Size(QSizeF(item->width(), item->height())))});
                cut = true;
            }
            else if (Larger({painted, line}, QRectF(0, 0, item->width(), item->height())))
            {
                // Not clipped, its lines run over its box's edges into what
                // lies beside it.
                misfits.append({name, text,
                                QStringLiteral("passes its box: needs %1 in %2")
                                    .arg(Size(painted.size()), Size(QSizeF(item->width(), item->height())))});
                cut = true;
            }
            for (QQuickItem* box = item; box != nullptr && !cut; box = box->parentItem())
            {
                if (!box->clip() && box != root)
                    continue;
                const QRectF inBox = item->mapRectToItem(box, painted);
                const QRectF boxRect = box == root ? bounds : QRectF(0, 0, box->width(), box->height());
                // A list or flickable area shows its rows as it is scrolled;
                // an item placed past a clipping box's edge is scrolled or
                // slid there.
                const QRectF own =
                    box == item ? boxRect : item->mapRectToItem(box, QRectF(0, 0, item->width(), item->height()));
                const eInBox fit = box != item && box != root && IsA(box, "QQuickFlickable")
                                       ? eInBox::Aside
                                       : InBox({inBox, line}, own, boxRect);
                if (fit == eInBox::Cut)
                    misfits.append(
                        {name, text,
                         CutBy(box == item ? QStringLiteral("its box") : Where(box), inBox, boxRect.size())});
                cut = fit != eInBox::Fits;
                aside = fit == eInBox::Aside;
                if (box == root)
                    break;
            }
            // A text scrolled or slid out of sight is not read.
            const QRectF inScene = item->mapRectToScene(painted);
            const bool hidden = aside || HiddenUnder(item, root, inScene);
            if (!cut && !hidden)
                if (const QQuickItem* over = CoveredBy(
                        item, root, Letters({inScene, line * inScene.height() / std::max(painted.height(), 1.0)}),
                        bounds))
                {
                    misfits.append({name, text, QStringLiteral("covered by %1").arg(Where(over))});
                    cut = true;
                }
            if (shown != nullptr && !hidden)
            {
                const QColor drawn = QuickTextColour(item);
                AddLegibility(misfits, name, text, QuickTextPixels(item, line), drawn,
                              TextLegibility::GroundOf(shown->Get(), inScene.toAlignedRect(), drawn),
                              item->isEnabled());
            }
            if (!cut && item->parentItem() != nullptr)
                byParent[item->parentItem()].append(
                    {item, text, {item->mapRectToItem(item->parentItem(), painted), line}});
        }
    }
    const QList<QQuickItem*> children = item->childItems();
    for (QQuickItem* child : children)
        CheckQuickTexts(child, root, bounds, where, shown, misfits, byParent);
}

QList<sTextMisfit> CheckScene(QQuickItem* root, const QRectF& bounds, const QString& where, cShownPicture* shown)
{
    QList<sTextMisfit> misfits;
    if (root == nullptr)
        return misfits;
    QHash<const QObject*, QList<sPlacedText>> byParent;
    CheckQuickTexts(root, root, bounds, where, shown, misfits, byParent);
    AddOverlaps(byParent, misfits);
    return misfits;
}
} // namespace

QString sTextMisfit::Describe() const
{
    return QStringLiteral("%1 \"%2\": %3").arg(mWhere, mText, mHow);
}

QString sTextMisfit::FaultName(eTextFault fault)
{
    switch (fault)
    {
    case eTextFault::Size:
        return QStringLiteral("size");
    case eTextFault::Contrast:
        return QStringLiteral("contrast");
    case eTextFault::Fit:
        break;
    }
    return QStringLiteral("fit");
}

bool sTextMisfit::operator==(const sTextMisfit& other) const
{
    return mWhere == other.mWhere && mText == other.mText && mHow == other.mHow && mFault == other.mFault;
}

bool cTextFitCheck::RunsToAnEnd(const QAbstractAnimation& animation)
{
    return animation.state() == QAbstractAnimation::Running && animation.loopCount() >= 0;
}

QList<sTextMisfit> cTextFitCheck::CheckItem(QQuickItem* root, const QRectF& bounds, const QString& where)
{
    return CheckScene(root, bounds, where, nullptr);
}

namespace
{
bool RunsToAnEnd(const QObject* object);

// Whether one of the objects the owner holds that are not items (its
// animations, behaviours, transitions) runs to an end.
bool HoldsARunToAnEnd(const QObject* owner)
{
    const QObjectList& held = owner->children();
    return std::any_of(held.begin(), held.end(), [](const QObject* child) {
        return qobject_cast<const QQuickItem*>(child) == nullptr && RunsToAnEnd(child);
    });
}

// Whether an object an item holds (an animation, a behaviour, a
// transition) is running and will come to an end.
bool RunsToAnEnd(const QObject* object)
{
    if (const auto* animation = qobject_cast<const QAbstractAnimation*>(object))
        return cTextFitCheck::RunsToAnEnd(*animation);
    if (IsA(object, "QQuickAbstractAnimation"))
        return object->property("running").toBool() && object->property("loops").toInt() >= 0;
    // A behaviour's animation, a transition's.
    return HoldsARunToAnEnd(object);
}

bool ItemMoving(const QQuickItem* item)
{
    if (!item->isVisible())
        return false;
    if (HoldsARunToAnEnd(item))
        return true;
    const QList<QQuickItem*> children = item->childItems();
    return std::any_of(children.begin(), children.end(), [](const QQuickItem* child) { return ItemMoving(child); });
}

// The shown widgets given, each before the Qt Quick views inside it, and
// the shown Qt Quick windows among the windows given: each scene once, with
// its size, its name and its picture as the screen shows it (null where no
// part of the view is on the screen).
void VisitShown(const QList<QWidget*>& widgets, const QList<QWindow*>& windows,
                const std::function<void(QWidget*)>& onWidget,
                const std::function<void(QQuickItem*, QSize, const QString&, cShownPicture*)>& onScene)
{
    QSet<QQuickItem*> walked;
    const auto visitScene = [&](QQuickItem* root, QSize size, const QString& where, cShownPicture* shown) {
        if (root == nullptr || walked.contains(root))
            return;
        walked.insert(root);
        onScene(root, size, where, shown);
    };
    for (QWidget* widget : widgets)
    {
        if (widget == nullptr || !widget->isVisible())
            continue;
        onWidget(widget);
        QList<QQuickWidget*> views = widget->findChildren<QQuickWidget*>();
        if (auto* self = qobject_cast<QQuickWidget*>(widget))
            views.prepend(self);
        for (QQuickWidget* view : views)
        {
            if (!view->isVisible())
                continue;
            cShownPicture shown([view]() { return view->grabFramebuffer(); });
            const bool seen = !view->visibleRegion().isEmpty();
            visitScene(view->quickWindow()->contentItem(), view->size(), Where(view), seen ? &shown : nullptr);
        }
    }
    for (QWindow* window : windows)
    {
        auto* quick = qobject_cast<QQuickWindow*>(window);
        if (quick == nullptr || !quick->isVisible() || !quick->isTopLevel())
            continue;
        cShownPicture shown([quick]() { return quick->grabWindow(); });
        visitScene(quick->contentItem(), quick->size(), Where(quick), &shown);
    }
}
} // namespace

QList<sTextMisfit> cTextFitCheck::Check(const QList<QWidget*>& widgets, const QList<QWindow*>& windows,
                                        eTextCheck check)
{
    const bool legibility = check == eTextCheck::FitAndLegibility;
    QList<sTextMisfit> misfits;
    VisitShown(
        widgets, windows, [&](QWidget* widget) { CheckWidgetTexts(widget, check, misfits); },
        [&](QQuickItem* root, QSize size, const QString& where, cShownPicture* shown) {
            misfits += CheckScene(root, QRectF(QPointF(0, 0), QSizeF(size)), where, legibility ? shown : nullptr);
        });
    if (legibility)
        for (const sPaintedText& text : PaintedTexts::UnreadableInPictures())
        {
            AddLegibility(misfits, QStringLiteral("a picture"), text.mText, text.mPixels, text.mColour, text.mGround);
            if (!text.mRunsInto.isEmpty())
                misfits.append({QStringLiteral("a picture"), text.mText,
                                QStringLiteral("runs into \"%1\" (a picture): %2 px apart")
                                    .arg(text.mRunsInto)
                                    .arg(text.mGap, 0, 'f', 1)});
        }
    return misfits;
}

QList<sTextMisfit> cTextFitCheck::CheckApplication()
{
    return Check(QApplication::topLevelWidgets(), QGuiApplication::topLevelWindows(), eTextCheck::FitAndLegibility);
}

bool cTextFitCheck::Moving(const QList<QWidget*>& widgets, const QList<QWindow*>& windows)
{
    bool moving = false;
    VisitShown(
        widgets, windows, [](QWidget*) {},
        [&moving](QQuickItem* root, QSize, const QString&, cShownPicture*) { moving = moving || ItemMoving(root); });
    return moving;
}

bool cTextFitCheck::ApplicationMoving()
{
    return Moving(QApplication::topLevelWidgets(), QGuiApplication::topLevelWindows());
}

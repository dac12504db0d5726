#include "QtGUIComponents/qml/cTextFitCheck.h"

#include "QtGUIComponents/Widgets/Texts/iShownText.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QColor>
#include <QHash>
#include <QQuickItem>
#include <QQuickWidget>
#include <QQuickWindow>
#include <QRectF>
#include <QSet>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <cstring>

namespace
{
// A measured size may pass its box by this much: rounding, not a cut.
constexpr double cSlack = 1.0;
// Two texts that share less than this, each way, do not overlap.
constexpr double cOverlapSlack = 2.0;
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

void AddOverlaps(const QHash<const QObject*, QList<sPlacedText>>& byParent, QList<sTextMisfit>& misfits)
{
    for (const QList<sPlacedText>& texts : byParent)
        for (int i = 0; i < texts.size(); ++i)
            for (int j = i + 1; j < texts.size(); ++j)
                if (Overlap(texts[i].mPainted, texts[j].mPainted))
                    misfits.append({Where(texts[i].mBox), texts[i].mText,
                                    QStringLiteral("overlaps \"%1\" (%2)").arg(texts[j].mText, Where(texts[j].mBox))});
}

void CheckWidgetTexts(QWidget* top, QList<sTextMisfit>& misfits)
{
    QList<QWidget*> widgets = top->findChildren<QWidget*>();
    widgets.prepend(top);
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
        if (!Within({QRectF(needed), line}, area))
        {
            misfits.append({Where(display), text,
                            QStringLiteral("cut: needs %1 in %2").arg(Size(needed.size()), Size(area.size()))});
            continue;
        }
        if (!inDisplay)
            continue;
        const QRect shown = needed.intersected(area);
        bool cut = false;
        for (QWidget* box = display->parentWidget(); box != nullptr && !cut; box = box->parentWidget())
        {
            const QPoint offset = display->mapTo(box, QPoint(0, 0));
            const QRect inBox = shown.translated(offset);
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
                 {QRectF(shown.translated(display->mapTo(display->parentWidget(), QPoint(0, 0)))), line}});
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

void CheckQuickTexts(QQuickItem* item, QQuickItem* root, const QRectF& bounds, const QString& where,
                     QList<sTextMisfit>& misfits, QHash<const QObject*, QList<sPlacedText>>& byParent)
{
    if (!item->isVisible() || item->opacity() <= 0.01)
        return;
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
                if (box == root)
                    break;
            }
            if (!cut && item->parentItem() != nullptr)
                byParent[item->parentItem()].append(
                    {item, text, {item->mapRectToItem(item->parentItem(), painted), line}});
        }
    }
    const QList<QQuickItem*> children = item->childItems();
    for (QQuickItem* child : children)
        CheckQuickTexts(child, root, bounds, where, misfits, byParent);
}
} // namespace

QString sTextMisfit::Describe() const
{
    return QStringLiteral("%1 \"%2\": %3").arg(mWhere, mText, mHow);
}

bool sTextMisfit::operator==(const sTextMisfit& other) const
{
    return mWhere == other.mWhere && mText == other.mText && mHow == other.mHow;
}

QList<sTextMisfit> cTextFitCheck::CheckItem(QQuickItem* root, const QRectF& bounds, const QString& where)
{
    QList<sTextMisfit> misfits;
    if (root == nullptr)
        return misfits;
    QHash<const QObject*, QList<sPlacedText>> byParent;
    CheckQuickTexts(root, root, bounds, where, misfits, byParent);
    AddOverlaps(byParent, misfits);
    return misfits;
}

QList<sTextMisfit> cTextFitCheck::Check(const QList<QWidget*>& widgets, const QList<QWindow*>& windows)
{
    QList<sTextMisfit> misfits;
    QSet<QQuickItem*> walked;
    const auto checkScene = [&](QQuickItem* root, QSize size, const QString& where) {
        if (root == nullptr || walked.contains(root))
            return;
        walked.insert(root);
        misfits += CheckItem(root, QRectF(QPointF(0, 0), QSizeF(size)), where);
    };
    for (QWidget* widget : widgets)
    {
        if (widget == nullptr || !widget->isVisible())
            continue;
        CheckWidgetTexts(widget, misfits);
        QList<QQuickWidget*> views = widget->findChildren<QQuickWidget*>();
        if (auto* self = qobject_cast<QQuickWidget*>(widget))
            views.prepend(self);
        for (QQuickWidget* view : views)
            if (view->isVisible())
                checkScene(view->quickWindow()->contentItem(), view->size(), Where(view));
    }
    for (QWindow* window : windows)
    {
        auto* quick = qobject_cast<QQuickWindow*>(window);
        if (quick != nullptr && quick->isVisible() && quick->isTopLevel())
            checkScene(quick->contentItem(), quick->size(), Where(quick));
    }
    return misfits;
}

QList<sTextMisfit> cTextFitCheck::CheckApplication()
{
    return Check(QApplication::topLevelWidgets(), QGuiApplication::topLevelWindows());
}

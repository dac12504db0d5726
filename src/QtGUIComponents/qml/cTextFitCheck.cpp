#include "QtGUIComponents/qml/cTextFitCheck.h"

#include "QtGUIComponents/Widgets/Texts/cTextDisplay.h"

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

#include <cstring>

namespace
{
// A measured size may pass its box by this much: rounding, not a cut.
constexpr double cSlack = 1.0;
// Two texts that share less than this, each way, do not overlap.
constexpr double cOverlapSlack = 2.0;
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

bool Within(const QRectF& inner, const QRectF& outer)
{
    return outer.adjusted(-cSlack, -cSlack, cSlack, cSlack).contains(inner);
}

bool Overlap(const QRectF& a, const QRectF& b)
{
    const QRectF shared = a.intersected(b);
    return shared.width() > cOverlapSlack && shared.height() > cOverlapSlack;
}

// One shown text of a parent, in the parent's coordinates, for the overlap
// test among its neighbours.
struct sPlacedText
{
    const QObject* mBox;
    QString mText;
    QRectF mPainted;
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
    QList<cTextDisplay*> displays = top->findChildren<cTextDisplay*>();
    if (auto* self = qobject_cast<cTextDisplay*>(top))
        displays.prepend(self);
    QHash<const QObject*, QList<sPlacedText>> byParent;
    for (cTextDisplay* display : displays)
    {
        if (!display->isVisible() || display->width() <= 0 || display->height() <= 0 ||
            display->GetText().trimmed().isEmpty())
            continue;
        QRect area;
        QRect needed;
        const bool inDisplay = display->TextFit(&area, &needed);
        if (area.isEmpty())
            continue;
        const QString text = display->GetText();
        if (!Within(needed, area))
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
            const QRect inBox = shown.translated(display->mapTo(box, QPoint(0, 0)));
            if (!Within(inBox, box->rect()))
            {
                misfits.append({Where(display), text,
                                QStringLiteral("cut by %1: needs %2 at %3, %4 in %5")
                                    .arg(Where(box), Size(inBox.size()))
                                    .arg(inBox.x())
                                    .arg(inBox.y())
                                    .arg(Size(box->size()))});
                cut = true;
            }
            if (box->isWindow())
                break;
        }
        if (!cut && display->parentWidget() != nullptr)
            byParent[display->parentWidget()].append(
                {display, text, QRectF(shown.translated(display->mapTo(display->parentWidget(), QPoint(0, 0))))});
    }
    AddOverlaps(byParent, misfits);
}

bool IsQuickText(const QQuickItem* item)
{
    for (const QMetaObject* meta = item->metaObject(); meta != nullptr; meta = meta->superClass())
        if (std::strcmp(meta->className(), "QQuickText") == 0)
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

void CheckQuickTexts(QQuickItem* item, QQuickItem* root, const QString& where, QList<sTextMisfit>& misfits,
                     QHash<const QObject*, QList<sPlacedText>>& byParent)
{
    if (!item->isVisible() || item->opacity() <= 0.01)
        return;
    if (IsQuickText(item))
    {
        const QString text = item->property("text").toString();
        const QColor colour = item->property("color").value<QColor>();
        if (!text.trimmed().isEmpty() && colour.alpha() > 0)
        {
            const QRectF painted = PaintedRect(item);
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
            for (QQuickItem* box = item; box != nullptr && !cut; box = box->parentItem())
            {
                if (!box->clip() && box != root)
                    continue;
                const QRectF inBox = item->mapRectToItem(box, painted);
                if (!Within(inBox, QRectF(0, 0, box->width(), box->height())))
                {
                    misfits.append({name, text,
                                    QStringLiteral("cut by %1: needs %2 at %3, %4 in %5")
                                        .arg(box == item ? QStringLiteral("its box") : Where(box), Size(inBox.size()))
                                        .arg(qRound(inBox.x()))
                                        .arg(qRound(inBox.y()))
                                        .arg(Size(QSizeF(box->width(), box->height())))});
                    cut = true;
                }
                if (box == root)
                    break;
            }
            if (!cut && item->parentItem() != nullptr)
                byParent[item->parentItem()].append({item, text, item->mapRectToItem(item->parentItem(), painted)});
        }
    }
    const QList<QQuickItem*> children = item->childItems();
    for (QQuickItem* child : children)
        CheckQuickTexts(child, root, where, misfits, byParent);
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

QList<sTextMisfit> cTextFitCheck::CheckItem(QQuickItem* root, const QString& where)
{
    QList<sTextMisfit> misfits;
    if (root == nullptr)
        return misfits;
    QHash<const QObject*, QList<sPlacedText>> byParent;
    CheckQuickTexts(root, root, where, misfits, byParent);
    AddOverlaps(byParent, misfits);
    return misfits;
}

QList<sTextMisfit> cTextFitCheck::Check(const QList<QWidget*>& widgets, const QList<QWindow*>& windows)
{
    QList<sTextMisfit> misfits;
    QSet<QQuickItem*> walked;
    const auto checkScene = [&](QQuickItem* root, const QString& where) {
        if (root == nullptr || walked.contains(root))
            return;
        walked.insert(root);
        misfits += CheckItem(root, where);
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
                checkScene(view->quickWindow()->contentItem(), Where(view));
    }
    for (QWindow* window : windows)
    {
        auto* quick = qobject_cast<QQuickWindow*>(window);
        if (quick != nullptr && quick->isVisible() && quick->isTopLevel())
            checkScene(quick->contentItem(), Where(quick));
    }
    return misfits;
}

QList<sTextMisfit> cTextFitCheck::CheckApplication()
{
    return Check(QApplication::topLevelWidgets(), QGuiApplication::topLevelWindows());
}

/*
 * Keeps a list of item pointers in step with Qt's row-change protocol. The constructor derives the
 * roles, and the notify signals that belong to them, from the item type's meta-object. Insertions
 * pass through AdoptItem and removals through ReleaseItem, both between the begin and end calls,
 * and SyncCount then announces the new count. Notify signals arrive at one common slot, which
 * finds the row from the sender and the role from the signal's index. The slots taking a QObject
 * cast it and go on to the typed forms.
 */
#pragma once

// A list model for QML over QObject items of one type: each row is an item,
// each role one of the item type's properties (plus "qtObject", the item
// itself, and optionally "display"). A property's notify signal reports that
// one role of that one row as changed. Items without a parent are adopted
// (the model becomes their parent and deletes them when they leave); items
// with a parent stay their parent's. An item is in the list at most once.
// GUI thread only.

#include "QtGUIComponents/qml/QQmlObjectListModelBase.h"

#include <QDebug>
#include <QHash>
#include <QList>
#include <QMetaMethod>
#include <QMetaObject>
#include <QMetaProperty>
#include <QSet>
#include <QVarLengthArray>
#include <QVariant>

#include <algorithm>
#include <functional>

template<class ItemType>
class QQmlObjectListModel : public QQmlObjectListModelBase
{
public:
    explicit QQmlObjectListModel(QObject* parent = nullptr, const QByteArray& displayRole = QByteArray(),
                                 const QByteArray& uidRole = QByteArray())
        : QQmlObjectListModelBase(parent)
        , mCount(0)
        , mUidRoleName(uidRole)
        , mDisplayRoleName(displayRole)
        , mItemMetaObject(ItemType::staticMetaObject)
    {
        // Names that already have a meaning in a QML delegate or document; a property with one of
        // them gets no role and is not watched.
        static const QSet<QByteArray> reserved{"id", "index", "class", "model", "modelData"};
        static const char* const handlerSignature = "onItemPropertyChanged()";
        // A template cannot have a meta-object of its own, so this finds the slot declared in the
        // base. It is kept as a QMetaMethod because the signals, too, are known only by index at
        // run time.
        mHandler = metaObject()->method(metaObject()->indexOfMethod(handlerSignature));
        if (!mDisplayRoleName.isEmpty())
            mRoles.insert(Qt::DisplayRole, QByteArrayLiteral("display"));
        mRoles.insert(cBaseRole, QByteArrayLiteral("qtObject"));
        const int properties = mItemMetaObject.propertyCount();
        for (int i = 0; i < properties; ++i)
        {
            // A role is the property's index moved past the base role: with Qt::UserRole at 256,
            // property 0 has role 257 and property 3 has role 260. A skipped property leaves a
            // gap, and the others keep their numbers.
            const int role = cBaseRole + 1 + i;
            const QMetaProperty property = mItemMetaObject.property(i);
            const QByteArray name(property.name());
            if (reserved.contains(name))
            {
                qWarning() << "Can't have" << name << "as a role name in" << qPrintable(ClassLabel());
                continue;
            }
            mRoles.insert(role, name);
            if (property.hasNotifySignal())
                mSignalRoles.insert(property.notifySignalIndex(), role);
        }
    }

    // Typed forms for the program's code.
    void append(ItemType* item)
    {
        // Null and an item already listed are ignored without a signal. The uniqueness matters
        // because rows are found by looking for the item's pointer.
        if (!item || mItems.contains(item))
            return;
        const int row = mItems.count();
        beginInsertRows(QModelIndex(), row, row);
        mItems.append(item);
        AdoptItem(item);
        endInsertRows();
        SyncCount();
    }
    void prepend(ItemType* item) { insert(0, item); }
    void insert(int idx, ItemType* item)
    {
        if (!item || mItems.contains(item))
            return;
        // An index out of range is clamped: with three items, -1 inserts at row 0 and 9 at row 3.
        const int row = qBound(0, idx, mItems.count());
        beginInsertRows(QModelIndex(), row, row);
        mItems.insert(row, item);
        AdoptItem(item);
        endInsertRows();
        SyncCount();
    }
    ItemType* at(int idx) const { return (idx >= 0 && idx < mItems.count()) ? mItems.at(idx) : nullptr; }
    const QList<ItemType*>& toList() const { return mItems; }

    // Item model.
    int rowCount(const QModelIndex& = QModelIndex()) const override { return mItems.count(); }

    QVariant data(const QModelIndex& index, int role) const override
    {
        // An invalid index has row -1, for which at() gives null.
        ItemType* item = at(index.row());
        // The display role's entry in the table is only the name QML sees; the property behind it
        // is the one named to the constructor.
        const QByteArray name = (role == Qt::DisplayRole) ? mDisplayRoleName : mRoles.value(role);
        if (!item || name.isEmpty())
            return QVariant();
        // Handed out as a plain QObject pointer, whatever the item type.
        if (role == cBaseRole)
            return QVariant::fromValue(static_cast<QObject*>(item));
        return item->property(name.constData());
    }

    // Emits no dataChanged itself: that follows from the property's notify signal through
    // onItemPropertyChanged. The item's own role is read-only.
    bool setData(const QModelIndex& index, const QVariant& value, int role) override
    {
        ItemType* item = at(index.row());
        const QByteArray name = (role == Qt::DisplayRole) ? mDisplayRoleName : mRoles.value(role);
        if (!item || name.isEmpty() || role == cBaseRole)
            return false;
        return item->setProperty(name.constData(), value);
    }

    QHash<int, QByteArray> roleNames() const override { return mRoles; }

    // The slots of the base.
    int size() const override { return mCount; }
    // The count last announced. While views handle the end of an insertion or removal it is still
    // the old one, whereas rowCount() already gives the new.
    int count() const override { return mCount; }
    bool isEmpty() const override { return mItems.isEmpty(); }
    // An object of another type casts to null, which is never in the list, so the answer is false.
    bool contains(QObject* item) const override { return mItems.contains(Cast(item)); }
    int indexOf(QObject* item) const override
    {
        ItemType* typed = Cast(item);
        return typed ? mItems.indexOf(typed) : -1;
    }
    int roleForName(const QByteArray& name) const override
    {
        for (auto it = mRoles.constBegin(); it != mRoles.constEnd(); ++it)
        {
            if (it.value() == name)
                return it.key();
        }
        return -1;
    }
    void clear() override
    {
        if (mItems.isEmpty())
            return;
        beginRemoveRows(QModelIndex(), 0, mItems.count() - 1);
        // Released items are deleted later at the earliest, so their pointers stay valid through
        // this loop.
        for (ItemType* item : qAsConst(mItems))
            ReleaseItem(item);
        mItems.clear();
        endRemoveRows();
        SyncCount();
    }
    void append(QObject* item) override { append(Cast(item)); }
    void prepend(QObject* item) override { prepend(Cast(item)); }
    void insert(int idx, QObject* item) override { insert(idx, Cast(item)); }
    void move(int idx, int pos) override
    {
        if (idx == pos || idx < 0 || idx >= mItems.count() || pos < 0 || pos > mItems.count())
            return;
        // pos is the row before which the item goes, counted before the move.
        if (!beginMoveRows(QModelIndex(), idx, idx, QModelIndex(), pos))
            return;
        // QList counts the target after the item has been taken out. In A B C D, moving row 0 to
        // before row 3 becomes move(0, 2) and gives B C A D; moving row 3 to before row 1 keeps 1
        // and gives A D B C.
        mItems.move(idx, idx < pos ? pos - 1 : pos);
        endMoveRows();
    }
    void remove(QObject* item) override
    {
        ItemType* typed = Cast(item);
        if (!typed || !mItems.contains(typed))
            return;
        remove(indexOf(item));
    }
    void remove(int idx) override
    {
        if (idx < 0 || idx >= mItems.count())
            return;
        beginRemoveRows(QModelIndex(), idx, idx);
        ItemType* item = mItems.takeAt(idx);
        // Only an item the model has adopted is deleted, and not before control returns to the
        // event loop.
        ReleaseItem(item);
        endRemoveRows();
        SyncCount();
    }
    QObject* get(int idx) const override { return at(idx); }
    QObject* get(const QString& uid) const override { return mIndexByUid.value(uid, nullptr); }
    QObject* getFirst() const override { return mItems.isEmpty() ? nullptr : mItems.first(); }
    QObject* getLast() const override { return mItems.isEmpty() ? nullptr : mItems.last(); }
    QVariantList toVarArray() const override
    {
        QVariantList list;
        list.reserve(mItems.count());
        for (ItemType* item : mItems)
            list.append(QVariant::fromValue(item));
        return list;
    }

protected:
    // Works only when called by a signal, since sender and signal index tell it what has changed.
    void onItemPropertyChanged() override
    {
        ItemType* item = Cast(sender());
        const int row = item ? mItems.indexOf(item) : -1;
        const int role = mSignalRoles.value(senderSignalIndex(), -1);
        if (row < 0 || role < 0)
            return;
        const QByteArray name = mRoles.value(role);
        QVector<int> roles{role};
        // The same property is also shown under the display role, so both must be refreshed.
        if (!mDisplayRoleName.isEmpty() && name == mDisplayRoleName)
            roles.append(Qt::DisplayRole);
        const QModelIndex changed = index(row, 0, QModelIndex());
        emit dataChanged(changed, changed, roles);
        // Comes after dataChanged, so listeners to that signal still find the item under its old
        // uid.
        if (!mUidRoleName.isEmpty() && name == mUidRoleName)
            UpdateUid(item);
    }

private:
    static constexpr int cBaseRole = Qt::UserRole;

    static QString ClassLabel()
    {
        static const QString label =
            QStringLiteral("QQmlObjectListModel<%1>").arg(QString::fromLatin1(ItemType::staticMetaObject.className()));
        return label;
    }

    static ItemType* Cast(QObject* object) { return qobject_cast<ItemType*>(object); }

    void AdoptItem(ItemType* item)
    {
        // Parenting decides ownership: ReleaseItem deletes the item only if the model is still its
        // parent then.
        if (!item->parent())
            item->setParent(this);
        // The item's highest signal first: Qt sizes an object's table of
        // connected signals by the highest one connected and keeps a table
        // that a later connection outgrows until the object next emits, so
        // connected in the hash's order an item (a routing row, of which a
        // screen holds hundreds) would hold two or three.
        QVarLengthArray<int, 32> notifySignals;
        for (auto it = mSignalRoles.constBegin(); it != mSignalRoles.constEnd(); ++it)
            notifySignals.append(it.key());
        std::sort(notifySignals.begin(), notifySignals.end(), std::greater<int>());
        // Indexes taken from ItemType also hold for an item of a derived class, because inherited
        // methods come first in its meta-object.
        for (const int signal : notifySignals)
            connect(item, item->metaObject()->method(signal), this, mHandler, Qt::UniqueConnection);
        if (!mUidRoleName.isEmpty())
            UpdateUid(item);
    }

    void ReleaseItem(ItemType* item)
    {
        // Cuts the connections in both directions, so a released item that lives on, or awaits
        // deletion, no longer reaches the model.
        disconnect(this, nullptr, item, nullptr);
        disconnect(item, nullptr, this, nullptr);
        if (!mUidRoleName.isEmpty())
            RemoveUid(item);
        // Deletion is deferred because the removal may have been started by the item itself or by
        // a delegate still using it.
        if (item->parent() == this)
            item->deleteLater();
    }

    void RemoveUid(ItemType* item)
    {
        // Searches by item, since the property may already hold the new uid and the old one is
        // known only here. The search runs through the whole hash.
        const QString key = mIndexByUid.key(item, QString());
        if (!key.isNull())
            mIndexByUid.remove(key);
    }

    void UpdateUid(ItemType* item)
    {
        RemoveUid(item);
        const QString uid = item->property(mUidRoleName.constData()).toString();
        // An item with an empty uid cannot be found by uid. If two items share one, the later
        // entry replaces the earlier.
        if (!uid.isEmpty())
            mIndexByUid.insert(uid, item);
    }

    // Called after the end call, so the list is complete when countChanged goes out; an unchanged
    // count is not announced.
    void SyncCount()
    {
        if (mItems.count() == mCount)
            return;
        mCount = mItems.count();
        emit countChanged();
    }

    int mCount;
    QByteArray mUidRoleName;
    QByteArray mDisplayRoleName;
    QMetaObject mItemMetaObject;
    QMetaMethod mHandler;
    QHash<int, QByteArray> mRoles;
    // From a notify signal's method index to the role it reports.
    QHash<int, int> mSignalRoles;
    QList<ItemType*> mItems;
    // Filled only when a uid role was named; otherwise looking up a uid gives null.
    QHash<QString, ItemType*> mIndexByUid;
};

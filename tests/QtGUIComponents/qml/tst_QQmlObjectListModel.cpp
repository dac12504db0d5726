/*
 * Exercises the object list model through its C++ calls and, in one test, through QML bindings.
 * Tests build a model of their own, fill it with items named after their rows, then read the order
 * back as one string or count signals with spies. The literal role numbers depend on the order of
 * the item's properties, so a property added or moved there shifts them.
 */
#include "QtGUIComponents/qml/QQmlObjectListModel.h"

#include "cListModelTestItem.h"

#include <QCoreApplication>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>
#include <tuple>
#include <vector>

using tTestModel = QQmlObjectListModel<cListModelTestItem>;

class QQmlObjectListModelTest : public ::testing::Test
{
protected:
    // Appends items named "0", "1", ... and returns them.
    std::vector<cListModelTestItem*> Fill(tTestModel& model, int count)
    {
        std::vector<cListModelTestItem*> items;
        for (int i = 0; i < count; ++i)
        {
            // Created without a parent, so the model adopts the item on append. The returned
            // pointers are borrowed and must not be used once the model has deleted the items.
            items.push_back(new cListModelTestItem(QString::number(i)));
            model.append(items.back());
        }
        return items;
    }

    static QString Order(const tTestModel& model)
    {
        // The names are joined without a separator, so three filled items give "012"; names of one
        // character keep the result unambiguous.
        QString order;
        for (cListModelTestItem* item : model.toList())
            order += item->name();
        return order;
    }

    // No event loop runs in these tests, so objects released with deleteLater would stay alive;
    // this delivers their deletion at once, for every receiver.
    static void DeliverDeferredDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
};

TEST_F(QQmlObjectListModelTest, Roles_FollowPropertyOrder_AndLeaveAGapForReservedNames)
{
    // Roles count up from Qt::UserRole, which is 256: the item itself comes first, then objectName
    // inherited from QObject, then the item's own properties.
    tTestModel plain;
    const QHash<int, QByteArray> roles = plain.roleNames();
    EXPECT_FALSE(roles.contains(Qt::DisplayRole));
    EXPECT_EQ(roles.value(256), "qtObject");
    EXPECT_EQ(roles.value(257), "objectName");
    EXPECT_EQ(roles.value(258), "name");
    EXPECT_EQ(roles.value(259), "uid");
    EXPECT_EQ(roles.value(260), "value");
    // "index" is reserved: its role number is spent but unnamed.
    EXPECT_FALSE(roles.contains(261));
    EXPECT_EQ(roles.size(), 5);
    EXPECT_EQ(plain.roleForName("value"), 260);
    EXPECT_EQ(plain.roleForName("index"), -1);

    // The second argument names the property that also answers for Qt::DisplayRole.
    tTestModel withDisplay(nullptr, "name");
    EXPECT_EQ(withDisplay.roleNames().value(Qt::DisplayRole), "display");
}

TEST_F(QQmlObjectListModelTest, Data_GivesPropertiesItselfAndNothingOutsideTheList)
{
    tTestModel model(nullptr, "name");
    auto items = Fill(model, 2);
    items[1]->setValue(42);

    // setValue emits no signal, so 42 shows up only if data reads the property when asked.
    EXPECT_EQ(model.data(model.index(1), 260).toInt(), 42);
    EXPECT_EQ(model.data(model.index(1), Qt::DisplayRole).toString(), "1");
    EXPECT_EQ(model.data(model.index(0), 256).value<QObject*>(), items[0]);
    EXPECT_FALSE(model.data(model.index(2), 258).isValid());
    EXPECT_FALSE(model.data(model.index(0), 999).isValid());

    EXPECT_TRUE(model.setData(model.index(0), 7, 260));
    EXPECT_EQ(items[0]->value(), 7);
    // Role 256 stands for the item itself and can't be written, unlike the property roles.
    EXPECT_FALSE(model.setData(model.index(0), QVariant::fromValue<QObject*>(nullptr), 256));
}

TEST_F(QQmlObjectListModelTest, GetAndRoles_AreReadableFromQml)
{
    tTestModel model;
    Fill(model, 3);

    // Declared after the model, so the engine and the objects bound to the model are destroyed
    // before it.
    QQmlEngine engine;
    engine.rootContext()->setContextProperty("listModel", &model);
    QQmlComponent component(&engine);
    // The thirdRole binding tests rep.count first, since itemAt(2) is null until the Repeater has
    // made its third delegate; reading count also makes the binding run again when that happens.
    component.setData("import QtQuick 2.12\n"
                      "Item {\n"
                      "  property string second: listModel.get(1).name\n"
                      "  property bool outsideIsNull: listModel.get(3) === null && listModel.get(-1) === null\n"
                      "  property int count: listModel.count\n"
                      "  property string thirdRole: rep.count > 2 ? rep.itemAt(2).roleName : ''\n"
                      "  Repeater { id: rep; model: listModel; Item { property string roleName: name } }\n"
                      "}\n",
                      QUrl());
    std::unique_ptr<QObject> root(component.create());
    ASSERT_TRUE(root) << component.errorString().toStdString();

    EXPECT_EQ(root->property("second").toString(), "1");
    EXPECT_TRUE(root->property("outsideIsNull").toBool());
    EXPECT_EQ(root->property("count").toInt(), 3);

    EXPECT_EQ(root->property("thirdRole").toString(), "2");

    // A role follows its property's notify signal.
    model.at(2)->setName("changed");
    EXPECT_EQ(root->property("thirdRole").toString(), "changed");
    model.append(new cListModelTestItem("3"));
    EXPECT_EQ(root->property("count").toInt(), 4);
}

TEST_F(QQmlObjectListModelTest, Move_PlacesTheItemBeforePos)
{
    // pos is a row counted before the item is taken out. {0, 2} puts "0" in front of the item at
    // row 2, giving "102", and {0, 1} changes nothing because it is already there. pos 3, the
    // count, means the end; -1 and 4 are out of range and leave the order alone.
    const std::vector<std::tuple<int, int, QString>> cases = {
        {0, 2, "102"}, {2, 0, "201"}, {0, 1, "012"}, {1, 1, "012"}, {0, 3, "120"}, {-1, 0, "012"}, {0, 4, "012"},
    };
    for (const auto& [idx, pos, expected] : cases)
    {
        tTestModel model;
        Fill(model, 3);
        model.move(idx, pos);
        EXPECT_EQ(Order(model), expected) << "move(" << idx << ", " << pos << ")";
    }
}

TEST_F(QQmlObjectListModelTest, InsertAndPrepend_ClampTheIndex_AndAddEachItemOnce)
{
    tTestModel model;
    Fill(model, 2);
    // -5 becomes row 0, giving "a01", and 99 becomes the end, giving "a01z"; the prepend then
    // makes "pa01z".
    model.insert(-5, new cListModelTestItem("a"));
    model.insert(99, new cListModelTestItem("z"));
    model.prepend(new cListModelTestItem("p"));
    EXPECT_EQ(Order(model), "pa01z");

    QSignalSpy counts(&model, &QQmlObjectListModelBase::countChanged);
    // The item is already in the list, so the append is ignored and the count stays at 5 without a
    // signal.
    model.append(model.at(0));
    EXPECT_EQ(model.count(), 5);
    EXPECT_EQ(counts.count(), 0);
}

TEST_F(QQmlObjectListModelTest, Remove_DeletesAdoptedItemsOnly)
{
    QObject owner;
    tTestModel model;
    // An item that has a parent keeps it, while one without is given the model as parent; that
    // decides which of the two is deleted on removal. The QPointers turn null when their item is
    // destroyed.
    QPointer<cListModelTestItem> owned = new cListModelTestItem("owned", &owner);
    QPointer<cListModelTestItem> adopted = new cListModelTestItem("adopted");
    model.append(owned.data());
    model.append(adopted.data());
    EXPECT_EQ(owned->parent(), &owner);
    EXPECT_EQ(adopted->parent(), &model);

    model.remove(owned.data());
    // With the first item gone, the adopted one has moved up to row 0.
    model.remove(0);
    DeliverDeferredDeletes();
    EXPECT_TRUE(owned);
    EXPECT_FALSE(adopted);
    EXPECT_TRUE(model.isEmpty());

    // A released item no longer reports changes.
    QSignalSpy changes(&model, &QAbstractItemModel::dataChanged);
    owned->setName("later");
    EXPECT_EQ(changes.count(), 0);

    // A row past the end and a null item are both ignored.
    model.remove(5);
    model.remove(static_cast<QObject*>(nullptr));
    EXPECT_EQ(model.count(), 0);
}

TEST_F(QQmlObjectListModelTest, ObjectsOfAnotherType_ActAsNull)
{
    tTestModel model;
    Fill(model, 1);
    cOtherTestItem other;
    // Passed as a plain QObject, so the type can only be checked at run time.
    model.append(static_cast<QObject*>(&other));
    model.insert(0, static_cast<QObject*>(&other));
    EXPECT_EQ(model.count(), 1);
    EXPECT_FALSE(model.contains(&other));
    EXPECT_EQ(model.indexOf(&other), -1);
    model.remove(static_cast<QObject*>(&other));
    EXPECT_EQ(model.count(), 1);
    // A refused object isn't adopted either.
    EXPECT_EQ(other.parent(), nullptr);
}

TEST_F(QQmlObjectListModelTest, Clear_SignalsOnceAndOnlyWhenSomethingIsRemoved)
{
    tTestModel model;
    QSignalSpy counts(&model, &QQmlObjectListModelBase::countChanged);
    QSignalSpy removals(&model, &QAbstractItemModel::rowsRemoved);
    model.clear();
    EXPECT_EQ(counts.count(), 0);
    EXPECT_EQ(removals.count(), 0);

    Fill(model, 3);
    // Drops the signals counted while filling, so that only those of clear remain.
    counts.clear();
    model.clear();
    EXPECT_EQ(counts.count(), 1);
    ASSERT_EQ(removals.count(), 1);
    // The arguments of rowsRemoved are parent, first and last: rows 0 to 2 go as a single range,
    // not as three removals.
    EXPECT_EQ(removals.at(0).at(1).toInt(), 0);
    EXPECT_EQ(removals.at(0).at(2).toInt(), 2);
    EXPECT_EQ(model.count(), 0);
    EXPECT_EQ(model.getFirst(), nullptr);
}

TEST_F(QQmlObjectListModelTest, PropertyChange_ReportsItsRole_AndDisplayWhenItIsTheDisplayRole)
{
    tTestModel model(nullptr, "name");
    auto items = Fill(model, 2);
    QSignalSpy changes(&model, &QAbstractItemModel::dataChanged);

    items[1]->setName("renamed");
    ASSERT_EQ(changes.count(), 1);
    EXPECT_EQ(changes.at(0).at(0).toModelIndex().row(), 1);
    EXPECT_EQ(changes.at(0).at(1).toModelIndex().row(), 1);
    const QVector<int> roles = changes.at(0).at(2).value<QVector<int>>();
    // The comparison includes the order: the property's own role comes first, then the display
    // role.
    EXPECT_EQ(roles, QVector<int>({258, Qt::DisplayRole}));

    items[0]->setUid("u");
    ASSERT_EQ(changes.count(), 2);
    // uid isn't the display property, so its role 259 is reported alone.
    EXPECT_EQ(changes.at(1).at(2).value<QVector<int>>(), QVector<int>({259}));
}

TEST_F(QQmlObjectListModelTest, UidIndex_FollowsTheUidProperty)
{
    // The third argument names the property whose value serves as the key for get with a string.
    tTestModel model(nullptr, QByteArray(), "uid");
    auto* item = new cListModelTestItem("a");
    item->setUid("first");
    model.append(item);
    EXPECT_EQ(model.get(QStringLiteral("first")), item);

    // The notify signal has to re-key the item: the old uid must stop finding it as soon as the
    // new one does.
    item->setUid("second");
    EXPECT_EQ(model.get(QStringLiteral("first")), nullptr);
    EXPECT_EQ(model.get(QStringLiteral("second")), item);

    item->setUid(QString());
    EXPECT_EQ(model.get(QStringLiteral("second")), nullptr);

    // Gives the item a key again, so that the removal has one to drop; a key left behind would
    // lead to a deleted item.
    item->setUid("third");
    model.remove(item);
    EXPECT_EQ(model.get(QStringLiteral("third")), nullptr);
}

TEST_F(QQmlObjectListModelTest, ToVarArray_HoldsTheItemsInRowOrder)
{
    tTestModel model;
    auto items = Fill(model, 2);
    const QVariantList list = model.toVarArray();
    ASSERT_EQ(list.size(), 2);
    EXPECT_EQ(list.at(0).value<cListModelTestItem*>(), items[0]);
    EXPECT_EQ(list.at(1).value<cListModelTestItem*>(), items[1]);
    EXPECT_EQ(model.getLast(), items[1]);
}

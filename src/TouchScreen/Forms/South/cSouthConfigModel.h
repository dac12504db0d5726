#pragma once

// The setup screen's list of chosen South views: one configuration record
// per row, in display order, and the list of edits made since the South form
// last applied them. Every edit from the QML (insert, remove, move, a
// changed setting of a row) records one change entry with a copy of the
// view's configuration and reports ConfigModelChanged(false).
//
// GUI thread only.

#include "QtGUIComponents/qml/QQmlObjectListModel.h"
#include "TouchScreen/Forms/South/cSouthConfigBase.h"
#include "TouchScreen/Forms/South/cSouthConfigChange.h"

#include <QList>

class cTouchScreenServices;

class cSouthConfigModel : public QQmlObjectListModel<cSouthConfigBase>
{
    Q_OBJECT

public:
    // services (may be null) go to the records it makes; they outlive the
    // model.
    explicit cSouthConfigModel(const cTouchScreenServices* services, QObject* parent = nullptr);
    ~cSouthConfigModel() override;

    Q_INVOKABLE void insertView(int row, int Type);
    Q_INVOKABLE void removeView(int row);
    Q_INVOKABLE void moveView(int fromRow, int toRow);

    // Records an Add per record, from the end of the list on; reports nothing.
    void AppendViews(const QList<cSouthConfigBase*>& views);
    void AcknowledgeChanges();
    const QList<cSouthConfigChange>& GetChanges() const { return mChanges; }

public Q_SLOTS:
    void ConfigChangedSlot(bool Dirty);

Q_SIGNALS:
    void ConfigModelChanged(bool ApplyImmediately);

private:
    const cTouchScreenServices* mServices;
    QList<cSouthConfigChange> mChanges;
};

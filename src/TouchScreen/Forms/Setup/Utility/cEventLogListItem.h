#pragma once

// A row of the event list: the weekday, the time of day, a level icon and
// the source's prefix with the event's text. Everything it shows is prepared
// when it is made, so painting formats nothing.

#include "QtGUIComponents/Widgets/Lists/cAbstractListItem.h"

#include <QDateTime>
#include <QPixmap>
#include <QString>

struct sTraceEvent;

class cEventLogListItem : public cAbstractListItem
{
    Q_OBJECT

public:
    // Historic marks items made from stored events; it changes nothing shown.
    cEventLogListItem(const sTraceEvent& Event, const QString& Prefix, bool Historic);

    QString GetDescription() override { return mDescription; }
    void CustomPaint(QPainter& Painter, QRect& Rect) override;

    const QDateTime& GetDateTime() const { return mDateTime; }
    int GetLevel() const { return mLevel; }
    bool IsHistoric() const { return mHistoric; }
    bool HasIcon() const { return !mIcon.isNull(); }
    // Where the description starts in a row whose rectangle starts at left.
    static int DescriptionLeft(int left);

private:
    QDateTime mDateTime;
    QString mDescription;
    QString mWeekday;
    QString mTimeOfDay;
    QPixmap mIcon;
    int mLevel;
    bool mHistoric;
};

// Newest first: a goes before b. An item with an invalid time goes last.
bool CompareMoreThan(cAbstractListItem* a, cAbstractListItem* b);
// Oldest first: a goes before b. An item with an invalid time goes first.
bool CompareLessThan(cAbstractListItem* a, cAbstractListItem* b);

#pragma once

// A channel as the selection boxes read it: colour, name, short type name and
// the contrast of white against its colour.

#include <QColor>
#include <QObject>
#include <QString>

#include <utility>

class cSelectionChannelStandIn : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString name MEMBER mName CONSTANT)
    Q_PROPERTY(QColor Colour MEMBER mColour CONSTANT)

public:
    cSelectionChannelStandIn(QString type, QString name, double contrast)
        : mType(std::move(type))
        , mName(std::move(name))
        , mContrast(contrast)
    {
    }
    Q_INVOKABLE QString getChannelTypeShortName() const { return mType; }
    Q_INVOKABLE double getContrastRatio(QColor, QColor) const { return mContrast; }

private:
    QString mType;
    QString mName;
    double mContrast = 21;
    QColor mColour = Qt::darkBlue;
};

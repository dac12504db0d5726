#include "QtGUIComponents/Widgets/Drawing/cPictureWork.h"
#include "ZEMCommon/TouchScreen/FXUnits/cFXControlUnitBase.h"

#include "ZEMCommon/TouchScreen/FXUnits/cFXGUIIdentity.h"
#include "ZEMCommon/TouchScreen/FXUnits/cFXUnit.h"

#include <QColor>
#include <QPaintEvent>
#include <QPainter>
#include <QString>

#include <cstdio>

namespace FXControlUnitBase
{
// What the panel shows where no background covers it.
const QColor cNoBackground(50, 250, 50);
} // namespace FXControlUnitBase

cFXControlUnitBase::cFXControlUnitBase(const char* name, cFormBase* parent, cFXUnit* fxUnit, eFXUnitType fxUnitType,
                                       const sFXUnitContext& context)
    : cFormBase(parent)
    , mFXUnitType(fxUnitType)
    , mFXUnit(fxUnit)
    , mContext(context)
{
    setFixedSize(cFXGUIIdentity::GetFXSize());
    const QByteArray typeName = cFXGUIIdentity::GetSFXUnitType(fxUnitType).Name().toLocal8Bit();
    std::snprintf(mControlUnitName, sizeof mControlUnitName, "%s %s", name ? name : "", typeName.constData());
    setObjectName(QStringLiteral("FXControlUnitBase:%1:%2")
                      .arg(QString::fromLocal8Bit(mControlUnitName))
                      .arg(int(fxUnit->GetFXUnitNumber()) + 1));
    setStyleSheet(QStringLiteral("background-color: rgb(50, 250, 50);"));
    setAttribute(Qt::WA_OpaquePaintEvent);
}

cFXControlUnitBase::~cFXControlUnitBase() = default;

void cFXControlUnitBase::CreateBackgroundPixmap(QImage image)
{
    mBackgroundPixmap = QPixmap::fromImage(image);
    mScaledBackground = QPixmap();
}

void cFXControlUnitBase::Resize()
{
    setFixedSize(cFXGUIIdentity::GetFXSize());
}

void cFXControlUnitBase::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    // An opaque widget must cover every pixel it is asked for.
    if (mBackgroundPixmap.isNull())
    {
        painter.fillRect(event->rect(), FXControlUnitBase::cNoBackground);
        return;
    }
    if (mScaledBackground.size() != size())
    {
        // Scaled smoothly, once per size: read pixel by pixel, a face
        // smaller than its design loses rows of its engraved names.
        mScaledBackground = mBackgroundPixmap.size() == size() ? mBackgroundPixmap
                                                               : cPictureWork::SmoothScaled(mBackgroundPixmap, size());
    }
    painter.drawPixmap(event->rect(), mScaledBackground, event->rect());
}

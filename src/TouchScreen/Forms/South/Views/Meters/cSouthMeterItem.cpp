#include "QtGUIComponents/Widgets/Drawing/cPictureWork.h"
#include "TouchScreen/Forms/South/Views/Meters/cSouthMeterItem.h"

#include "QtGUIComponents/KVNetDrivers/ControlPictures.h"
#include "QtGUIComponents/KVNetDrivers/cMeterBarQmlItem.h"
#include "QtGUIComponents/KVNetDrivers/cQtSignalSlotDrivers.h"

#include <QImage>
#include <QPainter>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QUrl>

#include <algorithm>
#include <cmath>
#include <memory>

namespace SouthMeterItemDetail
{
const QColor cBackgroundColour(Qt::black);
constexpr double cPeakThickness = 2;
// The shared meter's bar picture is named for the range raised by 18 dB.
constexpr int cPictureRangeOffset = 4608;

// The background, the lit part of the bar and the line at the peak, in
// that order; the last two share the bar's texture. The node keeps the
// textures: its children go after them and never touch them.
class cMeterNode : public QSGNode
{
public:
    QSGImageNode* mBackground = nullptr;
    QSGImageNode* mLit = nullptr;
    QSGImageNode* mPeak = nullptr;
    std::unique_ptr<QSGTexture> mBackgroundTexture;
    std::unique_ptr<QSGTexture> mBarTexture;
};

double Clamped(float position)
{
    return std::isnan(position) ? 0.0 : std::max(0.0, std::min(1.0, double(position)));
}

// As QML's Math.round.
double RoundedHeight(double position, double height)
{
    return std::floor(position * height + 0.5);
}

QSGImageNode* MakeImageNode(QQuickWindow* window, QSGNode* parent)
{
    QSGImageNode* node = window->createImageNode();
    node->setFiltering(QSGTexture::Nearest);
    parent->appendChildNode(node);
    return node;
}

// The shared meter's own picture: the meter's size rounded, which cuts
// off what lies beyond it.
QSize PictureSize(double width, double height)
{
    return QSize(std::max(1, qRound(width)), std::max(1, qRound(height)));
}

// A rectangle's edges on whole pixels, as a picture drawn unscaled is placed.
QRectF Snapped(const QRectF& rect)
{
    if (rect.isEmpty())
        return QRectF();
    return QRectF(QPointF(qRound(rect.left()), qRound(rect.top())),
                  QPointF(qRound(rect.right()), qRound(rect.bottom())));
}
} // namespace SouthMeterItemDetail

cSouthMeterItem::cSouthMeterItem(QQuickItem* parent)
    : QQuickItem(parent)
{
    setFlag(ItemHasContents);
}

cQtSignalSlotMeterDriver* cSouthMeterItem::driver() const
{
    return mDriver.data();
}

void cSouthMeterItem::setDriver(cQtSignalSlotMeterDriver* driver)
{
    if (driver == mDriver)
        return;
    if (mDriver)
        disconnect(mDriver, nullptr, this, nullptr);
    mDriver = driver;
    if (driver != nullptr)
    {
        connect(driver, QOverload<>::of(&cQtSignalSlotMeterDriver::ValueChanged), this, &cSouthMeterItem::FollowLevels);
        connect(driver, &cQtSignalSlotMeterDriver::PeakChanged, this, &cSouthMeterItem::FollowLevels);
        connect(driver, &cQtSignalSlotMeterDriver::BottomOfMeterChanged, this, &cSouthMeterItem::FollowRange);
        connect(driver, &cQtSignalSlotMeterDriver::TopOfMeterChanged, this, &cSouthMeterItem::FollowRange);
        connect(driver, &QObject::destroyed, this, [this] {
            FollowRange();
            emit driverChanged();
        });
    }
    FollowRange();
    emit driverChanged();
}

void cSouthMeterItem::setStyle(const QString& style)
{
    if (style == mStyle)
        return;
    mStyle = style;
    FollowRange();
    emit styleChanged();
}

void cSouthMeterItem::setInverted(bool inverted)
{
    if (inverted == mInverted)
        return;
    mInverted = inverted;
    AppearanceChanged();
}

void cSouthMeterItem::setBorder(double border)
{
    if (border == mBorder)
        return;
    mBorder = border;
    AppearanceChanged();
}

void cSouthMeterItem::setBorderColour(const QColor& colour)
{
    if (colour == mBorderColour)
        return;
    mBorderColour = colour;
    AppearanceChanged();
}

void cSouthMeterItem::setRadius(double radius)
{
    if (radius == mRadius)
        return;
    mRadius = radius;
    AppearanceChanged();
}

void cSouthMeterItem::AppearanceChanged()
{
    mBackgroundDirty = true;
    update();
    emit appearanceChanged();
}

void cSouthMeterItem::FollowRange()
{
    using namespace SouthMeterItemDetail;
    // No driver, or a range whose top is not above its bottom: an empty meter.
    mRanged = mDriver && mDriver->GetTopOfMeter() > mDriver->GetBottomOfMeter();
    const QString source = mRanged ? QStringLiteral("image://graphicsfactory/%1 Min:**%2** Max:**%3** ")
                                         .arg(mStyle)
                                         .arg(int(mDriver->GetBottomOfMeter()) + cPictureRangeOffset)
                                         .arg(int(mDriver->GetTopOfMeter()) + cPictureRangeOffset)
                                   : QString();
    if (source != mSource)
    {
        mSource = source;
        UpdatePicture();
    }
    FollowLevels();
}

void cSouthMeterItem::FollowLevels()
{
    using namespace SouthMeterItemDetail;
    const bool ranged = mRanged && mDriver;
    const double level = ranged ? Clamped(mDriver->GetValuePosition()) : 0;
    const double peak = ranged ? std::max(level, Clamped(mDriver->GetPeakPosition())) : 0;
    const double lit = RoundedHeight(level, height());
    const double peakHeight = RoundedHeight(peak, height());
    if (lit == mLitHeight && peakHeight == mPeakHeight)
        return;
    mLitHeight = lit;
    mPeakHeight = peakHeight;
    update();
    emit levelsChanged();
}

void cSouthMeterItem::UpdatePicture()
{
    // The bar's picture at the meter's size in whole pixels, as the shared
    // meter asks for it.
    mPictureSize = SouthMeterItemDetail::PictureSize(width(), height());
    if (isComponentComplete())
        mPicture = ControlPictures::FromSource(this, QUrl(mSource), mPictureSize);
    mPictureDirty = true;
    update();
}

void cSouthMeterItem::componentComplete()
{
    QQuickItem::componentComplete();
    UpdatePicture();
}

void cSouthMeterItem::geometryChanged(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    QQuickItem::geometryChanged(newGeometry, oldGeometry);
    if (newGeometry.size() == oldGeometry.size())
        return;
    mBackgroundDirty = true;
    if (SouthMeterItemDetail::PictureSize(width(), height()) != mPictureSize)
        UpdatePicture();
    FollowLevels();
    update();
}

QSGNode* cSouthMeterItem::updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData*)
{
    using namespace SouthMeterItemDetail;
    const double w = width();
    const double h = height();
    if (w <= 0 || h <= 0)
    {
        delete oldNode;
        mBackgroundDirty = mPictureDirty = true;
        return nullptr;
    }
    auto* node = static_cast<cMeterNode*>(oldNode);
    if (node == nullptr)
    {
        node = new cMeterNode;
        node->mBackground = MakeImageNode(window(), node);
        mBackgroundDirty = mPictureDirty = true;
    }

    if (mBackgroundDirty)
    {
        // Drawn once for the size and look, as the shared meter draws it
        // into its own picture.
        const QSize size = PictureSize(w, h);
        QImage background(size, QImage::Format_ARGB32_Premultiplied);
        background.fill(Qt::transparent);
        QPainter painter(&background);
        cMeterBarQmlItem::PaintBackground(painter, QRectF(0, 0, w, h), cBackgroundColour, mBorder, mBorderColour,
                                          mRadius);
        painter.end();
        std::unique_ptr<QSGTexture> texture(window()->createTextureFromImage(background));
        node->mBackground->setTexture(texture.get());
        node->mBackgroundTexture = std::move(texture);
        node->mBackground->setRect(QRectF(QPointF(), QSizeF(size)));
        node->mBackground->setSourceRect(QRectF(QPointF(), QSizeF(size)));
        mBackgroundDirty = false;
    }
    if (mPictureDirty)
    {
        // Without a picture both nodes are hidden below and keep the old one.
        if (!mPicture.isNull())
        {
            // Kept with an alpha channel even where the bar has none: the
            // software renderer works out what an opaque node hides below it
            // on every frame, which costs more than blending these few pixels.
            std::unique_ptr<QSGTexture> texture(window()->createTextureFromImage(
                cPictureWork::Converted(mPicture.toImage(), QImage::Format_ARGB32_Premultiplied)));
            // Made once there is a texture to show: a node never draws without one.
            if (node->mLit == nullptr)
            {
                node->mLit = MakeImageNode(window(), node);
                node->mPeak = MakeImageNode(window(), node);
            }
            node->mLit->setTexture(texture.get());
            node->mPeak->setTexture(texture.get());
            node->mBarTexture = std::move(texture);
        }
        mPictureDirty = false;
    }

    if (node->mLit == nullptr)
        return node;
    const cMeterBarQmlItem::sBarParts parts =
        cMeterBarQmlItem::BarParts(QSizeF(w, h), mPicture.isNull() ? QSizeF() : QSizeF(mPicture.size()), mLitHeight,
                                   mPeakHeight, mInverted, cPeakThickness);
    // On whole pixels of the shared meter's picture, where it draws them,
    // and cut off at its edges.
    const QRectF bounds(QPointF(), QSizeF(PictureSize(w, h)));
    const QRectF litTarget = Snapped(parts.mLitTarget);
    const QRectF lit = litTarget & bounds;
    node->mLit->setRect(lit);
    node->mLit->setSourceRect(QRectF(parts.mLitSource.topLeft() + (lit.topLeft() - litTarget.topLeft()), lit.size()));
    node->mPeak->setRect(Snapped(parts.mPeakTarget) & bounds);
    node->mPeak->setSourceRect(parts.mPeakSource);
    return node;
}

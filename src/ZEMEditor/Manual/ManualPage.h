#pragma once

#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QSizeF>

// The manual's page: A4 with 20 mm margins, its layout in pixels of 96 to
// the inch whatever screen the writer runs beside.
namespace ManualPage
{
constexpr double cDotsPerInch = 96.0;
constexpr double cMarginMillimetres = 20.0;

inline QPageLayout Layout()
{
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                       QMarginsF(cMarginMillimetres, cMarginMillimetres, cMarginMillimetres, cMarginMillimetres),
                       QPageLayout::Millimeter);
}

inline QSizeF TextArea()
{
    const QSizeF page = QPageSize(QPageSize::A4).size(QPageSize::Millimeter);
    const double pixels = cDotsPerInch / 25.4;
    return QSizeF((page.width() - 2 * cMarginMillimetres) * pixels, (page.height() - 2 * cMarginMillimetres) * pixels);
}
} // namespace ManualPage

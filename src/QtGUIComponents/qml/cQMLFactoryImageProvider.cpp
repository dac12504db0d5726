#include "QtGUIComponents/qml/cQMLFactoryImageProvider.h"

#include "KVNet/Core/cTrace.h"
#include "QtGUIComponents/Widgets/Drawing/GraphicsFactoryLifetime.h"
#include "QtGUIComponents/Widgets/Drawing/cGraphicsFactory.h"
#include "QtGUIComponents/qml/cPictureTextureFactory.h"

#include <QImage>
#include <QPixmap>
#include <QReadWriteLock>

namespace QMLFactoryImageProviderDetail
{
using tElement = QPixmap (cGraphicsFactory::*)(QSize, QString);

enum eMatch
{
    BEGINS,
    CONTAINS
};

// In order: the first rule that matches an id decides.
struct sRule
{
    const char* mText;
    eMatch mMatch;
    tElement mElement;
};

const sRule kRules[] = {
    {"ICON", BEGINS, &cGraphicsFactory::GetIcon},
    {"CELL", BEGINS, &cGraphicsFactory::GetCell},
    {"SLIDER", BEGINS, &cGraphicsFactory::GetListboxSlider},
    {"GR_METER", CONTAINS, &cGraphicsFactory::GetMeterGradient},
    {"TINY_METER", CONTAINS, &cGraphicsFactory::GetMeterGradient},
    {"METER_STYLE_", BEGINS, &cGraphicsFactory::GetScaledMeter},
    {"METER_STEREO_STYLE_", BEGINS, &cGraphicsFactory::GetScaledStereoMeter},
    {"METER_SCALE", BEGINS, &cGraphicsFactory::GetSeparateMeterScale},
    {"BUTTON", BEGINS, &cGraphicsFactory::GetButtonPixmap},
    {"TAB", BEGINS, &cGraphicsFactory::GetTabBackground},
    {"ROTARY_DIAL", BEGINS, &cGraphicsFactory::GetRotaryDial},
    {"ROTARY", BEGINS, &cGraphicsFactory::GetRotary},
    {"VALUE", BEGINS, &cGraphicsFactory::GetValueWidgetBase},
    {"PANEL", BEGINS, &cGraphicsFactory::GetPanel},
    {"PAN", BEGINS, &cGraphicsFactory::GetPanWidgetBase},
    {"LIST_SELECTION_HANDLE", BEGINS, &cGraphicsFactory::GetListSelectionWidgetHandle},
    {"LIST_SELECTION", BEGINS, &cGraphicsFactory::GetListSelectionWidgetBase},
    {"LIST_ITEM", BEGINS, &cGraphicsFactory::GetListboxItemBackground},
    {"LIST_BOX_BACKGROUND", BEGINS, &cGraphicsFactory::GetListboxBackground},
    {"FX_BUTTON_LOGO_OFF", BEGINS, &cGraphicsFactory::GetIcon},
    {"COPY_INDICATOR_ICON", BEGINS, &cGraphicsFactory::GetIcon},
    {"PASTE_INDICATOR_ICON", BEGINS, &cGraphicsFactory::GetIcon},
    {"RESET_INDICATOR_ICON", BEGINS, &cGraphicsFactory::GetIcon},
    {"WHITE_LOCK", BEGINS, &cGraphicsFactory::GetIcon},
    {"LISTEN_INDICATOR_ICON", BEGINS, &cGraphicsFactory::GetIcon},
    // Fader ids choose their element by a second word.
    {"FADER_STYLE_", BEGINS, nullptr},
    {"EDITOR_ARROW", BEGINS, &cGraphicsFactory::GetCustomWidget},
    {"GLOW_EFFECT", BEGINS, &cGraphicsFactory::GetCustomWidget},
    {"LED", BEGINS, &cGraphicsFactory::GetCustomWidget},
    {"RADIO_BUTTON", BEGINS, &cGraphicsFactory::GetCustomWidget},
};

const sRule* RuleFor(const QString& name)
{
    for (const sRule& rule : kRules)
    {
        const QLatin1String text(rule.mText);
        if (rule.mMatch == BEGINS ? name.startsWith(text) : name.contains(text))
            return &rule;
    }
    return nullptr;
}

// The element name of an id: "BI_" asks for the element at whatever size the
// id gives, even none.
QString ElementName(const QString& id)
{
    return id.startsWith(QLatin1String("BI_")) ? id.mid(3) : id;
}

// The stand-in for a name no rule knows: the requested size in opaque
// magenta, its error told.
QImage UnknownStandIn(const QString& name, const QSize& requestedSize, QSize* size)
{
    KV_ERR("Unhandled style in cQMLFactoryImageProvider: %s", name.toUtf8().constData());
    QImage magenta(requestedSize, QImage::Format_ARGB32_Premultiplied);
    magenta.fill(QColor(255, 0, 255, 255));
    if (size != nullptr)
        *size = requestedSize;
    return magenta;
}

} // namespace QMLFactoryImageProviderDetail

cQMLFactoryImageProvider::cQMLFactoryImageProvider()
    : QQuickImageProvider(QQmlImageProviderBase::Texture, QQmlImageProviderBase::ForceAsynchronousImageLoading)
{
}

QQuickTextureFactory* cQMLFactoryImageProvider::requestTexture(const QString& id, QSize* size,
                                                               const QSize& requestedSize)
{
    using namespace QMLFactoryImageProviderDetail;
    // The stand-in for an unknown id is not the factory's: it is kept, and
    // its error told once. It is made as an image: this runs on the
    // image-loading thread, where the provider makes no pixmap of its own.
    const QString name = ElementName(id);
    if (RuleFor(name) == nullptr)
    {
        const QImage standIn = UnknownStandIn(name, requestedSize, size);
        return standIn.isNull() ? nullptr : QQuickTextureFactory::textureFactoryForImage(standIn);
    }
    const QPixmap pixmap = requestPixmap(id, size, requestedSize);
    if (pixmap.isNull())
        return nullptr;
    return new cPictureTextureFactory(
        [id, requestedSize] {
            cQMLFactoryImageProvider provider;
            QSize size;
            return cPictureTextureFactory::TextureImage(provider.requestPixmap(id, &size, requestedSize).toImage());
        },
        pixmap.size());
}

QPixmap cQMLFactoryImageProvider::requestPixmap(const QString& id, QSize* size, const QSize& requestedSize)
{
    using namespace QMLFactoryImageProviderDetail;
    const QString name = ElementName(id);
    const bool anySize = name.size() != id.size(); // "BI_" taken off

    const sRule* rule = RuleFor(name);
    if (rule == nullptr)
        return QPixmap::fromImage(UnknownStandIn(name, requestedSize, size));

    // The factories stay until the picture is drawn.
    const QReadLocker factoriesStay(&GraphicsFactoryLifetimeLock());
    cGraphicsFactory* factory = cGraphicsFactory::Instance();
    tElement element = rule->mElement;
    QSize elementSize = requestedSize;
    if (!anySize && (requestedSize.width() <= 0 || requestedSize.height() <= 0))
    {
        // An Image that gives no source size (or one side of it) has an
        // icon at its natural size, or at that size scaled to the side it
        // gives; any other element has no size of its own.
        const QSize natural = element == &cGraphicsFactory::GetIcon ? factory->GetIconNaturalSize(name) : QSize();
        elementSize = cPictureTextureFactory::AskedSize(natural, requestedSize);
        if (elementSize.isEmpty())
        {
            KV_ERR("Picture %s asked for without a size: it has no size of its own", name.toUtf8().constData());
            return QPixmap();
        }
    }
    QString style = name;
    if (element == &cGraphicsFactory::GetListboxSlider)
        elementSize = QSize(40, 20);
    else if (element == &cGraphicsFactory::GetButtonPixmap)
        style = name.mid(7); // after "BUTTON_"
    else if (element == nullptr)
        element = name.contains(QLatin1String("KNOB"))         ? &cGraphicsFactory::GetFaderKnob
                  : name.contains(QLatin1String("BACKGROUND")) ? &cGraphicsFactory::GetFaderBackground
                                                               : nullptr;
    const QPixmap pixmap = element != nullptr ? (factory->*element)(elementSize, style) : QPixmap();
    if (size != nullptr)
        *size = pixmap.size();
    return pixmap;
}

/*
 * Keeps three page kinds, their dirty marks, the current page and the two button states for a QML
 * view, and turns what the view calls into signals. Each setter compares first and emits after
 * storing, so a repeated value causes no signal and a receiver reads the new state. The
 * constructor must register the resources, the type and the context property before it loads the
 * QML source, which uses them.
 */
#include "TouchScreen/Forms/East/Setup/cEastSetupQuickForm.h"

#include "KVNet/Core/cTrace.h"

#include <QQmlContext>
#include <QQmlEngine>
#include <QUrl>

// The chooser's QML files, compiled into this library (outside any
// namespace, as the resource initialiser needs).
static void InitialiseEastSetupResources()
{
    // Resources in a static library can be dropped by the linker unless something refers to them;
    // this call is that reference. Without it the qrc address below would not load.
    Q_INIT_RESOURCE(East);
}

cEastSetupQuickForm::cEastSetupQuickForm(eTouchScreenType type, QWidget* parent)
    : cQQuickWidgetWithOwnContext(parent)
    , mPageTypes({None, None, None})
    , mAvailableTypes({GateAndCompressor, Compressor, Gate, SendLevels, FX, Scenes})
    , mTouchScreenType(type)
{
    if (mPageTypes.size() != cPages)
        KV_ERR("Number of default page type != 3");
    InitialiseEastSetupResources();
    qmlRegisterUncreatableType<cEastSetupQuickForm>("EastConfig", 1, 0, "EastSetupQuickForm",
                                                    QStringLiteral("Do not create instances of this"));
    // Set before setSource, because bindings in the QML are evaluated while it loads and would
    // find the name undefined.
    GetPageContext()->setContextProperty(QStringLiteral("_EastSetupQuickForm"), this);
    setResizeMode(QQuickWidget::SizeRootObjectToView);
    setSource(QUrl(QStringLiteral("qrc:/East/EastSetupForm.qml")));
    setAttribute(Qt::WA_AcceptTouchEvents);
    setFocusPolicy(Qt::NoFocus);
}

QVariantList cEastSetupQuickForm::GetAvailableTypes() const
{
    QVariantList types;
    for (int type : mAvailableTypes)
        types << type;
    return types;
}

void cEastSetupQuickForm::optionsPressed(UBYTE PageIndex)
{
    emit OptionsPressed(PageIndex);
}

cEastSetupQuickForm::eEastSetupAvailableTypes cEastSetupQuickForm::getPageType(UBYTE PageIndex) const
{
    // An index beyond the last page reads as None, so a view can ask without a check of its own.
    return PageIndex < mPageTypes.size() ? mPageTypes[PageIndex] : None;
}

void cEastSetupQuickForm::EmitTypeChanged(UBYTE PageIndex)
{
    // QML properties need one notify signal each, so the index is turned into the matching signal.
    // Index 2 takes the default branch; setPageType has already refused larger ones.
    switch (PageIndex)
    {
    case 0:
        emit page1TypeChanged();
        break;
    case 1:
        emit page2TypeChanged();
        break;
    default:
        emit page3TypeChanged();
        break;
    }
}

void cEastSetupQuickForm::setPageType(UBYTE PageIndex, eEastSetupAvailableTypes Type, bool InhibitPageTypeChanged)
{
    if (PageIndex >= cPages)
    {
        KV_ERR("Attempt to set page index greater than 2");
        return;
    }
    if (mPageTypes[PageIndex] == Type)
        return;
    mPageTypes[PageIndex] = Type;
    // The inhibit flag holds back just this signal. The property's own notification still goes out
    // below, so the view redraws in both cases.
    if (!InhibitPageTypeChanged)
        emit PageTypeChanged(PageIndex);
    EmitTypeChanged(PageIndex);
}

void cEastSetupQuickForm::setPageType(UBYTE PageIndex, eEastSetupAvailableTypes Type)
{
    setPageType(PageIndex, Type, false);
}

void cEastSetupQuickForm::switchPages(UBYTE SourcePageIndex, UBYTE DestPageIndex)
{
    if (SourcePageIndex >= cPages || DestPageIndex >= cPages)
    {
        KV_ERR("Attempt to switch pages with index greater than 2");
        return;
    }
    // Saved first, since the next call overwrites the source page's kind.
    const eEastSetupAvailableTypes source = mPageTypes[SourcePageIndex];
    // Both writes are inhibited so that a swap is reported as one PageSwitchRequest and not as two
    // changes of kind. The request is emitted even when both pages have the same kind, since their
    // contents may still differ.
    setPageType(SourcePageIndex, mPageTypes[DestPageIndex], true);
    setPageType(DestPageIndex, source, true);
    emit PageSwitchRequest(SourcePageIndex, DestPageIndex);
}

void cEastSetupQuickForm::applyPressed()
{
    emit ApplyPressed();
}

void cEastSetupQuickForm::discardPressed()
{
    emit DiscardPressed();
}

void cEastSetupQuickForm::setCurrentPageIndex(UBYTE PageIndex)
{
    if (PageIndex == mCurrentPageIndex)
        return;
    mCurrentPageIndex = PageIndex;
    emit currentPageIndexChanged();
    emit ChangePhysicalPageIndex();
}

void cEastSetupQuickForm::NetworkSetCurrentPageIndex(UBYTE PageIndex)
{
    if (PageIndex == mCurrentPageIndex)
        return;
    mCurrentPageIndex = PageIndex;
    // Unlike setCurrentPageIndex, this does not emit ChangePhysicalPageIndex: the change came from
    // outside, and reporting it would send it back there.
    emit currentPageIndexChanged();
}

void cEastSetupQuickForm::SetOptionsDirty(UBYTE PageIndex, bool dirty)
{
    if (PageIndex >= cPages)
    {
        KV_ERR("PageIndex out of range");
        return;
    }
    if (mOptionsDirty[PageIndex] == dirty)
        return;
    mOptionsDirty[PageIndex] = dirty;
    switch (PageIndex)
    {
    case 0:
        emit page1OptionsDirtyChanged();
        break;
    case 1:
        emit page2OptionsDirtyChanged();
        break;
    default:
        emit page3OptionsDirtyChanged();
        break;
    }
}

void cEastSetupQuickForm::SetApplyEnabled(bool enabled)
{
    if (enabled == mApplyEnabled)
        return;
    mApplyEnabled = enabled;
    emit applyEnabledChanged();
}

void cEastSetupQuickForm::SetDiscardEnabled(bool enabled)
{
    if (enabled == mDiscardEnabled)
        return;
    mDiscardEnabled = enabled;
    emit discardEnabledChanged();
}

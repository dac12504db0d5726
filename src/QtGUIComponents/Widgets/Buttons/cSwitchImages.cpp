/*
 * Stores the pictures of switches per state and display state, and caches whole sets by size and
 * style. A set made through the cache can drop its pictures and have them drawn again: reading,
 * writing and painting call MakeAgainIfGivenBack before they touch the stored pixmaps or words.
 * The factory notes which widgets use such a set, so GiveBackIfUnshown can tell when none of them
 * is visible. Sets stay owned by the factory even after the cache has forgotten them.
 */
#include "QtGUIComponents/Widgets/Buttons/cSwitchImages.h"

#include "KVNet/Core/cTrace.h"
#include "QtGUIComponents/Widgets/Bases/cLazyInstance.h"
#include "QtGUIComponents/Widgets/Drawing/cDrawingUtility.h"
#include "QtGUIComponents/Widgets/Texts/cPaintedTexts.h"

#include <QPainter>
#include <QWidget>

#include <algorithm>
#include <memory>
#include <utility>

cSwitchImageFactoryInterface* gProjectSwitchImageFactory = nullptr;

cSwitchImages::cSwitchImages(unsigned char numberOfStates)
    : mNumberOfStates(numberOfStates)
    , mStatePixmaps(numberOfStates)
    , mStateWords(numberOfStates)
{
}

bool cSwitchImages::IsValid(UBYTE stateIndex, int displayState, const char* operation) const
{
    // The display state indexes an array of three, so it is checked as an int along with the state
    // index.
    if (stateIndex < mNumberOfStates && displayState >= DISPLAY_STATE_UP && displayState <= DISPLAY_STATE_DISABLED)
        return true;
    KV_ERR("cSwitchImages::%s: mNumberOfStates: %d,  StateIndex: %d,  DisplayState: %d", operation,
           static_cast<int>(mNumberOfStates), static_cast<int>(stateIndex), displayState);
    return false;
}

void cSwitchImages::GiveBack()
{
    // Only a set with a recorded size and style can be drawn again, so others keep their pictures.
    if (!mRemakable || mGivenBack)
        return;
    // Each state's entry is emptied but not removed, so the vectors keep their length and indices
    // that pass IsValid stay usable.
    for (auto& pixmaps : mStatePixmaps)
        pixmaps = {};
    for (auto& words : mStateWords)
        words = {};
    mGivenBack = true;
}

void cSwitchImages::MakeAgainIfGivenBack() const
{
    if (!mGivenBack)
        return;
    // Cleared before the attempt, so a failure is traced once and not retried at each paint; the
    // set then goes on with null pixmaps.
    mGivenBack = false;
    // The project's factory is asked directly, because the cache would answer with this very set.
    // The new set is only a carrier: its contents are moved over and it is deleted on return.
    std::unique_ptr<cSwitchImages> made(gProjectSwitchImageFactory != nullptr
                                            ? gProjectSwitchImageFactory->GetSwitchImages(mMadeSize, mMadeStyle)
                                            : nullptr);
    // mNumberOfStates is constant and bounds every index, so vectors of another length must not be
    // taken over.
    if (!made || made->mNumberOfStates != mNumberOfStates)
    {
        KV_ERR("cSwitchImages: the pictures of %s could not be made again", mMadeStyle.toUtf8().constData());
        return;
    }
    mStatePixmaps = std::move(made->mStatePixmaps);
    mStateWords = std::move(made->mStateWords);
}

void cSwitchImages::SetPixmap(UBYTE stateIndex, eDisplayState displayState, QPixmap pixmap)
{
    if (!IsValid(stateIndex, displayState, "SetPixmap"))
        return;
    // Drawing again replaces all the pictures, so it has to come before the store or it would
    // later overwrite the new pixmap.
    MakeAgainIfGivenBack();
    QPixmap& stored = mStatePixmaps[stateIndex][displayState];
    if (!stored.isNull())
        KV_ERR("cSwitchImages::SetPixmap() where a Pixmap already exists! Are you sure you meant to do this?");
    stored = std::move(pixmap);
    // The words belonged to the previous picture; a caller with words for the new one sets them
    // after the pixmap.
    mStateWords[stateIndex][displayState].clear();
}

void cSwitchImages::SetPixmapFromFile(UBYTE stateIndex, eDisplayState displayState, const char* fileName)
{
    const QImage picture(QString::fromUtf8(fileName));
    SetPixmap(stateIndex, displayState, QPixmap::fromImage(picture));
    // The words follow SetPixmap, which clears them. The range test here avoids a second trace for
    // an index that SetPixmap has already rejected.
    if (!picture.isNull() && stateIndex < mNumberOfStates && displayState <= DISPLAY_STATE_DISABLED)
        SetWords(stateIndex, displayState, PictureWords::Of(picture));
}

void cSwitchImages::SetWords(UBYTE stateIndex, eDisplayState displayState, QList<PictureWords::sWord> words)
{
    if (!IsValid(stateIndex, displayState, "SetWords"))
        return;
    MakeAgainIfGivenBack();
    mStateWords[stateIndex][displayState] = std::move(words);
}

QList<PictureWords::sWord> cSwitchImages::GetWords(UBYTE stateIndex, eDisplayState displayState) const
{
    if (!IsValid(stateIndex, displayState, "GetWords"))
        return {};
    MakeAgainIfGivenBack();
    return mStateWords[stateIndex][displayState];
}

QPixmap cSwitchImages::GetPixmap(UBYTE stateIndex, eDisplayState displayState, const char* operation) const
{
    if (!IsValid(stateIndex, displayState, operation))
        return QPixmap();
    MakeAgainIfGivenBack();
    return mStatePixmaps[stateIndex][displayState];
}

QPixmap cSwitchImages::GetUpPixmap(UBYTE stateIndex) const
{
    return GetPixmap(stateIndex, DISPLAY_STATE_UP, "GetUpPixmap");
}

QPixmap cSwitchImages::GetDownPixmap(UBYTE stateIndex) const
{
    return GetPixmap(stateIndex, DISPLAY_STATE_DOWN, "GetDownPixmap");
}

QPixmap cSwitchImages::GetDisabledPixmap(UBYTE stateIndex) const
{
    return GetPixmap(stateIndex, DISPLAY_STATE_DISABLED, "GetDisabledPixmap");
}

void cSwitchImages::Paint(QWidget* widget, UBYTE stateIndex, eDisplayState displayState, int top, int right, int bottom,
                          int left)
{
    const int display = displayState;
    if (display < DISPLAY_STATE_UP || display > DISPLAY_STATE_DISABLED || widget == nullptr ||
        stateIndex >= mNumberOfStates)
    {
        KV_ERR("cSwitchImages::Paint: mNumberOfStates: %d,  StateIndex: %d,  DisplayState: %d,  %s",
               static_cast<int>(mNumberOfStates), static_cast<int>(stateIndex), display,
               widget != nullptr ? widget->objectName().toUtf8().constData() : "NULL");
        return;
    }
    MakeAgainIfGivenBack();
    // Painting on a widget is allowed only during its paint event, so Paint has to be called from
    // there.
    QPainter painter(widget);
    cDrawingUtility::SetHighQuality(painter);
    const QPixmap& pixmap = mStatePixmaps[stateIndex][display];
    if (pixmap.isNull())
        return;
    // For a 100 by 40 widget with margins 2, 3, 4, 5 (top, right, bottom, left) the target starts
    // at (5, 2) and measures 92 by 34; the pixmap is stretched to fill it.
    const QRectF target(left, top, widget->width() - left - right, widget->height() - top - bottom);
    painter.drawPixmap(target, pixmap, QRectF(pixmap.rect()));
    // Words are kept in pixmap pixels, so the pixmap's size goes along with the target.
    PaintedTexts::NotePicture(painter, target, QSizeF(pixmap.size()), mStateWords[stateIndex][display]);
}

std::atomic<cSwitchImageFactory*> cSwitchImageFactory::sInstance{nullptr};

cSwitchImageFactory* cSwitchImageFactory::Instance()
{
    return LazyInstance::Get(sInstance, [] { return new cSwitchImageFactory; });
}

void cSwitchImageFactory::DeleteInstance()
{
    LazyInstance::Delete(sInstance);
}

cSwitchImageFactory::~cSwitchImageFactory()
{
    // Widgets hold plain pointers to these sets, so none may paint from them after this.
    for (cSwitchImages* images : mOwnedSets)
        delete images;
}

unsigned char cSwitchImageFactory::GetDefaultNumberOfSwitchStates(QString style) const
{
    if (gProjectSwitchImageFactory == nullptr)
        return 2;
    return gProjectSwitchImageFactory->GetDefaultNumberOfSwitchStates(style);
}

cSwitchImages* cSwitchImageFactory::GetSwitchImages(QSize size, QString style)
{
    if (cSwitchImages* images = GetSwitchImagesByKey(size, style))
        return images;
    cSwitchImages* images =
        gProjectSwitchImageFactory != nullptr ? gProjectSwitchImageFactory->GetSwitchImages(size, style) : nullptr;
    if (images != nullptr)
    {
        // Size and style are what MakeAgainIfGivenBack passes to the project's factory to get the
        // same pictures.
        images->mRemakable = true;
        images->mMadeSize = size;
        images->mMadeStyle = style;
    }
    // A null result is stored too but reads as a miss, so the next request asks the project's
    // factory again.
    SetSwitchImagesByKey(size, style, images);
    return images;
}

cSwitchImages* cSwitchImageFactory::GetSwitchImages(QSize size, QString style, QWidget* user)
{
    cSwitchImages* images = GetSwitchImagesByKey(size, style);
    if (images == nullptr && user != nullptr && !user->isVisible() && gProjectSwitchImageFactory != nullptr)
    {
        // For a switch not on screen (a form built ahead, a page not shown
        // yet) the set's pictures are drawn when it is first read or
        // painted: many such switches are never shown.
        images = new cSwitchImages(gProjectSwitchImageFactory->GetDefaultNumberOfSwitchStates(style));
        images->mRemakable = true;
        images->mMadeSize = size;
        images->mMadeStyle = style;
        // Starting as given back makes the first read or paint draw the pictures. The default
        // state count used above must equal that of the set the project's factory then makes, or
        // it is rejected.
        images->mGivenBack = true;
        SetSwitchImagesByKey(size, style, images);
    }
    else if (images == nullptr)
        images = GetSwitchImages(size, style);
    if (images != nullptr && images->mRemakable)
    {
        QList<QPointer<QWidget>>& users = mUsers[images];
        if (!users.contains(user))
            users.append(user);
    }
    return images;
}

void cSwitchImageFactory::GiveBackIfUnshown(cSwitchImages* images)
{
    // Only a set of this cache's, still its own for the key: one forgotten
    // (the scale changed) would be made again at another scale.
    const auto found = mUsers.find(images);
    // A null set is never entered in mUsers, so it stops at the first test and is not
    // dereferenced.
    if (found == mUsers.end() || GetSwitchImagesByKey(images->mMadeSize, images->mMadeStyle) != images)
        return;
    QList<QPointer<QWidget>>& users = found.value();
    // A QPointer turns null when its widget is deleted; dropping those lets the loop call
    // isVisible on the rest.
    users.removeAll(QPointer<QWidget>());
    for (const QPointer<QWidget>& user : qAsConst(users))
        if (user->isVisible())
            return;
    images->GiveBack();
}

cSwitchImages* cSwitchImageFactory::GetSwitchImagesByKey(QSize size, QString style) const
{
    return mSwitchImagesCache.value(cStyleKey{size, style}, nullptr);
}

void cSwitchImageFactory::SetSwitchImagesByKey(QSize size, QString style, cSwitchImages* images)
{
    mSwitchImagesCache.insert(cStyleKey{size, style}, images);
    // A set may be stored under several keys but is listed once, so the destructor deletes it
    // once. A set replaced under its key stays listed.
    if (images != nullptr && std::find(mOwnedSets.begin(), mOwnedSets.end(), images) == mOwnedSets.end())
        mOwnedSets.push_back(images);
}

void cSwitchImageFactory::ClearCache()
{
    mSwitchImagesCache.clear();
    // Without its users a forgotten set is no longer found by GiveBackIfUnshown. mOwnedSets is
    // left as it is, since widgets may still hold those sets.
    mUsers.clear();
}

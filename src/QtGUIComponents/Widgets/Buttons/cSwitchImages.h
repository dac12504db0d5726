#pragma once

// Switch image sets: per state, the up, down and disabled pixmap of a
// button or selector, and the factory that hands them out by widget size
// and switch style, building each distinct set once through the project's
// switch image factory. A picture read from a file keeps the words drawn
// into it (PictureWords), noted as painted texts where a switch shows it.

#include "KVNet/Core/KVTypes.h"
#include "QtGUIComponents/Widgets/Drawing/cGraphicsFactory.h"
#include "QtGUIComponents/Widgets/Texts/PictureWords.h"

#include <QHash>
#include <QList>
#include <QPixmap>
#include <QPointer>
#include <QSize>
#include <QString>

#include <array>
#include <atomic>
#include <vector>

class QWidget;

class cSwitchImages
{
public:
    enum eDisplayState
    {
        DISPLAY_STATE_UP = 0,
        DISPLAY_STATE_DOWN = 1,
        DISPLAY_STATE_DISABLED = 2
    };

    explicit cSwitchImages(unsigned char numberOfStates);
    virtual ~cSwitchImages() = default;

    // A state index or display state out of range is traced and ignored.
    // A pixmap set carries no words; one read from a file those its picture
    // carries.
    void SetPixmap(UBYTE stateIndex, eDisplayState displayState, QPixmap pixmap);
    void SetPixmapFromFile(UBYTE stateIndex, eDisplayState displayState, const char* fileName);
    // The words drawn into the pixmap of a state and display state, in its
    // pixels: for a pixmap made from another (a pressed or disabled look).
    void SetWords(UBYTE stateIndex, eDisplayState displayState, QList<PictureWords::sWord> words);
    // None for a state index out of range (traced).
    QList<PictureWords::sWord> GetWords(UBYTE stateIndex, eDisplayState displayState) const;
    // A null pixmap for a state index out of range (traced).
    QPixmap GetUpPixmap(UBYTE stateIndex) const;
    QPixmap GetDownPixmap(UBYTE stateIndex) const;
    QPixmap GetDisabledPixmap(UBYTE stateIndex) const;

    // Margins in the order top, right, bottom, left.
    void Paint(QWidget* widget, UBYTE stateIndex, eDisplayState displayState, int top, int right, int bottom, int left);

    // A set the switch image cache made for a size and style lets its
    // pictures go while none of its switches is on screen; they are made
    // again, the same, when the set is next read or painted. A set made
    // elsewhere keeps them.
    void GiveBack();
    bool IsGivenBack() const { return mGivenBack; }

    const unsigned char mNumberOfStates;

private:
    friend class cSwitchImageFactory;

    bool IsValid(UBYTE stateIndex, int displayState, const char* operation) const;
    QPixmap GetPixmap(UBYTE stateIndex, eDisplayState displayState, const char* operation) const;
    void MakeAgainIfGivenBack() const;

    mutable std::vector<std::array<QPixmap, 3>> mStatePixmaps;
    mutable std::vector<std::array<QList<PictureWords::sWord>, 3>> mStateWords;
    // Set by the cache for the sets it made.
    bool mRemakable = false;
    QSize mMadeSize;
    QString mMadeStyle;
    mutable bool mGivenBack = false;
};

class cSwitchImageFactoryInterface
{
public:
    virtual ~cSwitchImageFactoryInterface() {}
    virtual unsigned char GetDefaultNumberOfSwitchStates(QString style) const = 0;
    // The caller owns the set returned.
    virtual cSwitchImages* GetSwitchImages(QSize size, QString style) = 0;
};

// The project's switch images behind the cache; installed and deleted by
// the application.
extern cSwitchImageFactoryInterface* gProjectSwitchImageFactory;

// GUI thread only, apart from creating and deleting the instance.
class cSwitchImageFactory : public cSwitchImageFactoryInterface
{
public:
    static cSwitchImageFactory* Instance();
    static void DeleteInstance();
    ~cSwitchImageFactory() override;

    // 2 without a project factory.
    unsigned char GetDefaultNumberOfSwitchStates(QString style) const override;
    // The factory keeps the set; callers must not delete it.
    cSwitchImages* GetSwitchImages(QSize size, QString style) override;
    // The same, for a widget that shows the set: a set's pictures are given
    // back only while none of the widgets it was handed to is visible. A set
    // first asked for by a widget not visible is made without its pictures,
    // drawn when the set is first read or painted.
    cSwitchImages* GetSwitchImages(QSize size, QString style, QWidget* user);
    // What a widget hidden for a while calls: the set gives back its
    // pictures if it is still the cache's for its size and style and none of
    // its widgets is visible.
    void GiveBackIfUnshown(cSwitchImages* images);
    cSwitchImages* GetSwitchImagesByKey(QSize size, QString style) const;
    void SetSwitchImagesByKey(QSize size, QString style, cSwitchImages* images);
    // Forgets every set; widgets built earlier still paint from them, so the
    // sets are kept until the factory goes.
    void ClearCache();

private:
    cSwitchImageFactory() = default;

    QHash<cStyleKey, cSwitchImages*> mSwitchImagesCache;
    // Every set the factory was given, in the cache or forgotten by it.
    std::vector<cSwitchImages*> mOwnedSets;
    // The widgets each set was handed to (gone ones drop out).
    QHash<const cSwitchImages*, QList<QPointer<QWidget>>> mUsers;

    static std::atomic<cSwitchImageFactory*> sInstance;
};

#pragma once

// A fixed-capacity ring of T that overwrites its oldest element when full:
// the history of a histogram meter, shared by the histogram driver (which
// fills it) and the histogram widget (which reads it). Pushing never moves
// the storage. Element k counts from the oldest (k = 0 .. size() - 1).

#include <cstddef>
#include <utility>

template<typename T>
class circular_buffer
{
public:
    // A capacity of 0 is taken as 1: a ring without storage cannot hold the
    // value a push writes.
    explicit circular_buffer(size_t capacity)
        : mCapacity(capacity != 0 ? capacity : 1)
        , mItems(new T[mCapacity]())
    {
    }
    circular_buffer(const circular_buffer& other)
        : mCapacity(other.mCapacity)
        , mItems(new T[mCapacity])
        , mHead(other.mHead)
        , mTail(other.mTail)
        , mSize(other.mSize)
    {
        for (size_t i = 0; i < mCapacity; ++i)
            mItems[i] = other.mItems[i];
    }
    circular_buffer& operator=(const circular_buffer& other)
    {
        if (this != &other)
        {
            circular_buffer copy(other);
            Swap(copy);
        }
        return *this;
    }
    ~circular_buffer() { delete[] mItems; }

    void push_back(const T& value)
    {
        mTail = Next(mTail);
        mItems[mTail] = value;
        if (mSize == mCapacity)
            mHead = Next(mHead);
        else
            ++mSize;
    }
    void clear()
    {
        mHead = 1 % mCapacity;
        mTail = 0;
        mSize = 0;
    }

    size_t size() const { return mSize; }
    size_t capacity() const { return mCapacity; }
    bool empty() const { return mSize == 0; }
    bool full() const { return mSize == mCapacity; }

    // From the oldest; k below size().
    const T& operator[](size_t k) const { return mItems[(mHead + k) % mCapacity]; }
    T& operator[](size_t k) { return mItems[(mHead + k) % mCapacity]; }
    const T& front() const { return mItems[mHead]; }
    const T& back() const { return mItems[mTail]; }

private:
    size_t Next(size_t index) const { return index + 1 == mCapacity ? 0 : index + 1; }
    void Swap(circular_buffer& other)
    {
        std::swap(mCapacity, other.mCapacity);
        std::swap(mItems, other.mItems);
        std::swap(mHead, other.mHead);
        std::swap(mTail, other.mTail);
        std::swap(mSize, other.mSize);
    }

    size_t mCapacity;
    T* mItems;
    // A new ring: head 1, tail 0, so the first push lands where head points.
    size_t mHead = 1 % mCapacity;
    size_t mTail = 0;
    size_t mSize = 0;
};

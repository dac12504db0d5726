#pragma once

// A first-in first-out queue that keeps its elements in blocks of many, so
// that a queue of large records costs one allocation per block rather than one
// per record; the block emptied last is kept for the next one.

#include <array>
#include <cstddef>
#include <deque>
#include <memory>

template<typename tElement, std::size_t tBlockSize = 64>
class cBlockQueue
{
public:
    bool empty() const { return mSize == 0; }
    std::size_t size() const { return mSize; }

    tElement& front() { return (*mBlocks.front())[mHead]; }
    const tElement& front() const { return (*mBlocks.front())[mHead]; }
    tElement& back() { return (*this)[mSize - 1]; }
    tElement& operator[](std::size_t index)
    {
        const std::size_t at = mHead + index;
        return (*mBlocks[at / tBlockSize])[at % tBlockSize];
    }
    const tElement& operator[](std::size_t index) const
    {
        const std::size_t at = mHead + index;
        return (*mBlocks[at / tBlockSize])[at % tBlockSize];
    }

    void push_back(const tElement& element)
    {
        const std::size_t at = mHead + mSize;
        if (at / tBlockSize == mBlocks.size())
            mBlocks.push_back(mSpare ? std::move(mSpare) : std::make_unique<tBlock>());
        (*mBlocks[at / tBlockSize])[at % tBlockSize] = element;
        ++mSize;
    }

    void pop_front()
    {
        (*mBlocks.front())[mHead] = tElement();
        --mSize;
        if (++mHead == tBlockSize || mSize == 0)
            ReleaseFrontBlock();
    }

    void clear()
    {
        while (!mBlocks.empty())
            ReleaseFrontBlock();
        mSize = 0;
    }

private:
    using tBlock = std::array<tElement, tBlockSize>;

    void ReleaseFrontBlock()
    {
        mSpare = std::move(mBlocks.front());
        mBlocks.pop_front();
        mHead = 0;
    }

    std::deque<std::unique_ptr<tBlock>> mBlocks;
    std::unique_ptr<tBlock> mSpare;
    std::size_t mHead = 0;
    std::size_t mSize = 0;
};

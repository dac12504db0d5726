#pragma once

// A test program that ctest runs as several shards (GTEST_TOTAL_SHARDS and
// GTEST_SHARD_INDEX) runs its share as one run of neighbouring tests of its
// list, in the list's order, instead of googletest's every n-th test: the
// tests of a suite mostly share a shard, so a world the suite builds once
// and brings back to a known state is built about once per shard instead of
// once per test. Called after InitGoogleTest; does nothing when the program
// is not sharded or runs with a filter of its own. The shard's variables are
// taken out of the environment, so that a program the test starts (itself,
// with a filter) runs unsharded.
void TakeContiguousShard();

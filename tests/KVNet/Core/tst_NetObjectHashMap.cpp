#include "KVNet/Core/cNetObjectHashMap.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// Names that collide in a bucket and names that move when the table grows
// are found, refused twice and removed alike.
TEST(NetObjectHashMap, FindsRefusesAndRemovesThroughItsGrowth)
{
    cNetObjectHashMap map;
    EXPECT_EQ(map.BucketCount(), 800);
    std::vector<std::string> names;
    for (int i = 0; i < 2500; ++i)
        names.push_back("Object " + std::to_string(i));
    // "Aa" and "BB" share a hash, so they share every bucket.
    names.push_back("Aa");
    names.push_back("BB");
    ASSERT_EQ(cNetObjectHashMap::Hash("Aa"), cNetObjectHashMap::Hash("BB"));
    std::vector<int> objects(names.size());
    const auto object = [&](std::size_t i) { return reinterpret_cast<cNetObject*>(&objects[i]); };
    for (std::size_t i = 0; i < names.size(); ++i)
        EXPECT_TRUE(map.Insert(names[i].c_str(), object(i)));
    EXPECT_EQ(map.Size(), int(names.size()));
    EXPECT_EQ(map.BucketCount(), 6407); // grown past 600, 1200 and 2402 entries
    for (std::size_t i = 0; i < names.size(); ++i)
        ASSERT_EQ(map.Find(names[i].c_str()), object(i)) << names[i];
    EXPECT_FALSE(map.Insert("BB", object(0)));
    EXPECT_EQ(map.Find("Object 2500"), nullptr);
    EXPECT_TRUE(map.Remove("Aa"));
    EXPECT_FALSE(map.Remove("Aa"));
    EXPECT_EQ(map.Find("Aa"), nullptr);
    EXPECT_EQ(map.Find("BB"), object(names.size() - 1));
    EXPECT_EQ(map.Size(), int(names.size()) - 1);
}

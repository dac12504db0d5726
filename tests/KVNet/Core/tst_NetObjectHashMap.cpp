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

// Names of one chain taken out from its start, middle and end leave the rest
// found; names that come and go by the thousand (screens made and deleted)
// neither grow the table nor lose a name that stays.
TEST(NetObjectHashMap, NamesLeavingAChainOrComingAndGoingLeaveTheRestFound)
{
    cNetObjectHashMap map;
    // Each pair of "Aa" and "BB" hashes alike: all eight share one chain.
    const std::vector<std::string> chain{"AaAaAa", "AaAaBB", "AaBBAa", "AaBBBB",
                                         "BBAaAa", "BBAaBB", "BBBBAa", "BBBBBB"};
    std::vector<int> objects(chain.size());
    for (std::size_t i = 0; i < chain.size(); ++i)
    {
        ASSERT_EQ(cNetObjectHashMap::Hash(chain[i].c_str()), cNetObjectHashMap::Hash(chain[0].c_str()));
        EXPECT_TRUE(map.Insert(chain[i].c_str(), reinterpret_cast<cNetObject*>(&objects[i])));
    }
    for (const std::size_t gone : {std::size_t(0), std::size_t(3), std::size_t(7)})
    {
        EXPECT_TRUE(map.Remove(chain[gone].c_str()));
        EXPECT_EQ(map.Find(chain[gone].c_str()), nullptr);
    }
    for (const std::size_t kept : {1, 2, 4, 5, 6})
        EXPECT_EQ(map.Find(chain[kept].c_str()), reinterpret_cast<cNetObject*>(&objects[kept])) << chain[kept];
    // Back in, at the chain's end.
    EXPECT_TRUE(map.Insert(chain[3].c_str(), reinterpret_cast<cNetObject*>(&objects[3])));
    EXPECT_EQ(map.Find(chain[3].c_str()), reinterpret_cast<cNetObject*>(&objects[3]));
    EXPECT_EQ(map.Size(), 6);

    std::vector<std::string> staying;
    for (int i = 0; i < 500; ++i)
        staying.push_back("Staying " + std::to_string(i));
    for (const std::string& name : staying)
        EXPECT_TRUE(map.Insert(name.c_str(), reinterpret_cast<cNetObject*>(&objects[0])));
    const int buckets = map.BucketCount();
    std::vector<std::string> passing;
    for (int i = 0; i < 50; ++i)
        passing.push_back("Passing " + std::to_string(i));
    for (int round = 0; round < 200; ++round)
    {
        for (const std::string& name : passing)
            ASSERT_TRUE(map.Insert(name.c_str(), reinterpret_cast<cNetObject*>(&objects[1])));
        for (const std::string& name : passing)
            ASSERT_TRUE(map.Remove(name.c_str()));
    }
    EXPECT_EQ(map.BucketCount(), buckets);
    EXPECT_EQ(map.Size(), 506);
    for (const std::string& name : staying)
        ASSERT_EQ(map.Find(name.c_str()), reinterpret_cast<cNetObject*>(&objects[0])) << name;
    EXPECT_EQ(map.Find("Passing 0"), nullptr);
}

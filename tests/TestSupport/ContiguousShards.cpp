/*
 * Replaces googletest's own sharding by a filter that names this shard's run of tests. It lists
 * the registered tests in order, cuts out one share and sets it as the filter, so it has to run
 * before the tests start.
 */
#include "TestSupport/ContiguousShards.h"

#include <QtGlobal>

#include <gtest/gtest.h>

#include <string>
#include <vector>

void TakeContiguousShard()
{
    bool totalRead = false;
    bool indexRead = false;
    const int total = qEnvironmentVariableIntValue("GTEST_TOTAL_SHARDS", &totalRead);
    const int index = qEnvironmentVariableIntValue("GTEST_SHARD_INDEX", &indexRead);
    if (!totalRead || !indexRead || total <= 1 || index < 0 || index >= total || GTEST_FLAG_GET(filter) != "*")
        return;
    std::vector<std::string> names;
    const ::testing::UnitTest& unit = *::testing::UnitTest::GetInstance();
    for (int s = 0; s < unit.total_test_suite_count(); ++s)
    {
        const ::testing::TestSuite* suite = unit.GetTestSuite(s);
        for (int t = 0; t < suite->total_test_count(); ++t)
        {
            const ::testing::TestInfo* info = suite->GetTestInfo(t);
            const std::string name = std::string(info->test_suite_name()) + '.' + info->name();
            // Disabled tests are left out, as they would count towards a share without running.
            if (name.find("DISABLED_") == std::string::npos)
                names.push_back(name);
        }
    }
    // Both ends use the same formula, so neighbouring shards meet without gap or overlap: 10 tests
    // in 3 shards give 0-3, 3-6 and 6-10, ends excluded.
    const std::size_t begin = names.size() * std::size_t(index) / std::size_t(total);
    const std::size_t end = names.size() * std::size_t(index + 1) / std::size_t(total);
    std::string filter;
    for (std::size_t i = begin; i < end; ++i)
        filter += (filter.empty() ? "" : ":") + names[i];
    // A share with no test runs none.
    GTEST_FLAG_SET(filter, filter.empty() ? std::string("-*") : filter);
    // Left set, these would make googletest shard the filtered tests a second time.
    qunsetenv("GTEST_TOTAL_SHARDS");
    qunsetenv("GTEST_SHARD_INDEX");
}

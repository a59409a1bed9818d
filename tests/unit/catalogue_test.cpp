// Lookup, stock draw-down and the Mon figure of the catalogue.
#include "catalogue/catalogue.h"
#include "menu/menu.h"

#include <gtest/gtest.h>

#include <cstring>
#include <limits>

namespace {

// Each test starts from the initial catalogue, as a run does, and leaves it that way.
class CatalogueTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::memcpy(saved, catalogue, sizeof saved);
        reset_at_start();
    }
    void TearDown() override {
        std::memcpy(catalogue, saved, sizeof saved);
    }
    Article saved[CATALOGUE_SIZE] = {};
};

TEST_F(CatalogueTest, FindArticleGivesTheIndexOrMinusOne) {
    const struct {
        std::int32_t code;
        std::int32_t index;
    } cases[] = {
        {10001, 0},   // first row
        {10009, 8},   // the typical run's chair
        {30001, 13},  // first of the std series
        {30021, 33},  // last of the std series
        {40010, 43},  // last row
        {10011, -1},  // five digits, between two series
        {19999, -1},  // five digits, not in the table
        {0, -1},      // the code that ends a list
        {-10001, -1}, // negative
    };
    for (const auto& c : cases) {
        EXPECT_EQ(find_article(c.code), c.index) << c.code;
    }
}

TEST_F(CatalogueTest, FindArticleLooksOnlyAtEntriesInUse) {
    article_count = 0;
    EXPECT_EQ(find_article(10001), -1);
}

TEST_F(CatalogueTest, MonHundredthsOfEachFraction) {
    EXPECT_EQ(mon_hundredths(catalogue[find_article(10001)]), 5); // 0.05
    EXPECT_EQ(mon_hundredths(catalogue[find_article(10005)]), 3); // 0.03
    EXPECT_EQ(mon_hundredths(catalogue[find_article(10009)]), 2); // 0.02
}

TEST_F(CatalogueTest, TakeFromStockDrawsDownAndRaises) {
    const std::int32_t chair = find_article(10009);
    take_from_stock(chair, 4);
    EXPECT_EQ(catalogue[chair].stock, 73);
    const std::int32_t cabinet = find_article(30006);
    take_from_stock(cabinet, -3);
    EXPECT_EQ(catalogue[cabinet].stock, 4);
}

TEST_F(CatalogueTest, StockNeverLeavesTheInt32Range) {
    constexpr std::int32_t most = std::numeric_limits<std::int32_t>::max();
    const std::int32_t cabinet = find_article(30006); // stock 1
    EXPECT_TRUE(can_take_from_stock(cabinet, 1 - most));
    EXPECT_FALSE(can_take_from_stock(cabinet, -most));
    take_from_stock(cabinet, -most); // refused: the stock stays
    EXPECT_EQ(catalogue[cabinet].stock, 1);
    take_from_stock(cabinet, 1 - most); // exactly the maximum
    EXPECT_EQ(catalogue[cabinet].stock, most);
    EXPECT_FALSE(can_take_from_stock(cabinet, -1));
    EXPECT_FALSE(can_take_from_stock(cabinet, std::numeric_limits<std::int32_t>::min()));
}

} // namespace

// Lookup, stock draw-down, the Mon figure, and the catalogue's text kept formatted.
#include "catalogue/catalogue.h"
#include "console/console.h"
#include "console/writer.h"
#include "plain_dialogue.h"
#include "plain_text.h"
#include "scripted_console.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace {

// Each test starts from a fresh run, as the program does after its start-up reset.
class CatalogueTest : public ::testing::Test {
  protected:
    void SetUp() override {
        start_run("");
    }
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
    // Every entry is found where it is, and no other code from below the first to past the
    // last, negative ones among them, is found at all.
    for (std::int32_t index = 0; index < CATALOGUE_SIZE; ++index) {
        EXPECT_EQ(find_article(catalogue[index].code), index);
    }
    int found = 0;
    for (std::int32_t code = -100000; code <= 100000; ++code) {
        found += find_article(code) >= 0 ? 1 : 0;
    }
    EXPECT_EQ(found, CATALOGUE_SIZE);
    EXPECT_EQ(find_article(std::numeric_limits<std::int32_t>::min()), -1);
    EXPECT_EQ(find_article(std::numeric_limits<std::int32_t>::max()), -1);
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

// The stock of every article now.
std::vector<std::int32_t> stocks_now() {
    std::vector<std::int32_t> stocks;
    for (const Article& article : catalogue) {
        stocks.push_back(article.stock);
    }
    return stocks;
}

// Brings the stock of the article at index to stock as the program changes it, through
// take_from_stock: by way of 0 and -1 where one step would leave the int32 range.
void set_stock(std::int32_t index, std::int32_t stock) {
    const auto fits = [&] {
        const std::int64_t change = std::int64_t{catalogue[index].stock} - stock;
        return change >= std::numeric_limits<std::int32_t>::min() &&
               change <= std::numeric_limits<std::int32_t>::max();
    };
    const auto step_to = [&](std::int32_t to) {
        take_from_stock(index, static_cast<std::int32_t>(catalogue[index].stock - to));
    };
    for (const std::int32_t by_way_of : {0, -1}) {
        if (!fits()) {
            step_to(by_way_of);
        }
    }
    step_to(stock);
    ASSERT_EQ(catalogue[index].stock, stock);
}

// The kept listing follows every stock, one change after another, whether the new stock is
// written over the old one or the row is wider or narrower than before.
TEST_F(CatalogueTest, TheListingShowsEveryStockAsPlainFormattingWould) {
    const std::int32_t stocks[] = {
        0,
        9,
        10,
        99,
        100,
        999,
        1000,
        9999,
        10000,
        999, // growing, then back into the field
        std::numeric_limits<std::int32_t>::max(),
        std::numeric_limits<std::int32_t>::min(),
        -5,
        6, // negative, as after a raise that wrapped, then back to the start
    };
    const std::int32_t first = 0;
    const std::int32_t middle = find_article(20003);
    const std::int32_t last = CATALOGUE_SIZE - 1;
    show_catalogue(); // the listing as at the start, kept from now on
    Mismatches mismatches;
    for (const std::int32_t stock : stocks) {
        for (const std::int32_t index : {first, middle, last}) {
            ASSERT_NO_FATAL_FAILURE(set_stock(index, stock));
            flush_output();
            const std::size_t before = scripted_output().size();
            show_catalogue();
            flush_output();
            note(mismatches, "stock " + std::to_string(stock) + " at row " + std::to_string(index),
                 same_output(scripted_output().substr(before), plain_listing(stocks_now())));
        }
    }
    EXPECT_TRUE(no_mismatch(mismatches));
}

} // namespace

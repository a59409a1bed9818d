// Lookup, stock draw-down, the Mon figure, and the catalogue's text kept formatted.
#include "catalogue/catalogue.h"
#include "console/console.h"
#include "menu/menu.h"
#include "roomlist/roomlist.h"
#include "scripted_console.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <iterator>
#include <limits>
#include <string>
#include <vector>

namespace {

// Each test starts from a fresh run, as the program does after its start-up reset.
class CatalogueTest : public ::testing::Test {
  protected:
    void SetUp() override {
        begin_fresh_run();
        reset_at_start();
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
    // The search by halves finds every entry where it is: the codes ascend.
    for (std::int32_t index = 0; index < CATALOGUE_SIZE; ++index) {
        EXPECT_EQ(find_article(catalogue[index].code), index);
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

// The same texts as the program formats and keeps them, formatted here plainly with printf.
template <typename... Values> std::string printf_text(const char* format, Values... values) {
    char text[256];
    const int size = std::snprintf(text, sizeof text, format, values...);
    return std::string(text, static_cast<std::size_t>(size));
}

std::string as_string(const ShortText& text) {
    return std::string(text.bytes, text.size);
}

const std::string LISTING_HEADER =
    "\n\n\n Articoli disponibili:\n\nCod.\tCol  Serie\tMat\tPeso\tCosto\tMon"
    "\tQTY\tNome\n" +
    std::string(RULE_WIDTH, '-');

// The listing with the given stocks, every row formatted plainly.
std::string plain_listing(const std::vector<std::int32_t>& stocks) {
    std::string text = LISTING_HEADER;
    for (int index = 0; index < CATALOGUE_SIZE; ++index) {
        const Article& article = catalogue[index];
        text += printf_text("\n%d\t%c    %s\t%s\t%4d\t%3d\t%3d\t%3d\t%s", article.code,
                            article.colour, article.series, article.material, article.weight,
                            article.cost, mon_hundredths(article),
                            stocks[static_cast<std::size_t>(index)], article.name);
    }
    return text;
}

std::vector<std::int32_t> stocks_now() {
    std::vector<std::int32_t> stocks;
    for (const Article& article : catalogue) {
        stocks.push_back(article.stock);
    }
    return stocks;
}

TEST_F(CatalogueTest, EachArticlesFixedTextIsItsFieldsFormattedPlainly) {
    for (int index = 0; index < CATALOGUE_SIZE; ++index) {
        const Article& article = catalogue[index];
        const ArticleText& text = article_text(index);
        SCOPED_TRACE(article.code);
        EXPECT_EQ(as_string(text.code), printf_text("%d", article.code));
        EXPECT_EQ(as_string(text.name), article.name);
        EXPECT_EQ(as_string(text.series), article.series);
        EXPECT_EQ(as_string(text.material), article.material);
        EXPECT_EQ(as_string(text.mon), printf_text("%d", mon_hundredths(article)));
    }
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
    script_input("");
    reset_at_start();
    show_catalogue(); // the listing as at the start, kept from now on
    for (const std::int32_t stock : stocks) {
        for (const std::int32_t index : {first, middle, last}) {
            SCOPED_TRACE("stock " + std::to_string(stock) + " at row " + std::to_string(index));
            catalogue[index].stock = stock;
            flush_output();
            const std::size_t before = scripted_output().size();
            show_catalogue();
            flush_output();
            EXPECT_EQ(scripted_output().substr(before), plain_listing(stocks_now()));
        }
    }
}

// A long run of lists, with quantities that draw the stock down to 0, raise it above 999 and
// are refused above it: every listing and every report row is the plain formatting of what
// the stock and the list hold at that point, followed here step by step.
TEST_F(CatalogueTest, ListingsAndReportsOfALongRunAreTheirPlainFormatting) {
    const std::int32_t quantities[] = {0, 1, -1, 2, -3, 7, 40, -995, 13, 500};
    std::vector<std::int32_t> stock = stocks_now();
    std::string input;
    std::vector<std::string> expected; // each listing and each report, in order
    std::size_t turn = 0;
    for (int list = 0; list < 300; ++list) {
        input += "1\nstanza\n";
        expected.push_back(plain_listing(stock));
        std::string rows;
        std::int64_t total_weight = 0;
        std::int64_t total_cost = 0;
        const int lines = list % (MAX_LIST_LINES + 1);
        for (int line = 0; line < lines; ++line, ++turn) {
            const auto index = static_cast<std::int32_t>((turn * 7) % CATALOGUE_SIZE);
            const std::int32_t quantity = quantities[turn % std::size(quantities)];
            const Article& article = catalogue[index];
            input += std::to_string(article.code) + " " + std::to_string(quantity) + "\n";
            std::int32_t& left = stock[static_cast<std::size_t>(index)];
            if (quantity > left) {
                continue; // refused above the stock
            }
            left -= quantity;
            const std::int64_t weight = std::int64_t{article.weight} * quantity;
            const std::int64_t cost = std::int64_t{article.cost} * quantity;
            total_weight += weight;
            total_cost += cost;
            rows += printf_text("\n%d\t%d\t%c\t%s\t%s\t%lld\t%lld\t%d\t%s", article.code, quantity,
                                article.colour, article.series, article.material,
                                static_cast<long long>(weight), static_cast<long long>(cost),
                                mon_hundredths(article), article.name);
        }
        input += "0\n\n";
        expected.push_back(
            "\nCod.\tQTY\tCol  Serie\tMat\tPeso\tCosto\tMon\tNome\n" +
            std::string(RULE_WIDTH, '-') + rows + "\n" + std::string(RULE_WIDTH, '-') +
            printf_text("\n Per un totale di Kg %lld alprezzo di EUR %lld\n\n",
                        static_cast<long long>(total_weight), static_cast<long long>(total_cost)));
    }
    script_input(input + "0\n");
    EXPECT_EQ(run_main_menu(), 0);
    const std::string& output = scripted_output();
    std::size_t at = 0;
    for (std::size_t part = 0; part < expected.size(); ++part) {
        const std::size_t found = output.find(expected[part], at);
        if (found == std::string::npos) {
            ADD_FAILURE() << (part % 2 == 0 ? "listing" : "report") << " of list " << part / 2
                          << " not found after byte " << at << "; expected:" << expected[part];
            return;
        }
        at = found + expected[part].size();
    }
}

} // namespace

// Whole runs of the dialogue in process, compared with the same output formatted plainly.
#include "catalogue/catalogue.h"
#include "console/console.h"
#include "estravoline_config.h"
#include "menu/menu.h"
#include "plain_catalogue.h"
#include "plain_text.h"
#include "roomlist/roomlist.h"
#include "scripted_console.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

namespace {

// A long run of lists, with quantities that draw the stock down to 0, raise it above 999 and
// are refused above it: every listing, every quantity question and confirmation, and every
// report row is the plain formatting of what the stock and the list hold at that point,
// followed here step by step.
TEST(Dialogue, ListingsAndReportsOfALongRunAreTheirPlainFormatting) {
    start_run("");
    const std::int32_t quantities[] = {0, 1, -1, 2, -3, 7, 40, -995, 13, 500};
    std::vector<std::int32_t> stock = stocks_now();
    std::string input;
    struct Part {
        std::string what;
        std::string text;
    };
    std::vector<Part> expected; // each listing, line and report, in order
    std::size_t turn = 0;
    for (int list = 0; list < 300; ++list) {
        input += "1\nstanza\n";
        expected.push_back({"listing of list " + std::to_string(list), plain_listing(stock)});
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
            expected.push_back(
                {"question",
                 printf_text("\n Hai scelto il codice %d, quanti ne vuoi?  ", article.code)});
            if (quantity > left) {
                continue; // refused above the stock
            }
            left -= quantity;
            expected.push_back(
                {"confirmation", printf_text("\t\t\t\t\t\tOK INSERITO  %d\n\n ***ESEGUI NUOVO "
                                             "INSERIMENTO***\n\n",
                                             article.code)});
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
        expected.push_back({"report of list " + std::to_string(list),
                            "\nCod.\tQTY\tCol  Serie\tMat\tPeso\tCosto\tMon\tNome\n" +
                                std::string(RULE_WIDTH, '-') + rows + "\n" +
                                std::string(RULE_WIDTH, '-') +
                                printf_text("\n Per un totale di Kg %lld alprezzo di EUR %lld\n\n",
                                            static_cast<long long>(total_weight),
                                            static_cast<long long>(total_cost))});
    }
    start_run(input + "0\n");
    EXPECT_EQ(run_main_menu(), 0);
    const std::string& output = scripted_output();
    std::size_t at = 0;
    for (const Part& part : expected) {
        const std::size_t found = output.find(part.text, at);
        if (found == std::string::npos) {
            ADD_FAILURE() << part.what << " not found after byte " << at
                          << "; expected:" << part.text;
            return;
        }
        at = found + part.text.size();
    }
}

// A typed password is wiped from the input buffer also where the buffer was refilled in the
// middle of it: at every size of read, once the wrong password has been refused, no digit of
// it is left there.
TEST(Dialogue, APasswordSplitAcrossReadsIsWipedFromEveryPart) {
    const std::string wrong =
        std::to_string(initial_password) == "918273645" ? "918273644" : "918273645";
    for (std::size_t chunk = 1; chunk <= 12; ++chunk) {
        SCOPED_TRACE("reads of " + std::to_string(chunk) + " bytes");
        start_run("2\n" + wrong + "\n0\n", chunk);
        EXPECT_EQ(run_main_menu(), 0);
        EXPECT_NE(scripted_output().find("password errata"), std::string::npos);
        const std::string_view buffer = scripted_read_buffer();
        EXPECT_EQ(buffer.find_first_of("123456789"), std::string_view::npos)
            << "a digit of the password is left in " << testing::PrintToString(buffer);
    }
}

// A password asked right after a menu answer deep in a full buffer: the buffer is refilled in
// the middle of the secret's white space, and the wipe touches nothing but the secret. The
// dialogue is exactly that of the same answers without the blanks.
TEST(Dialogue, TheWipeAtARefillTouchesNothingButTheSecret) {
    constexpr std::size_t FULL_READ = std::size_t{64} * 1024;
    const std::string answers = std::to_string(initial_password) + "\n1\nsala\n10009 1\n0\n\n0\n";
    start_run("2\n" + answers);
    EXPECT_EQ(run_main_menu(), 0);
    // What follows the secret is intact: maintenance, no refused menu answer, the one line.
    // A copy: the next start_run empties the output.
    // NOLINTNEXTLINE(performance-unnecessary-copy-initialization)
    const std::string expected = scripted_output();
    ASSERT_NE(expected.find("**MANUTENZIONE**"), std::string::npos);
    EXPECT_EQ(expected.find("le scelte sono solo"), std::string::npos);
    EXPECT_NE(expected.find("Per un totale di Kg 2 alprezzo di EUR 35"), std::string::npos);

    std::string deep(12000, ' ');
    deep += "2";
    deep += std::string(FULL_READ - deep.size(), ' ');
    start_run(deep + answers, FULL_READ);
    EXPECT_EQ(run_main_menu(), 0);
    EXPECT_TRUE(same_output(scripted_output(), expected));
    EXPECT_EQ(scripted_hidden_reads(), 1); // the refill came in the middle of the secret
}

} // namespace

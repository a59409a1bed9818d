// The table of available articles as printf writes it, for tests that compare the program's
// kept listing with it.
#pragma once

#include "catalogue/catalogue.h"
#include "console/console.h"
#include "plain_text.h"

#include <cstdint>
#include <string>
#include <vector>

// The listing's heading and rule, before its rows.
inline const std::string LISTING_HEADER =
    "\n\n\n Articoli disponibili:\n\nCod.\tCol  Serie\tMat\tPeso\tCosto\tMon"
    "\tQTY\tNome\n" +
    std::string(RULE_WIDTH, '-');

// The listing with the given stocks, every row formatted plainly.
inline std::string plain_listing(const std::vector<std::int32_t>& stocks) {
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

// The stock of every article now.
inline std::vector<std::int32_t> stocks_now() {
    std::vector<std::int32_t> stocks;
    for (const Article& article : catalogue) {
        stocks.push_back(article.stock);
    }
    return stocks;
}

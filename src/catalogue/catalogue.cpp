// The catalogue's records: the data, lookup by code and the stock.
#include "catalogue/catalogue.h"

#include <cstdint>
#include <iterator>
#include <limits>

Article catalogue[] = {
    {10001, "armadio TP2", 'r', "Eco", "plstc", 10, 210, 0.05F, 6},
    {10002, "armadio TP2", 'g', "Eco", "plstc", 10, 220, 0.05F, 3},
    {10003, "mobile dattilo", 'r', "Eco", "plstc", 5, 50, 0.05F, 30},
    {10004, "mobile dattilo", 'g', "Eco", "plstc", 3, 50, 0.05F, 22},
    {10005, "poltroncina TP2", 'v', "Eco", "plstc", 3, 150, 0.03F, 20},
    {10006, "poltroncina TP2", 'r', "Eco", "plstc", 4, 150, 0.03F, 21},
    {10007, "scrivania TP2", 'g', "Eco", "Truc", 8, 250, 0.05F, 22},
    {10008, "scrivania TP2", 'b', "Eco", "Truc", 7, 220, 0.05F, 26},
    {10009, "sedia", 'v', "Eco", "plstc", 2, 35, 0.02F, 77},
    {10010, "sedia", 'r', "Eco", "plstc", 2, 40, 0.02F, 66},
    {20001, "poltrona TP1", 'n', "MegaT", "pelle", 3, 300, 0.03F, 8},
    {20002, "poltrona TP1", 'm', "MegaT", "pelle", 3, 250, 0.03F, 5},
    {20003, "scrivania TP1", 'n', "MegaT", "Legno", 5, 300, 0.05F, 11},
    {30001, "armadio TP1", 'r', "std", "plstc", 10, 250, 0.05F, 20},
    {30002, "armadio TP1", 'g', "std", "plstc", 10, 260, 0.05F, 22},
    {30003, "armadio TP2", 'n', "std", "Truc", 12, 180, 0.05F, 7},
    {30004, "armadio TP2", 'b', "std", "Truc", 12, 180, 0.05F, 12},
    {30005, "mobile dattilo", 'n', "std", "Truc", 4, 45, 0.05F, 10},
    {30006, "mobile dattilo", 'b', "std", "Truc", 4, 45, 0.05F, 1},
    {30007, "poltrona TP1", 'v', "std", "stoffa", 2, 200, 0.03F, 8},
    {30008, "poltrona TP1", 'r', "std", "stoffa", 2, 200, 0.03F, 7},
    {30009, "poltroncina TP1", 'b', "std", "stoffa", 3, 200, 0.03F, 11},
    {30010, "poltroncina TP1", 'n', "std", "stoffa", 4, 210, 0.03F, 16},
    {30011, "poltroncina TP2", 'n', "std", "stoffa", 3, 180, 0.03F, 24},
    {30012, "poltroncina TP2", 'm', "std", "stoffa", 4, 190, 0.03F, 24},
    {30013, "schedario", 'r', "std", "plstc", 4, 70, 0.05F, 9},
    {30014, "schedario", 'g', "std", "plstc", 5, 75, 0.05F, 4},
    {30015, "scrivania TP1", 'b', "std", "lamin", 6, 250, 0.05F, 7},
    {30016, "scrivania TP2", 'n', "std", "lamin", 8, 260, 0.05F, 12},
    {30017, "scrivania TP2", 'r', "std", "lamin", 7, 260, 0.05F, 17},
    {30018, "sedia", 'n', "std", "stoffa", 2, 60, 0.02F, 44},
    {30019, "sedia", 'm', "std", "stoffa", 2, 65, 0.02F, 74},
    {30020, "tavolo riunioni", 'r', "std", "plstc", 8, 300, 0.05F, 10},
    {30021, "tavolo riunioni", 'g', "std", "plstc", 8, 280, 0.05F, 12},
    {40001, "armadio TP1", 'n', "Top", "Legno", 12, 350, 0.05F, 10},
    {40002, "armadio TP1", 'b', "Top", "Legno", 12, 350, 0.05F, 5},
    {40003, "poltroncina TP1", 'r', "Top", "alcan", 3, 220, 0.03F, 9},
    {40004, "poltroncina TP1", 'g', "Top", "alcan", 4, 230, 0.03F, 23},
    {40005, "schedario", 'n', "Top", "Legno", 5, 60, 0.05F, 14},
    {40006, "schedario", 'b', "Top", "Legno", 4, 75, 0.05F, 19},
    {40007, "scrivania TP1", 'r', "Top", "Legno", 6, 350, 0.05F, 5},
    {40008, "scrivania TP1", 'g', "Top", "Legno", 7, 340, 0.05F, 9},
    {40009, "tavolo riunioni", 'n', "Top", "Legno", 9, 450, 0.05F, 9},
    {40010, "tavolo riunioni", 'b', "Top", "Legno", 9, 400, 0.05F, 8},
};
static_assert(std::size(catalogue) == CATALOGUE_SIZE, "the catalogue has CATALOGUE_SIZE rows");

std::int32_t article_count = 0;

namespace {

// find_article looks the code up in a hash of the codes built at start-up, a step or two for
// any code, where the walk down the table would take up to 44 steps for each code typed and
// each report row (bench/NOTES.md). The result is the walk's: the codes are unique, so the
// entry with the code is the first one. A slot holds an article's index or -1, and where two
// codes meet, the next slot is taken.
constexpr std::uint32_t LOOKUP_BITS = 7;
constexpr std::uint32_t LOOKUP_SLOTS = 1U << LOOKUP_BITS;
static_assert(LOOKUP_SLOTS >= 2 * CATALOGUE_SIZE, "the lookup keeps half of its slots free");

struct Lookup {
    std::int16_t index[LOOKUP_SLOTS];
};

Lookup lookup;

std::uint32_t slot_of(std::int32_t code) {
    // The top LOOKUP_BITS bits of the code times a multiplier near 2^32 divided by the golden
    // ratio, the nearest one above it under which the catalogue's codes fall into slots of
    // their own, each found at its first probe (a test checks it).
    return (static_cast<std::uint32_t>(code) * 0x9E377B01U) >> (32U - LOOKUP_BITS);
}

} // namespace

void prepare_lookup() {
    for (std::int16_t& slot : lookup.index) {
        slot = -1;
    }
    for (int index = 0; index < CATALOGUE_SIZE; ++index) {
        std::uint32_t slot = slot_of(catalogue[index].code);
        while (lookup.index[slot] >= 0) {
            slot = (slot + 1) % LOOKUP_SLOTS;
        }
        lookup.index[slot] = static_cast<std::int16_t>(index);
    }
}

namespace {

// The walk of the lookup's slots for code: the index of the entry in use with that code, or -1,
// and in probes how many slots it looked at.
std::int32_t look_up(std::int32_t code, int& probes) {
    probes = 1;
    for (std::uint32_t slot = slot_of(code); lookup.index[slot] >= 0;
         slot = (slot + 1) % LOOKUP_SLOTS, ++probes) {
        const std::int32_t index = lookup.index[slot];
        if (catalogue[index].code == code) {
            return index < article_count ? index : -1;
        }
    }
    return -1;
}

} // namespace

int lookup_probes(std::int32_t code) {
    int probes = 0;
    (void)look_up(code, probes);
    return probes;
}

std::int32_t find_article(std::int32_t code) {
    int probes = 0; // counted for lookup_probes alone; the compiler drops the count here
    return look_up(code, probes);
}

bool can_take_from_stock(std::int32_t index, std::int32_t quantity) {
    const std::int64_t left = std::int64_t{catalogue[index].stock} - quantity;
    return left >= std::numeric_limits<std::int32_t>::min() &&
           left <= std::numeric_limits<std::int32_t>::max();
}

namespace {

StockChanges stock_changes;

} // namespace

void take_from_stock(std::int32_t index, std::int32_t quantity) {
    if (can_take_from_stock(index, quantity)) {
        catalogue[index].stock -= quantity;
        const auto row = static_cast<std::uint32_t>(index);
        if constexpr (STOCK_CHANGE_WORDS == 1) {
            stock_changes.words[0] |= std::uint64_t{1} << row;
        } else {
            stock_changes.words[row / 64] |= std::uint64_t{1} << (row % 64);
        }
    }
}

StockChanges take_stock_changes() {
    const StockChanges taken = stock_changes;
    stock_changes = StockChanges{};
    return taken;
}

std::int32_t mon_hundredths(const Article& article) {
    // The nearest whole number, as the stored single-precision values lie just above or below
    // the decimal fractions they stand for: the whole half-hundredths, one more, halved. Every
    // fraction in the catalogue is positive. Rounding here keeps the program off the maths
    // library (bench/NOTES.md).
    const auto half_hundredths =
        static_cast<std::int32_t>(static_cast<double>(article.mon) * 200.0);
    return (half_hundredths + 1) / 2;
}

namespace {

// The stock of each article when the program started, for reset_catalogue. It is taken at the
// first reset, which comes before any stock has changed.
struct StartingStock {
    bool taken;
    std::int32_t stock[CATALOGUE_SIZE];
};

StartingStock starting_stock;

} // namespace

void reset_catalogue() {
    for (int index = 0; index < CATALOGUE_SIZE; ++index) {
        if (starting_stock.taken) {
            catalogue[index].stock = starting_stock.stock[index];
        } else {
            starting_stock.stock[index] = catalogue[index].stock;
        }
    }
    starting_stock.taken = true;
    stock_changes = StockChanges{};
    article_count = 0;
}

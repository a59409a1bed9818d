// The catalogue's records: the data, lookup by code and the stock.
#include "catalogue/catalogue.h"

#include <cstdint>
#include <iterator>
#include <limits>

namespace {

// The articles as every run starts with them.
constexpr Article STARTING_CATALOGUE[] = {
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
static_assert(std::size(STARTING_CATALOGUE) == CATALOGUE_SIZE,
              "the catalogue has CATALOGUE_SIZE rows");

} // namespace

Article catalogue[CATALOGUE_SIZE];
std::int32_t article_count = 0;

void reset_catalogue() {
    for (int index = 0; index < CATALOGUE_SIZE; ++index) {
        catalogue[index] = STARTING_CATALOGUE[index];
    }
    article_count = CATALOGUE_SIZE;
    forget_listing();
}

namespace {

// find_article looks the code up in a hash of the codes, one step for any code, where the walk
// down the table would take up to 44 steps for each code typed and each report row
// (bench/NOTES.md). The result is the walk's: the codes are unique, so the entry with the
// code is the first one. The hash is perfect: the compiler finds a multiplier under which
// every code of the catalogue falls into a bucket of its own.
constexpr std::uint32_t BUCKET_BITS = 7;
constexpr std::uint32_t BUCKET_COUNT = 1U << BUCKET_BITS;
static_assert(BUCKET_COUNT >= 2 * CATALOGUE_SIZE, "the lookup keeps half of its buckets free");

constexpr std::uint32_t bucket_of(std::int32_t code, std::uint32_t multiplier) {
    // The top bits of the code times the multiplier (Fibonacci hashing).
    return (static_cast<std::uint32_t>(code) * multiplier) >> (32U - BUCKET_BITS);
}

constexpr bool codes_are_unique() {
    for (int index = 0; index < CATALOGUE_SIZE; ++index) {
        for (int other = 0; other < index; ++other) {
            if (STARTING_CATALOGUE[other].code == STARTING_CATALOGUE[index].code) {
                return false;
            }
        }
    }
    return true;
}
static_assert(codes_are_unique(), "every article has a code of its own");

// The first odd multiplier from 2^32 divided by the golden ratio on under which no two codes
// share a bucket, or 0 where none is found within a search that the compiler can afford.
constexpr std::uint32_t find_multiplier() {
    constexpr std::uint32_t GOLDEN = 0x9E3779B9U;
    constexpr std::uint32_t TRIES = 1U << 16U;
    for (std::uint32_t multiplier = GOLDEN; multiplier != GOLDEN + 2 * TRIES; multiplier += 2) {
        bool taken[BUCKET_COUNT] = {};
        bool shared = false;
        for (int index = 0; index < CATALOGUE_SIZE && !shared; ++index) {
            bool& bucket = taken[bucket_of(STARTING_CATALOGUE[index].code, multiplier)];
            shared = bucket;
            bucket = true;
        }
        if (!shared) {
            return multiplier;
        }
    }
    return 0;
}

constexpr std::uint32_t MULTIPLIER = find_multiplier();
static_assert(MULTIPLIER != 0, "a multiplier gives every code a bucket of its own");

// Each bucket holds the code that falls into it and its article's index, or -1 as the index
// of an empty bucket; the code beside the index spares the lookup a visit to the article.
struct Buckets {
    std::int32_t code[BUCKET_COUNT];
    std::int32_t index[BUCKET_COUNT];
};

constexpr Buckets make_buckets() {
    Buckets buckets{};
    for (std::int32_t& bucket : buckets.index) {
        bucket = -1;
    }
    for (int index = 0; index < CATALOGUE_SIZE; ++index) {
        const std::uint32_t bucket = bucket_of(STARTING_CATALOGUE[index].code, MULTIPLIER);
        buckets.code[bucket] = STARTING_CATALOGUE[index].code;
        buckets.index[bucket] = index;
    }
    return buckets;
}

constexpr Buckets BUCKETS = make_buckets();

} // namespace

std::int32_t find_article(std::int32_t code) {
    const std::uint32_t bucket = bucket_of(code, MULTIPLIER);
    const std::int32_t index = BUCKETS.index[bucket];
    // An empty bucket's -1 is above every count as an unsigned number, whatever code it holds.
    const bool in_use =
        static_cast<std::uint32_t>(index) < static_cast<std::uint32_t>(article_count);
    return in_use && BUCKETS.code[bucket] == code ? index : -1;
}

bool can_take_from_stock(std::int32_t index, std::int32_t quantity) {
    const std::int64_t left = std::int64_t{catalogue[index].stock} - quantity;
    return left >= std::numeric_limits<std::int32_t>::min() &&
           left <= std::numeric_limits<std::int32_t>::max();
}

void take_from_stock(std::int32_t index, std::int32_t quantity) {
    if (can_take_from_stock(index, quantity)) {
        catalogue[index].stock -= quantity;
        listing_stock_changed(index);
    }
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

// Runs files through the fuzzing harness once each, without libFuzzer: the seeds as a test.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

// Hands the whole file at path to the harness, which aborts on a fault.
bool run_one(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        (void)std::fprintf(stderr, "run_seeds: cannot read %s\n", path.string().c_str());
        return false;
    }
    const std::vector<char> bytes{std::istreambuf_iterator<char>(file),
                                  std::istreambuf_iterator<char>()};
    // Named first, so that a seed on which the harness aborts is the last one named.
    (void)std::fprintf(stderr, "run_seeds: %s\n", path.string().c_str());
    (void)LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    return true;
}

} // namespace

// Each argument is an input file or a folder of them.
int main(int argc, char** argv) {
    std::size_t runs = 0;
    for (int i = 1; i < argc; ++i) {
        const std::filesystem::path given = argv[i];
        std::vector<std::filesystem::path> paths;
        if (std::filesystem::is_directory(given)) {
            for (const auto& entry : std::filesystem::directory_iterator(given)) {
                paths.push_back(entry.path());
            }
        } else {
            paths.push_back(given);
        }
        for (const auto& path : paths) {
            if (!run_one(path)) {
                return 1;
            }
            ++runs;
        }
    }
    std::printf("run_seeds: %zu inputs through the harness\n", runs);
    return runs > 0 ? 0 : 1;
}

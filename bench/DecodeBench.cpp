// Decoding each carried picture through PictureAsset, beside the bare
// libjpeg-turbo loop with the same settings. Both time only the decode:
// creating the asset (copy of the file bytes, header) and freeing the pixels
// happen with the clock paused, on both sides alike.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "assets/EmbeddedFiles.h"
#include "assets/PictureAsset.h"
#include "bench/BareDecode.h"
#include "bench/PictureNames.h"

namespace {

using rebus::assets::PictureAsset;
using rebus::assets::PictureRole;

void throughAsset(benchmark::State& state, std::string_view name)
{
    const auto file = rebus::assets::embeddedFile(name);
    for (auto _ : state) {
        state.PauseTiming();
        auto asset = std::make_unique<PictureAsset>(PictureAsset::jpeg(std::string(name), PictureRole::Background, file));
        state.ResumeTiming();
        benchmark::DoNotOptimize(asset->pixels().data());
        state.PauseTiming();
        asset.reset();
        state.ResumeTiming();
    }
    const PictureAsset header = PictureAsset::jpeg(std::string(name), PictureRole::Background, file);
    state.counters["pixels"] = double(header.width()) * header.height();
}

void bare(benchmark::State& state, std::string_view name)
{
    const auto file = rebus::assets::embeddedFile(name);
    for (auto _ : state) {
        rebus::bench::BareImage image = rebus::bench::bareDecode(file);
        benchmark::DoNotOptimize(image.rgb.get());
        state.PauseTiming();
        image.rgb.reset();
        state.ResumeTiming();
    }
}

// The floor is a floor only if it produces the very same pixels.
bool samePixels(std::string_view name)
{
    const auto file = rebus::assets::embeddedFile(name);
    PictureAsset asset = PictureAsset::jpeg(std::string(name), PictureRole::Background, file);
    const auto ours = asset.pixels();
    const auto floor = rebus::bench::bareDecode(file);
    return !ours.empty() && floor.rgb && std::size_t(floor.width) * floor.height * 3 == ours.size() &&
           std::memcmp(ours.data(), floor.rgb.get(), ours.size()) == 0;
}

}  // namespace

// One decode, for counting instructions under callgrind:
//   bench_decode --once asset|bare NAME
int decodeOnce(std::string_view way, std::string_view name)
{
    const auto file = rebus::assets::embeddedFile(name);
    if (way == "asset") {
        PictureAsset asset = PictureAsset::jpeg(std::string(name), PictureRole::Background, file);
        return asset.pixels().empty() ? 1 : 0;
    }
    return rebus::bench::bareDecode(file).rgb ? 0 : 1;
}

int main(int argc, char** argv)
{
    rebus::assets::setDisplayDepth(24);
    if (argc == 4 && std::string_view(argv[1]) == "--once") return decodeOnce(argv[2], argv[3]);
    for (std::string_view name : rebus::bench::kPictures) {
        if (!samePixels(name)) {
            std::fprintf(stderr, "bench: %.*s: PictureAsset and the bare loop decode different pixels\n",
                         int(name.size()), name.data());
            return 1;
        }
        benchmark::RegisterBenchmark(("asset/" + std::string(name)).c_str(), throughAsset, name)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("bare/" + std::string(name)).c_str(), bare, name)
            ->Unit(benchmark::kMillisecond);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

// Runs every benchmark; prints "ratio_to_raw" for the display-tree drawing
// benchmark against the raw SDL_RenderGeometry one of the same run.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <vector>

namespace {
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            const double t = run.GetAdjustedRealTime();
            if (run.benchmark_name().rfind("RawGeometry", 0) == 0) raw_ = t;
            if (run.benchmark_name().rfind("DisplayTree", 0) == 0 && raw_ > 0)
                std::printf("ratio_to_raw: %.3f (display tree %.3f, raw %.3f %s per frame)\n", t / raw_, t, raw_,
                            benchmark::GetTimeUnitString(run.time_unit));
        }
    }

private:
    double raw_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}

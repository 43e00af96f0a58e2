// The monitors' costs: one sampler step (what the background thread does once
// a second), one adapter refresh and the two program lists (done on demand on
// the UI thread).
#include "engine/monitors/adapter_table.h"
#include "engine/monitors/processor_load_sampler.h"
#include "engine/monitors/program_lists.h"
#include "platform/linux/network_proc.h"
#include "platform/linux/process_list_proc.h"
#include "platform/linux/processor_load_proc.h"
#include "platform/linux/x11_connection.h"
#include "platform/linux/x11_windows.h"

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace {

using namespace zt::platform::linux_impl;

void samplerStep(benchmark::State& state)
{
    ProcStatProcessorLoad source;
    zt::engine::ProcessorLoadSampler sampler(source);
    for (auto _ : state)
        benchmark::DoNotOptimize(sampler.step());
}

void adapterRefresh(benchmark::State& state)
{
    ProcNetDevNetwork network;
    zt::engine::AdapterTable table(network);
    for (auto _ : state) {
        table.refresh();
        benchmark::DoNotOptimize(table.records().data());
    }
}

void windowTitles(benchmark::State& state)
{
    X11Connection connection;
    X11Windows windows(connection);
    for (auto _ : state)
        benchmark::DoNotOptimize(zt::engine::listWindowTitles(windows));
}

void processNames(benchmark::State& state)
{
    ProcProcesses processes;
    for (auto _ : state)
        benchmark::DoNotOptimize(zt::engine::listProcessNames(processes));
}

}  // namespace

int main(int argc, char** argv)
{
    benchmark::RegisterBenchmark("SamplerStep", samplerStep);
    benchmark::RegisterBenchmark("AdapterRefresh", adapterRefresh);
    if (std::getenv("DISPLAY"))  // the window list needs an X server
        benchmark::RegisterBenchmark("WindowTitles", windowTitles);
    benchmark::RegisterBenchmark("ProcessNames", processNames);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

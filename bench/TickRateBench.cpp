// The window running at the fastest speed (1 ms between ticks) for two
// seconds on the offscreen platform: frames drawn per second; and the floor
// for it, the same timer loop with nothing drawn.
#include <benchmark/benchmark.h>

#include <QEventLoop>
#include <QSlider>
#include <QTimer>

#include "FormVorn.h"
#include "TimerSlack.h"

namespace {

constexpr int Seconds = 2;

void BM_TickRate(benchmark::State& state) {
  UsePreciseTimerSlack();  // as the viewer's start does
  double framesPerSecond = 0;
  for (auto _ : state) {
    TFormVorn form;
    form.show();
    form.BarSpeed->setValue(1);
    const TViewSettings& view = form.View;
    const int lat0 = view.OrbitLat, lon0 = view.OrbitLon;
    QEventLoop loop;
    QTimer::singleShot(Seconds * 1000, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
    // Every tick steps the orbit by 3 degrees; every 120 ticks its plane
    // turns by 3 degrees.
    const int ticks = ((view.OrbitLon - lon0 + 360) % 360) / 3 * 120 + (view.OrbitLat - lat0) / 3;
    framesPerSecond = ticks / static_cast<double>(Seconds);
  }
  state.counters["fps"] = framesPerSecond;
}
BENCHMARK(BM_TickRate)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// A bare precise 1 ms Qt timer, stopped and started again on every tick as
// the window's timer is (ticks never overlap), with nothing drawn: the most
// ticks a second the window's loop can reach here.
void BM_TimerFloor(benchmark::State& state) {
  UsePreciseTimerSlack();
  double ticksPerSecond = 0;
  for (auto _ : state) {
    QTimer timer;
    timer.setTimerType(Qt::PreciseTimer);
    timer.setInterval(1);
    int ticks = 0;
    QObject::connect(&timer, &QTimer::timeout, [&] {
      timer.stop();
      ++ticks;
      timer.start();
    });
    timer.start();
    QEventLoop loop;
    QTimer::singleShot(Seconds * 1000, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
    ticksPerSecond = ticks / static_cast<double>(Seconds);
  }
  state.counters["fps"] = ticksPerSecond;
}
BENCHMARK(BM_TimerFloor)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

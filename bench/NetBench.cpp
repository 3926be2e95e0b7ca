#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "net/Framing.h"
#include "net/WireCodec.h"

namespace kw::bench {
namespace {

// What a game sends, in about the mix it sends it: mostly shots, the fleet, a few chat lines
// and notices, and some that are dropped.
std::vector<std::string> MessageMix() {
  std::vector<std::string> mix;
  for (int i = 0; i < 60; ++i) mix.push_back(wire::EncodeMove(1, i % 10, (i / 10) % 10));
  for (int type = 1; type <= 5; ++type) mix.push_back(wire::EncodePlace(1, type, 0, type, 4, type));
  mix.push_back(wire::EncodeName("Anna"));
  mix.push_back(std::string(wire::kReadyText));
  for (int i = 0; i < 10; ++i)
    mix.push_back(wire::EncodeChat("Anna says: \r\n" + std::string(20 + 30 * i, 'x'), 4096));
  mix.push_back("=XYZ=1=");
  mix.push_back("=MOV=1=123=4=");
  mix.push_back("=PLC=1=3=0=0=0=");
  return mix;
}

void BM_DecodeMix(benchmark::State& state) {
  const std::vector<std::string> mix = MessageMix();
  std::size_t taken = 0;
  for (auto _ : state) {
    for (const std::string& text : mix) {
      auto message = wire::Decode(text);
      taken += message.has_value();
      benchmark::DoNotOptimize(message);
    }
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * mix.size()));
  benchmark::DoNotOptimize(taken);
}
BENCHMARK(BM_DecodeMix);

// One buffer of many frames, handed to the reader in the socket's read chunks.
void BM_FrameReader(benchmark::State& state) {
  const std::vector<std::string> mix = MessageMix();
  std::string stream;
  std::size_t frames = 0;
  while (stream.size() < 1'000'000)
    for (const std::string& text : mix) {
      stream += EncodeFrame(text);
      ++frames;
    }
  const std::size_t chunk = static_cast<std::size_t>(state.range(0));
  std::string message;
  for (auto _ : state) {
    FrameReader reader;
    std::size_t got = 0;
    for (std::size_t at = 0; at < stream.size(); at += chunk) {
      reader.Append(std::string_view(stream).substr(at, chunk));
      while (reader.Next(message) == FrameReader::Result::Frame) ++got;
    }
    if (got != frames) state.SkipWithError("frames lost");
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * stream.size()));
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * frames));
}
BENCHMARK(BM_FrameReader)->Arg(1)->Arg(1460)->Arg(16 * 1024);

}  // namespace
}  // namespace kw::bench

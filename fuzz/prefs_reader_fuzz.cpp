/*
 * Runs each fuzz input through the Prefs reader checks, reusing one scratch folder per process and
 * a log sink that discards messages.
 */
#include <cstddef>
#include <cstdint>

#include "StoreFuzz.h"
#include "engine/core/Log.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const auto dir = storefuzz::ScratchDir("fuzz-prefs");
  static const bool quiet = (eng::Log::SetSink([](eng::LogLevel, const std::string&) {}), true);
  (void)quiet;
  storefuzz::Feed(storefuzz::Reader::Prefs, {reinterpret_cast<const char*>(data), size}, dir);
  return 0;
}

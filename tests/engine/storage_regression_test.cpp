#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "../../fuzz/StoreFuzz.h"
#include "engine/core/Log.h"

namespace fs = std::filesystem;

// Every input kept in tests/engine/data (seeds and inputs that once crashed the fuzzers)
// goes through both readers: no crash, defaults where unreadable, a bad file kept aside.
TEST(StorageRegression, EveryKeptInputThroughBothReaders) {
  const char* src = std::getenv("STICKDUEL_SOURCE_DIR");
  fs::path data = src ? fs::path(src) / "tests/engine/data" : fs::path(__FILE__).parent_path() / "data";
  ASSERT_TRUE(fs::is_directory(data)) << data;
  auto sink = eng::Log::SetSink([](eng::LogLevel, const std::string&) {});
  const fs::path scratch = storefuzz::ScratchDir("regression");
  int files = 0;
  for (auto& e : fs::directory_iterator(data)) {
    if (!e.is_regular_file()) continue;
    std::ifstream in(e.path(), std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    SCOPED_TRACE(e.path().filename().string());
    storefuzz::Feed(storefuzz::Reader::Prefs, bytes, scratch);
    storefuzz::Feed(storefuzz::Reader::SaveFile, bytes, scratch);
    ++files;
  }
  eng::Log::SetSink(sink);
  eng::DataFolder::SetMemoryOnly();
  fs::remove_all(scratch);
  EXPECT_GT(files, 0);
}

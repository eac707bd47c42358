#include "engine/core/Log.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace eng::Log {
namespace {
Sink& sink() {
  static Sink s;
  return s;
}
LogLevel& minLevel() {
  static LogLevel l = [] {
    const char* e = std::getenv("STICKDUEL_LOG");
    if (e && std::strcmp(e, "debug") == 0) return LogLevel::Debug;
    if (e && std::strcmp(e, "error") == 0) return LogLevel::Error;
    return LogLevel::Info;
  }();
  return l;
}
const char* name(LogLevel l) {
  switch (l) {
    case LogLevel::Debug: return "debug";
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
  }
  return "?";
}
}  // namespace

void Write(LogLevel level, const std::string& msg) {
  if (sink()) {
    sink()(level, msg);
    return;
  }
  if (level < minLevel()) return;
  std::fprintf(stderr, "[%s] %s\n", name(level), msg.c_str());
}
Sink SetSink(Sink s) {
  Sink old = std::move(sink());
  sink() = std::move(s);
  return old;
}
void SetMinLevel(LogLevel level) { minLevel() = level; }

}  // namespace eng::Log

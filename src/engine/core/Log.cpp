/*
 * Each message is escaped, then goes to the installed sink or, without one, to stderr. Sink and
 * minimum level live in function-local statics, so logging works even during another file's static
 * initialisation.
 */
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
  // The environment is read once, on first use; SetMinLevel also comes through here, so its value
  // overwrites that one.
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
// Messages carry names from files and the command line: a control byte in one must not
// break the line or forge another, so each becomes \xNN.
std::string Escaped(const std::string& msg) {
  // Bytes from 0x80 up count as plain, which leaves UTF-8 text intact.
  auto plain = [](unsigned char c) { return c >= 0x20 && c != 0x7f; };
  bool clean = true;
  for (unsigned char c : msg) clean = clean && plain(c);
  if (clean) return msg;
  static const char kHex[] = "0123456789abcdef";
  std::string out;
  out.reserve(msg.size() + 8);
  for (unsigned char c : msg) {
    if (plain(c)) {
      out += static_cast<char>(c);
    } else {
      out += "\\x";
      // High nibble first: a newline, 0x0a, becomes \x0a.
      out += kHex[c >> 4];
      out += kHex[c & 15];
    }
  }
  return out;
}
}  // namespace

void Write(LogLevel level, const std::string& msg) {
  // A sink gets messages of every level; the minimum applies to stderr alone.
  if (sink()) {
    sink()(level, Escaped(msg));
    return;
  }
  if (level < minLevel()) return;
  std::fprintf(stderr, "[%s] %s\n", name(level), Escaped(msg).c_str());
}
Sink SetSink(Sink s) {
  Sink old = std::move(sink());
  sink() = std::move(s);
  return old;
}
void SetMinLevel(LogLevel level) { minLevel() = level; }

}  // namespace eng::Log

#pragma once
#include <functional>
#include <sstream>
#include <string>

namespace eng {

enum class LogLevel { Debug, Info, Warning, Error };

/// The debug log. Game diagnostics go here only; tests can capture it.
namespace Log {
void Write(LogLevel level, const std::string& msg);
/// Replaces the sink (nullptr restores stderr). Returns the previous one.
using Sink = std::function<void(LogLevel, const std::string&)>;
Sink SetSink(Sink sink);
/// Messages below this level are dropped (default Info; STICKDUEL_LOG=debug shows all).
void SetMinLevel(LogLevel level);

template <typename... A>
std::string Cat(const A&... a) {
  std::ostringstream os;
  (os << ... << a);
  return os.str();
}
template <typename... A> void Debug(const A&... a) { Write(LogLevel::Debug, Cat(a...)); }
template <typename... A> void Info(const A&... a) { Write(LogLevel::Info, Cat(a...)); }
template <typename... A> void Warn(const A&... a) { Write(LogLevel::Warning, Cat(a...)); }
template <typename... A> void Error(const A&... a) { Write(LogLevel::Error, Cat(a...)); }
}  // namespace Log

}  // namespace eng

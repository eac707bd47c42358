#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace eng {

enum class SystemLanguage {
  Unknown, Afrikaans, Arabic, Basque, Belarusian, Bulgarian, Catalan, Chinese, Czech, Danish,
  Dutch, English, Estonian, Faroese, Finnish, French, German, Greek, Hebrew, Hungarian,
  Icelandic, Indonesian, Italian, Japanese, Korean, Latvian, Lithuanian, Norwegian, Polish,
  Portuguese, Romanian, Russian, SerboCroatian, Slovak, Slovenian, Spanish, Swedish, Thai,
  Turkish, Ukrainian, Vietnamese,
};

enum class NetworkReachability { NotReachable, ReachableViaLocalArea };

/// Screen rectangle in pixels, origin bottom-left.
struct ScreenRect {
  float x = 0, y = 0, width = 0, height = 0;
  bool operator==(const ScreenRect&) const = default;
};

/// Facts about the device. Each comes from the system and can be overridden by a setter
/// (tests, the window back end); std::nullopt puts the system's value back.
namespace Platform {

/// From LC_ALL, LC_MESSAGES, LANG, LANGUAGE (first set); Unknown for C/POSIX or unnamed.
SystemLanguage Language();
void SetLanguage(std::optional<SystemLanguage> lang);
/// English name: "English", "French", "Serbo-Croatian"...; "Unknown".
const char* LanguageName(SystemLanguage lang);
/// Maps a locale string such as "fr_FR.UTF-8" or "pt-BR" to a language.
SystemLanguage LanguageFromLocale(const std::string& locale);
/// The 22 languages for which advertising consent is asked (EU languages).
bool IsEuropean(SystemLanguage lang);

/// Best effort: an interface other than loopback is up with an address.
/// STICKDUEL_OFFLINE=1 forces NotReachable. Costs a system call; do not poll every frame.
NetworkReachability Reachability();
void SetReachability(std::optional<NetworkReachability> r);

/// Screen size in pixels (1280x720 until the window back end sets it).
int ScreenWidth();
int ScreenHeight();
void SetScreenSize(int width, int height);
/// The safe area in pixels; the whole screen unless set.
ScreenRect SafeArea();
void SetSafeArea(std::optional<ScreenRect> area);

/// Local wall clock as 100-ns ticks since 0001-01-01 00:00.
int64_t NowTicks();
void SetNowTicks(std::optional<int64_t> ticks);
/// Ticks per second (10 000 000).
constexpr int64_t kTicksPerSecond = 10'000'000;

/// Set by the window back end; without a display OpenURL only logs.
void SetHasDisplay(bool hasDisplay);
bool HasDisplay();
/// Opens an http/https address in the browser; anything else is refused. Logs the address.
bool OpenURL(const std::string& url);
/// Tests: receives accepted addresses instead of the browser (nullptr restores).
void SetOpenURLHandler(std::function<void(const std::string&)> handler);
/// Asks the running engine to stop at the end of the frame.
void Quit();

/// Tests: every override back to the system's value.
void ResetOverrides();

}  // namespace Platform
}  // namespace eng

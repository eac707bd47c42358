/*
 * Answers questions about the device from environment variables, network interfaces, the system
 * clock and one shared Overrides record. Language, reachability, safe area and time look for an
 * override first and work out a value only when none is set; the screen size and the display flag
 * live in the record alone. OpenURL filters an address, then hands it to a handler, to SDL or to
 * nobody. ResetOverrides replaces the whole record, so a screen size or display flag set earlier
 * is lost too.
 */
#include "engine/platform/Platform.h"

#include <SDL_error.h>
#include <SDL_misc.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>

#include <cctype>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace eng::Platform {
namespace {
struct Overrides {
  std::optional<SystemLanguage> language;
  std::optional<NetworkReachability> reachability;
  int screenW = 1280, screenH = 720;
  std::optional<ScreenRect> safeArea;
  std::optional<int64_t> ticks;
  bool hasDisplay = false;
  std::function<void(const std::string&)> openUrl;
};
// Built on the first call, so a setter also works from another file's static initialiser, before
// main.
Overrides& o() {
  static Overrides s;
  return s;
}

struct LangCode {
  const char* code;
  SystemLanguage lang;
};
// Codes are lower case to match what LanguageFromLocale builds. A language may have several, such
// as "he" and the older "iw" for Hebrew; each code stands here once, so the order has no effect.
constexpr LangCode kCodes[] = {
    {"af", SystemLanguage::Afrikaans}, {"ar", SystemLanguage::Arabic},     {"eu", SystemLanguage::Basque},
    {"be", SystemLanguage::Belarusian}, {"bg", SystemLanguage::Bulgarian}, {"ca", SystemLanguage::Catalan},
    {"zh", SystemLanguage::Chinese},   {"cs", SystemLanguage::Czech},      {"da", SystemLanguage::Danish},
    {"nl", SystemLanguage::Dutch},     {"en", SystemLanguage::English},    {"et", SystemLanguage::Estonian},
    {"fo", SystemLanguage::Faroese},   {"fi", SystemLanguage::Finnish},    {"fr", SystemLanguage::French},
    {"de", SystemLanguage::German},    {"el", SystemLanguage::Greek},      {"he", SystemLanguage::Hebrew},
    {"iw", SystemLanguage::Hebrew},    {"hu", SystemLanguage::Hungarian},  {"is", SystemLanguage::Icelandic},
    {"id", SystemLanguage::Indonesian}, {"in", SystemLanguage::Indonesian}, {"it", SystemLanguage::Italian},
    {"ja", SystemLanguage::Japanese},  {"ko", SystemLanguage::Korean},     {"lv", SystemLanguage::Latvian},
    {"lt", SystemLanguage::Lithuanian}, {"nb", SystemLanguage::Norwegian}, {"nn", SystemLanguage::Norwegian},
    {"no", SystemLanguage::Norwegian}, {"pl", SystemLanguage::Polish},     {"pt", SystemLanguage::Portuguese},
    {"ro", SystemLanguage::Romanian},  {"ru", SystemLanguage::Russian},    {"sr", SystemLanguage::SerboCroatian},
    {"hr", SystemLanguage::SerboCroatian}, {"bs", SystemLanguage::SerboCroatian},
    {"sh", SystemLanguage::SerboCroatian}, {"sk", SystemLanguage::Slovak}, {"sl", SystemLanguage::Slovenian},
    {"es", SystemLanguage::Spanish},   {"sv", SystemLanguage::Swedish},    {"th", SystemLanguage::Thai},
    {"tr", SystemLanguage::Turkish},   {"uk", SystemLanguage::Ukrainian},  {"vi", SystemLanguage::Vietnamese},
};

// Looks for one interface that is up, running and not loopback, with an IPv4 address or an IPv6
// address beyond link-local. A failed query counts as no network. A true result says nothing about
// whether the internet answers.
bool LocalAreaUp() {
  ifaddrs* list = nullptr;
  if (getifaddrs(&list) != 0) return false;
  bool up = false;
  for (ifaddrs* a = list; a && !up; a = a->ifa_next) {
    // An entry can come without an address, so the null test must stay ahead of the reads of
    // sa_family.
    if (!a->ifa_addr || (a->ifa_flags & IFF_LOOPBACK) || !(a->ifa_flags & IFF_UP) ||
        !(a->ifa_flags & IFF_RUNNING))
      continue;
    if (a->ifa_addr->sa_family == AF_INET) up = true;
    if (a->ifa_addr->sa_family == AF_INET6) {
      auto* in6 = reinterpret_cast<sockaddr_in6*>(a->ifa_addr);
      up = !IN6_IS_ADDR_LINKLOCAL(&in6->sin6_addr);  // link-local alone reaches no one
    }
  }
  // The loop ends only through its own condition, so the list is released whether or not an
  // address was found.
  freeifaddrs(list);
  return up;
}

// Only a plain web address goes to the browser: the scheme, then printable ASCII without
// spaces or quotes, so nothing can be read as an option or a second argument.
bool IsWebAddress(const std::string& url) {
  auto startsWith = [&](const char* p) {
    size_t n = std::strlen(p);
    if (url.size() <= n) return false;
    for (size_t i = 0; i < n; ++i)
      if (std::tolower(static_cast<unsigned char>(url[i])) != p[i]) return false;
    return true;
  };
  if (!startsWith("http://") && !startsWith("https://")) return false;
  if (url.size() > 2048) return false;
  for (unsigned char c : url)
    if (c <= 0x20 || c >= 0x7f || c == '"' || c == '\'' || c == '`' || c == '\\') return false;
  return true;
}
}  // namespace

// Takes the text before the first separator in lower case and needs an exact match: "pt-BR"
// becomes "pt" and gives Portuguese, "C.UTF-8" becomes "c" and gives Unknown. The colon is a
// separator because LANGUAGE may hold a list; of "fr:en" only "fr" counts.
SystemLanguage LanguageFromLocale(const std::string& locale) {
  std::string code;
  for (char c : locale) {
    if (c == '_' || c == '-' || c == '.' || c == '@' || c == ':') break;
    code += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  for (const LangCode& lc : kCodes)
    if (code == lc.code) return lc.lang;
  return SystemLanguage::Unknown;
}

SystemLanguage Language() {
  if (o().language) return *o().language;
  for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG", "LANGUAGE"}) {
    const char* v = std::getenv(var);
    // The first variable with any text decides, even if its language is unknown: with LC_ALL=C and
    // LANG=fr_FR the result is Unknown, not French.
    if (v && *v) return LanguageFromLocale(v);
  }
  return SystemLanguage::Unknown;
}
void SetLanguage(std::optional<SystemLanguage> lang) { o().language = lang; }

const char* LanguageName(SystemLanguage lang) {
  // Without a default case, a compiler that checks enum switches can report a new language that
  // has no name here. The return after the switch serves values outside the enum.
  switch (lang) {
    case SystemLanguage::Unknown: return "Unknown";
    case SystemLanguage::Afrikaans: return "Afrikaans";
    case SystemLanguage::Arabic: return "Arabic";
    case SystemLanguage::Basque: return "Basque";
    case SystemLanguage::Belarusian: return "Belarusian";
    case SystemLanguage::Bulgarian: return "Bulgarian";
    case SystemLanguage::Catalan: return "Catalan";
    case SystemLanguage::Chinese: return "Chinese";
    case SystemLanguage::Czech: return "Czech";
    case SystemLanguage::Danish: return "Danish";
    case SystemLanguage::Dutch: return "Dutch";
    case SystemLanguage::English: return "English";
    case SystemLanguage::Estonian: return "Estonian";
    case SystemLanguage::Faroese: return "Faroese";
    case SystemLanguage::Finnish: return "Finnish";
    case SystemLanguage::French: return "French";
    case SystemLanguage::German: return "German";
    case SystemLanguage::Greek: return "Greek";
    case SystemLanguage::Hebrew: return "Hebrew";
    case SystemLanguage::Hungarian: return "Hungarian";
    case SystemLanguage::Icelandic: return "Icelandic";
    case SystemLanguage::Indonesian: return "Indonesian";
    case SystemLanguage::Italian: return "Italian";
    case SystemLanguage::Japanese: return "Japanese";
    case SystemLanguage::Korean: return "Korean";
    case SystemLanguage::Latvian: return "Latvian";
    case SystemLanguage::Lithuanian: return "Lithuanian";
    case SystemLanguage::Norwegian: return "Norwegian";
    case SystemLanguage::Polish: return "Polish";
    case SystemLanguage::Portuguese: return "Portuguese";
    case SystemLanguage::Romanian: return "Romanian";
    case SystemLanguage::Russian: return "Russian";
    case SystemLanguage::SerboCroatian: return "Serbo-Croatian";
    case SystemLanguage::Slovak: return "Slovak";
    case SystemLanguage::Slovenian: return "Slovenian";
    case SystemLanguage::Spanish: return "Spanish";
    case SystemLanguage::Swedish: return "Swedish";
    case SystemLanguage::Thai: return "Thai";
    case SystemLanguage::Turkish: return "Turkish";
    case SystemLanguage::Ukrainian: return "Ukrainian";
    case SystemLanguage::Vietnamese: return "Vietnamese";
  }
  return "Unknown";
}

bool IsEuropean(SystemLanguage lang) {
  switch (lang) {
    case SystemLanguage::French: case SystemLanguage::Italian: case SystemLanguage::Greek:
    case SystemLanguage::Dutch: case SystemLanguage::Danish: case SystemLanguage::Finnish:
    case SystemLanguage::Bulgarian: case SystemLanguage::Catalan: case SystemLanguage::Estonian:
    case SystemLanguage::German: case SystemLanguage::Hungarian: case SystemLanguage::Latvian:
    case SystemLanguage::Lithuanian: case SystemLanguage::Polish: case SystemLanguage::Portuguese:
    case SystemLanguage::Romanian: case SystemLanguage::Slovak: case SystemLanguage::Slovenian:
    case SystemLanguage::Spanish: case SystemLanguage::Swedish: case SystemLanguage::SerboCroatian:
    case SystemLanguage::Czech:
      return true;
    // English and Unknown end up here, as would a language added to the enum without a case above.
    default:
      return false;
  }
}

NetworkReachability Reachability() {
  // An override also beats STICKDUEL_OFFLINE. The variable counts only when it is exactly "1"; a
  // value such as "true" leaves the interface check in charge.
  if (o().reachability) return *o().reachability;
  const char* off = std::getenv("STICKDUEL_OFFLINE");
  if (off && std::strcmp(off, "1") == 0) return NetworkReachability::NotReachable;
  return LocalAreaUp() ? NetworkReachability::ReachableViaLocalArea : NetworkReachability::NotReachable;
}
void SetReachability(std::optional<NetworkReachability> r) { o().reachability = r; }

int ScreenWidth() { return o().screenW; }
int ScreenHeight() { return o().screenH; }
void SetScreenSize(int width, int height) {
  // One bad side rejects the pair, so both stored sides stay above zero and come from the same
  // call.
  if (width <= 0 || height <= 0) {
    Log::Warn("platform: ignored screen size ", width, "x", height);
    return;
  }
  o().screenW = width;
  o().screenH = height;
}
ScreenRect SafeArea() {
  if (o().safeArea) return *o().safeArea;
  // Worked out on each call, so it follows SetScreenSize, whereas an area given to SetSafeArea
  // stays as it was set.
  return {0, 0, static_cast<float>(o().screenW), static_cast<float>(o().screenH)};
}
void SetSafeArea(std::optional<ScreenRect> area) { o().safeArea = area; }

int64_t NowTicks() {
  if (o().ticks) return *o().ticks;
  using namespace std::chrono;
  // 0001-01-01 to 1970-01-01 in ticks.
  constexpr int64_t kUnixEpochTicks = 621355968000000000LL;
  auto now = system_clock::now();
  // One tick is 100 ns, so the division turns nanoseconds into ticks and drops the remainder.
  int64_t unix100ns = duration_cast<nanoseconds>(now.time_since_epoch()).count() / 100;
  std::time_t t = system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&t, &local);
  // The system clock counts in UTC, so the zone's offset, daylight saving included, is added to
  // get local time: at UTC+1 that is 3600 * 10000000 = 36000000000 ticks. The result can therefore
  // jump by an hour when the clocks change.
  return kUnixEpochTicks + unix100ns + static_cast<int64_t>(local.tm_gmtoff) * kTicksPerSecond;
}
void SetNowTicks(std::optional<int64_t> ticks) { o().ticks = ticks; }

void SetHasDisplay(bool hasDisplay) { o().hasDisplay = hasDisplay; }
bool HasDisplay() { return o().hasDisplay; }

bool OpenURL(const std::string& url) {
  // The check comes before the handler is looked at, so a test handler meets the same refusals as
  // the browser. The warning leaves the refused text out of the log.
  if (!IsWebAddress(url)) {
    Log::Warn("platform: refused to open a non-web address");
    return false;
  }
  Log::Info("platform: open ", url);
  if (o().openUrl) {
    o().openUrl(url);
  } else if (o().hasDisplay && SDL_OpenURL(url.c_str()) != 0) {
    Log::Warn("platform: could not open the address: ", SDL_GetError());
    return false;
  }
  return true;
}
void SetOpenURLHandler(std::function<void(const std::string&)> handler) { o().openUrl = std::move(handler); }

void Quit() {
  // Only raises a flag, so the caller carries on after this returns; with no engine the call does
  // nothing.
  if (Engine::Exists()) Engine::Get().quitRequested = true;
}

void ResetOverrides() { o() = Overrides{}; }

}  // namespace eng::Platform

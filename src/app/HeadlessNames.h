/*
 * Gives the runner's JSON keys and command-line spellings one definition each, so the code that
 * writes or parses them need not repeat the text. They are plain C strings: comparing one with a
 * std::string compares text, but two char pointers need strcmp, as main.cpp does with argv.
 */
#pragma once
// The names the headless runner shares with whoever reads its output or writes its command line.
// Fixed: scripts and tests parse them.

namespace game::HeadlessNames {

// The JSON line.
inline constexpr const char* kWinnerTeam = "winner_team";
// The physics demo prints its own "steps" key as a literal, so a change here does not reach that
// output.
inline constexpr const char* kSteps = "steps";
inline constexpr const char* kMode = "mode";
inline constexpr const char* kMap = "map";
inline constexpr const char* kSeed = "seed";
inline constexpr const char* kPlaces = "places";
inline constexpr const char* kPlace = "place";
inline constexpr const char* kType = "type";
inline constexpr const char* kTeam = "team";
inline constexpr const char* kWeapon = "weapon";
inline constexpr const char* kAlive = "alive";
inline constexpr const char* kHp = "hp";
inline constexpr const char* kDamageDealt = "damage_dealt";
inline constexpr const char* kDamageTaken = "damage_taken";
inline constexpr const char* kAbilitiesFired = "abilities_fired";
inline constexpr const char* kDeathStep = "death_step";
inline constexpr const char* kFootball = "football";
inline constexpr const char* kGoals = "goals";
inline constexpr const char* kSurvival = "survival";
inline constexpr const char* kScore = "score";
inline constexpr const char* kBest = "best";

// The command line.
inline constexpr const char* kOptHeadless = "--headless";
// Looked at only once --headless is present; on its own it reaches the window's option check and
// is refused as unknown.
inline constexpr const char* kOptDemo = "--demo";
inline constexpr const char* kOptSteps = "--steps";
inline constexpr const char* kOptTypes = "--types";
inline constexpr const char* kOptTeams = "--teams";
inline constexpr const char* kOptWeapons = "--weapons";
// Shared by the match runner and the window, which hands the flag and its value to
// ParseHeadlessArgs so that both accept the same arena numbers.
inline constexpr const char* kOptMap = "--map";
inline constexpr const char* kOptMode = "--mode";
inline constexpr const char* kOptSurvivalMap = "--survival-map";
inline constexpr const char* kOptSeed = "--seed";
inline constexpr const char* kOptMaxSteps = "--max-steps";
inline constexpr const char* kOptDataDir = "--data-dir";
inline constexpr const char* kOptHealthBars = "--health-bars";
inline constexpr const char* kOptTestScene = "--test-scene";
inline constexpr const char* kOptTestWeapon = "--test-weapon";
inline constexpr const char* kOptHelp = "--help";
inline constexpr const char* kOptWindowSize = "--window-size";
inline constexpr const char* kOptScreenshot = "--screenshot";
inline constexpr const char* kOptFrames = "--frames";
inline constexpr const char* kOptClicks = "--clicks";
// Takes no value, unlike the other window options, whose check skips the argument after each; the
// usage text in main.cpp repeats these spellings by hand.
inline constexpr const char* kOptEditor = "--editor";

}  // namespace game::HeadlessNames

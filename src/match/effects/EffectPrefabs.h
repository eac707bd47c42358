#pragma once
// Names of the shared effect templates (areas, blasts, hazards, pickups, shots, ink). Each is
// authored for team 0 and bound to its owner with Effect::Init.
namespace game::EffectPrefab {
inline constexpr const char* kDamageArea = "DamageArea";
inline constexpr const char* kFlame = "Flame";
inline constexpr const char* kExplosion = "Explosion";
inline constexpr const char* kGrowingBlast = "GrowingBlast";
inline constexpr const char* kLavaZone = "LavaZone";
inline constexpr const char* kElectricField = "ElectricField";
inline constexpr const char* kFreezeTouch = "FreezeTouch";
inline constexpr const char* kGrowthPickup = "GrowthPickup";
inline constexpr const char* kRingShot = "RingShot";
inline constexpr const char* kFireShot = "FireShot";
inline constexpr const char* kLaserShot = "LaserShot";
inline constexpr const char* kRingOfShots = "RingOfShots";
inline constexpr const char* kTeleport = "TeleportEffect";
inline constexpr const char* kSwingShot = "SwingShot";
inline constexpr const char* kOrbitShot = "OrbitShot";
inline constexpr const char* kStunShot = "StunShot";
inline constexpr const char* kReturnShot = "ReturnShot";
inline constexpr const char* kSteeredShot = "SteeredShot";
inline constexpr const char* kShurikenStar = "ShurikenStar";
inline constexpr const char* kInkPiece = "InkPiece";
inline constexpr const char* kInkShot = "InkShot";
}  // namespace game::EffectPrefab

/*
 * Moves background layers by the change in the camera's position between two updates. Each layer
 * keeps the last two camera samples, shifts the newer one into the older before reading again, and
 * scales the difference by its speed; without a camera it stays put. The variants differ in when
 * they run, in direction and in whether frame or step time enters the product. Tints come from the
 * sky's line renderer and are applied apart from the motion.
 */
#include "arenas/parallax/Parallax.h"

#include <cmath>

#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

namespace {
struct ParallaxTuning {
  float colorisationDelay = 0.04f;  // s after creation
};
constexpr ParallaxTuning kParallax{};

Transform* FindCameraObject() {
  GameObject* g = Find(kParallaxCameraObject);
  return g ? g->transform() : nullptr;
}

eng::LineRenderer* FindSky() {
  GameObject* g = Find(kParallaxSkyObject);
  return g ? g->GetComponent<eng::LineRenderer>() : nullptr;
}

Vec2 At(const Transform* t) {
  Vec3 p = t->position();
  return {p.x, p.y};
}

// Guards the divisors: zero, infinity and NaN are refused.
bool Usable(float divisor) { return std::isfinite(divisor) && divisor != 0; }
}  // namespace

void DefaultParallax::Awake() { FindCamera(); }

// A camera that is found replaces the set reference size with its own current size, so the layer's
// zoom factor starts at 1.
void DefaultParallax::FindCamera() {
  if (!Camera) Camera = FindCameraObject();
  // The member called Camera hides the type of that name in here, hence the eng:: prefix.
  if (Camera && !cam) cam = Camera->gameObject()->GetComponent<eng::Camera>();
  if (cam) referenceSize = cam->orthographicSize;
  if (!Usable(referenceSize))
    Log::Warn("DefaultParallax '", gameObject()->name, "': reference size ", referenceSize, "; the layer keeps its scale");
}

void DefaultParallax::LateUpdate() { Follow(); }

void DefaultParallax::Follow() {
  if (!Camera) return;
  PastCamPos = ActualCamPos;
  ActualCamPos = At(Camera);
  Vec2 d = (ActualCamPos - PastCamPos) * Speed;
  transform()->Translate(Vec3{d.x, d.y, 0});
  // A zero reference size would spread infinities into the scale: the layer keeps its own.
  if (!cam || !Usable(referenceSize)) return;
  // The factor is worked out afresh from the reference and replaces the scale, so calls don't add
  // up. With a share of 0.2, a camera going from size 2 to 4 gives 1 + 0.2 * (2 - 1) = 1.2.
  float k = 1 + sizeParallax * (cam->orthographicSize / referenceSize - 1);
  transform()->SetLocalScale(Vec3{k, k, 0});
  newSized = {k, k};
}

// The order matters: sprites and colours must be in place and the ratio checked before the first
// tint. Without a sky the colours already set on the component are used.
void ParralaxTree::Start() {
  if (AdaptColor) Collect();
  if (eng::LineRenderer* sky = Background ? Background : FindSky()) {
    colorBas = sky->endColor;
    colorHaut = sky->startColor;
  }
  tintable_ = Usable(ratioColor);
  if (!tintable_) Log::Warn("ParralaxTree '", gameObject()->name, "': colour ratio ", ratioColor, "; the layer keeps its colours");
  Tint();
}

void ParralaxTree::Update() { Tint(); }

void ParralaxTree::LateUpdate() {
  Follow();
  // The sprites are collected again only when the layer's children change.
  if (AdaptColor && CountDescendants(transform()) != collectedFor_) {
    Collect();
    Tint();
  }
}

// Counts the whole subtree, not just direct children: two children with three each give 8.
int ParralaxTree::CountDescendants(const Transform* t) const {
  int n = t->childCount();
  for (const Transform* c : t->children()) n += CountDescendants(c);
  return n;
}

void ParralaxTree::Collect() {
  childObject = gameObject()->GetComponentsInChildren<SpriteRenderer>();
  collectedFor_ = CountDescendants(transform());
}

// Sums the two sky colours channel by channel, alpha included, and divides by the ratio: reds of
// 0.2 and 0.6 over 2 give 0.4.
void ParralaxTree::Tint() {
  if (!tintable_) return;
  Color c((colorBas.r + colorHaut.r) / ratioColor, (colorBas.g + colorHaut.g) / ratioColor,
          (colorBas.b + colorHaut.b) / ratioColor, (colorBas.a + colorHaut.a) / ratioColor);
  for (SpriteRenderer* sr : childObject)
    if (sr) sr->color = c;
}

void Parralax::Awake() {
  if (!Camera) Camera = FindCameraObject();
}

void Parralax::Start() {
  if (AdaptColor) Invoke("Colorisation", kParallax.colorisationDelay, [this] { Colorisation(); });
}

void Parralax::FixedUpdate() {
  if (!Camera) return;
  PastCamPos = ActualCamPos;
  ActualCamPos = At(Camera);
  // Older minus newer, so the layer goes against the camera: 2 units to the right at speed 5 and a
  // step of 0.02 s move it 0.2 to the left.
  Vec2 d = (PastCamPos - ActualCamPos) * (Speed * Time::fixedDeltaTime());
  transform()->Translate(Vec3{d.x, d.y, 0});
}

void Parralax::Colorisation() {
  eng::LineRenderer* sky = Background ? Background : FindSky();
  auto* sr = GetComponent<SpriteRenderer>();
  if (sky && sr) sr->color = sky->startColor;
}

void ParalaxTwo::Awake() {
  if (!Camera) Camera = FindCameraObject();
}

void ParalaxTwo::Update() {
  if (!Camera) return;
  PastCamPos = ActualCamPos;
  ActualCamPos = At(Camera);
  transform()->Translate(Vec3{(ActualCamPos.x - PastCamPos.x) * Speed * Time::deltaTime(), 0, 0});
}

}  // namespace game

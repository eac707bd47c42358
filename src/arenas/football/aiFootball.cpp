/*
 * Plays football for the fighters flagged in playerAI by writing their stick direction and touch
 * state. Each physics step FixedUpdate measures the ball, goals and fighters, places the guide
 * points and judges the danger to each goal; only then does Drive pick defence, attack or a run
 * round the ball. Drive reads those fresh results and guide points, so the order matters. Fields
 * ending in 1 belong to fighter 1 and those ending in 2 to fighter 0.
 */
#include "arenas/football/aiFootball.h"

#include <algorithm>
#include <cmath>

#include "arenas/football/footballManager.h"
#include "engine/physics/Rigidbody2D.h"
#include "match/fighter/PlayerDirection.h"

namespace game {

namespace {
Vec2 XY(const Transform* t) {
  const Vec3 p = t->position();
  return {p.x, p.y};
}
void Place(Transform* t, Vec2 p) {
  if (t) t->SetPosition(Vec3{p.x, p.y, 0});
}
void ShowAt(Transform* t, bool on, Vec2 p) {
  if (!t) return;
  t->gameObject()->SetActive(on);
  if (on) Place(t, p);
}
int Jitter() { return Random::Global().Range(-5, 5); }
}  // namespace

float aiFootball::Angle(Vec2 a, Vec2 b) {
  const float len = std::sqrt(a.sqrMagnitude() * b.sqrMagnitude());
  if (len < 1e-15f) return 0;
  // Rounding can push the cosine slightly past 1, where acos returns NaN, hence the clamp.
  return std::acos(std::clamp((a.x * b.x + a.y * b.y) / len, -1.f, 1.f)) * Mathf::Rad2Deg;
}

float aiFootball::SignedAngle(Vec2 from, Vec2 to) {
  return std::atan2(from.x * to.y - from.y * to.x, from.x * to.x + from.y * to.y) * Mathf::Rad2Deg;
}

Vec2 aiFootball::angleToVector2(float angle) {
  const float r = angle * Mathf::Deg2Rad;
  return {std::cos(r), std::sin(r)};
}

// A product, so one factor at zero cancels the danger. Height 4, angle 15, squared speed 400 and
// squared distance 1900 give 2 * 5 * 4 * 5 = 200, above the threshold of 100. Callers check
// angleBall against dangerAngle first, which keeps the second factor from going negative.
float aiFootball::DangerScore(float y, float angleBall, float speedSq, float distGoal, std::array<float, 4>& f) {
  f[0] = y * 0.5f;
  f[1] = (kAiFootball.dangerAngle - angleBall) / 3.f;
  f[2] = std::clamp(speedSq, 0.f, 1000.f) / 100.f;
  f[3] = (3800.f - distGoal) / 380.f;
  return f[0] * f[1] * f[2] * f[3];
}

// Reflects once, as a bounce would: 22 is 1.646 above the ceiling and becomes 18.708.
float aiFootball::MirrorHeight(float y) {
  const float lo = kAiFootball.floorY, hi = kAiFootball.ceilingY;
  if (y < lo) return lo - (y - lo);
  if (y > hi) return hi - (y - hi);
  return y;
}

// The limits are squared, so the ball must be roughly 3.2 to 17.3 units away.
bool aiFootball::AttackKick(float angleGoal, bool ready, float distSq) {
  return angleGoal <= kAiFootball.linedUpAngle && ready && distSq > kAiFootball.kickMinSq &&
         distSq < kAiFootball.kickMaxSq;
}

void aiFootball::Awake() {
  // The guide points live in the world, not with the arena's moves.
  for (Transform* t : indic)
    if (t) t->SetParent(nullptr, true);
}

void aiFootball::Start() {
  // Stays off until init runs, which also arms both attacking kicks.
  SetEnabled(false);
  Invoke("init", kAiFootball.initDelay, [this] { init(); });
}

void aiFootball::init() {
  SetEnabled(true);
  abReady1 = abReady2 = true;
}

void aiFootball::SetDir(int i) {
  PlayerDirection* pd = playDir[static_cast<size_t>(i)].get();
  if (!pd) return;
  pd->directionJoy = pd->direction;
  // A zero direction is not copied, so dirPower keeps the last real aim.
  if (pd->direction != Vec2{}) pd->dirPower = pd->direction;
}
// The numbers cross over: setDir1 serves index 1 and setDir2 serves index 0.
void aiFootball::setDir1() { SetDir(1); }
void aiFootball::setDir2() { SetDir(0); }

void aiFootball::SteerToward(int i, Vec2 T) {
  PlayerDirection* pd = playDir[static_cast<size_t>(i)].get();
  if (!pd || !pd->rb2) return;
  // Measured from the left axis to the vector target-to-fighter, which equals the heading from
  // fighter to target. A target straight above gives 90, and angleToVector2 turns that into (0,
  // 1).
  const float a = SignedAngle({-1, 0}, pd->rb2->position() - T);
  (i == 0 ? angle2 : angle1) = a;
  pd->direction = angleToVector2(a + static_cast<float>(Jitter()));
  SetDir(i);
}

// Lets go of the stick and blocks this fighter's attacking kick until the timed reAct call sets
// its ready flag again.
void aiFootball::Kick(int i) {
  PlayerDirection* pd = playDir[static_cast<size_t>(i)].get();
  if (!pd) return;
  pd->direction = {};
  pd->JoystickTouch = false;
  if (i == 0) {
    abReady2 = false;
    Invoke("reAct2", kAiFootball.rearm, [this] { reAct2(); });
  } else {
    abReady1 = false;
    Invoke("reAct1", kAiFootball.rearm, [this] { reAct1(); });
  }
}

void aiFootball::Drive(int i, Vec2 B, Vec2 P) {
  PlayerDirection* pd = playDir[static_cast<size_t>(i)].get();
  if (!pd || !pd->rb2 || !pd->rb) return;
  const Vec2 F = pd->rb2->position(), R = pd->rb->position();
  // Fighter 0 attacks goal 0 (x < 0) and defends goal 1; fighter 1 the reverse.
  const Vec2 own = XY(but[i == 0 ? 1 : 0]);
  const bool danger = i == 0 ? goalIncom2 : goalIncom1;
  // Pressed again on every call, so a release made by Kick lasts only until the next step.
  pd->JoystickTouch = true;
  if (danger) {
    SteerToward(i, XY(indic[i == 0 ? 3 : 6]) + XY(indic[0]));
    // A fighter between its goal and the ball gives 180 - 0 = 180 and kicks. With the ball between
    // fighter and goal the value nears 0, and the kick is held back because it would go toward its
    // own goal. This kick does not wait for the ready flag.
    if (180.f - Angle(F - B, own - B) > kAiFootball.linedUpAngle) Kick(i);
    return;
  }
  const bool ahead = i == 0 ? B.x < R.x : B.x > R.x;
  if (ahead) {
    SteerToward(i, P);
    const bool kick = i == 0 ? AttackKick(angleGoal2, abReady2, distPl2) : AttackKick(angleGoal1, abReady1, distPl1);
    if (kick) Kick(i);
    return;
  }
  // Behind the ball: run round it, jumping over one lying level with the fighter.
  const bool level = std::fabs(B.y - R.y) < kAiFootball.sameHeight;
  // Each fighter runs toward the goal it defends: 0 degrees for fighter 0 and 180 for fighter 1,
  // or 60 and 120 when jumping.
  const float base = i == 0 ? (level ? kAiFootball.jumpAngle : 0.f) : (level ? 180.f - kAiFootball.jumpAngle : 180.f);
  pd->direction = angleToVector2(base + static_cast<float>(Jitter()));
  SetDir(i);
}

void aiFootball::FixedUpdate() {
  if (!fbManag || !fbManag->ballon || !but[0] || !but[1]) return;
  Rigidbody2D* ball = fbManag->ballon;
  const Vec2 B = ball->position(), v = ball->velocity();
  const Vec2 G0 = XY(but[0]), G1 = XY(but[1]);
  Vec2 P = B + v / 5.f;
  // Points 1 and 2 sit just past the ball on the line from each goal: goal at x = -40 and ball at
  // 0 give x = 2. Points 3 and 6 are midway between the ball and a goal.
  Place(indic[1], B - (G0 - B) / 20.f);
  Place(indic[2], B - (G1 - B) / 20.f);
  Place(indic[3], G1 - (G1 - B) / 2.f);
  Place(indic[6], G0 - (G0 - B) / 2.f);
  distGoal1 = (G0 - B).sqrMagnitude();
  distGoal2 = (G1 - B).sqrMagnitude();
  PlayerDirection* p0 = playDir[0].get();
  PlayerDirection* p1 = playDir[1].get();
  // Fighters the bot does not drive are still measured (a person's fighter is framed too).
  if (!p0 && fbManag->players[0]) p0 = fbManag->players[0].get();
  if (!p1 && fbManag->players[1]) p1 = fbManag->players[1].get();
  // A missing fighter is put on the ball: Angle then returns 0, angleGoal becomes 180, and it
  // never counts as lined up.
  const Vec2 F0 = p0 && p0->rb2 ? p0->rb2->position() : B;
  const Vec2 F1 = p1 && p1->rb2 ? p1->rb2->position() : B;
  distPl1 = (F1 - B).sqrMagnitude();
  distPl2 = (F0 - B).sqrMagnitude();
  angleGoal1 = 180.f - Angle(F1 - B, G1 - B);
  angleGoal2 = 180.f - Angle(F0 - B, G0 - B);
  // B - P points against the flight, so 0 means the ball is heading straight at the goal. A ball
  // at rest gives 180, which is no danger.
  angleBall1 = 180.f - Angle(B - P, G0 - B);
  angleBall2 = 180.f - Angle(B - P, G1 - B);
  ballSpeed = v.sqrMagnitude();
  ballY = B.y;
  ShowAt(indic[4], angleGoal1 <= kAiFootball.linedUpAngle, B + Vec2{0, 3});
  ShowAt(indic[5], angleGoal2 <= kAiFootball.linedUpAngle, B + Vec2{0, 2});

  const auto& k = kAiFootball;
  goalIncom1 = false;
  if (angleBall1 <= k.dangerAngle) {
    indic1 = DangerScore(ballY, angleBall1, ballSpeed, distGoal1, ratio);
    // The second test catches low balls, whose height factor keeps the score small: at height 0
    // the score is 0, yet x speed -10 at squared distance 200 still raises the alarm.
    goalIncom1 = indic1 > k.dangerScore || (v.x < -k.fastBall && distGoal1 < k.closeGoalSq);
  }
  goalIncom2 = false;
  if (angleBall2 <= k.dangerAngle) {
    indic2 = DangerScore(ballY, angleBall2, ballSpeed, distGoal2, ratio2);
    goalIncom2 = indic2 > k.dangerScore || (v.x > k.fastBall && distGoal2 < k.closeGoalSq);
  }
  // Folded only after the angles are taken, since they need the straight flight line.
  P.y = MirrorHeight(P.y);
  Place(indic[0], P);

  if (playerAI[0]) Drive(0, B, P);
  if (playerAI[1]) Drive(1, B, P);
}

}  // namespace game

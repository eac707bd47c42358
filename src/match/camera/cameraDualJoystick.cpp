/*
 * ChooseView counts the fighters in the referee's list and picks a view, first after a short delay
 * and again on each CamChange. Update then runs that view every frame: it finds a target point,
 * glides towards it and sets the zoom from the fighters' spread. The list is read through a
 * pointer, so the group view follows changes without a new choice. endGamer ends all this and
 * hands over to the winner camera.
 */
#include "match/camera/cameraDualJoystick.h"

#include <algorithm>

#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "match/state/GameManager.h"
#include "match/fighter/PlayerDirection.h"
#include "match/common/RefereeLink.h"
#include "match/camera/WinCam.h"

namespace game {

namespace {

Vec2 BodyPos(const Rigidbody2D* rb) { return rb ? Vec2(rb->transform()->position()) : Vec2{}; }
Vec2 MainBody(const PlayerDirection* p) { return p ? BodyPos(p->AvanceCorps) : Vec2{}; }
}  // namespace

void cameraDualJoystick::Start() {
  if (!cam) cam = GetComponent<Camera>();
  OptionViewCam = kNone;
  tailleCamera = kCamera.baseSize;
  if (cam) cam->orthographicSize = kCamera.baseSize;
  gm = FindObjectOfType<GameManager>(true);
  if (!sMan) sMan = RefereeLink::targets();
  Invoke("initCam", kCamera.initDelay, [this] { initCam(); });
}

void cameraDualJoystick::initCam() { ChooseView(); }

// The group view leaves its vertical offset in delay; without this reset a two-fighter view chosen
// next would stay shifted by -2.
void cameraDualJoystick::CamChange() {
  delay = 0;
  ChooseView();
}

void cameraDualJoystick::ChooseView() {
  OptionViewCam = kNone;
  if (!sMan) return;
  const std::vector<PlayerDirection*>& t = *sMan;
  numHumanJoueur = 0;
  numStickman = 0;
  // Type 0 counts as a person and Type -1 is left out of the fighter count. One person with two
  // others gives 1 and 3, the group view; after one of the others dies it is 1 and 2, person
  // against one.
  for (PlayerDirection* p : t) {
    if (p->Type == 0) ++numHumanJoueur;
    if (p->Type != -1) ++numStickman;
  }
  if (gm && gm->Mode == GameMode::kSurvival) {
    if (t.empty()) return;
    OptionViewCam = kSingle;
    Joueur = Joueur2 = t[0];
    return;
  }
  if (numHumanJoueur == 1) {
    if (numStickman == 2 && t.size() >= 2) {
      OptionViewCam = kPersonVsOne;
      bool firstIsPerson = t[0]->Type == 0;
      Joueur = firstIsPerson ? t[0] : t[1];
      Joueur2 = firstIsPerson ? t[1] : t[0];
    } else if (numStickman > 2) {
      OptionViewCam = kGroup;
    }
    return;
  }
  if (numHumanJoueur == 0 || numHumanJoueur == 2) {
    if (numStickman == 2 && t.size() >= 2) {
      OptionViewCam = kPair;
      Joueur = t[0];
      Joueur2 = t[1];
    } else if (numStickman > 2) {
      OptionViewCam = kGroup;
    }
    return;
  }
  // Three or four persons are at least three fighters: the group view.
  if (numStickman > 2) OptionViewCam = kGroup;
}

// The speed is proportional to the remaining offset, so the camera slows as it arrives: 6 units
// away gives 18 units per second, or 0.36 units in a 0.02 s frame. A frame longer than 1/3 s would
// overshoot. The caller must have checked cam.
void cameraDualJoystick::Glide(Vec2 target, float dt, float yOffset) {
  Transform* ct = cam->transform();
  Vec3 c = ct->position();
  xpos = kCamera.gain * (target.x - c.x);
  ypos = kCamera.gain * (yOffset + target.y - c.y);
  ct->Translate(Vec3{xpos * dt, ypos * dt, 0});
}

void cameraDualJoystick::Update() {
  if (!cam || endGame) return;
  float dt = Time::deltaTime();
  switch (OptionViewCam) {
    case kSingle: {
      if (!Joueur) return;
      Vec2 p = MainBody(Joueur);
      Vec3 c = cam->transform()->position();
      xpos = kCamera.gain * (delay + p.x - c.x);
      ypos = kCamera.gain * (p.y - c.y);
      cam->transform()->Translate(Vec3{xpos * dt, ypos * dt, 0});
      cam->orthographicSize = kCamera.baseSize;
      break;
    }
    case kPersonVsOne: {
      if (!Joueur || !Joueur2) return;
      Vec2 p1 = MainBody(Joueur), p2 = MainBody(Joueur2);
      // The target stays close to the person: with the person at x 0 and the other at x 12 it lies
      // at x 2. At a distance of 26.9 the size becomes 11.69 + 10 * 0.2 = 13.69.
      Glide((p1 * kCamera.personWeight + p2) / (kCamera.personWeight + 1.f), dt, delay);
      cam->orthographicSize = kCamera.baseSize + (Vec2::Distance(p1, p2) - kCamera.baseDistance) * kCamera.personZoom;
      // With more fighters left, follow the one nearest to the first.
      const std::vector<PlayerDirection*>& t = *sMan;
      auto sq = [](Vec2 a, Vec2 b) { return (a - b).sqrMagnitude(); };
      if (t.size() == 3) {
        Vec2 a = BodyPos(t[0]->rb);
        Joueur2 = sq(a, BodyPos(t[1]->rb)) < sq(a, BodyPos(t[2]->rb)) ? t[1] : t[2];
      } else if (t.size() == 4) {
        Vec2 a = BodyPos(t[0]->rb);
        dist1 = sq(a, BodyPos(t[1]->rb));
        dist2 = sq(a, BodyPos(t[2]->rb));
        dist3 = sq(a, BodyPos(t[3]->rb));
        // A fighter must be nearer than both others by more than dd to be picked. With squared
        // distances 10, 9.5 and 20 no branch applies and Joueur2 stays, so the view does not
        // flicker between two nearly equal opponents.
        if (dist1 < dist2 - dd && dist1 < dist3 - dd) Joueur2 = t[1];
        else if (dist2 < dist1 - dd && dist2 < dist3 - dd) Joueur2 = t[2];
        else if (dist3 < dist1 - dd && dist3 < dist2 - dd) Joueur2 = t[3];
      }
      break;
    }
    case kPair: {
      if (!Joueur || !Joueur2) return;
      Vec2 p1 = MainBody(Joueur), p2 = MainBody(Joueur2);
      Glide((p1 + p2) * 0.5f, dt, delay);
      cam->orthographicSize = kCamera.baseSize + kCamera.pairZoom * (Vec2::Distance(p1, p2) - kCamera.baseDistance);
      break;
    }
    case kGroup: {
      delay = kCamera.groupDelay;
      Vec2 lo, hi;
      if (!TorsoBox(lo, hi)) return;
      Glide((lo + hi) * 0.5f, dt, delay);
      cam->orthographicSize = GroupSize();
      break;
    }
    default: break;
  }
}

// Fighters without a torso are skipped. On false, lo and hi have not been written, so callers must
// test the result before using them.
bool cameraDualJoystick::TorsoBox(Vec2& lo, Vec2& hi) const {
  bool any = false;
  if (!sMan) return false;
  for (PlayerDirection* r : *sMan) {
    if (!r->corpsR) continue;
    Vec2 p = BodyPos(r->corpsR);
    if (!any) {
      lo = hi = p;
      any = true;
    } else {
      lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
      hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
  }
  return any;
}

Vec2 cameraDualJoystick::GetCenterPoint() const {
  Vec2 lo, hi;
  return TorsoBox(lo, hi) ? (lo + hi) * 0.5f : Vec2{};
}

float cameraDualJoystick::GroupSize() {
  Vec2 lo, hi;
  if (!TorsoBox(lo, hi)) return size3;
  // The size is half the visible height, so the width is first converted by the screen ratio. A 32
  // by 10 box grows to 40 by 16; on a 16:9 screen the width needs 22.5 of height, which beats 16
  // and gives 11.25. With no torso left, the last size is kept.
  float w = hi.x - lo.x + contourX, h = hi.y - lo.y + contourY;
  float sw = static_cast<float>(Screen::width()), sh = static_cast<float>(Screen::height());
  float byWidth = sw > 0 ? w * sh / sw : w;
  size3 = 0.5f * std::max(byWidth, h);
  return size3;
}

// Later calls are ignored, so the first winner stands. Disabling this component leaves the winner
// camera as the one moving the view.
void cameraDualJoystick::endGamer(Transform* Winner) {
  if (endGame) return;
  endGame = true;
  if (endGameBehavior) {
    endGameBehavior->player = Winner;
    endGameBehavior->SetEnabled(true);
  }
  SetEnabled(false);
}

}  // namespace game

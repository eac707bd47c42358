/*
 * Feeds a person's stick into the fighter record. Start gathers the references and schedules Init,
 * which counts the persons, picks the stick, colours it and, outside the editor mode, switches it
 * on. Update then reads a stick each frame and passes it to Write. The person count ties these
 * together, since it decides whether a player is alone and may use the hand of choice.
 */
#include "match/controls/humCont.h"

#include "match/common/RefereeLink.h"

#include "match/health/CharHP.h"
#include "match/state/GameManager.h"
#include "match/fighter/PlayerDirection.h"
#include "match/controls/TouchStick.h"

namespace game {

std::vector<Color> DefaultStickColors() {
  return {
      {0.2f, 0.45f, 1, 0.45f}, {0.55f, 0.75f, 1, 0.8f},   // team 0, blue
      {1, 0.25f, 0.2f, 0.45f}, {1, 0.6f, 0.55f, 0.8f},    // team 1, red
      {0.2f, 0.8f, 0.3f, 0.45f}, {0.6f, 1, 0.6f, 0.8f},   // team 2, green
      {0.65f, 0.3f, 0.9f, 0.45f}, {0.85f, 0.6f, 1, 0.8f}, // team 3, purple
  };
}

void humCont::Start() {
  if (GameObject* m = Find(GameManager::kObjectName)) GameManag = m->GetComponent<GameManager>();
  if (!GameManag) GameManag = GameManager::instance.get();
  if (!CharData && playDir) CharData = playDir->CharData;
  // The scene's stick layer, when the template did not name the sticks.
  if (!leftJoystick) leftJoystick = FindObjectOfType<LeftJoystick>(true);
  if (!rightJoystick) rightJoystick = FindObjectOfType<RightJoystick>(true);
  if (buttonLeft.empty() && leftJoystick) buttonLeft = {leftJoystick->bgImage, leftJoystick->joystickKnobImage};
  if (buttonRight.empty() && rightJoystick)
    buttonRight = {rightJoystick->bgImage, rightJoystick->joystickKnobImage};
  // Until Init has run the count is 0, so Update reads the left stick for place 0 and the right
  // one for place 1.
  numHumanJoueur = 0;
  Invoke("Init", kHumCont.initDelay, [this] { Init(); });
}

bool humCont::singleLeftHanded() const {
  return numHumanJoueur == 1 && GameManag && GameManag->LeftUser && GameManag->Mode != GameMode::kEditor;
}

void humCont::Init() {
  const int mode = GameManag ? GameManag->Mode : 0;
  if (mode == -1) {
    numHumanJoueur = 1;
  } else {
    numHumanJoueur = 0;
    // The persons among the referee's living fighters, as registered at this moment.
    if (const std::vector<PlayerDirection*>* living = RefereeLink::targets())
      for (PlayerDirection* pd : *living)
        if (pd && pd->Type == 0) ++numHumanJoueur;
  }
  // With two persons, place 0 takes the left stick and place 1 the right. A lone person gets the
  // right stick from either place, unless singleLeftHanded holds.
  bool left;
  if (PlayerOneOrTwo) {
    left = singleLeftHanded();
    if (left) SetColorJoyLeft(1);
    else SetColorJoyRight(1);
  } else {
    left = numHumanJoueur != 1 || singleLeftHanded();
    if (left) SetColorJoyLeft(0);
    else SetColorJoyRight(0);
  }
  TouchStick* stick = left ? static_cast<TouchStick*>(leftJoystick) : static_cast<TouchStick*>(rightJoystick);
  JoystickInput = stick ? stick->gameObject() : nullptr;
  if (JoystickInput && mode != -1) JoystickInput->SetActive(true);
}

// Team t owns entries 2t (background) and 2t + 1 (knob), so team 2 reads 4 and 5. The mask keeps
// the place within 0..3, and a team without a full pair leaves the colours as they are.
void humCont::SetColorJoyLeft(int pl) {
  const int t = GameManag ? GameManag->TeamPl[static_cast<size_t>(pl & 3)] : pl;
  const size_t i = static_cast<size_t>(2 * t);
  if (t < 0 || i + 1 >= teamColor.size()) return;
  if (buttonLeft.size() > 0 && buttonLeft[0]) buttonLeft[0]->color = teamColor[i];
  if (buttonLeft.size() > 1 && buttonLeft[1]) buttonLeft[1]->color = teamColor[i + 1];
}

void humCont::SetColorJoyRight(int pl) {
  const int t = GameManag ? GameManag->TeamPl[static_cast<size_t>(pl & 3)] : pl;
  const size_t i = static_cast<size_t>(2 * t);
  if (t < 0 || i + 1 >= teamColor.size()) return;
  if (buttonRight.size() > 0 && buttonRight[0]) buttonRight[0]->color = teamColor[i];
  if (buttonRight.size() > 1 && buttonRight[1]) buttonRight[1]->color = teamColor[i + 1];
}

// Needs a non-null playDir, which Update checks first. A full input of (0.25, 0) becomes
// directionJoy (1, 0), while direction is a unit vector scaled by ability and includes the
// Devx/Devy offset even with the stick at rest. dirPower changes only on non-zero input, so it
// holds the last aimed direction after release.
void humCont::Write(Vec2 v, bool touching) {
  playDir->JoystickTouch = touching;
  playDir->directionJoy = v * kHumCont.stickScale;
  playDir->direction = (v + Vec2{playDir->Devx, playDir->Devy}).normalized() * playDir->ability;
  if (playDir->directionJoy != Vec2{}) playDir->dirPower = playDir->direction;
}

bool humCont::FighterDead() const { return CharData && CharData->Hp < 0; }

void humCont::Update() {
  if (!playDir) return;
  TouchStick* stick;
  const bool leftUser = GameManag && GameManag->LeftUser;
  if (!PlayerOneOrTwo && numHumanJoueur != 1)
    stick = leftJoystick;
  else if (numHumanJoueur == 1)
    stick = leftUser ? static_cast<TouchStick*>(leftJoystick) : static_cast<TouchStick*>(rightJoystick);
  else
    stick = rightJoystick;
  const Vec3 in = stick ? stick->GetInputDirection() : Vec3{};
  Write({in.x, in.y}, stick && stick->IsTouching);

  const bool survival = GameManag && GameManag->Survival;
  const int mode = GameManag ? GameManag->Mode : 0;
  // Outside survival and the editor mode, a dead fighter loses its stick, and this second Write
  // replaces the input copied above with zero. The touch flag is passed back in unchanged.
  if (FighterDead() && !survival && mode != -1) {
    if (JoystickInput) JoystickInput->SetActive(false);
    Write({}, playDir->JoystickTouch);
  }
}

}  // namespace game

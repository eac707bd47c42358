#pragma once
// The menu scene's controller; here only the advertising consent panel.
#include "match/common/GameCommon.h"

namespace game {

class MenuManager : public Component {
 public:
  GameObject* gdprAff = nullptr;  // the consent panel

  /// Shows the consent panel (the device language needs an answer first).
  void ShowGdpr();
  /// The panel's buttons: store the answer, then start the advertising service.
  void GdprAccept();
  void GdprRefuse();

 private:
  void Answer(bool accepted);
};

}  // namespace game

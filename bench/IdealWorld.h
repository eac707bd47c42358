#pragma once
// The ideal world of a live match: a bare b2World holding the same bodies and joints, one
// proxy per part, no listener and no contact filter (the layer matrix goes into the fixtures'
// filter bits), the same settings. Synced to the live world's state before each live step.
#include <box2d/box2d.h>

#include <memory>
#include <vector>

namespace benchideal {

class IdealWorld {
 public:
  /// Copies the live world's state, velocities, forces and joint motors into the mirror,
  /// rebuilding it when the live bodies or their fixtures changed.
  void Sync(b2World& live);
  /// One step of the mirror with the live world's settings.
  void Step(float dt, int velocityIterations, int positionIterations);
  int proxies() const { return proxies_; }
  int rebuilds() const { return rebuilds_; }
  b2World* world() { return world_.get(); }

 private:
  struct BodyLink {
    b2Body* live;
    b2Fixture* liveFirst;
    b2Body* ideal;
  };
  struct JointLink {
    b2Joint* live;
    b2Joint* ideal;
  };
  bool Matches(b2World& live) const;
  void Build(b2World& live);

  std::unique_ptr<b2World> world_;
  std::vector<BodyLink> bodies_;
  std::vector<JointLink> joints_;
  int liveJoints_ = -1;
  int proxies_ = 0;
  int rebuilds_ = 0;
};

}  // namespace benchideal

#include <cstdio>

#include "engine/core/Engine.h"

int main() {
  eng::Engine engine;
  engine.StepOnce();
  std::puts("{}");
  return 0;
}

#pragma once
#include <memory>

namespace eng {

class GameObject;
class Component;

/// Liveness token shared by an object and every handle to it; false once destroyed.
using LifeToken = std::shared_ptr<bool>;

const LifeToken& LifeOf(const GameObject* go);
const LifeToken& LifeOf(const Component* c);

/// A handle to a GameObject or Component that reads null once its target is destroyed.
template <typename T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* p) : p_(p) {
    if (p) alive_ = LifeOf(p);
  }
  T* get() const { return (p_ && alive_ && *alive_) ? p_ : nullptr; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  operator T*() const { return get(); }
  void reset() { p_ = nullptr; alive_.reset(); }
  bool operator==(const Ref& o) const { return get() == o.get(); }
  bool operator==(const T* o) const { return get() == o; }

 private:
  T* p_ = nullptr;
  std::shared_ptr<bool> alive_;
};

}  // namespace eng

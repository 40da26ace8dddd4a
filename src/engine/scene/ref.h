#pragma once

#include <cassert>
#include <cstddef>
#include <memory>
#include <type_traits>

namespace engine {

// Something a `Ref` can point to.
class Tracked {
 public:
  Tracked() = default;
  Tracked(const Tracked&) = delete;
  Tracked& operator=(const Tracked&) = delete;
  virtual ~Tracked() { Expire(); }

  bool IsAlive() const { return *alive_; }

 protected:
  void Expire() { *alive_ = false; }

 private:
  template <class T>
  friend class Ref;

  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

// A weak reference: it reads as empty from the moment its target is destroyed. Plain pointers and
// references to objects and components hold only until the end of the frame.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : target_(target), alive_(target ? target->alive_ : nullptr) {}
  Ref(T& target) : Ref(&target) {}
  template <class Derived>
  Ref(const Ref<Derived>& other) requires std::is_convertible_v<Derived*, T*> : Ref(other.get()) {}

  T* get() const { return alive_ && *alive_ ? target_ : nullptr; }
  operator T*() const { return get(); }
  T& operator*() const { return *operator->(); }
  T* operator->() const {
    assert(get() && "followed an empty reference");
    return target_;
  }

 private:
  T* target_ = nullptr;
  std::shared_ptr<const bool> alive_;
};

}  // namespace engine

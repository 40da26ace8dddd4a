#pragma once

#include <unordered_map>

namespace engine {

// One value for each C++ type that is asked for.
template <class Value>
class TypeMap {
 public:
  template <class T>
  Value& For() {
    return values_[&kKey<T>];
  }

 private:
  template <class T>
  static constexpr char kKey = 0;

  std::unordered_map<const void*, Value> values_;
};

}  // namespace engine

#pragma once

#include <memory>

namespace rt {

/// A base for objects that others refer to without owning them. Unlike `enable_shared_from_this` it works
/// during construction and for objects held by value.
class Tracked {
 public:
  Tracked() = default;
  Tracked(const Tracked&) = delete;
  Tracked& operator=(const Tracked&) = delete;

  std::weak_ptr<const void> lifetime() const { return alive_; }

 protected:
  ~Tracked() = default;

 private:
  std::shared_ptr<const void> alive_ = std::make_shared<char>();
};

/// A pointer to a `Tracked` object that reads as null once the object is gone.
template <class T>
class Weak {
 public:
  Weak() = default;
  Weak(T& object) : object_(&object), lifetime_(object.lifetime()) {}

  T* get() const { return lifetime_.expired() ? nullptr : object_; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  void reset() { *this = {}; }

 private:
  T* object_ = nullptr;
  std::weak_ptr<const void> lifetime_;
};

}  // namespace rt

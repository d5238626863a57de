#pragma once
#include <cstddef>
#include <memory>
#include <stdexcept>
#include <typeinfo>
#include <utility>
#include <vector>

namespace zurik {

// The subsystems' own state, kept for the engine by type. The game's wiring creates each part;
// only its subsystem and the ones above it know the type, so the kernel depends on none of them.
class Parts {
 public:
  template <typename T, typename... Args>
  T& Add(Args&&... args) {
    const size_t slot = Slot<T>();
    if (slot >= parts_.size()) parts_.resize(slot + 1);
    parts_[slot] = std::make_shared<T>(std::forward<Args>(args)...);
    added_.push_back(slot);
    return *static_cast<T*>(parts_[slot].get());
  }

  template <typename T>
  T& Get() const {
    const size_t slot = Slot<T>();
    if (slot >= parts_.size() || !parts_[slot])
      throw std::logic_error(std::string("the engine has no part ") + typeid(T).name());
    return *static_cast<T*>(parts_[slot].get());
  }

  // Destroys the parts, the last added first (as members are).
  ~Parts() {
    for (auto slot = added_.rbegin(); slot != added_.rend(); ++slot) parts_[*slot].reset();
  }

 private:
  static size_t NextSlot() {
    static size_t next = 0;
    return next++;
  }
  template <typename T>
  static size_t Slot() {
    static const size_t slot = NextSlot();
    return slot;
  }
  std::vector<std::shared_ptr<void>> parts_;
  std::vector<size_t> added_;
};

}  // namespace zurik

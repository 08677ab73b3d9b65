#pragma once

#include <cstddef>
#include <vector>

namespace engine {

// Values a frame worked out for some objects but has not written to them yet: an animator
// advances its clips every frame, and writes the pose they give only once someone looks. A
// transform it poses settles it before any of its values is read or written, a renderer before
// its material is, and the front end settles them all before it draws.
class PendingPose {
 public:
  // Writes the waiting values, if there are any.
  void Settle() noexcept {
    if (_pending) WritePending();
  }
  [[nodiscard]] bool Pending() const noexcept { return _pending; }

 protected:
  PendingPose() = default;
  virtual ~PendingPose() = default;
  PendingPose(const PendingPose&) = delete;
  PendingPose& operator=(const PendingPose&) = delete;

  // Clears the flag, then writes.
  virtual void WritePending() noexcept = 0;

  bool _pending = false;

 private:
  friend class PendingPoses;
  static constexpr std::size_t kUnlisted = static_cast<std::size_t>(-1);
  std::size_t _listedAt = kUnlisted;
};

// A world's poses that may be waiting, each once, in no particular order: each writes to objects
// of its own, so the order they are written in makes no difference. A pose joins when it first
// waits and leaves when it goes.
class PendingPoses {
 public:
  void Add(PendingPose& pose);
  void Remove(PendingPose& pose) noexcept;
  void SettleAll() noexcept;
  [[nodiscard]] std::size_t Count() const noexcept { return _poses.size(); }

 private:
  std::vector<PendingPose*> _poses;
};

}  // namespace engine

#pragma once

#include <string>
#include <string_view>

namespace storage {

// Holds a data folder for one process, so two games never write one save. The hold is an
// advisory lock on "velmora.lock" in the folder, kept while this object lives; the kernel drops
// it with the process however that ends, so a crashed game never blocks the next start. The lock
// file carries the holder's process id, for the message a second start gives.
class DataFolderLock {
 public:
  static constexpr std::string_view kFileName = "velmora.lock";

  enum class Outcome {
    Held,       // this process holds the folder
    InUse,      // another process holds it
    NotLocked,  // no lock could be taken here (a read-only folder, a file system without locks,
                // a link or no regular file at the lock's path)
  };

  // Takes the folder, creating it when it is missing. A second start asks without writing
  // anything: it neither changes nor truncates the lock file.
  [[nodiscard]] static DataFolderLock Take(const std::string& folder);

  DataFolderLock() = default;
  ~DataFolderLock();
  DataFolderLock(DataFolderLock&& other) noexcept;
  DataFolderLock& operator=(DataFolderLock&& other) noexcept;
  DataFolderLock(const DataFolderLock&) = delete;
  DataFolderLock& operator=(const DataFolderLock&) = delete;

  [[nodiscard]] Outcome GetOutcome() const noexcept { return _outcome; }
  // What stands in the way, for InUse and NotLocked, naming the folder.
  [[nodiscard]] const std::string& Reason() const noexcept { return _reason; }

 private:
  DataFolderLock(Outcome outcome, std::string reason, int fd = -1);
  void Release() noexcept;

  Outcome _outcome = Outcome::NotLocked;
  std::string _reason;
  int _fd = -1;
};

}  // namespace storage

// Runs one program and reports its own wall time and peak resident set on standard output, as
// "EXIT_STATUS SECONDS PEAK_KIB", the program's own output thrown away.
//   velmora_process_meter PROGRAM [ARGS...]
// Why a process of its own: Linux carries the memory a process had when it called exec over to
// the peak the new program reports, and a spawn from the benchmark process (one that has drawn
// frames, say) starts from that process's memory. Spawned from this small process instead, the
// program's peak is its own, whatever the benchmark did before.
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>

extern char** environ;

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: velmora_process_meter PROGRAM [ARGS...]\n");
    return 2;
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  const auto start = std::chrono::steady_clock::now();
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, argv[1], &actions, nullptr, argv + 1, environ);
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) {
    std::fprintf(stderr, "velmora_process_meter: cannot start %s\n", argv[1]);
    return 3;
  }
  int status = 0;
  rusage usage{};
  if (wait4(pid, &status, 0, &usage) != pid) return 3;
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  const int exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  std::printf("%d %.9f %ld\n", exitStatus, seconds, usage.ru_maxrss);  // kilobytes on Linux
  return 0;
}

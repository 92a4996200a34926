// A page starts no programs: the desktop stand-ins' helper programs (xdg-open, notify-send)
// are refused, and the web platform does their work through the page instead.

#include <errno.h>
#include <spawn.h>

extern "C" int posix_spawnp(pid_t*, const char*, const posix_spawn_file_actions_t*,
                            const posix_spawnattr_t*, char* const[], char* const[]) {
  return ENOSYS;
}

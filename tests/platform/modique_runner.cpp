/*
 * Each call makes a fresh temporary folder, starts the program in it with posix_spawn and waits
 * for it to exit, then hands back the exit status with what it wrote to standard output and error.
 * RunModique and RunProgram differ in the arguments they put together. Both pass their folder to
 * Spawn, which reads the captured files and then deletes the folder, so nothing in it can be
 * looked at after the call.
 */
#include "modique_runner.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <sstream>

extern char** environ;

namespace testing_modique {

namespace fs = std::filesystem;

// The test program: the game with the test screens and their components.
std::string ModiquePath() { return MODIQUE_TEST_PROGRAM; }

std::vector<std::string> Run::outLines() const {
  std::vector<std::string> lines;
  std::istringstream s(out);
  std::string l;
  while (std::getline(s, l)) lines.push_back(l);
  return lines;
}

static std::string Slurp(const std::string& f) {
  std::ifstream in(f);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// Runs argv in `dir` with standard input from `stdinFile`, standard output and error into
// files there; the folder is removed afterwards.
static Run Spawn(std::vector<std::string> args, const std::vector<std::string>& extraEnv,
                 const std::string& stdinFile, const fs::path& dir) {
  // argv and envp hold bare pointers into args and envs, so neither vector of strings may change
  // between here and the spawn; the closing null marks the end of each list.
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  std::vector<std::string> envs;
  for (char** e = environ; *e; ++e) envs.emplace_back(*e);
  envs.insert(envs.end(), extraEnv.begin(), extraEnv.end());
  std::vector<char*> envp;
  for (auto& e : envs) envp.push_back(e.data());
  envp.push_back(nullptr);
  posix_spawn_file_actions_t fa;
  posix_spawn_file_actions_init(&fa);
  posix_spawn_file_actions_addopen(&fa, 0, stdinFile.c_str(), O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&fa, 1, (dir / "out.txt").c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                   0644);
  posix_spawn_file_actions_addopen(&fa, 2, (dir / "err.txt").c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                   0644);
  posix_spawn_file_actions_addchdir_np(&fa, dir.c_str());
  Run r;
  pid_t pid = 0;
  if (posix_spawn(&pid, argv[0], &fa, nullptr, argv.data(), envp.data()) == 0) {
    int st = 0;
    waitpid(pid, &st, 0);
    // A program killed by a signal reports 128 plus the signal's number, so an abort (6) reads as
    // 134; a failed spawn leaves -1.
    r.status = WIFEXITED(st) ? WEXITSTATUS(st) : 128 + WTERMSIG(st);
  }
  posix_spawn_file_actions_destroy(&fa);
  r.out = Slurp((dir / "out.txt").string());
  r.err = Slurp((dir / "err.txt").string());
  fs::remove_all(dir);
  return r;
}

// The process id keeps test programs running side by side apart, and the counter separates calls
// within one. An earlier process with the same id may have left its folder behind, hence the
// removal first.
static fs::path FreshDir(const char* prefix) {
  static std::atomic<int> counter{0};
  fs::path dir = fs::temp_directory_path() /
                 (prefix + std::to_string(getpid()) + "-" + std::to_string(counter++));
  fs::remove_all(dir);
  fs::create_directories(dir);
  return dir;
}

Run RunModique(const std::string& script, const std::vector<std::string>& extra, bool stdinScript) {
  fs::path dir = FreshDir("modique-test-");
  fs::create_directories(dir / "data");
  const std::string scriptFile = (dir / "script.mqs").string();
  // The temporary stream closes at the end of this statement, so the script is fully written
  // before the child opens it.
  std::ofstream(scriptFile) << script;
  std::vector<std::string> args = {
      ModiquePath(), "--headless", "--data-dir", (dir / "data").string(),
      "--seed",      "1",          "--clock",    "2026-03-02T10:00:00"};
  args.insert(args.end(), extra.begin(), extra.end());
  args.push_back("--script");
  args.push_back(stdinScript ? "-" : scriptFile);
  return Spawn(std::move(args), {}, stdinScript ? scriptFile : "/dev/null", dir);
}

Run RunProgram(const std::vector<std::string>& args, const std::vector<std::string>& env) {
  fs::path dir = FreshDir("modique-prog-");
  std::vector<std::string> all = {ModiquePath()};
  all.insert(all.end(), args.begin(), args.end());
  return Spawn(std::move(all), env, "/dev/null", dir);
}

}  // namespace testing_modique

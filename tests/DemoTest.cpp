// Runs the built demo as a process and checks all it writes.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

// POSIX leaves this declaration to the program. runDemo passes it to posix_spawn, so the demo
// inherits the test's environment.
extern char** environ;

namespace {

// Binary mode and stream-buffer iterators keep every byte, line ends included. A file that cannot
// be opened reads as "".
std::string contentsOf(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The status stays -1 unless the demo exits by itself: no directory, a failed spawn or death by a
// signal cannot pass for an exit status, which is 0 to 255.
struct Outcome {
  int status = -1;
  std::string out;
  std::string err;
};

// Runs the demo with `args`, its standard output and error sent to files.
Outcome runDemo(std::vector<std::string> args) {
  // mkdtemp writes the chosen name over the X's, so this is a writable array; `dir` points into
  // it.
  char dirTemplate[] = "/tmp/quandor-demo-XXXXXX";
  const char* dir = mkdtemp(dirTemplate);
  if (dir == nullptr) return {};
  const std::string outPath = std::string(dir) + "/out";
  const std::string errPath = std::string(dir) + "/err";

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // These opens happen in the child alone, so the test's own descriptors 1 and 2 are untouched.
  posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(),
                                   O_WRONLY | O_CREAT | O_TRUNC, 0600);
  posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(),
                                   O_WRONLY | O_CREAT | O_TRUNC, 0600);
  std::string program = QUANDOR_DEMO;
  // The pointers borrow from `program` and `args`, so neither may change before the spawn. Three
  // arguments make five entries: the program, the three and the closing null.
  std::vector<char*> argv{program.data()};
  std::transform(args.begin(), args.end(), std::back_inserter(argv),
                 [](std::string& arg) { return arg.data(); });
  argv.push_back(nullptr);

  Outcome outcome;
  pid_t pid = 0;
  if (posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(),
                  environ) == 0) {
    int status = 0;
    // Waiting for the exit comes before reading, so both files are complete by then.
    if (waitpid(pid, &status, 0) == pid && WIFEXITED(status)) {
      outcome.status = WEXITSTATUS(status);
    }
  }
  posix_spawn_file_actions_destroy(&actions);
  outcome.out = contentsOf(outPath);
  outcome.err = contentsOf(errPath);
  // rmdir removes only an empty directory, so the files go first.
  unlink(outPath.c_str());
  unlink(errPath.c_str());
  rmdir(dir);
  return outcome;
}

constexpr const char* kTranscript =
    "Orvik:\n98.23\n98.73\n58.44\n48.13\n\n"
    "Talyn:\n98.23\n98.73\n\n";

TEST(DemoTest, PrintsTheTranscriptAndExitsZero) {
  const struct {
    const char* label;
    std::vector<std::string> args;
  } kCases[] = {
      {"no arguments", {}},
      {"arguments are ignored", {"--help", "IBM", ""}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.label);
    const Outcome outcome = runDemo(c.args);
    EXPECT_EQ(outcome.status, 0);
    EXPECT_EQ(outcome.out, kTranscript);
    EXPECT_EQ(outcome.err, "");
  }
}

}  // namespace

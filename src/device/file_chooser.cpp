// SPDX-License-Identifier: GPL-3.0-or-later
#include "device/file_chooser.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "engine/log.h"

// Finds a dialog program on PATH and prepares its command line, then runs it as a child process
// and reads the chosen path from its standard output through a pipe. Nothing starts until the
// result of findFileChooser is handed to runFileChooser, which blocks until the child has exited.
// A failure to start is logged and, like a cancel, comes back as an empty string.
extern char** environ;

namespace device {

namespace {

namespace fs = std::filesystem;

// The program's path on PATH, if it is there and may be run.
std::optional<std::string> onPath(const std::string& program) {
  const char* path = std::getenv("PATH");
  if (!path) return std::nullopt;
  std::string folders = path;
  std::size_t start = 0;
  while (start <= folders.size()) {
    // Without a further ':' the npos is cut to the text's length, so the last folder counts too:
    // "/bin:/usr/bin" gives 0 to 4, then 5 to 13, and start = 14 ends the loop.
    const std::size_t end = std::min(folders.find(':', start), folders.size());
    const std::string folder = folders.substr(start, end - start);
    start = end + 1;
    if (folder.empty()) continue;  // the working folder is not searched
    const fs::path candidate = fs::path(folder) / program;
    std::error_code ec;
    // A directory can pass the X_OK test as well, hence the check for a regular file.
    if (fs::is_regular_file(candidate, ec) && ::access(candidate.c_str(), X_OK) == 0)
      return candidate.string();
  }
  return std::nullopt;
}

}  // namespace

std::optional<FileChooser> findFileChooser(const std::string& title) {
  if (auto zenity = onPath("zenity"))
    return FileChooser{*zenity,
                       {"--file-selection", "--title=" + title, "--file-filter=CSV (*.csv) | *.csv *.CSV",
                        "--file-filter=* | *"}};
  if (auto kdialog = onPath("kdialog")) {
    const char* home = std::getenv("HOME");
    return FileChooser{
        *kdialog, {"--title", title, "--getopenfilename", home && *home ? home : ".", "*.csv *.CSV|CSV"}};
  }
  return std::nullopt;
}

std::string runFileChooser(const FileChooser& chooser) {
  int out[2];
  // Close-on-exec keeps both pipe ends out of the child; its standard output, made by dup2, stays
  // open.
  if (::pipe2(out, O_CLOEXEC) != 0) {
    engine::log("File chooser: no pipe: " + std::string(std::strerror(errno)));
    return {};
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  std::vector<std::string> args{chooser.program};
  args.insert(args.end(), chooser.arguments.begin(), chooser.arguments.end());
  std::vector<char*> argv;
  // These pointers lead into the strings of args, which must stay unchanged until the spawn.
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  const int rc = posix_spawn(&pid, chooser.program.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  ::close(out[1]);
  if (rc != 0) {
    ::close(out[0]);
    engine::log("File chooser: cannot run " + chooser.program + ": " + std::strerror(rc));
    return {};
  }
  std::string chosen;
  char buffer[4096];
  // End of file arrives only because the parent's own write end is already closed.
  for (;;) {
    const ssize_t n = ::read(out[0], buffer, sizeof buffer);
    if (n > 0) {
      chosen.append(buffer, static_cast<std::size_t>(n));
    } else if (n == 0 || errno != EINTR) {
      break;
    }
  }
  ::close(out[0]);
  // Reaped after the reading: a child blocked on a full pipe would never exit.
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  // Cancelled (status 1) or failed: nothing chosen.
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return {};
  while (!chosen.empty() && (chosen.back() == '\n' || chosen.back() == '\r')) chosen.pop_back();
  // One path, as asked for: anything else is not taken for a file name.
  if (chosen.find('\n') != std::string::npos || chosen.empty() || chosen.front() != '/') return {};
  return chosen;
}

}  // namespace device

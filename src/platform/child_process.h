// A program run beside this one and fed through pipes: its standard input and
// further inputs on descriptors 3, 4, ... Its standard error goes to a file,
// so what it printed last can be reported when it fails. It runs in a process
// group of its own: Ctrl-C at the terminal reaches this program alone, which
// then ends the child's inputs in good order.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <sys/types.h>
#include <vector>

#include "platform/descriptor.h"

namespace nt::platform {

class TChildProcess {
 public:
  // The program's path as the shell would find it on PATH; empty when it is not there.
  static std::string FindOnPath(std::string_view program);

  // Starts argv[0] (a path) with 1 + extraInputs input pipes.
  // Throws nt::Exception when it cannot be started.
  TChildProcess(const std::vector<std::string>& argv, int extraInputs);
  // Ends the inputs and waits, if Wait was not called.
  ~TChildProcess();
  TChildProcess(const TChildProcess&) = delete;
  TChildProcess& operator=(const TChildProcess&) = delete;

  // Writes every byte into input i (0 is standard input); false once the child
  // has stopped reading it. Safe to call from one thread per input.
  bool Write(int input, std::span<const uint8_t> bytes);
  void CloseInput(int input);
  // Ends every input and waits for the child: its exit status, or 128 + the
  // number of the signal that ended it; -1 when it cannot be waited for.
  int Wait();
  // The last lines the child printed on standard error, at most `count`.
  std::vector<std::string> LastErrorLines(size_t count) const;

 private:
  // Removes the child's error file with the object, or when its start fails.
  struct TErrorFile {
    std::string path;
    ~TErrorFile();
  };

  TErrorFile errorFile_;
  std::vector<TDescriptor> inputs_;  // write ends; invalid once closed
  pid_t pid_ = -1;
  int status_ = -1;
};

}  // namespace nt::platform

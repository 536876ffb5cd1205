// The project's one exception type: an English message, formatted by the thrower,
// and, where a data file was being read, that file's name; every layer raises it.
#pragma once

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace nt {

class Exception : public std::runtime_error {
 public:
  explicit Exception(const std::string& msg) : std::runtime_error(msg) {}
  const char* Message() const { return what(); }

  // The data file being read when the failure happened; empty when unknown.
  const std::string& File() const { return file_; }
  // Keeps the innermost name: a reader nested in another names its own file.
  void NameFile(std::string_view file) {
    if (file_.empty()) file_ = file;
  }
  // One more line for whoever reads the failure, such as where a file was looked for.
  const std::string& Note() const { return note_; }
  void SetNote(std::string note) { note_ = std::move(note); }

 private:
  std::string file_;
  std::string note_;
};

// Runs read(); an nt::Exception leaving it names `file` unless it already names one.
template <class Read>
decltype(auto) NamingFile(std::string_view file, Read&& read) {
  try {
    return read();
  } catch (Exception& e) {
    e.NameFile(file);
    throw;
  }
}

// What a command prints for a failure, one line each: the message (a line for
// each of its own), when it concerns a data file the message does not name a
// line naming that file, and its note.
inline std::vector<std::string> FailureLines(const std::exception& e) {
  std::vector<std::string> lines;
  const std::string_view message = e.what();
  for (size_t start = 0; start <= message.size();) {
    const size_t end = std::min(message.find('\n', start), message.size());
    lines.emplace_back(message.substr(start, end - start));
    start = end + 1;
  }
  const auto* ours = dynamic_cast<const Exception*>(&e);
  if (ours && !ours->File().empty() && message.find(ours->File()) == std::string_view::npos)
    lines.push_back("while reading " + ours->File());
  if (ours && !ours->Note().empty()) lines.push_back(ours->Note());
  return lines;
}

// Prints FailureLines on standard error, each behind "program: ".
inline void PrintFailure(const char* program, const std::exception& e) {
  for (const std::string& line : FailureLines(e)) std::fprintf(stderr, "%s: %s\n", program, line.c_str());
}

// printf-style message, e.g. Format("BlendFunc failed with err:%x", code).
__attribute__((format(printf, 1, 2))) inline std::string Format(const char* pattern, ...) {
  va_list args;
  va_start(args, pattern);
  va_list copy;
  va_copy(copy, args);
  const int n = std::vsnprintf(nullptr, 0, pattern, copy);
  va_end(copy);
  std::string out(n > 0 ? size_t(n) : 0, '\0');
  if (n > 0) std::vsnprintf(out.data(), out.size() + 1, pattern, args);
  va_end(args);
  return out;
}

}  // namespace nt

/*
 * Builds a getopt_long table from the program's options, with help and version appended, and runs
 * it over a writable copy of the arguments. Each recognised option is recorded with its value in
 * the order given, and the operands follow. Parse resets both its results and getopt's state each
 * time, so it can run more than once. The string overload turns words into the pointers the other
 * overload needs. Help and version are acted on only after the whole line has been read, and
 * before the operand counts are checked.
 */
#include "base/command_line.h"

#include <getopt.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

#ifndef NT_VERSION
#error "NT_VERSION must be defined by the build"
#endif

namespace nt::cli {
namespace {

const TOption kHelp{"help", "", "print this help and exit"};
const TOption kVersion{"version", "", "print the version and exit"};

// getopt_long reports a long option by its index here; short letters map to the same index.
constexpr int kLongOnly = 0x10000;

std::string Spelling(const TOption& option) {
  std::string s;
  if (option.letter) s.append(1, '-').append(1, option.letter).append(", ");
  s.append("--").append(option.name);
  if (!option.value.empty()) s.append(1, ' ').append(option.value);
  return s;
}

// Index in the table of the option getopt_long reported as `code`.
size_t IndexOf(const std::vector<TOption>& table, int code) {
  // Long options are reported as kLongOnly plus their table index, which lies above any char
  // value, so the index comes back by subtraction. A short letter is looked up in the table
  // instead.
  if (code >= kLongOnly) return size_t(code - kLongOnly);
  return size_t(std::find_if(table.begin(), table.end(), [&](const TOption& o) { return o.letter == code; }) -
                table.begin());
}

}  // namespace

bool TArguments::Has(std::string_view name) const {
  return std::any_of(options.begin(), options.end(), [&](const auto& o) { return o.first == name; });
}

std::optional<std::string> TArguments::Value(std::string_view name) const {
  // Searching from the end makes the last repetition win, so "--out a --out b" gives b.
  for (auto it = options.rbegin(); it != options.rend(); ++it)
    if (it->first == name) return it->second;
  return std::nullopt;
}

TCommandLine::TCommandLine(TProgram program) : program_(std::move(program)) {
  program_.options.push_back(kHelp);
  program_.options.push_back(kVersion);
}

std::string TCommandLine::Usage() const {
  std::string text;
  const std::string name(program_.name);
  for (size_t i = 0; i < program_.synopsis.size(); ++i) {
    // The indent matches the width of "usage: ", so every later form lines up under the first
    // one's program name.
    text.append(i == 0 ? "usage: " : "       ").append(name);
    if (!program_.synopsis[i].empty()) text.append(1, ' ').append(program_.synopsis[i]);
    text.append(1, '\n');
  }
  if (!program_.description.empty()) text.append(1, '\n').append(program_.description).append(1, '\n');
  text.append("\noptions:\n");
  size_t width = 0;
  for (const TOption& o : program_.options) width = std::max(width, Spelling(o).size());
  for (const TOption& o : program_.options) {
    const std::string spelling = Spelling(o);
    // Each spelling is padded to the longest plus two spaces, so all the help texts start in one
    // column.
    text.append("  ").append(spelling).append(width - spelling.size() + 2, ' ').append(o.help).append(1, '\n');
  }
  return text;
}

std::string TCommandLine::Version() const { return std::string(program_.name) + " (nova tundra) " NT_VERSION "\n"; }

int TCommandLine::UsageError(std::string_view message) const {
  std::fprintf(stderr, "%.*s: %.*s\n%s", int(program_.name.size()), program_.name.data(), int(message.size()),
               message.data(), Usage().c_str());
  return 2;
}

std::optional<int> TCommandLine::Parse(std::span<char* const> args) {
  arguments_ = {};
  const auto& table = program_.options;
  // getopt_long wants NUL-terminated names and a writable argv with the program name first.
  std::vector<std::string> names;
  // Reserving stops the strings from moving as names grows, since longOptions keeps pointers into
  // them.
  names.reserve(table.size());
  std::vector<option> longOptions;
  // '+' first: stop at the first operand; then ':': a missing value is reported apart from an unknown option.
  std::string shortOptions = program_.subCommands ? "+:" : ":";
  for (size_t i = 0; i < table.size(); ++i) {
    names.emplace_back(table[i].name);
    const int has = table[i].value.empty() ? no_argument : required_argument;
    longOptions.push_back({names.back().c_str(), has, nullptr, kLongOnly + int(i)});
    // Options that take a value get a colon after their letter, as getopt's short-option string
    // expects.
    if (table[i].letter) shortOptions += std::string(1, table[i].letter) + (has ? ":" : "");
  }
  longOptions.push_back({nullptr, 0, nullptr, 0});
  std::string programName(program_.name);
  std::vector<char*> argv{programName.data()};
  argv.insert(argv.end(), args.begin(), args.end());
  argv.push_back(nullptr);
  // argc counts the program name and the arguments but not the closing null pointer.
  const int argc = int(argv.size() - 1);

  opterr = 0;
  optind = 0;  // GNU: start afresh, so a second Parse reads its own arguments
  for (;;) {
    int index = -1;
    const int code = getopt_long(argc, argv.data(), shortOptions.c_str(), longOptions.data(), &index);
    if (code == -1) break;
    if (code == '?') {
      // glibc names a known option given a value it takes none of in optopt, a short letter likewise.
      if (optopt >= kLongOnly) return UsageError("option --" + std::string(table[IndexOf(table, optopt)].name) + " takes no value");
      // For an unknown long option optopt is 0, so the word just consumed is taken from argv. It
      // is cut at any '=' so only the option's name is shown.
      std::string given = optopt ? std::string{'-', char(optopt)} : std::string(argv[size_t(std::min(optind, argc) - 1)]);
      return UsageError("unknown option " + given.substr(0, given.find('=')));
    }
    if (code == ':') return UsageError("option --" + std::string(table[IndexOf(table, optopt)].name) + " needs a value");
    const TOption& o = table[IndexOf(table, code)];
    // optarg is null for a switch, which is stored with an empty value.
    arguments_.options.emplace_back(std::string(o.name), optarg ? std::string(optarg) : std::string());
  }
  // Without the leading '+', GNU getopt_long moves operands behind the options. Everything from
  // optind on is therefore an operand, wherever it stood on the line.
  for (int i = optind; i < argc; ++i) arguments_.operands.emplace_back(argv[size_t(i)]);

  if (arguments_.Has("help")) {
    std::fputs(Usage().c_str(), stdout);
    return 0;
  }
  if (arguments_.Has("version")) {
    std::fputs(Version().c_str(), stdout);
    return 0;
  }
  const auto& operands = arguments_.operands;
  if (operands.size() < program_.minOperands) return UsageError("missing operand");
  // Index maxOperands is the first operand over the limit, and it is the one named in the message.
  if (operands.size() > program_.maxOperands) return UsageError("extra operand " + operands[program_.maxOperands]);
  return std::nullopt;
}

std::optional<int> TCommandLine::Parse(std::span<const std::string> words) {
  // The copies provide the writable char pointers getopt_long requires, leaving the caller's
  // strings unchanged.
  std::vector<std::string> copies(words.begin(), words.end());
  std::vector<char*> args;
  for (std::string& word : copies) args.push_back(word.data());
  return Parse(std::span<char* const>(args));
}

}  // namespace nt::cli
